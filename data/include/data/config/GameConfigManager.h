#pragma once
// Owner of every configuration asset and the pack lists; applies the stored overrides at
// start-up and runs the China-edition catalogue pass once the saved record is loaded.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/BotLevelConfig.h"
#include "data/config/BotNameConfig.h"
#include "data/config/FishAssetsConfig.h"
#include "data/config/FishDataConfig.h"
#include "data/config/GamePlayConfig.h"
#include "data/config/PackageIAP.h"
#include "data/config/ProgressionDataConfig.h"
#include "data/config/SnowBallDataConfig.h"
#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

class GameConfigManager : public SingletonMono<GameConfigManager> {
public:
    static constexpr const char* kTypeName = "GameConfigManager";
    static constexpr const char* GamePlayConfigKey = "GamePlayConfigKey";
    static constexpr const char* FishDataConfigKey = "FishDataConfigKey";

    std::vector<PackageIAP> FishPackageList;
    std::vector<PackageIAP> BladePackageList;
    std::vector<PackageIAP> FixPackageList;
    bool isUsingOnlineConfig = false;

    ::GamePlayConfig GamePlayConfig;
    ::BotLevelConfig BotLevelConfig;
    ::FishDataConfig FishDataConfig;
    ::FishAssetsConfig FishAssetsConfig;
    ::FlagAssetConfig FlagAssetsConfig;
    ::BotNameConfig BotNameConfig;
    ::GameShopConfig GameShopConfig;
    ::ProgressionDataConfig ProgressionDataConfig;
    ::SnowBallDataConfig SnowBallDataConfig;

    // Spreadsheet addresses of the dormant download path; empty means not configured.
    std::string progressionSheetUrl;
    std::string snowBallSheetUrl;

    // Loads every asset from the assets folder (Awake does this); problems are logged.
    bool LoadAssets();

    // Stored overrides: the whole record as JSON, replacing the asset; a text that does not
    // parse is logged and the asset kept.
    void LoadGamePlayConfig();
    void LoadFishDataConfig();
    void SaveGamePlayConfig();
    void SaveFishDataConfig();

    engine::Routine IInit();
    void InitQmGameConfig();
    void Qm_InitGameShopConfig();

    // Pack id -> pack, built once from the shop asset and then kept.
    const std::map<std::string, PackageIAP>& ShopConfigDic();

    // One HTTP GET: (true, body) or (false, error text).
    engine::Routine GetText(std::string url, std::function<void(bool, const std::string&)> onResultCallback);
    // Writes text into the data folder under a plain file name; the full path, or none
    // (logged) for a name with a folder part or a failed write.
    std::optional<std::filesystem::path> SaveFile(const std::string& filename, const std::string& data);

    void UpdateRemoteConfig(std::function<void()> onDownloadCompleted = {});
    void UpdateSnowBallConfig(std::function<void()> onDownloadCompleted = {});
    engine::Routine GetUrlOnline(std::function<void()> onDownloadCompleted);
    engine::Routine GetUrlSnowBallOnline(std::function<void()> onDownloadCompleted);

protected:
    void Awake() override;

private:
    std::optional<std::map<std::string, PackageIAP>> shopConfigDic;
    int downloadCount_ = 0;
};
