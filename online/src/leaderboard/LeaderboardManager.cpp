/*
 * Keeps the leaderboard entries and the local player's own, and answers ranking questions from
 * them. Init prepares the player ID, the limits and the current week; RefreshPlayerList and
 * UploadMyPoint call it when it has not run yet. Fetching and uploading are coroutines that wait
 * for each other through isOn, IsLoadingDatabase and UploadStatus. The ranking methods read
 * listUserPoints as it stands and do not start a fetch.
 */
#include "online/leaderboard/LeaderboardManager.h"

#include <algorithm>

#include "data/config/FirebaseConfig.h"
#include "data/config/RemoteConfig.h"
#include "data/player/DataClock.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Time.h"
#include "framework/events/MessageBus.h"

void LeaderboardManager::OnEnable() { engine::Port<LeaderboardPort>::Provide(this); }

void LeaderboardManager::OnDisable() { engine::Port<LeaderboardPort>::Withdraw(this); }

// Counts weeks that start on Monday, with January 1 always in week 1. In 2023 January 1 is a
// Sunday, so offset is 6: that day gives (0 + 6) / 7 + 1 = 1 and Monday January 2 gives (1 + 6) /
// 7 + 1 = 2. Adding 7 before the modulo keeps the offset from going negative.
int LeaderboardManager::WeekOfYear(const DateTime& utc) {
    DateTime jan1(utc.Year(), 1, 1, 0, 0, 0, DateTimeKind::Utc);
    int offset = (static_cast<int>(jan1.GetDayOfWeek()) - static_cast<int>(DayOfWeek::Monday) + 7) % 7;
    return (utc.DayOfYear() - 1 + offset) / 7 + 1;
}

// Names the data path of the week: week 23 of 2024 adds "_23_2024". Week and year are worked out
// once, while they are still -1, and then reused, so the path does not change in the middle of a
// session.
std::string LeaderboardManager::AllScoreDataPathInternal() {
    DateTime now = DataClock::UtcNow();
    if (CurrentWeekCount_ == -1) CurrentWeekCount_ = WeekOfYear(now);
    if (CurrentYear == -1) CurrentYear = now.Year();
    return AllScoreDataPath + "_" + std::to_string(CurrentWeekCount_) + "_" + std::to_string(CurrentYear);
}

void LeaderboardManager::Init() {
    UserDataService* s = Service();
    if (!s || !s->UserData()) {
        engine::log::Error("LeaderboardManager::Init:: no player record yet");
        // isInit stays false here, so the next refresh or upload tries again.
        return;
    }
    // The device identifier stands in for a missing user ID. This comes before GetMyUserPoint so
    // that the local entry is read with the ID in place.
    if (s->UserData()->UID.empty()) s->SetUserID(engine::Device::UniqueIdentifier(), s->UserData()->PlayerName);
    LocalUserData = s->GetMyUserPoint();
    const FirebaseConfig& remote = CurrentRemoteConfig();
    MaxTophighestPoint = remote.MaxLeaderboardRecoreds;
    MaxUserShowed = remote.MaxLeaderboardUserShowed;
    // The current week first: comparing the saved week with the unset -1 would wipe the best
    // endless points on every run.
    (void)AllScoreDataPathInternal();
    if (s->UserData()->weekCurrentEndless != CurrentWeekCount_) s->UpdateNewWeeklyData();
    isInit = true;
}

void LeaderboardManager::RefreshPlayerList() {
    if (!isInit) Init();
    double now = engine::Time::realtimeSinceStartup();
    int fetchSeconds = CurrentRemoteConfig().LeaderboardTimeFetch;
    // Within the fetch interval a non-empty list is reused. With an interval of 60, a call 20
    // seconds after the last fetch only announces the update; an empty list is fetched again
    // regardless of the time.
    if (timeFetchData && now - *timeFetchData < fetchSeconds && !listUserPoints.empty()) {
        engine::log::Info("Database: RefreshPlayerList:: not ready : {}", now - *timeFetchData);
        MessageBus::Annouce(Message(MessageBusType::OnLeaderboardUpdated));
        return;
    }
    engine::log::Info("Database: RefreshPlayerList");
    timeFetchData = now;
    GetPlayerList();
}

void LeaderboardManager::GetPlayerList() { StartCoroutine(IGetPlayerList()); }

engine::Routine LeaderboardManager::IGetPlayerList() {
    engine::log::Info("IGetPlayerList 0: IsLoadingDatabase: {} isOn: {}", IsLoadingDatabase, isOn);
    ToggleDatabase(true);
    while (IsLoadingDatabase || UploadStatus == UploadUserDataStatus::uploading) co_await engine::NextFrame();
    engine::log::Info("IGetPlayerList 1: IsLoadingDatabase: {} isOn: {}", IsLoadingDatabase, isOn);
    // Claimed before waiting for isOn, so an upload parked in IUploadWhenReady cannot start when
    // the database comes on.
    IsLoadingDatabase = true;
    while (!isOn) co_await engine::NextFrame();
    engine::log::Info("IGetPlayerList 2: IsLoadingDatabase: {} isOn: {}", IsLoadingDatabase, isOn);
}

void LeaderboardManager::UploadMyPoint() {
    UserDataService* s = Service();
    if (!s || !s->UserData()) return;
    LocalUserData = s->GetMyUserPoint();
    if (!isInit) {
        Init();
        engine::log::Info("Need to call Init before Upload Point user");
    }
    // Init may just have assigned the user ID, so an entry read before it is read again.
    if (LocalUserData.UID.empty()) LocalUserData = s->GetMyUserPoint();
    if (LocalUserData.UID.empty()) {
        engine::log::Error("Error, could not found UID");
        return;
    }
    if (UploadStatus == UploadUserDataStatus::uploading) {
        engine::log::Info("UploadMyPoint, is updating !!");
        return;
    }
    StartCoroutine(IUploadWhenReady());
}

engine::Routine LeaderboardManager::IUploadWhenReady() {
    while (!isOn || IsLoadingDatabase) co_await engine::NextFrame();
    IsLoadingDatabase = true;
    // Makes UploadMyPoint turn down further uploads and holds back IGetPlayerList.
    UploadStatus = UploadUserDataStatus::uploading;
}

// Returns a copy sorted by points, highest first, and cut to MaxUserShowed; a negative limit means
// no cut. Equal points keep the order they have in listUserPoints.
std::vector<UserPoint> LeaderboardManager::GetAllUsersData() const {
    engine::log::Info("UserCount BeforeGetData {}", listUserPoints.size());
    std::vector<UserPoint> all;
    all.reserve(listUserPoints.size());
    for (const auto& [uid, p] : listUserPoints) all.push_back(p);
    std::stable_sort(all.begin(), all.end(), [](const UserPoint& a, const UserPoint& b) { return a.Point > b.Point; });
    if (MaxUserShowed >= 0 && static_cast<int>(all.size()) > MaxUserShowed) all.resize(static_cast<size_t>(MaxUserShowed));
    return all;
}

// Returns the zero-based place of the local player, or -1 if not listed. It sorts the same way as
// GetAllUsersData but without the cut, so a player below the visible rows still gets a real rank.
int LeaderboardManager::GetMyUserRanking() const {
    bool present = std::any_of(listUserPoints.begin(), listUserPoints.end(),
                               [&](const auto& e) { return e.first == LocalUserData.UID; });
    if (!present) return -1;
    std::vector<UserPoint> all;
    for (const auto& [uid, p] : listUserPoints) all.push_back(p);
    std::stable_sort(all.begin(), all.end(), [](const UserPoint& a, const UserPoint& b) { return a.Point > b.Point; });
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].UID == LocalUserData.UID) return static_cast<int>(i);
    return -1;
}

void LeaderboardManager::SyncPlayerFromLocalToLeaderboard() {
    UserDataService* s = Service();
    if (!s || !s->UserData()) return;
    for (const auto& [uid, p] : listUserPoints) {
        // Only a strictly higher listed score replaces the saved one, so an equal or better local
        // record is not overwritten.
        if (uid != LocalUserData.UID || p.Point <= LocalUserData.Point) continue;
        s->UserData()->pointHighestEndless = static_cast<float>(p.Point);
        s->UserData()->timestampHighestEndless = p.Timestamp;
        s->Save(true);
        return;
    }
}

bool LeaderboardManager::isNeedDatabase() const {
    UserDataService* s = Service();
    return s && s->IsMapPassProgression("endless");
}
