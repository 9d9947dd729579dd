#pragma once
// The player's three sound switches as the sound service reads them.
struct AudioSwitches {
    bool music = true;
    bool sound = true;
    bool haptic = true;
};
