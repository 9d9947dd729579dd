#pragma once
// What the arena asks of the match controller and the services around it. The match
// controller sets the hooks when it starts; an unset hook falls back to the services that
// exist (the coin spawner, GameService, UserDataService, GameConfigManager) or to the stated
// default.
#include <functional>
#include <string>

#include "game/flow/GameMode.h"

struct GamePlayConfig;
struct SnowBallDataConfig;

struct ArenaLinks {
    // GamePlayManager.EngergyDestroy / CoinDestroy / ChestDestroy. Unset: the coin spawner's
    // counts (and the energy refill's count) are lowered directly.
    static inline std::function<void()> energyDestroy;
    static inline std::function<void()> coinDestroy;
    static inline std::function<void()> chestDestroy;
    // GameService.GameplayMode (unset: the service's mode when it exists, else Offline).
    static inline std::function<GameMode()> gameplayMode;
    // UserData.IsNoAds (unset: the saved record's flag when the service exists, else false).
    static inline std::function<bool()> isNoAds;
    // GameService.IsFinishTutorial (unset: the service's flag when it exists, else true).
    static inline std::function<bool()> isFinishTutorial;
    // Sound by clip name (unset: the audio controller when there is one, else nothing).
    static inline std::function<void(const std::string&)> playSound;

    // Resolved answers.
    static GameMode GameplayMode();
    static bool IsNoAds();
    static bool IsFinishTutorial();
    static void PlaySound(const std::string& clip);
    // The match tuning: GameConfigManager's record, or the built-in defaults.
    static const ::GamePlayConfig& Config();
    // The snowball tuning's camera size (GameConfigManager), or 0 when unknown.
    static float SnowBallCameraSize();
    // Tests and tools: every hook unset.
    static void Reset();
};
