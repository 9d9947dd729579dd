#pragma once
// States of a match.

enum class GameState {
    Ready = 0,
    Tututorial = 1,
    ReadyToPlay = 2,
    Playing = 3,
    Pausing = 4,
    End = 5,
    Win = 6,
};
