#pragma once
// Run-wide match options, set once by the application from its command line, and the
// run's tally of finished matches.
#include <string>

struct MatchRunOptions {
    // The bot brain steers the player's fish instead of the joystick, and the autoplay road
    // presses the screens' buttons (revive, tutorial, Play on the home and result screens).
    bool autoplay = false;
    // One JSON object a line for every match of the run; empty: no log.
    std::string matchLogPath;
    // Print one summary line per finished match on standard output.
    bool printSummaries = false;
    // Autoplay: matches to play in this run (the result screen retries until then).
    int autoplayMatches = 1;
    // The catalogue map the run's matches are played on (selected at start-up); empty: the
    // saved selection.
    std::string mapId;

    // Matches that reached their result in this run.
    int matchesEnded = 0;
    // Mini-games that reached their end popup (or were skipped) in this run.
    int miniGamesEnded = 0;

    static MatchRunOptions& Current() {
        static MatchRunOptions options;
        return options;
    }
    // A match reached its result: counts it and prints its summary when asked.
    void MatchEnded(const std::string& summary);
    // A mini-game ended (won, lost, skipped or settled by video): counts it and prints the
    // line "minigame K: id ID result RESULT" when asked.
    void MiniGameEnded(const std::string& id, const std::string& result);
};
