#include "VisualContext.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "game/hud/Existing.h"
#include "game/match/GamePlayManager.h"

namespace visuals {

MapMode CurrentMapMode() {
    if (auto* gm = GamePlayManager::Live()) return gm->CurMapMode();
    auto* cfg = Existing<GameConfigManager>();
    auto* uds = Existing<UserDataService>();
    if (!cfg || !uds || !uds->userData) return MapMode::Default;
    if (MapData* map = cfg->FishDataConfig.GetMapById(uds->userData->MapIdSelected)) return map->MapMode;
    return MapMode::Default;
}

float RotateSpeed() {
    if (auto* gm = GamePlayManager::Live()) return gm->Setup().config.RotateSpeed;
    if (auto* cfg = Existing<GameConfigManager>()) return cfg->GamePlayConfig.RotateSpeed;
    return GamePlayConfig{}.RotateSpeed;
}

}  // namespace visuals
