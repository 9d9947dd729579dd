/*
 * Owns the player record in userData and changes its balances, unlocks, daily counters, progress
 * and endless scores. Init loads or creates the record and must finish before methods that use it
 * run, since most of them read userData unchecked. Save sends the record to the page bridge on the
 * web and hands over to the base class elsewhere; on the web, Save(false) writes a dirty record
 * and Save(true) writes regardless. Some dates and counts live outside the record, in
 * PlayerPrefsHelper, with cached copies here.
 */
#include "data/player/UserDataService.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

#include "data/config/FirebaseConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/config/RemoteConfig.h"
#include "data/player/DataClock.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/ports/GameServicePort.h"
#include "data/ports/LadderPort.h"
#include "data/ports/LeaderboardPort.h"
#include "data/ports/MatchPort.h"
#include "data/ports/ShopPort.h"
#include "engine/Log.h"
#include "framework/events/MessageBus.h"
#include "framework/events/QmEventMgr.h"
#include "framework/services/AudioController.h"
#include "framework/services/WebCommunication.h"
#include "framework/util/SoundName.h"

namespace {

// Brings a 64-bit sum back into int range. INT_MAX + 1 stays at INT_MAX, where plain int
// arithmetic would overflow, which is undefined.
int Saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }
// -INT_MIN does not fit in an int, so INT_MAX, the nearest value that does, is returned.
int SaturatingNeg(int n) { return n == INT_MIN ? INT_MAX : -n; }

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An unlock list can hold the same id several times, so its size overstates how many items it
// names. A list of a, a, b counts as 2.
std::size_t DistinctCount(const std::vector<std::string>& list) {
    return std::set<std::string>(list.begin(), list.end()).size();
}

FishDataConfig& Catalogue() { return GameConfigManager::Instance()->FishDataConfig; }
const FirebaseConfig& RemoteConfig() { return CurrentRemoteConfig(); }

}  // namespace

bool UserDataService::GamePlayIsPlaying() {
    return engine::Port<MatchPort>::Get().HasMatch();
}

// Coroutine that has userData in place before isInited_ turns true. On the web it waits for the
// bridge's load; text that is empty or does not parse leads to a new record unless one is already
// held.
engine::Routine UserDataService::Init() {
    bool web = engine::Port<GameServicePort>::Get().IsWebGLFlow();
    if (web) {
        auto* bridge = WebCommunication::Instance();
        auto load = bridge->LoadData();
        co_await load;
        std::string text = bridge->GetUserData();
        if (!text.empty()) {
            if (auto loaded = ::UserData::FromJSonString(text)) {
                userData = std::make_unique<::UserData>(std::move(*loaded));
                isNewUser = false;
            } else {
                engine::log::Error("UserDataService: the web record does not parse; starting a new one");
            }
        }
        if (!userData) {
            CreateNewUserData();
            userData->SetDefault();
        }
    } else {
        LoadOrCreate();
    }
    co_await engine::WaitForEndOfFrame();
    isInited_ = true;
}

// On the web, false means that there was no record, or that nothing was dirty and force was off.
// The whole record is sent as one JSON string each time.
bool UserDataService::Save(bool force) {
    bool web = engine::Port<GameServicePort>::Get().IsWebGLFlow();
    if (!web) return UserDataServiceBase::Save(force);
    if (!userData || (!isDirty && !force)) return false;
    isDirty = false;
    std::string json = userData->ToJSonString();
    auto* bridge = WebCommunication::Instance();
    bridge->SetUserData(json);
    // SaveAllData takes no data, so the JSON has to be handed to the bridge first.
    bridge->SaveAllData();
    engine::log::Debug("-----> save! {}", json);
    return true;
}

// Registers this object as the provider of the music, sound and haptic switches. OnDisable
// withdraws it, so the two calls must stay paired.
void UserDataService::OnEnable() { engine::Port<AudioSwitchesPort>::Provide(this); }

void UserDataService::OnDisable() { engine::Port<AudioSwitchesPort>::Withdraw(this); }

AudioSwitches UserDataService::Switches() {
    AudioSwitches s;
    // The switches can be asked for before the record is loaded; the defaults of AudioSwitches
    // stand in until then.
    if (userData) {
        s.music = userData->EnableMusic;
        s.sound = userData->EnableSound;
        s.haptic = userData->EnableHaptic;
    }
    return s;
}

void UserDataService::PlaySound(const char* name) {
    // The audio controller may not exist yet; the sound is skipped then and the balance change
    // stands.
    if (auto* audio = AudioController::TryInstance()) audio->PlaySFX(name, 1.0f, false, 0.0f);
}

// ---------------------------------------------------------------- balances

void UserDataService::PlusCoinBalance(int n) {
    // The sum is taken in 64 bits and saturated: 2,147,483,600 plus 100 stops at 2,147,483,647 and
    // does not wrap to a negative balance. LastCoinAdd keeps the amount asked for, not the part
    // that fitted. The balance methods neither mark the record dirty nor save it, so that is left
    // to the caller.
    userData->CoinBalance = Saturate(int64_t{userData->CoinBalance} + n);
    userData->LastCoinAdd = n;
    engine::log::Info("Plus coin{}", userData->CoinBalance);
    if (n > 0) PlaySound(SoundName::increaseCoin);
}

// Takes at most what is there: 30 minus 50 leaves 0, yet LastCoinAdd becomes -50, the full amount
// asked for. Nothing is returned, so a caller that must refuse an unaffordable purchase has to
// compare the balance first.
void UserDataService::MinusCoinBalance(int n) {
    userData->CoinBalance = std::max(0, Saturate(int64_t{userData->CoinBalance} - n));
    userData->LastCoinAdd = SaturatingNeg(n);
    if (n > 0) PlaySound(SoundName::increaseCoin);
}

void UserDataService::PlusDiamondBalance(int n) {
    userData->DiamondBalance = Saturate(int64_t{userData->DiamondBalance} + n);
    userData->LastDiamondAdd = n;
    engine::log::Info("Plus diamond{}", userData->DiamondBalance);
    if (n > 0) PlaySound(SoundName::increaseCoin);
}

void UserDataService::MinusDiamondBalance(int n) {
    userData->DiamondBalance = std::max(0, Saturate(int64_t{userData->DiamondBalance} - n));
    userData->LastDiamondAdd = SaturatingNeg(n);
    if (n > 0) PlaySound(SoundName::increaseCoin);
}

void UserDataService::PlusEnergy(int n) {
    // MaxEnergy is not applied: 150 plus 20 gives 170 even with a maximum of 150, and ClampRanges
    // keeps such a value on load.
    userData->CurrentEnergy = Saturate(int64_t{userData->CurrentEnergy} + n);
    engine::log::Warn("============>Plus energy: {}", n);
}

void UserDataService::MinusEnergy(int n) {
    userData->CurrentEnergy = std::max(0, Saturate(int64_t{userData->CurrentEnergy} - n));
}

double UserDataService::TimeRecovery() const {
    if (!userData->IsRecovering) return 0;
    auto now = DataClock::UtcNow();
    // An unreadable start time falls back to now, so the elapsed time comes out as 0 seconds.
    auto start = DateTime::Parse(userData->TimeStartRecovery).value_or(now);
    return (now - start).TotalSeconds();
}

// ---------------------------------------------------------------- ownership tests

bool UserDataService::MultiVideoOwned(const std::vector<std::string>& list, const std::string& id, bool isVideoType,
                                      int required) const {
    // With the remote switch on, a video item must be in the list as many times as its required
    // count: 2 copies out of 3 is not owned. With it off, or for other unlock types, one copy is
    // enough. Flipping the switch can therefore change the answer for the same saved list.
    if (isVideoType && RemoteConfig().AB_MultibleVideoUnlockAD) {
        auto n = std::count(list.begin(), list.end(), id);
        return n >= required;
    }
    return Contains(list, id);
}

// Unlike a blade or a trail, a fish that the catalogue lacks still counts as owned when its id is
// in the list.
bool UserDataService::IsFishUnlocked(const std::string& id) const {
    const FishData* f = Catalogue().GetFishShopById(id);
    if (f && f->ShopData)
        return MultiVideoOwned(userData->listFishUnlocked, id, f->ShopData->UnlockType == FishUnlockType::VideoReward,
                               f->ShopData->ValueRequireUnlock);
    return Contains(userData->listFishUnlocked, id);
}

bool UserDataService::IsBladeUnlocked(const std::string& id) const {
    // A blade the catalogue lacks is not owned, whatever the list holds.
    const BladeData* b = Catalogue().GetBladeShopById(id);
    if (!b) return false;
    if (b->ShopData)
        return MultiVideoOwned(userData->listBladeUnlocked, id,
                               b->ShopData->UnlockType == BladeUnlockType::VideoReward,
                               b->ShopData->ValueRequireUnlock);
    return Contains(userData->listBladeUnlocked, id);
}

bool UserDataService::IsTrailUnlocked(const std::string& id) const {
    // A trail the catalogue lacks is not owned, whatever the list holds.
    const TrailData* t = Catalogue().GetTrailShopById(id);
    if (!t) return false;
    if (t->ShopData)
        return MultiVideoOwned(userData->listTrailUnlocked, id,
                               t->ShopData->UnlockType == TrailUnlockType::VideoReward,
                               t->ShopData->ValueRequireUnlock);
    return Contains(userData->listTrailUnlocked, id);
}

bool UserDataService::IsMapUnlocked(const std::string& id) const { return Contains(userData->listMapUnlocked, id); }
bool UserDataService::IsFishPassProgresison(const std::string& id) const {
    return Contains(userData->listFishPassProgression, id);
}
bool UserDataService::IsBladePassProgression(const std::string& id) const {
    return Contains(userData->listBladePassProgression, id);
}
bool UserDataService::IsTrailPassProgression(const std::string& id) const {
    return Contains(userData->listTrailPassProgression, id);
}
bool UserDataService::IsMapPassProgression(const std::string& id) const {
    return Contains(userData->listMapPassProgression, id);
}
bool UserDataService::IsMiniGamePassProgression(const std::string& id) const {
    return Contains(userData->listMinigamePassProgression, id);
}
bool UserDataService::IsMiniGameComplete(const std::string& id) const {
    return Contains(userData->listMiniGameComplete, id);
}
bool UserDataService::IsPopUpShowed(int index) const {
    const auto& l = userData->listPopupShowed;
    return std::find(l.begin(), l.end(), index) != l.end();
}
bool UserDataService::isItemUnlock(const std::string& id) const {
    return Contains(userData->listItemChristmasUnlocked, id);
}
// Compares levels and has no list behind it: at level 5, item levels up to 5 are passed and 6 is
// not.
bool UserDataService::IsItemPassProgression(int itemLv) const {
    return userData->CurrentLvChrismasEventProgression >= itemLv;
}
bool UserDataService::isChristmasMapUnlock() const { return Contains(userData->listMapUnlocked, MapName::xmas); }
bool UserDataService::CheckPackagePurchared(const std::string& packId) const {
    return Contains(userData->listIAPPurchared, packId);
}

// An empty selection falls back to the first catalogue map without storing it. An empty catalogue
// gives an empty string, which callers must expect.
std::string UserDataService::GetMapIdSelected() const {
    if (!userData->MapIdSelected.empty()) return userData->MapIdSelected;
    const auto& maps = Catalogue().MapDatas;
    return maps.empty() ? std::string() : maps.front().Id;
}

// Tells whether the catalogue has a progression blade, fish or map outside the special events that
// the player has not passed. It goes on after the first hit, so each new fish and map is logged.
// Trails are not looked at.
bool UserDataService::CheckNewData() const {
    bool found = false;
    const auto& cat = Catalogue();
    for (const auto& b : cat.BladeDatas)
        if (b.ShopData && b.ShopData->MapEvent == MapEvent::Default &&
            b.ShopData->UnlockType == BladeUnlockType::Progression && !Contains(userData->listBladePassProgression, b.Id))
            found = true;
    for (const auto& f : cat.FishDatas)
        if (f.ShopData && f.ShopData->MapEvent == MapEvent::Default &&
            f.ShopData->UnlockType == FishUnlockType::Progression && !Contains(userData->listFishPassProgression, f.Id)) {
            engine::log::Error("Found New Fish");
            found = true;
        }
    for (const auto& m : cat.MapDatas)
        if (m.ShopData && m.ShopData->MapEvent == MapEvent::Default &&
            (m.ShopData->UnlockType == MapUnlockType::Progression ||
             m.ShopData->UnlockType == MapUnlockType::ProgressionSkipReward) &&
            !Contains(userData->listMapPassProgression, m.Id)) {
            engine::log::Error("Found New Map");
            found = true;
        }
    return found;
}

// ---------------------------------------------------------------- ownership changes

void UserDataService::UnlockFish(const std::string& id, bool isFull, bool adUnlockFish) {
    auto& list = userData->listFishUnlocked;
    // Tested before the id is added; afterwards Contains would be true and the shop refresh would
    // not be requested.
    if (!Contains(list, id)) RequestUpdateShop = true;
    if (isFull) {
        // A full unlock adds copies until the ownership test passes. With 3 videos required and 1
        // copy held it adds 2, and an owned fish gets none. The guard bounds the loop in case the
        // test stays false.
        for (int guard = 0; !IsFishUnlocked(id) && guard < 1000; ++guard) list.push_back(id);
        Save(true);
        QmEventMgr::Action(QMClient::QMMessage::UnlockFish{});
        return;
    }
    std::size_t before = DistinctCount(list);
    list.push_back(id);
    // A new id sends the event, unless it came from an ad. A repeat copy does not: a third copy of
    // the same fish leaves DistinctCount as it was.
    if (!adUnlockFish && DistinctCount(list) > before) QmEventMgr::Action(QMClient::QMMessage::UnlockFish{});
    Save(true);
}

// Follows the same steps as UnlockFish with the blade list and the blade ownership test. A change
// to the copy-counting rule has to be made in both, and in UnlockTrail.
void UserDataService::UnlockBlade(const std::string& id, bool isFull, bool adUnlockBlade) {
    auto& list = userData->listBladeUnlocked;
    if (!Contains(list, id)) RequestUpdateShop = true;
    if (isFull) {
        for (int guard = 0; !IsBladeUnlocked(id) && guard < 1000; ++guard) list.push_back(id);
        Save(true);
        QmEventMgr::Action(QMClient::QMMessage::UnlockBlase{});
        return;
    }
    std::size_t before = DistinctCount(list);
    list.push_back(id);
    if (!adUnlockBlade && DistinctCount(list) > before) QmEventMgr::Action(QMClient::QMMessage::UnlockBlase{});
    Save(true);
}

// There is no ad flag here, so a partial unlock sends the event whenever the id is new to the
// list.
void UserDataService::UnlockTrail(const std::string& id, bool isFull) {
    auto& list = userData->listTrailUnlocked;
    if (!Contains(list, id)) RequestUpdateShop = true;
    if (isFull) {
        for (int guard = 0; !IsTrailUnlocked(id) && guard < 1000; ++guard) list.push_back(id);
        Save(true);
        QmEventMgr::Action(QMClient::QMMessage::UnlockTrail{});
        return;
    }
    std::size_t before = DistinctCount(list);
    list.push_back(id);
    if (DistinctCount(list) > before) QmEventMgr::Action(QMClient::QMMessage::UnlockTrail{});
    Save(true);
}

// IsMapUnlocked tests presence alone, so one copy is enough, and a repeat call returns without
// saving.
void UserDataService::UnlockMap(const std::string& id) {
    if (Contains(userData->listMapUnlocked, id)) return;
    RequestUpdateShop = true;
    userData->listMapUnlocked.push_back(id);
    Save(true);
}

// Passing an item's progression is kept apart from owning it: this list records the first and
// listFishUnlocked the second. A caller that wants both makes both calls, as
// CheckAndConvertOldData does.
void UserDataService::PassProgressFish(const std::string& id) {
    if (Contains(userData->listFishPassProgression, id)) return;
    RequestUpdateShop = true;
    userData->listFishPassProgression.push_back(id);
    Save(true);
}
void UserDataService::PassProgressBlade(const std::string& id) {
    if (Contains(userData->listBladePassProgression, id)) return;
    RequestUpdateShop = true;
    userData->listBladePassProgression.push_back(id);
    Save(true);
}
void UserDataService::PassProgressTrail(const std::string& id) {
    if (Contains(userData->listTrailPassProgression, id)) return;
    RequestUpdateShop = true;
    userData->listTrailPassProgression.push_back(id);
    Save(true);
}
// Unlike the fish, blade and trail versions, this one does not ask for a shop refresh.
void UserDataService::PassProgressMap(const std::string& id) {
    if (Contains(userData->listMapPassProgression, id)) return;
    userData->listMapPassProgression.push_back(id);
    Save(true);
}
void UserDataService::PassProgressMinigame(const std::string& id) {
    if (Contains(userData->listMinigamePassProgression, id)) return;
    userData->listMinigamePassProgression.push_back(id);
    Save(true);
}
void UserDataService::CompleteMiniGame(const std::string& id) {
    if (Contains(userData->listMiniGameComplete, id)) return;
    userData->listMiniGameComplete.push_back(id);
    Save(true);
}
void UserDataService::PopUpShowed(int index) {
    if (IsPopUpShowed(index)) return;
    userData->listPopupShowed.push_back(index);
    Save(true);
}
void UserDataService::UnlockItemChristmas(const std::string& id) {
    if (Contains(userData->listItemChristmasUnlocked, id)) return;
    userData->listItemChristmasUnlocked.push_back(id);
    Save(true);
}
void UserDataService::NoAdsActive() {
    userData->IsNoAds = true;
    Save(true);
}
void UserDataService::ActiveOnlineMode() { userData->IsActiveOnline = true; }

// A repeat purchase is logged and otherwise ignored. A new one raises isPackPurchared but is not
// saved here, so saving is up to the caller.
void UserDataService::AddPackagePurchared(const std::string& packId) {
    if (Contains(userData->listIAPPurchared, packId)) {
        engine::log::Error("重复购买礼包 {}", packId);
        return;
    }
    userData->listIAPPurchared.push_back(packId);
    isPackPurchared = true;
}

// Rebuilds UserShopAdStr from the cached table and then saves. Another save leaves that text as it
// was, so a change made through UserShopAdDic() needs this call.
void UserDataService::SaveUserShopAdData() {
    userData->UserShopAdStr = ::UserData::WritePairs(userData->UserShopAdDic());
    Save(true);
}

void UserDataService::CheckUnlockIAP() {
    if (userData->IsUnlockIAP || !isChristmasMapUnlock()) return;
    // Set and saved before the message goes out, so a listener that calls this method again finds
    // the flag up and causes no second message.
    userData->IsUnlockIAP = true;
    Save(true);
    MessageBus::Annouce(Message(MessageBusType::UpdateUnlockFeatureIAP));
}

// Moves old unlock settings into the record, once. For a video item an old value of -1 means
// unlocked; for a fragment fish it is a count that must reach NumberFragment, so 12 of 10 passes
// and 9 of 10 does not. Blades have just the video rule.
void UserDataService::CheckAndConvertOldData() {
    if (userData->IsConvertedOldData) return;
    engine::log::Info("ConvertOlDataHere");
    auto& cat = Catalogue();
    std::vector<FishData> fish = cat.FishDatas;
    for (const auto& f : fish) {
        int v = PlayerPrefsHelper::GetInt(f.Id + "_UnlockStatus", 0);
        if ((f.UnlockBy == UnlockType::VideoReward && v == -1) ||
            (f.UnlockBy == UnlockType::Fragment && v >= f.NumberFragment)) {
            UnlockFish(f.Id, false, false);
            PassProgressFish(f.Id);
        }
    }
    std::vector<BladeData> blades = cat.BladeDatas;
    for (const auto& b : blades) {
        if (b.UnlockBy == UnlockType::VideoReward && PlayerPrefsHelper::GetInt(b.Id + "_UnlockStatus", 0) == -1) {
            UnlockBlade(b.Id, false, false);
            PassProgressBlade(b.Id);
        }
    }
    // Raised after both loops, so a run that is cut short starts over next time instead of leaving
    // items behind.
    userData->IsConvertedOldData = true;
    Save(true);
}

// ---------------------------------------------------------------- settings switches

void UserDataService::SetEnableMusic(bool on) { userData->EnableMusic = on, SetDirty(), Save(false); }
// SetDirty has to come before Save(false), which on the web writes nothing while the record is
// clean. The comma operator evaluates left to right, so the order holds in these setters.
void UserDataService::SetEnableSound(bool on) { userData->EnableSound = on, SetDirty(), Save(false); }
void UserDataService::SetEnableHaptic(bool on) { userData->EnableHaptic = on, SetDirty(), Save(false); }
void UserDataService::SetEnableDynamicController(bool on) {
    userData->EnableDynamicController = on, SetDirty(), Save(false);
}
void UserDataService::SetEnableDynamicBooster(bool on) { userData->EnableDynamicBooster = on, SetDirty(), Save(false); }
void UserDataService::SetEnableSwapControllerBooster(bool on) {
    userData->EnableSwapControllerBooster = on, SetDirty(), Save(false);
}

// ---------------------------------------------------------------- days

void UserDataService::TrySetNewDay() {
    // The day is the local calendar date, so it turns at local midnight. The test is for a
    // different date, not a later one, and the empty date of a fresh record counts as a new day
    // too.
    std::string today = DataClock::ShortDate(DataClock::Now());
    if (userData->UserOnlineDate.empty() || userData->UserOnlineDate != today) {
        engine::log::Error("Qm自然跨天成功！ today = {}", today);
        userData->UserOnlineDate = today;
        isQmNewDay = true;
        InitQmNewDayData();
    } else {
        isQmNewDay = false;
    }
}

void UserDataService::InitQmNewDayData() {
    // Cleared before the package setup and the event, so code that runs in response reads the new
    // day's count.
    userData->DailyDiamondAdCount = 0;
    engine::Port<ShopPort>::Get().InitActiveDailyPackage();
    QmEventMgr::Action(QMClient::QMMessage::PackageUpdate{false});
    engine::log::Error("Qm 重置跨天数据！");
}

// Runs the daily reset without looking at the date, then saves. UserOnlineDate is left alone, so
// TrySetNewDay still does its own reset when the date changes.
void UserDataService::ForceResetQmNewDayData() {
    InitQmNewDayData();
    Save(true);
}

void UserDataService::ResetDiamondAdCount_NewDay() { userData->DailyDiamondAdCount = 0; }

// Measures whole hours since the last stamp and restamps with the present time. It does this once
// per service object: each path sets finishTryGetSleepingReward, and later calls return false, so
// the caller must keep the first answer. The hours stay in sleepHours, where EventManager reads
// them.
bool UserDataService::TryGetSleepingReward() {
    if (finishTryGetSleepingReward) return false;
    DateTime now = DataClock::Now();
    // A first run has no stamp to measure from, so it writes one and gives no reward.
    if (userData->UserOnlineTime.find_first_not_of(' ') == std::string::npos) {
        userData->UserOnlineTime = DataClock::General(now);
        Save(true);
        finishTryGetSleepingReward = true;
        return false;
    }
    auto last = DataClock::ParseGeneral(userData->UserOnlineTime, DateTimeKind::Local);
    if (!last) {
        // Unreadable stamp: measure nothing this time and restamp.
        engine::log::Error("TryGetSleepingReward:: unreadable UserOnlineTime '{}'; restamping",
                           userData->UserOnlineTime);
        userData->UserOnlineTime = DataClock::General(now);
        finishTryGetSleepingReward = true;
        Save(true);
        return false;
    }
    double hours = (now - *last).TotalHours();
    // Rounds toward zero: 7.9 hours count as 7, and 0.9 as 0, which earns nothing. The clamp comes
    // before the cast because converting a double outside int range is undefined. A stamp later
    // than now gives zero or a negative count, and so no reward.
    sleepHours = static_cast<int>(std::clamp(std::trunc(hours), double(INT_MIN), double(INT_MAX)));
    engine::log::Error("Qm 距离上次登录已经{}小时", sleepHours);
    // The restamp happens even when less than an hour has passed, so short gaps do not add up: two
    // of 40 minutes in separate runs give nothing, not 1 hour.
    userData->UserOnlineTime = DataClock::General(now);
    finishTryGetSleepingReward = true;
    Save(true);
    return sleepHours > 0;
}

// Returns the days since the date stored under key, fractions included. Each key needs its own
// cache variable, because a filled cache is used without being compared with the stored text.
float UserDataService::DayCounter(const char* key, std::optional<DateTime>& cache) {
    DateTime now = DataClock::UtcNow();
    if (!PlayerPrefsHelper::HasKey(key)) {
        // On first use the cache holds the exact time while the setting holds just the date. A
        // stamp made at 18:00 UTC reads 0.5 at 06:00 the next day in the same run, but 1.25 after
        // a restart, when counting starts from midnight.
        cache = now;
        PlayerPrefsHelper::SetString(key, DataClock::ShortDate(now));
        PlayerPrefsHelper::Save();
    }
    if (!cache) {
        std::string text = PlayerPrefsHelper::GetString(key, DataClock::ShortDate(now));
        auto d = DataClock::ParseShortDate(text, DateTimeKind::Utc);
        if (!d) {
            engine::log::Error("DayCounter:: unreadable date '{}' under {}; restamping today", text, key);
            PlayerPrefsHelper::SetString(key, DataClock::ShortDate(now));
            PlayerPrefsHelper::Save();
            // Takes today's midnight, the same value that a restart would parse from the new
            // stamp.
            d = now.Date();
        }
        cache = d;
    }
    return static_cast<float>((now - *cache).TotalDays());
}

float UserDataService::DayUserPlayed() {
    float d = DayCounter("DAY_USER_PLAYED", dateUserLogined);
    engine::log::Info("====> DayUserPlayed:: {}", d);
    return d;
}

float UserDataService::DayShowMegaPack() { return DayCounter("DAY_SHOW_MEGAPACK", dateShowMegaPack); }

float UserDataService::DayShowNewbieOffer() {
    // Until the offer has been shown, this returns 0 and creates no stamp, so the count starts
    // with the first call after the flag is set.
    if (!userData->isShowOfferNewbie) return 0;
    float d = DayCounter("DAY_SHOW_NEWBIE_OFFER", dateShowNewBieOffer);
    engine::log::Info("====> Day show newbie offer:: {}", d);
    return d;
}

float UserDataService::DayShowSnowBallTutorial() {
    bool finished = engine::Port<GameServicePort>::Get().IsFinishTutorialSnowBall();
    // Here too the stamp is held back, until the tutorial is finished.
    if (!finished) return 0;
    return DayCounter("DAY_SHOW_SNOWBALL", dayShowSnowBallTutorial);
}

void UserDataService::ResetDaySnowBall() {
    dayShowSnowBallTutorial = DataClock::UtcNow();
    engine::log::Info("reset day snowball");
    engine::log::Info("====> Day reset snowball:: {}", (DataClock::UtcNow() - *dayShowSnowBallTutorial).TotalDays());
}

DateTime UserDataService::DayGetDailyCoin() {
    if (userData->isGetDailyCoin && !userData->isSetDailyCoinTime) {
        dayGetDailyCoin = DataClock::Now().Date();
        userData->isSetDailyCoinTime = true;
        PlayerPrefsHelper::SetString("DAY_GET_DAILY_COIN", DataClock::General(dayGetDailyCoin));
        PlayerPrefsHelper::Save();
    }
    return dayGetDailyCoin;
}

// ---------------------------------------------------------------- counters

int UserDataService::UserPlayedCount() {
    // A negative cache means that the setting has not been read yet. A negative stored value is
    // raised to 0, or it would pass for that marker and be read and warned about again on each
    // call.
    if (userPlayedCount < 0) {
        int stored = PlayerPrefsHelper::GetInt("USER_PLAYED_COUNT", 0);
        if (stored < 0) engine::log::Warn("UserDataService: USER_PLAYED_COUNT {} is negative; read as 0", stored);
        userPlayedCount = std::max(0, stored);
    }
    return userPlayedCount;
}

void UserDataService::SetUserPlayedCount(int value) {
    userPlayedCount = std::max(0, value);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", userPlayedCount);
    PlayerPrefsHelper::Save();
}

// Goes through UserPlayedCount() so that the stored count is loaded before 1 is added; the raw
// field may still hold its negative marker.
void UserDataService::AddUserPlayedCount() { SetUserPlayedCount(Saturate(int64_t{UserPlayedCount()} + 1)); }

// A win adds level at once, while above level 0 it takes two losses to lose it: the first brings
// LoseMatch to 1, the second to 2, which lowers Level and resets the counter. A win does not clear
// LoseMatch, so the two losses need not be in a row.
void UserDataService::AddLevel(int level, bool isWin) {
    if (isWin) {
        userData->Level = Saturate(int64_t{userData->Level} + level);
    } else {
        userData->LoseMatch += 1;
        if (userData->LoseMatch > 1 && userData->Level > 0) {
            userData->Level -= level;
            userData->LoseMatch = 0;
        }
    }
    CountCombo(level, isWin);
    SetDirty();
    Save(false);
}

// The second win in a row sets isNeedSpawnMartBot and isStartComboWin, and further wins keep them
// set. A loss clears both and starts the count again. The level argument is not used.
void UserDataService::CountCombo(int, bool isWin) {
    if (isWin) {
        userData->WinMatch += 1;
        if (userData->WinMatch >= 2) {
            userData->isNeedSpawnMartBot = true;
            userData->isStartComboWin = true;
        }
    } else {
        userData->WinMatch = 0;
        userData->isNeedSpawnMartBot = false;
        // Copied before isStartComboWin is cleared, so isEndCombowin tells whether this loss ended
        // a combo. Swapping the two lines would leave it false.
        userData->isEndCombowin = userData->isStartComboWin;
        userData->isStartComboWin = false;
    }
}

// Speed grows in a straight line with Level until it meets the maximum. With a minimum of 1.0, a
// step of 0.1 and a maximum of 1.5, level 3 gives 1.3 and level 8 gives 1.5.
float UserDataService::GetScaleSpeed() const {
    const auto& t = GameConfigManager::Instance()->GamePlayConfig;
    return std::min(t.MinScaleSpeed + t.StepScaleSpeed * static_cast<float>(userData->Level), t.MaxScaleSpeed);
}

void UserDataService::SetEventBossAppearLucky(int step, bool isReset) {
    userData->EventBossAppearLucky = isReset ? 0 : userData->EventBossAppearLucky + step;
    Save(false);
}

std::vector<std::string>& UserDataService::FishOffered() {
    // The stored text is split at ':' on first use, so "a:b" gives two ids, and later calls return
    // the cached list.
    if (!fishOffered) {
        fishOffered.emplace();
        std::string text = PlayerPrefsHelper::GetString("FISH_OFFERED", "");
        std::size_t start = 0;
        while (start <= text.size()) {
            auto c = text.find(':', start);
            fishOffered->push_back(text.substr(start, c == std::string::npos ? std::string::npos : c - start));
            if (c == std::string::npos) break;
            start = c + 1;
        }
    }
    return *fishOffered;
}

void UserDataService::AddFishOffer(const std::string& fishId) {
    if (!fishOffered) fishOffered.emplace();
    if (fishId.empty() || Contains(*fishOffered, fishId)) return;
    fishOffered->push_back(fishId);
    std::string joined;
    for (std::size_t i = 0; i < fishOffered->size(); ++i) joined += (i ? ":" : "") + (*fishOffered)[i];
    PlayerPrefsHelper::SetString("FISH_OFFERED", joined);
    PlayerPrefsHelper::Save();
}

// Map entry counts work like the shop ad counts: change the table from UserMapEntryDic(), then
// call this to rebuild the text and save.
void UserDataService::SaveUserMapEntryData() {
    userData->UserMapEntryRecordStr = ::UserData::WritePairs(userData->UserMapEntryDic());
    Save(true);
}

void UserDataService::SetLocale(const std::string& localeId) {
    userData->LocaleId = localeId;
    SetDirty();
    Save(false);
}

// Sets both names, so the entry that GetMyUserPoint builds from UName agrees with PlayerName.
// SetUserID changes UName alone.
void UserDataService::SetPlayerName(const std::string& name) {
    userData->PlayerName = name;
    userData->UName = name;
    SetDirty();
    Save(false);
}

// ---------------------------------------------------------------- ladder fragments

void UserDataService::AddFragmentToProgress(int n) {
    auto& u = *userData;
    // Keeps the count from before this gain next to the new one. AddBonusFragmentToProgress leaves
    // this field as it is.
    u.LastFragmentProgression = u.CurrentFragmentProgression;
    // Keeps the result between 0 and the target: 8 plus 5 with a target of 10 gives 10. std::clamp
    // requires an upper bound no lower than the lower one, so a negative target is taken as 0.
    u.CurrentFragmentProgression =
        Saturate(std::clamp<int64_t>(int64_t{u.CurrentFragmentProgression} + n, 0,
                                     std::max(0, u.TargetFragmentProgression)));
    SetDirty();
    engine::Port<LadderPort>::Get().RefreshMainProgress(false);
    Save(false);
    isEnoughFragment = u.CurrentFragmentProgression >= u.TargetFragmentProgression;
}

void UserDataService::AddFragmentToProgress(int n, MapEvent mapEvent) {
    auto& prog = userData->ListCurrentProgressionData;
    // For a missing event GetData would return a blank entry and SetData would then store it, so
    // an event that has not been set up is refused here.
    if (!prog.ContainsKey(mapEvent)) {
        engine::log::Error("Can't add fragment to event without init it first: {}", MapEventName(mapEvent));
        return;
    }
    auto info = prog.GetData(mapEvent);
    info.LastFragmentProgression = info.CurrentFragmentProgression;
    info.CurrentFragmentProgression = Saturate(std::clamp<int64_t>(int64_t{info.CurrentFragmentProgression} + n, 0,
                                                                   std::max(0, info.TargetFragmentProgression)));
    // info is a copy, so the change is lost unless it is put back, and this has to happen before
    // the ladder is told to refresh.
    prog.SetData(mapEvent, info);
    SetDirty();
    engine::Port<LadderPort>::Get().RefreshEventProgress(false, mapEvent);
    Save(false);
}

// Adds fragments without moving LastFragmentProgression, so the gap between last and current
// covers a normal gain and the bonus after it. From 4, a gain of 3 and a bonus of 2 leave last at
// 4 and current at 9, if the target allows. Default stands for the main ladder, whose counts sit
// directly in the record.
void UserDataService::AddBonusFragmentToProgress(int n, MapEvent mapEvent) {
    if (mapEvent == MapEvent::Default) {
        auto& u = *userData;
        u.CurrentFragmentProgression = Saturate(std::clamp<int64_t>(int64_t{u.CurrentFragmentProgression} + n, 0,
                                                                    std::max(0, u.TargetFragmentProgression)));
        SetDirty();
        engine::Port<LadderPort>::Get().RefreshMainProgress(false);
        Save(false);
        isEnoughFragment = u.CurrentFragmentProgression >= u.TargetFragmentProgression;
        return;
    }
    auto& prog = userData->ListCurrentProgressionData;
    if (!prog.ContainsKey(mapEvent)) {
        engine::log::Error("Can't add fragment to event without init it first: {}", MapEventName(mapEvent));
        return;
    }
    auto info = prog.GetData(mapEvent);
    info.CurrentFragmentProgression = Saturate(std::clamp<int64_t>(int64_t{info.CurrentFragmentProgression} + n, 0,
                                                                   std::max(0, info.TargetFragmentProgression)));
    prog.SetData(mapEvent, info);
    SetDirty();
    engine::Port<LadderPort>::Get().RefreshEventProgress(false, mapEvent);
    Save(false);
    isEnoughFragment = info.CurrentFragmentProgression >= info.TargetFragmentProgression;
}

bool UserDataService::IsCompleteProgress() const {
    return userData->CurrentFragmentProgression >= userData->TargetFragmentProgression;
}

bool UserDataService::IsCompleteProgress(MapEvent mapEvent) const {
    const auto& prog = userData->ListCurrentProgressionData;
    // An event without an entry counts as complete, so true does not prove that the player
    // collected anything for it.
    if (!prog.ContainsKey(mapEvent)) return true;
    auto info = prog.GetData(mapEvent);
    return info.CurrentFragmentProgression >= info.TargetFragmentProgression;
}

// ---------------------------------------------------------------- endless

void UserDataService::AddEndlessMiniFish(const std::string& id) {
    engine::log::Info("Check Add MiniFish: {}", id);
    userData->listEndlessMiniFish.push_back(id);
    Save(true);
}

void UserDataService::CheckEndlessData() {
    const auto& t = GameConfigManager::Instance()->GamePlayConfig;
    // A run goes on while it is not marked finished and is below the level cap. Reaching the cap
    // ends it even if isFinishEndless is false: with a cap of 30, level 29 goes on and level 30
    // ends.
    if (!userData->isFinishEndless && userData->levelEndless < t.EndlessCapLevel) {
        Save(true);
        return;
    }
    // Comes before the reset, which clears isFireEventEndless and so lets the next run set it
    // again.
    FireEndEndlessEvent();
    ResetEndlessdData();
    Save(true);
}

void UserDataService::FireEndEndlessEvent() {
    if (userData->isFireEventEndless) return;
    userData->isFireEventEndless = true;
    Save(true);
}

// Clears the current run but keeps pointHighestEndless and its timestamp, so the best score
// outlives the run. It does not save; CheckEndlessData does that after the call.
void UserDataService::ResetEndlessdData() {
    auto& u = *userData;
    u.levelEndless = 0;
    u.pointEndless = 0;
    u.reviveInEndless = 0;
    u.isFinishEndless = false;
    u.listEndlessMiniFish.clear();
    u.isPlayingEndless = false;
    u.isFireEventEndless = false;
}

void UserDataService::CheckEndlessHighestPoint() {
    // An equal score returns here, so the timestamp stays that of the first time the score was
    // reached. The negated comparison makes a NaN score return as well.
    if (!(userData->pointEndless > userData->pointHighestEndless)) return;
    userData->pointHighestEndless = userData->pointEndless;
    userData->timestampHighestEndless = DataClock::UtcNow().Ticks() / 10'000'000;
    // Called once both the score and its timestamp are set, because GetMyUserPoint builds its
    // entry from the two.
    engine::Port<LeaderboardPort>::Get().UpdateHighestPoint();
    Save(true);
}

// Takes the given score as it is, even when it is lower than the current one, and leaves the
// timestamp alone.
void UserDataService::SyncHighestPoint(float point) { userData->pointHighestEndless = point; }

UserPoint UserDataService::GetMyUserPoint() {
    // Zero means that no score time has been recorded. One is set and saved, in the same unit as
    // in CheckEndlessHighestPoint, so later calls return the same time.
    if (userData->timestampHighestEndless == 0) {
        userData->timestampHighestEndless = DataClock::UtcNow().Ticks() / 10'000'000;
        Save(true);
    }
    UserPoint p;
    p.UID = userData->UID;
    p.UName = userData->UName;
    double pt = std::trunc(static_cast<double>(userData->pointHighestEndless));
    // Turns the float score into whole points: 12.9 gives 12. The limits lie just inside the int64
    // range, since casting a larger double is undefined, and NaN or infinity gives 0.
    p.Point = std::isfinite(pt) ? static_cast<int64_t>(std::clamp(pt, -9.2e18, 9.2e18)) : 0;
    p.Timestamp = userData->timestampHighestEndless;
    p.FishId = userData->FishIdSelected;
    return p;
}

void UserDataService::UpdateNewWeeklyData() {
    userData->weekCurrentEndless = engine::Port<LeaderboardPort>::Get().CurrentWeekCount();
    userData->pointHighestEndless = 0;
    Save(false);
}

void UserDataService::SetUserID(const std::string& id, const std::string& name) {
    userData->UID = id;
    userData->UName = name;
    Save(true);
}

// ---------------------------------------------------------------- Christmas pass

void UserDataService::UpdateXmasEvent(int killCount) {
    auto& x = userData->xmas;
    int n = killCount;
    if (x.matchBoostFragmentCount > 0 || x.isDoubleFragment) {
        // Kills count double while a match boost remains or isDoubleFragment is set: 7 become 14.
        // Having both still doubles just once, and a match boost is used up by one per call.
        n = Saturate(int64_t{2} * killCount);
        if (x.matchBoostFragmentCount > 0) x.matchBoostFragmentCount -= 1;
    }
    float total = x.fragmentTotal;
    if (x.isDoneProgression) return;
    float reached = total + static_cast<float>(n);
    // Looks for the first premium row whose requirement the new total does not meet; the level is
    // one below that row's. With rows at 100, 200 and 300 for levels 1 to 3, a total of 250 stops
    // at the third row and gives level 2. This needs the rows in rising order of fragmentTotal.
    for (const auto& row : Catalogue().XmasItemDatas) {
        if (row.TicketType != XmasItemType::Premium) continue;
        if (reached < static_cast<float>(row.requireUnlock.fragmentTotal)) {
            x.curLevel = row.requireUnlock.level - 1;
            break;
        }
        if (reached >= 3100) {
            x.curLevel = 31;
            break;
        }
    }
    if (x.curLevel == 31) {
        // At the last level the total is pinned, so a surplus is dropped, and the flag makes later
        // calls return before they add more.
        x.isDoneProgression = true;
        x.fragmentTotal = 3100;
        x.fragmentOwned = 3100 - x.fragmentTrack;
    } else {
        x.fragmentOwned += static_cast<float>(n);
        x.fragmentTotal += static_cast<float>(n);
    }
    engine::log::Info("kill {}", n);
    engine::log::Info("level {}", x.curLevel);
    engine::log::Info("frag total {}", x.fragmentTotal);
    engine::log::Info("frag owned{}", x.fragmentOwned);
    x.fragmentTrackOwned = x.fragmentOwned;
    x.fragmentSliderOwned += static_cast<float>(n);
    Save(false);
}

// ---------------------------------------------------------------- loadout repair

void UserDataService::RepairLoadout() {
    // Works in two passes: the default items are unlocked and fill empty selections, then each
    // selection is checked against the catalogue and the art, and replaced when either lacks it.
    // The unlocking comes first because a default may be put in place of a broken choice.
    auto* cfg = GameConfigManager::Instance();
    auto& cat = cfg->FishDataConfig;
    auto& art = cfg->FishAssetsConfig;
    auto& u = *userData;
    // The catalogue may have no default for a kind of item, so each use below is guarded. Without
    // one, a broken selection of that kind stays as it was.
    auto defFish = cat.GetDefaultFish();
    auto defBlade = cat.GetDefaultBlade();
    auto defTrail = cat.GetDefaultTrail();
    if (defFish) {
        if (!IsFishUnlocked(defFish->Id)) UnlockFish(defFish->Id, false, false);
        if (u.FishIdSelected.empty()) u.FishIdSelected = defFish->Id;
    }
    if (defBlade) {
        if (!IsBladeUnlocked(defBlade->Id)) UnlockBlade(defBlade->Id, false, false);
        if (u.BladeIdSelected.empty()) u.BladeIdSelected = defBlade->Id;
    }
    if (defTrail) {
        if (u.TrailIdSelected.empty()) u.TrailIdSelected = defTrail->Id;
        if (!IsTrailUnlocked(defTrail->Id)) UnlockTrail(defTrail->Id, false);
    }
    if (IsMapPassProgression(MapName::atlantic)) u.IsActiveMapOcean = true;
    auto fish = cat.GetFishById(u.FishIdSelected);
    // A selection needs both a catalogue entry and an asset. The entry is tested first because its
    // AssetId is read next. The change is marked dirty and left for a later save.
    if (defFish && (!fish || !art.FindFishAssetById(fish->AssetId))) {
        u.FishIdSelected = defFish->Id;
        SetDirty();
    }
    auto blade = cat.GetBladeById(u.BladeIdSelected);
    if (defBlade && (!blade || !art.FindBladeAssetById(blade->AssetId))) {
        u.BladeIdSelected = defBlade->Id;
        SetDirty();
    }
    auto trail = cat.GetTrailById(u.TrailIdSelected);
    if (defTrail && (!trail || !art.FindTrailAssetById(trail->AssetId))) {
        u.TrailIdSelected = defTrail->Id;
        SetDirty();
    }
    bool mapKnown = false;
    // A map's art is looked up by the map id itself, not by a separate AssetId. A listed map
    // without art still counts as unknown.
    for (const auto& m : cat.MapDatas)
        if (m.Id == u.MapIdSelected) mapKnown = art.FindMapAssetById(m.Id) != nullptr;
    // Maps have no default item here, so the first catalogue entry replaces an unknown selection;
    // with an empty catalogue the selection is kept.
    if (!mapKnown && !cat.MapDatas.empty()) {
        u.MapIdSelected = cat.MapDatas.front().Id;
        SetDirty();
    }
}
