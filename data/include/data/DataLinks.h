#pragma once
// Hooks through which the data layer reaches the modules built on top of it (the ladders,
// the pack shelf, the leaderboard, the match controller, sounds). Each module sets its own
// when it starts; an unset hook does nothing (or answers the stated default).
#include <functional>
#include <string>

#include "data/config/CatalogueEnums.h"

struct FirebaseConfig;

struct DataLinks {
    // ProgressionMapManager.RefreshProgressStatus(moveNext)
    static inline std::function<void(bool)> refreshMainProgress;
    // ProgressionMapEventManager.RefreshProgressStatus(moveNext, mapEvent)
    static inline std::function<void(bool, MapEvent)> refreshEventProgress;
    // ShopManager.InitActiveDailyPackage()
    static inline std::function<void()> initActiveDailyPackage;
    // ShopManager.ClassifyActivePack()
    static inline std::function<void()> classifyActivePack;
    // LeaderboardManager.UpdateHighestPoint()
    static inline std::function<void()> leaderboardUpdateHighestPoint;
    // LeaderboardManager.CurrentWeekCount (0 when unset)
    static inline std::function<int()> leaderboardCurrentWeekCount;
    // GameService.IsFinishTutorialSnowBall (false when unset)
    static inline std::function<bool()> isFinishTutorialSnowBall;
    // Whether a match controller exists (false when unset)
    static inline std::function<bool()> gamePlayIsPlaying;
    // Plays a sound effect by clip name (volume, loop, delay)
    static inline std::function<void(const std::string&, float, bool, float)> playSound;
    // GameService.FirebaseRemoteConfig (the built-in defaults when unset or none)
    static inline std::function<const FirebaseConfig*()> remoteConfig;
    // GameService.IsWebGLFlow (false when unset)
    static inline std::function<bool()> isWebGLFlow;
};
