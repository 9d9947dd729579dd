// "sdk.json" in the data folder: read by the desktop SDK at start-up, then every placement
// it names is asked for and opened, and the ads run their course for a few frames.
#include "FuzzSupport.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "sdk/SdkBoot.h"
#include "sdk/ads/ADManager.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/desktop/DesktopSdk.h"
#include "sdk/desktop/SdkConfig.h"

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    AddSeedFiles(out, "sdk_config", ".json");
    AddJsonShapes(out);
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    engine::Device::SetDataFolder(fuzz::Scratch());
    fuzz::WriteFile(fuzz::Scratch() / SdkConfig::kFileName, fuzz::Text(data, size));
    SdkReset();
    {
        fuzz::EngineRun run;
        SdkConfig config = SdkConfig::LoadFromDataFolder();
        GameConfigManager::GetInstance(true);
        UserDataService::GetInstance(true)->LoadOrCreate();
        SdkBoot();
        auto* ads = ADManager::Instance();
        auto* core = CoreManager::Instance();
        int opened = 0;
        for (const auto& [placement, result] : config.ads.placements) {
            (void)config.OutcomeOf(placement);
            if (opened++ == 4) break;
            ads->OpenAd(placement, [](ADResult, const ADParam*) {});
        }
        ads->OpenAd("double_mfzs", [](ADResult, const ADParam*) {});
        for (const auto& [key, value] : config.remote) (void)core->getConfigBrumetValue(key);
        for (const auto& [key, value] : config.gameConfig) (void)core->GetConfigValue(key);
        fuzz::EngineRun::Frames(6);
    }
    SdkReset();
    return 0;
}
