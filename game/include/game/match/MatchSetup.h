#pragma once
// What the match was started with, taken once by GamePlayManager.Init from the flow and the
// data services; the arena reads it instead of asking those services.
#include <string>

#include "data/config/GamePlayConfig.h"
#include "data/config/MapData.h"
#include "data/config/SnowBallDataConfig.h"
#include "game/flow/GameMode.h"

struct MatchSetup {
    GameMode mode = GameMode::Offline;
    MapData map;                  // the session's catalogue map (a copy)
    bool isFinishTutorial = true;
    int tutorialSession = -1;     // scripted tutorial matches left; < 0 outside them
    bool isNoAds = false;
    int levelEndless = 0;
    float speedScale = 1;         // UserDataService.GetScaleSpeed, the same for every fish
    GamePlayConfig config;        // the match tuning
    SnowBallData snowBall;        // the snowball map's tuning

    bool IsEndless() const { return mode == GameMode::EndlessOnline || mode == GameMode::EndlessOffline; }
    ::MapMode mapMode() const { return map.MapMode; }
};
