#pragma once
// A running mini-game as autoplay's hands see it: the next move a player would make, given
// as pointer input on the screen. The game's controller provides it while it lives; with no
// mini-game up there is no move.
#include "engine/Port.h"

struct MiniGameHandsPort {
    static constexpr const char* PortName = "MiniGameHandsPort";
    virtual ~MiniGameHandsPort() = default;

    // Injects one move (a tap, or a press, drag and release) through the pointer queue;
    // false when the game takes no move now (an animation runs, the game is over).
    virtual bool AutoplayMove() { return false; }
};
