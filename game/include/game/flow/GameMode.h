#pragma once

enum class GameMode {
    Online = 0,          // a bot match presented as online
    Offline = 1,         // a plain bot match (every tutorial match)
    EndlessOnline = 2,   // an endless-map match presented as online
    EndlessOffline = 3,  // an endless-map match
    Multiplayer = 4,     // a real room match
};
