#pragma once
// The weekly leaderboard (LeaderboardManager) as the modules below it see it. The manager
// provides it while it lives; with none the week count is 0 and the commands do nothing.
#include "engine/Port.h"

struct LeaderboardPort {
    static constexpr const char* PortName = "LeaderboardPort";
    virtual ~LeaderboardPort() = default;

    // LeaderboardManager.UpdateHighestPoint()
    virtual void UpdateHighestPoint() {}
    // LeaderboardManager.CurrentWeekCount
    virtual int CurrentWeekCount() { return 0; }
    // LeaderboardManager.CloseDb()
    virtual void CloseDb() {}
    // LeaderboardManager.UploadMyPoint(): the endless result screen's upload of the week's best.
    virtual void UploadMyPoint() {}
};
