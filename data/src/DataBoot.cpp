#include "data/DataBoot.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"

void DataBoot() {
    auto* config = GameConfigManager::Instance();
    config->LoadGamePlayConfig();
    config->LoadFishDataConfig();
    config->isUsingOnlineConfig = false;

    auto* service = UserDataService::Instance();
    if (!service->userData) service->LoadNow();

    config->InitQmGameConfig();
    service->RepairLoadout();
    service->DayUserPlayed();
    service->TrySetNewDay();
    service->Save(true);
}
