/*
 * Fills the config tables from JSON assets, passes several of them through range limits and logs
 * gaps between them, then lets stored overrides and downloaded sheets replace parts of them. A
 * stored override is parsed into a fresh object and moved into place only once accepted, so a bad
 * one leaves the current tables alone. Both download coroutines go through GetText and SaveFile,
 * read the saved file back as CSV rows and count replies in the shared downloadCount_. Shop setup
 * edits the packs in memory and may seed the player's per-pack ad text.
 */
#include "data/config/GameConfigManager.h"

#include <fstream>

#include "data/config/AssetReader.h"
#include "data/config/ConfigRanges.h"
#include "data/config/CsvReader.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/ports/ShopPort.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"

void GameConfigManager::Awake() { LoadAssets(); }

// The result covers only the reads and the catalogue's Validate. The range limits and the
// cross-checks below do not change it; a gap found there is logged and loading goes on.
bool GameConfigManager::LoadAssets() {
    bool ok = true;
    // The &= form has no short-circuit, so each remaining file is still read after an earlier one
    // has failed.
    ok &= AssetReader::Load("configs/FishDataConfig.json", FishDataConfig);
    ok &= FishDataConfig.Validate("configs/FishDataConfig.json");
    ok &= AssetReader::Load("configs/FishAssetsConfig.json", FishAssetsConfig);
    ok &= AssetReader::Load("configs/FlagAssetConfig.json", FlagAssetsConfig);
    ok &= AssetReader::Load("configs/GamePlayConfig.json", GamePlayConfig);
    ok &= AssetReader::Load("configs/BotLevelConfig.json", BotLevelConfig);
    ok &= AssetReader::Load("configs/BotNameConfig.json", BotNameConfig);
    ok &= AssetReader::Load("configs/GameShopConfig.json", GameShopConfig);
    ok &= AssetReader::Load("configs/ProgressionDataConfig.json", ProgressionDataConfig);
    ok &= AssetReader::Load("configs/SnowBallDataConfig.json", SnowBallDataConfig);
    // Ranges come before the checks, because the bot check reads CloneRushSpawnAILevel from the
    // limited config.
    KeepRanges(GamePlayConfig, "configs/GamePlayConfig.json");
    KeepRanges(BotLevelConfig, "configs/BotLevelConfig.json");
    KeepRanges(ProgressionDataConfig, "configs/ProgressionDataConfig.json");
    KeepRanges(SnowBallDataConfig, "configs/SnowBallDataConfig.json");

    // Entries the match code indexes directly.
    const char* botFile = "configs/BotLevelConfig.json";
    // At least four levels are needed, and more if clones ask for it: a CloneRushSpawnAILevel of 6
    // needs 6 levels, while 2 still needs 4.
    std::size_t needBots = static_cast<std::size_t>(std::max(4, GamePlayConfig.CloneRushSpawnAILevel));
    if (BotLevelConfig.BotLevels.size() < needBots)
        engine::log::Error("{}: BotLevels holds {} levels; the bot draws index up to {}", botFile,
                           BotLevelConfig.BotLevels.size(), needBots);
    if (BotLevelConfig.BossLevels.size() < 4)
        engine::log::Error("{}: BossLevels holds {} levels; the boss draws index up to 4", botFile,
                           BotLevelConfig.BossLevels.size());
    // Fish, blades and trails are matched to their art by AssetId, so several entries may share
    // one record. Maps are matched by their own Id.
    for (const auto& f : FishDataConfig.FishDatas)
        if (!FishAssetsConfig.FindFishAssetById(f.AssetId))
            engine::log::Error("configs/FishAssetsConfig.json: no art record for fish '{}' (AssetId '{}')", f.Id,
                               f.AssetId);
    for (const auto& b : FishDataConfig.BladeDatas)
        if (!FishAssetsConfig.FindBladeAssetById(b.AssetId))
            engine::log::Error("configs/FishAssetsConfig.json: no art record for blade '{}' (AssetId '{}')", b.Id,
                               b.AssetId);
    for (const auto& t : FishDataConfig.TrailDatas)
        if (!FishAssetsConfig.FindTrailAssetById(t.AssetId))
            engine::log::Error("configs/FishAssetsConfig.json: no art record for trail '{}' (AssetId '{}')", t.Id,
                               t.AssetId);
    for (const auto& m : FishDataConfig.MapDatas)
        if (!FishAssetsConfig.FindMapAssetById(m.Id))
            engine::log::Error("configs/FishAssetsConfig.json: no art record for map '{}'", m.Id);
    if (FishAssetsConfig.MiniGameAssets.empty())
        engine::log::Error("configs/FishAssetsConfig.json: MiniGameAssets is empty; mini-game steps have no picture");
    return ok;
}

// Replaces the whole tuning with the stored override; without the key the current tuning stays.
// The new object starts from the struct's own defaults, not from the values loaded from the asset.
void GameConfigManager::LoadGamePlayConfig() {
    if (!PlayerPrefsHelper::HasKey(GamePlayConfigKey)) return;
    std::string text = PlayerPrefsHelper::GetString(GamePlayConfigKey, "");
    engine::log::Info("LoadGamePlayConfig:: {}", text);
    ::GamePlayConfig fresh;
    // Parsing into a separate object means that text failing half-way cannot leave the live tuning
    // partly overwritten.
    if (!engine::json::FromJsonOverwrite(text, fresh, GamePlayConfigKey)) {
        engine::log::Error("LoadGamePlayConfig:: the stored override does not parse; keeping the built-in tuning");
        return;
    }
    // Limits are applied before the move, so the raw stored numbers do not reach the live config.
    KeepRanges(fresh, GamePlayConfigKey);
    GamePlayConfig = std::move(fresh);
}

void GameConfigManager::LoadFishDataConfig() {
    if (!PlayerPrefsHelper::HasKey(FishDataConfigKey)) return;
    std::string text = PlayerPrefsHelper::GetString(FishDataConfigKey, "");
    engine::log::Info("LoadFishDataConfig:: {}", text);
    ::FishDataConfig fresh;
    if (!engine::json::FromJsonOverwrite(text, fresh, FishDataConfigKey)) {
        engine::log::Error("LoadFishDataConfig:: the stored override does not parse; keeping the built-in catalogue");
        return;
    }
    // Text that parses can still be an unusable catalogue. Here a failed Validate discards the
    // override, whereas in LoadAssets it only lowers the returned result.
    if (!fresh.Validate(FishDataConfigKey)) {
        engine::log::Error("LoadFishDataConfig:: the stored override cannot serve a player; keeping the built-in catalogue");
        return;
    }
    FishDataConfig = std::move(fresh);
}

// Writes the whole live tuning as one JSON string under the key that LoadGamePlayConfig reads
// back.
void GameConfigManager::SaveGamePlayConfig() {
    std::string text = engine::json::ToJson(GamePlayConfig);
    engine::log::Info("SaveGamePlayConfig:: {}", text);
    PlayerPrefsHelper::SetString(GamePlayConfigKey, text);
    PlayerPrefsHelper::Save();
}

void GameConfigManager::SaveFishDataConfig() {
    std::string text = engine::json::ToJson(FishDataConfig);
    engine::log::Info("SaveFishDataConfig:: {}", text);
    PlayerPrefsHelper::SetString(FishDataConfigKey, text);
    PlayerPrefsHelper::Save();
}

// There is nothing to wait for; the co_return is what makes this body a coroutine.
engine::Routine GameConfigManager::IInit() {
    isUsingOnlineConfig = false;
    co_return;
}

// The shop port is called last, once the package lists have been emptied and the packs carry their
// final type and rewards.
void GameConfigManager::InitQmGameConfig() {
    FishDataConfig.Qm_InitFishDataConfig();
    Qm_InitGameShopConfig();
    engine::Port<ShopPort>::Get().ClassifyActivePack();
}

// Edits the packs in place and assigns fixed values instead of adding to them, so a second run
// leaves the same packs. The three package lists are only emptied here.
void GameConfigManager::Qm_InitGameShopConfig() {
    FishPackageList.clear();
    BladePackageList.clear();
    FixPackageList.clear();
    std::vector<std::string> ids;
    for (auto& p : GameShopConfig.ListPackageIAP) {
        // The general rule runs first so that the cases by PackageID can override it: a
        // non-consumable pack matching the first case is set to 0 coins and 3 ads, then ends as a
        // consumable with 500 coins and 10 ads.
        if (p.Type == ProductType::NonConsumable) {
            p.AddCoin = 0;
            p.AddDiamond = 0;
            p.AdCount = 3;
        }
        if (p.PackageID == "com.kelvane.2000gold") {
            p.Type = ProductType::Consumable;
            p.AddCoin = 500;
            p.AdCount = 10;
        }
        if (p.PackageID == "com.kelvane.diamondsmall") {
            p.AddDiamond = 50;
            p.AdCount = 3;
        }
        ids.push_back(p.PackageID);
    }
    auto* svc = UserDataService::TryInstance();
    // Without a player record the pack edits above still stand; only the ad text is left out.
    if (!svc || !svc->userData) return;
    auto& str = svc->userData->UserShopAdStr;
    // A new user's text is rewritten even if it holds something. For other users, text made only
    // of spaces, tabs or line breaks counts as empty.
    if (svc->IsNewUser() || str.find_first_not_of(" \t\r\n") == std::string::npos) {
        std::string joined;
        // Each pack starts with a count of zero: ids a and b give "a:0,b:0".
        for (std::size_t i = 0; i < ids.size(); ++i) joined += (i ? "," : "") + ids[i] + ":0";
        str = joined;
        // The pair table is read from the text on first use; start it afresh from the new text.
        svc->userData->UserShopAdDic() = ::UserData::ParsePairs(str, "UserShopAdStr");
        svc->Save(true);
    }
}

// Built on the first call and kept. The map holds copies, so pack edits made after that call do
// not show up in it; Qm_InitGameShopConfig has to run earlier for its rewards to be seen here.
const std::map<std::string, PackageIAP>& GameConfigManager::ShopConfigDic() {
    if (!shopConfigDic) {
        shopConfigDic.emplace();
        for (const auto& p : GameShopConfig.ListPackageIAP)
            if (!shopConfigDic->emplace(p.PackageID, p).second)
                engine::log::Error("configs/GameShopConfig.json: pack id '{}' repeats; the first entry is kept",
                                   p.PackageID);
    }
    return *shopConfigDic;
}

// The address and the callback are taken by value because the coroutine outlives the call that
// started it. The callback gets the body on success or the error text on failure, and it may be
// empty.
engine::Routine GameConfigManager::GetText(std::string url, std::function<void(bool, const std::string&)> cb) {
    struct State {
        bool done = false;
        engine::HttpResult result;
    };
    // The request callback and the coroutine share ownership, so a reply that arrives after the
    // coroutine is gone still writes to live memory.
    auto state = std::make_shared<State>();
    engine::Http::Get(url, engine::Http::kDefaultTimeoutSeconds, [state](const engine::HttpResult& r) {
        // The result is stored before done is raised, since done is what the waiting coroutine
        // watches.
        state->result = r;
        state->done = true;
    });
    auto replied = engine::WaitUntil([state] { return state->done; });
    co_await replied;
    if (!state->result.ok) {
        engine::log::Error("{}", state->result.error);
        if (cb) cb(false, state->result.error);
    } else if (cb) {
        cb(true, state->result.body);
    }
}

// Writes data under the device's data folder, replacing a file of the same name, and returns its
// path, or nullopt if the name is refused or the write fails.
std::optional<std::filesystem::path> GameConfigManager::SaveFile(const std::string& filename, const std::string& data) {
    std::filesystem::path name(filename);
    // Accepts a bare name only: "a.text" passes, while "dir/a.text", ".." and an empty name do
    // not. The backslash is tested separately because std::filesystem does not treat it as a
    // separator on every platform.
    bool plain = !filename.empty() && name.filename() == name && filename != "." && filename != ".." &&
                 filename.find('/') == std::string::npos && filename.find('\\') == std::string::npos &&
                 filename.find('\0') == std::string::npos;
    if (!plain) {
        engine::log::Error("SaveFile:: '{}' is not a plain file name; nothing written", filename);
        return std::nullopt;
    }
    auto dir = engine::Device::DataFolder();
    std::error_code ec;
    // Errors from creating the folder and removing the old file are not examined; if they matter,
    // opening or writing the file fails and is caught below.
    std::filesystem::create_directories(dir, ec);
    auto path = dir / name;
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
    // Closing flushes the buffer, so the stream is tested afterwards to catch a write that fails
    // only at that point.
    out.close();
    if (!out) {
        engine::log::Error("SaveFile:: cannot write '{}'", path.string());
        return std::nullopt;
    }
    return path;
}

// The callback moves on into the coroutine, which calls it after a failed download as well as a
// good one.
void GameConfigManager::UpdateRemoteConfig(std::function<void()> onDownloadCompleted) {
    StartCoroutine(GetUrlOnline(std::move(onDownloadCompleted)));
}

void GameConfigManager::UpdateSnowBallConfig(std::function<void()> onDownloadCompleted) {
    StartCoroutine(GetUrlSnowBallOnline(std::move(onDownloadCompleted)));
}

engine::Routine GameConfigManager::GetUrlOnline(std::function<void()> onDownloadCompleted) {
    downloadCount_ = 0;
    // With no address there is no request and no wait, but the completion callback still runs.
    if (progressionSheetUrl.empty()) {
        engine::log::Warn("GetUrlOnline:: no spreadsheet address configured");
    } else {
        auto fetch = GetText(progressionSheetUrl, [this](bool ok, const std::string& text) {
            // Counted before the result is looked at, so a failed download also ends the wait loop
            // below.
            ++downloadCount_;
            if (!ok) return;
            // The text goes to disk first because the CSV reader takes a path.
            auto path = SaveFile("ProgressionData.text", text);
            if (!path) return;
            auto rows = CsvUtil::LoadObjects<ProgressUnlockInOrder>(*path, true);
            // A failed request, a failed write or a sheet without rows each leave the previous
            // list in place.
            if (rows.empty()) return;
            ProgressionDataConfig.Data.ListProgressUnlockInOrder = std::move(rows);
            KeepRanges(ProgressionDataConfig, "ProgressionData.text");
            engine::log::Error("Success {}", "ProgressionData.text");
        });
        co_await fetch;
    }
    while (downloadCount_ < 1 && !progressionSheetUrl.empty()) co_await engine::WaitForEndOfFrame();
    if (onDownloadCompleted) onDownloadCompleted();
}

engine::Routine GameConfigManager::GetUrlSnowBallOnline(std::function<void()> onDownloadCompleted) {
    downloadCount_ = 0;
    if (snowBallSheetUrl.empty()) {
        engine::log::Warn("GetUrlSnowBallOnline:: no spreadsheet address configured");
    } else {
        auto fetch = GetText(snowBallSheetUrl, [this](bool ok, const std::string& text) {
            ++downloadCount_;
            if (!ok) return;
            auto path = SaveFile("SnowBallData.text", text);
            if (!path) return;
            auto rows = CsvUtil::LoadObjects<SnowBallData>(*path, true);
            if (rows.empty()) return;
            // This config is a single record, so just the first row is used and further rows are
            // ignored.
            SnowBallDataConfig.SnowBallDatas = rows.front();
            KeepRanges(SnowBallDataConfig, "SnowBallData.text");
            engine::log::Error("Success {}", "SnowBallData.text");
        });
        co_await fetch;
    }
    while (downloadCount_ < 1 && !snowBallSheetUrl.empty()) co_await engine::WaitForEndOfFrame();
    if (onDownloadCompleted) onDownloadCompleted();
}
