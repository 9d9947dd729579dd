/*
 * Holds the player's saved record: its defaults, its loading from JSON and the range checks that
 * follow a load. Two count tables are kept as "key:count" text and parsed into a cache on first
 * use; after a change, WritePairs has to turn the cache back into text. A load or a reset drops
 * the caches, so old counts don't outlive the text they came from. Event progress is a small list
 * that SetData keeps to one entry per MapEvent.
 */
#include "data/player/UserData.h"

#include <algorithm>
#include <charconv>

#include "data/config/GameConfigManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "framework/services/LocalizedManager.h"

bool ProgressionUser::ContainsKey(MapEvent mapEvent) const {
    for (const auto& e : ListProgressionUser)
        if (e._MapEvent == mapEvent) return true;
    return false;
}

// Returns a copy, default-built when the event has no entry. A change to it takes effect once it
// is passed back to SetData, and ContainsKey tells a missing entry from a blank one.
ProgressionUserInfo ProgressionUser::GetData(MapEvent mapEvent) const {
    for (const auto& e : ListProgressionUser)
        if (e._MapEvent == mapEvent) return e._ProgressionUserInfos;
    return {};
}

void ProgressionUser::SetData(MapEvent mapEvent, const ProgressionUserInfo& info) {
    for (auto& e : ListProgressionUser)
        if (e._MapEvent == mapEvent) {
            e = ProgressionUserData{mapEvent, info};
            return;
        }
    ListProgressionUser.push_back(ProgressionUserData{mapEvent, info});
}

UserData::UserData() { SetDefault(); }

void UserData::SetDefault() {
    WinMatch = 0;
    Level = 1;
    LoseMatch = 0;
    nextDay = -1;
    dayShowMegaPack = -1;
    GameCountBetweenLevelProgress = 0;
    // The record can be built before the config manager exists. An empty catalogue stands in then
    // and leaves the four selected ids empty; UserDataService::RepairLoadout can fill them later.
    static const FishDataConfig kNoCatalogue;
    auto* config = GameConfigManager::TryInstance();
    const auto& cat = config ? config->FishDataConfig : kNoCatalogue;
    FishIdSelected = cat.FishDatas.empty() ? "" : cat.FishDatas.front().Id;
    BladeIdSelected = cat.BladeDatas.empty() ? "" : cat.BladeDatas.front().Id;
    MapIdSelected = cat.MapDatas.empty() ? "" : cat.MapDatas.front().Id;
    TrailIdSelected = cat.TrailDatas.empty() ? "" : cat.TrailDatas.front().Id;
    TutorialFishPlayedList.clear();
    listFishUnlocked.clear();
    listFishPassProgression.clear();
    listBladeUnlocked.clear();
    listBladePassProgression.clear();
    listMapUnlocked.clear();
    listMapPassProgression.clear();
    listTrailUnlocked.clear();
    listTrailPassProgression.clear();
    listIAPPurchared.clear();
    listEndlessMiniFish.clear();
    listItemChristmasUnlocked.clear();
    CurrentIndexProgression = 0;
    CurrentFragmentProgression = 0;
    ListCurrentProgressionData = ProgressionUser{};
    IsNoAds = false;
    // The stored default name doubles as a marker: ShownPlayerName takes it to mean that no name
    // was chosen and shows the localized one, so both places must use the same text.
    PlayerName = "玩家";
    UName = "玩家";
    UID = engine::Device::UniqueIdentifier();
    EnableMusic = true;
    EnableSound = true;
    EnableHaptic = true;
    EnableDynamicController = true;
    EnableDynamicBooster = false;
    EnableSwapControllerBooster = false;
    LocaleId = LocalizedManager::GetDefaultLocaleId(engine::Device::GetSystemLanguage());
    IsActiveMapOcean = false;
    IsActiveOnline = false;
    EventBossAppearLucky = 0;
    IsShowPopup = false;
    listPopupShowed.clear();
    CountHeadAdd = 0;
    EnergyLeft = 0;
    CanMinusEnergy = false;
    CanStartRecovery = false;
    IsRecovering = false;
    TimeStartRecovery.clear();
    IsUpdate = true;
    CurrentLvChrismasEventProgression = 0;
    CurrentHeadChrismasProgression = 0;
    CurrentEnergy = 150;
    MaxEnergy = 150;
    IsBuyXmasTicket = false;
    IsBuyOfferBossterPack = false;
    DayBoosterExpire.clear();
    midAutumn.SetDefault();
    xmas.SetDefault();
    isPayUser = false;
    isShowPopupReviveCharm = false;
    isShowTrialReviveCharm = false;
    isGetRevideCharm = false;
    isFirstWin = false;
    isShowOfferNewbie = false;
    isLoseBefore15s = false;
    isNeedSpawnMartBot = false;
    Relic.SetDefault();
    QmSetDefault();
}

void UserData::QmSetDefault() {
    xmas.QmSetDefault();
    CoinAdCount = 0;
    DiamondAdCount = 0;
    DiaChangeToCoinCount = 0;
    DailyDiamondAdCount = 0;
    QmWelfareGameCount = 0;
    DailyDiamondAdMaxCount = 3;
    UserShopAdStr.clear();
    DailyShopPackageIdStr.clear();
    UserOnlineDate.clear();
    UserOnlineTime.clear();
    UserMapEntryRecordStr.clear();
    userShopAdDic.reset();
    userMapEntryDic.reset();
}

bool UserData::FromJson(const std::string& text) {
    if (!engine::json::FromJsonOverwrite(text, *this, "the saved record")) return false;
    // The cached tables were parsed from the old strings, so they are dropped and rebuilt from the
    // loaded text on next use.
    userShopAdDic.reset();
    userMapEntryDic.reset();
    ClampRanges();
    return true;
}

std::optional<UserData> UserData::FromJSonString(const std::string& text) {
    auto loaded = engine::json::FromJson<UserData>(text, "the saved record");
    if (loaded) loaded->ClampRanges();
    return loaded;
}

void UserData::ClampRanges() {
    // Raises a value below its floor, logs it, and tells the JSON read in progress, if there is
    // one, that a value was refused. A saved CoinBalance of -5 becomes 0.
    auto atLeast = [](const char* name, auto& v, auto lo) {
        if (v >= lo) return;  // a NaN float fails and is set too
        engine::log::Warn("UserData: {} {} is out of range; set to {}", name, v, lo);
        v = lo;
        if (auto* scope = engine::json::ReadScope::Current()) scope->NoteRefused();
    };
    atLeast("CoinBalance", CoinBalance, 0);
    atLeast("DiamondBalance", DiamondBalance, 0);
    atLeast("Level", Level, 0);
    atLeast("MaxEnergy", MaxEnergy, 0);
    atLeast("CurrentEnergy", CurrentEnergy, 0);
    atLeast("EnergyLeft", EnergyLeft, 0);
    // Counters and levels that only ever count up from 0.
    atLeast("WinMatch", WinMatch, 0);
    atLeast("LoseMatch", LoseMatch, 0);
    atLeast("levelEndless", levelEndless, 0);
    atLeast("CurrMiniGameLevel", CurrMiniGameLevel, 0);
    atLeast("pointHighestEndless", pointHighestEndless, 0.0f);
    // Energy above MaxEnergy is kept: energy offers add past the maximum on purpose.
}

void UserData::AddFishIdPlayed(const std::string& fishAssetId) {
    if (std::find(TutorialFishPlayedList.begin(), TutorialFishPlayedList.end(), fishAssetId) ==
        TutorialFishPlayedList.end())
        TutorialFishPlayedList.push_back(fishAssetId);
}

// The reference is to the cache. Changes made through it reach UserShopAdStr when
// UserDataService::SaveUserShopAdData writes them back. FromJson and QmSetDefault reset the cache,
// so a reference must not be held across them.
CountTable& UserData::UserShopAdDic() {
    if (!userShopAdDic) userShopAdDic = ParsePairs(UserShopAdStr, "UserShopAdStr");
    return *userShopAdDic;
}

CountTable& UserData::UserMapEntryDic() {
    if (!userMapEntryDic) userMapEntryDic = ParsePairs(UserMapEntryRecordStr, "UserMapEntryRecordStr");
    return *userMapEntryDic;
}

// Turns "a:3,b:x,a:5" into the single pair a=3: b has no number and is dropped with a warning, and
// the second a loses to the first. Pairs keep their order in the text, and blank text gives an
// empty table.
CountTable UserData::ParsePairs(const std::string& text, const char* what) {
    CountTable table;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return table;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // After the last part, start becomes size + 1 and ends the loop. A trailing comma leaves
        // start at size, which gives one more, empty part.
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        auto colon = part.find(':');
        int count = 0;
        bool ok = colon != std::string::npos;
        if (ok) {
            const char* b = part.data() + colon + 1;
            const char* e = part.data() + part.size();
            auto res = std::from_chars(b, e, count);
            // The whole text after the colon must be a number: "3x", a leading space or a value
            // too large for int fails.
            ok = b != e && res.ec == std::errc() && res.ptr == e;
        }
        if (!ok) {
            engine::log::Warn("UserData: skipping malformed part '{}' of {}", part, what);
            continue;
        }
        std::string key = part.substr(0, colon);
        bool seen = std::any_of(table.begin(), table.end(), [&](const auto& kv) { return kv.first == key; });
        if (seen) {
            engine::log::Warn("UserData: key '{}' repeats in {}; keeping its first count", key, what);
            continue;
        }
        table.emplace_back(std::move(key), count);
    }
    return table;
}

// Nothing is escaped, so a key must hold neither ',' nor ':' to come back unchanged from
// ParsePairs.
std::string UserData::WritePairs(const CountTable& table) {
    std::string out;
    for (const auto& [k, v] : table) {
        if (!out.empty()) out += ',';
        out += k + ":" + std::to_string(v);
    }
    return out;
}

std::string UserData::ShownPlayerName(const std::string& saved) {
    if (!saved.empty() && saved != "玩家") return saved;
    const std::string shown = LocalizedManager::GetText("ID_GUI_DEFAULT_PLAYER_NAME");
    // Getting the key itself back counts as having no translation, and the stored default is shown
    // instead of a raw key.
    return shown == "ID_GUI_DEFAULT_PLAYER_NAME" ? std::string("玩家") : shown;
}
