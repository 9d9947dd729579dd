/*
 * Works out the coin award for hours spent away and keeps a stored start time for them. Init
 * supplies the clock, Update moves it on by the real time between calls, and pausing or quitting
 * stamps it as the new start. HasSleepingAward has to come before GetCoinSleepingAward, because it
 * makes UserDataService measure the hours that the coin sum reads.
 */
#include "data/player/EventManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/config/GameConfigManager.h"
#include "data/player/DataClock.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"

void EventManager::Init(std::optional<DateTime> dateTime) {
    curDateTime = dateTime;
    if (PlayerPrefsHelper::GetInt("GameConfig_CheatSleepingEvent", 0) > 0 && curDateTime)
        SetTimeSleeping(curDateTime->AddHours(-2));
}

bool EventManager::HasSleepingAward() {
    if (isReceived) return false;
    return UserDataService::Instance()->TryGetSleepingReward();
}

int EventManager::GetCoinSleepingAward(bool hasAdsWatching) const {
    int h = UserDataService::Instance()->sleepHours;
    if (h <= 0) return 0;
    engine::log::Error("GetCoinSleepingAward: {}", h);
    const auto& t = GameConfigManager::Instance()->GamePlayConfig;
    int64_t perHour = t.CoinPerHourSleepingAward, cap = t.CoinMaxSleepingAward, mult = t.CoinMultipleSleepingAwardVideoAds;
    // Watching the ad multiplies the cap as well as the rate. With 100 per hour, 5 hours, a cap of
    // 300 and a multiple of 2, the result is min(1000, 600) = 600, against min(500, 300) = 300
    // without the ad.
    int64_t coins = hasAdsWatching ? std::min(perHour * h * mult, mult * cap) : std::min(perHour * h, cap);
    return static_cast<int>(std::clamp<int64_t>(coins, 0, INT_MAX));
}

void EventManager::CollectCoinCompleted() {
    if (!curDateTime) return;
    isReceived = true;
    SetTimeSleeping(*curDateTime);
}

std::optional<DateTime> EventManager::TimeSleeping() {
    if (!timeSleeping) {
        std::string text = PlayerPrefsHelper::GetString("TimeSleeping", curDateTime ? DataClock::General(*curDateTime) : "");
        auto d = DataClock::ParseGeneral(text, DateTimeKind::Local);
        timeSleeping = d ? d : curDateTime;
    }
    return timeSleeping;
}

void EventManager::SetTimeSleeping(const DateTime& value) {
    timeSleeping = value;
    PlayerPrefsHelper::SetString("TimeSleeping", DataClock::General(value));
    PlayerPrefsHelper::Save();
}

void EventManager::Update() {
    double now = engine::Time::realtimeSinceStartup();
    // The first call has no startTime to measure from, so it just records one.
    if (curDateTime && startTime) *curDateTime = curDateTime->AddSeconds(now - *startTime);
    if (curDateTime) startTime = now;
}

void EventManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    CollectCoinCompleted();
    // CollectCoinCompleted returns early without a clock, so the flag is set here for that case
    // too.
    isReceived = true;
}

void EventManager::OnApplicationQuit() {
    CollectCoinCompleted();
    isReceived = true;
}
