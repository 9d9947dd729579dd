#pragma once
// The away-time award: a running world clock handed over by the start-up, whether an award
// is due, the coins for the hours away and marking the award as taken.
#include <optional>

#include "framework/util/DateTime.h"
#include "framework/util/SingletonMono.h"

class EventManager : public SingletonMono<EventManager> {
public:
    static constexpr const char* kTypeName = "EventManager";

    bool SleepingAwardEditorTest = false;

    void Init(std::optional<DateTime> dateTime);
    bool HasSleepingAward();
    int GetCoinSleepingAward(bool hasAdsWatching) const;
    void CollectCoinCompleted();

    std::optional<DateTime> TimeSleeping();
    void SetTimeSleeping(const DateTime& value);

    const std::optional<DateTime>& CurDateTime() const { return curDateTime; }
    bool IsReceived() const { return isReceived; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::optional<DateTime> timeSleeping;
    std::optional<DateTime> curDateTime;
    std::optional<double> startTime;
    bool isReceived = false;
};
