#pragma once
// Run-wide match options, set once by the application from its command line.
#include <string>

struct MatchRunOptions {
    // The bot brain steers the player's fish instead of the joystick.
    bool autoplay = false;
    // One JSON object a line for every match of the run; empty: no log.
    std::string matchLogPath;

    static MatchRunOptions& Current() {
        static MatchRunOptions options;
        return options;
    }
};
