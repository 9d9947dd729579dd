#include "VisualContext.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "game/match/GamePlayManager.h"

namespace visuals {

MapMode CurrentMapMode() {
    if (auto* gm = GamePlayManager::Live()) return gm->CurMapMode();
    auto* cfg = GameConfigManager::Instance();
    auto* uds = UserDataService::Instance();
    if (!cfg || !uds || !uds->userData) return MapMode::Default;
    if (MapData* map = cfg->FishDataConfig.GetMapById(uds->userData->MapIdSelected)) return map->MapMode;
    return MapMode::Default;
}

float RotateSpeed() {
    if (auto* gm = GamePlayManager::Live()) return gm->Setup().config.RotateSpeed;
    if (auto* cfg = GameConfigManager::Instance()) return cfg->GamePlayConfig.RotateSpeed;
    return GamePlayConfig{}.RotateSpeed;
}

}  // namespace visuals
