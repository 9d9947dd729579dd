// The stored tuning and catalogue overrides, read at start-up in place of the assets.
#include "FuzzSupport.h"

#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"

namespace {
// The manager outlives a single input, so the configs one input loads stay in it until the next
// one puts the asset values back.
GameConfigManager* Manager() { return fuzz::KeptManager<GameConfigManager>("GameConfigManager"); }
}  // namespace

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out = {{"tuning", Case(0) + ReadFile(Asset("configs/GamePlayConfig.json"))},
                             {"catalogue", Case(1) + ReadFile(Asset("configs/FishDataConfig.json"))}};
    AddJsonShapes(out, Case(0), "-tuning");
    AddJsonShapes(out, Case(1), "-catalogue");
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* config = Manager();
    // Copied once, on the first input, before an override has been loaded; later inputs start from
    // these copies.
    static const ::GamePlayConfig assetTuning = config->GamePlayConfig;
    static const ::FishDataConfig assetCatalogue = config->FishDataConfig;
    config->GamePlayConfig = assetTuning;
    config->FishDataConfig = assetCatalogue;

    // 1 picks the catalogue and 0 the tuning, matching the Case numbers in Seeds.
    bool fish = fuzz::Pick(data, size, 2) == 1;
    auto& store = engine::Settings::Instance();
    // Clears what the previous input saved under either key.
    store.DeleteAll();
    auto text = fuzz::Text(data, size);
    if (fish) {
        store.SetString(GameConfigManager::FishDataConfigKey, text);
        config->LoadFishDataConfig();
        const auto& c = config->FishDataConfig;
        for (const auto& f : c.FishDatas) (void)c.GetFishById(f.Id);
        for (const auto& b : c.BladeDatas) (void)c.GetBladeById(b.Id);
        // Saves the loaded catalogue and reads it back, so the manager also has to cope with its
        // own output; the two are not compared.
        config->SaveFishDataConfig();
        config->LoadFishDataConfig();
    } else {
        store.SetString(GameConfigManager::GamePlayConfigKey, text);
        config->LoadGamePlayConfig();
        const auto& g = config->GamePlayConfig;
        // Asks for combos -1 to 11, so a negative and a zero combo are tried on whatever the text
        // held.
        for (int combo = -1; combo < 12; ++combo) (void)g.GetFishPointFromCombo(combo);
        config->SaveGamePlayConfig();
        config->LoadGamePlayConfig();
    }
    return 0;
}
