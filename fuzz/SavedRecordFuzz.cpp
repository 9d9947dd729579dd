// The saved record as the store hands it to the start-up: load, the start-up's own passes
// over it, a save, and the saved text must load again.
#include "FuzzSupport.h"

#include <cstdlib>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"

namespace {
GameConfigManager* Catalogue() { return fuzz::KeptManager<GameConfigManager>("GameConfigManager"); }
}  // namespace

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    AddSeedFiles(out, "saved_record", ".json");
    AddJsonShapes(out);
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* config = Catalogue();
    auto& store = engine::Settings::Instance();
    store.DeleteAll();
    store.SetString(UserDataService::USER_DATA_PREF, fuzz::Text(data, size));

    auto* go = engine::GameObject::Create("UserDataService");
    auto* svc = go->AddComponent<UserDataService>();
    svc->LoadNow();
    bool loaded = !svc->IsNewUser();
    config->InitQmGameConfig();
    svc->RepairLoadout();
    svc->DayUserPlayed();
    svc->TrySetNewDay();
    svc->CheckEndlessData();
    svc->UpdateNewWeeklyData();
    (void)svc->TimeRecovery();
    (void)svc->UserPlayedCount();
    (void)svc->TryGetSleepingReward();
    svc->Save(true);
    std::string saved = store.GetString(UserDataService::USER_DATA_PREF);
    engine::DestroyImmediate(go);

    // What was saved is a record again: a save never loses the player's data.
    if (loaded && !UserData::FromJSonString(saved)) std::abort();
    // A backup, when one was made, is the text as it was stored.
    if (store.HasKey(UserDataService::USER_DATA_BACKUP_PREF) &&
        store.GetString(UserDataService::USER_DATA_BACKUP_PREF) != fuzz::Text(data, size))
        std::abort();
    return 0;
}
