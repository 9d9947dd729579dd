#pragma once
// The player's music, sound and haptic switches as the sound service reads them (on every
// call). The data service, which owns the saved record, provides it while it lives; with no
// record every switch is on.
#include "engine/Port.h"
#include "framework/services/AudioSwitches.h"

struct AudioSwitchesPort {
    static constexpr const char* PortName = "AudioSwitchesPort";
    virtual ~AudioSwitchesPort() = default;

    virtual AudioSwitches Switches() { return {}; }
};
