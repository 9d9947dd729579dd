#pragma once
// What the arena takes at match start: the game mode, the no-ads flag, the tutorial state and
// the tuning. The flow begins each match with the services' answers; the arena's components
// read Current() and never ask the services themselves.
#include "data/config/GamePlayConfig.h"
#include "game/flow/GameMode.h"

struct ArenaSetup {
    GameMode GameplayMode = GameMode::Offline;
    bool IsNoAds = false;
    bool IsFinishTutorial = true;
    GamePlayConfig Config;
    // The snowball tuning's camera size; 0 when unknown (the view keeps its size).
    float SnowBallCameraSize = 0;

    // GameService.GameplayMode, UserData.IsNoAds, GameService.IsFinishTutorial and
    // GameConfigManager's tuning as they are now; the defaults above for what is absent.
    static ArenaSetup FromServices();
    // The record of the match being played; the defaults before the first match.
    static const ArenaSetup& Current();
    static void Begin(ArenaSetup setup);
    // Back to the defaults (tests).
    static void Reset();
};
