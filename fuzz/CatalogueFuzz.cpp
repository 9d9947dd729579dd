// The catalogue files under assets/configs: one of them replaced by the input, the whole
// set loaded and checked as at start-up, then the lookups the start-up and a match launch make,
// and the Christmas event ladder loaded and walked.
#include "FuzzSupport.h"

#include <array>
#include <filesystem>
#include <string>

#include "data/config/AssetReader.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "meta/progression/ProgressionMapEventManager.h"

namespace {

constexpr std::array<const char*, 10> kFiles = {
    "BotLevelConfig.json",     "BotNameConfig.json",  "FishAssetsConfig.json",
    "FishDataConfig.json",     "FlagAssetConfig.json", "GamePlayConfig.json",
    "GameShopConfig.json",     "ProgressionDataConfig.json", "SnowBallDataConfig.json",
    "progressionmap_Christmax.json"};

// A copy of the shipped configs in the scratch folder, the assets folder of this run.
const std::filesystem::path& Configs() {
    static const std::filesystem::path dir = [] {
        fuzz::KeptEngine();
        auto d = fuzz::Scratch() / "configs";
        std::filesystem::create_directories(d);
        for (const char* f : kFiles)
            std::filesystem::copy_file(std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "configs" / f, d / f,
                                       std::filesystem::copy_options::overwrite_existing);
        AssetReader::SetAssetsDirOverride(fuzz::Scratch());
        engine::GameObject::Create("Services");  // the object registry exists from here on
        fuzz::KeepUntilExit();
        return d;
    }();
    return dir;
}

}  // namespace

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    for (size_t k = 0; k < kFiles.size(); ++k)
        out.push_back({std::filesystem::path(kFiles[k]).stem().string(), Case(k) + ReadFile(Asset("configs/") / kFiles[k])});
    AddJsonShapes(out, Case(3), "-fish");
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = Configs();
    const char* file = kFiles[fuzz::Pick(data, size, kFiles.size())];
    auto shipped = std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "configs" / file;
    fuzz::WriteFile(dir / file, fuzz::Text(data, size));
    engine::Settings::Instance().DeleteAll();

    auto* userGo = engine::GameObject::Create("UserDataService");
    auto* user = userGo->AddComponent<UserDataService>();
    user->LoadNow();
    auto* go = engine::GameObject::Create("GameConfigManager");
    auto* config = go->AddComponent<GameConfigManager>();  // loads every file
    config->InitQmGameConfig();
    user->RepairLoadout();
    (void)config->ShopConfigDic();
    config->BotLevelConfig.RandomBotAppear(3);
    (void)config->BotNameConfig.GetDistinctBotName(9);
    (void)config->FlagAssetsConfig.GetSpriteByCountryCode("VN", "US");
    (void)config->FlagAssetsConfig.GetRandomCountryCode();
    auto* laddersGo = engine::GameObject::Create("ProgressionMapEventManager");
    auto* ladders = laddersGo->AddComponent<ProgressionMapEventManager>();
    if (ladders->LoadLadder(MapEvent::Christmax)) {
        ladders->RefreshProgressStatus(true, MapEvent::Christmax);
        for (int step = 1; step < 6; ++step) ladders->SetupNextProgress(step, MapEvent::Christmax);
        ladders->RecheckOldLevel(MapEvent::Christmax);
    }
    engine::DestroyImmediate(laddersGo);
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(userGo);

    std::filesystem::copy_file(shipped, dir / file, std::filesystem::copy_options::overwrite_existing);
    return 0;
}
