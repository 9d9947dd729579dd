#pragma once
// The weekly endless leaderboard: the local player's entry, the entries of the remote score
// store, the upload state and the ranking queries. The remote store is not part of the game:
// its hooks do nothing, so the table stays empty, a fetch never completes and an upload waits;
// everything around it (week key, weekly reset, ranking, the popup) runs. Lives on the kept
// services and provides LeaderboardPort while enabled.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/player/UserRecord.h"
#include "data/ports/LeaderboardPort.h"
#include "engine/Routine.h"
#include "framework/util/DateTime.h"
#include "framework/util/SingletonMono.h"

class LeaderboardManager : public SingletonMono<LeaderboardManager>, public LeaderboardPort {
public:
    enum class UploadUserDataStatus { idle = 0, uploading = 1, playerFetching = 2, success = 3, fail = 4 };

    bool isInit = false;
    bool IsLoadingDatabase = false;
    int MaxTophighestPoint = 1000;
    int MaxUserShowed = 50;
    UserPoint LocalUserData;
    std::string AllScoreDataPath = "leaderboard_week_";
    int CurrentWeekCount_ = -1;  // CurrentWeekCount; the port's accessor has the plain name
    int CurrentYear = -1;
    bool isNeedUpPoint = false;
    // By UID, in the order the store delivered them.
    std::vector<std::pair<std::string, UserPoint>> listUserPoints;
    bool isOn = false;
    float TimeoutTurnOff = 0;
    float MaxTimeoutTurnOff = 5;
    std::optional<double> timeFetchData;
    UploadUserDataStatus UploadStatus = UploadUserDataStatus::idle;

    void Init();
    void RefreshPlayerList();
    void UploadMyPoint() override;
    void UpdateHighestPoint() override { isNeedUpPoint = true; }
    int CurrentWeekCount() override { return CurrentWeekCount_; }
    void CloseDb() override {}
    void OpenDb() {}
    void ToggleDatabase(bool) {}
    void GetPlayerList();
    // -1 when the table lacks the local player; else its index by points, highest first.
    int GetMyUserRanking() const;
    // Highest first, equal points in table order, at most MaxUserShowed.
    std::vector<UserPoint> GetAllUsersData() const;
    void SyncPlayerFromLocalToLeaderboard();
    bool isNeedDatabase() const;

    // The store's weekly table key, e.g. "leaderboard_week__12_2025"; fills the week and year.
    std::string AllScoreDataPathInternal();
    // Week of the year: weeks start on Monday, week 1 holds 1 January.
    static int WeekOfYear(const DateTime& utc);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IGetPlayerList();
    engine::Routine IUploadWhenReady();
    static constexpr auto& Service = user_record::Service;
};
