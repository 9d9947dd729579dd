/*
 * Answers the match's questions about mode, ads, tutorial and configuration. Where a hook is set
 * it wins; otherwise a live service is asked, and failing that a fixed default is returned. Reset
 * empties the hooks, which brings the services back into use.
 */
#include "game/match/ArenaLinks.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "game/flow/GameService.h"

GameMode ArenaLinks::GameplayMode() {
    if (gameplayMode) return gameplayMode();
    // Validity is tested before Instance is called, so a query made without the service gets the
    // default.
    if (GameService::IsInstanceValid()) return GameService::Instance()->GameplayMode;
    return GameMode::Offline;
}

bool ArenaLinks::IsNoAds() {
    if (isNoAds) return isNoAds();
    // A service without user data also falls through to false.
    if (UserDataService::IsInstanceValid())
        if (auto* d = UserDataService::Instance()->UserData()) return d->IsNoAds;
    return false;
}

bool ArenaLinks::IsFinishTutorial() {
    if (isFinishTutorial) return isFinishTutorial();
    if (GameService::IsInstanceValid()) return GameService::Instance()->IsFinishTutorial();
    // Without a game service the tutorial counts as finished, so a match run alone is treated as
    // normal play.
    return true;
}

void ArenaLinks::PlaySound(const std::string& clip) {
    if (playSound) playSound(clip);
    else engine::log::Debug("sound {}", clip);
}

const GamePlayConfig& ArenaLinks::Config() {
    static const GamePlayConfig defaults{};
    if (GameConfigManager::IsInstanceValid()) return GameConfigManager::Instance()->GamePlayConfig;
    return defaults;
}

float ArenaLinks::SnowBallCameraSize() {
    if (GameConfigManager::IsInstanceValid())
        return static_cast<float>(GameConfigManager::Instance()->SnowBallDataConfig.SnowBallDatas.sizeCamera);
    return 0;
}

void ArenaLinks::Reset() {
    energyDestroy = {};
    coinDestroy = {};
    chestDestroy = {};
    gameplayMode = {};
    isNoAds = {};
    isFinishTutorial = {};
    playSound = {};
}
