/*
 * Brings the data layer up in a fixed order: services, configuration, player data, then the daily
 * steps and a save.
 */
#include "data/DataBoot.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void DataBoot() {
    // The data services are made here when no scene has made them.
    if (!GameConfigManager::TryInstance() || !UserDataService::TryInstance()) {
        engine::GameObject* go = engine::GameObject::Create("DataServices");
        engine::DontDestroyOnLoad(go);
        if (!GameConfigManager::TryInstance()) go->AddComponent<GameConfigManager>();
        if (!UserDataService::TryInstance()) go->AddComponent<UserDataService>();
    }
    auto* config = GameConfigManager::Instance();
    config->LoadGamePlayConfig();
    config->LoadFishDataConfig();
    config->isUsingOnlineConfig = false;

    auto* service = UserDataService::Instance();
    // Player data that is already in memory is kept and not loaded a second time.
    if (!service->userData) service->LoadNow();

    // These steps follow the loads because they work on the loaded state, and the save comes last
    // so that it covers their changes.
    config->InitQmGameConfig();
    service->RepairLoadout();
    service->DayUserPlayed();
    service->TrySetNewDay();
    service->Save(true);
}
