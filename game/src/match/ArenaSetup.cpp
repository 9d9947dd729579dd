#include "game/match/ArenaSetup.h"

#include <utility>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "game/flow/GameService.h"

namespace {
ArenaSetup& Held() {
    static ArenaSetup current;
    return current;
}
}  // namespace

ArenaSetup ArenaSetup::FromServices() {
    ArenaSetup s;
    if (auto* gs = engine::GameObject::FindObjectOfType<GameService>()) {
        s.GameplayMode = gs->GameplayMode;
        s.IsFinishTutorial = gs->IsFinishTutorial();
    }
    if (auto* data = engine::GameObject::FindObjectOfType<UserDataService>())
        if (auto* d = data->UserData()) s.IsNoAds = d->IsNoAds;
    if (auto* c = engine::GameObject::FindObjectOfType<GameConfigManager>()) {
        s.Config = c->GamePlayConfig;
        s.SnowBallCameraSize = static_cast<float>(c->SnowBallDataConfig.SnowBallDatas.sizeCamera);
    }
    return s;
}

const ArenaSetup& ArenaSetup::Current() { return Held(); }

void ArenaSetup::Begin(ArenaSetup setup) { Held() = std::move(setup); }

void ArenaSetup::Reset() { Held() = ArenaSetup{}; }
