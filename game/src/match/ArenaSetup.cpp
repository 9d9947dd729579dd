/*
 * Gathers what a match needs to know from the services into one ArenaSetup and holds a single
 * current copy for the whole process. FromServices only builds a value; Begin is what makes one
 * current, and Reset puts the defaults back.
 */
#include "game/match/ArenaSetup.h"

#include <utility>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "game/flow/GameService.h"

namespace {
ArenaSetup& Held() {
    static ArenaSetup current;
    return current;
}
}  // namespace

ArenaSetup ArenaSetup::FromServices() {
    ArenaSetup s;
    // A service that is not up leaves its fields at their defaults.
    if (auto* gs = GameService::TryInstance()) {
        s.GameplayMode = gs->GameplayMode;
        s.IsFinishTutorial = gs->IsFinishTutorial();
    }
    if (auto* data = UserDataService::TryInstance())
        if (auto* d = data->UserData()) s.IsNoAds = d->IsNoAds;
    if (auto* c = GameConfigManager::TryInstance()) {
        s.Config = c->GamePlayConfig;
        s.SnowBallCameraSize = static_cast<float>(c->SnowBallDataConfig.SnowBallDatas.sizeCamera);
    }
    return s;
}

const ArenaSetup& ArenaSetup::Current() { return Held(); }

void ArenaSetup::Begin(ArenaSetup setup) { Held() = std::move(setup); }

void ArenaSetup::Reset() { Held() = ArenaSetup{}; }
