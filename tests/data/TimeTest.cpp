// Away time, the award, day changes and day counters on the local and UTC clocks; the Christmas pass walk.
#include "support/Managers.h"
#include "DataFixture.h"
#include "data/player/EventManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/Engine.h"

namespace {
DateTime Utc(int y, int mo, int d, int h, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc); }

// A new run: fresh objects, the same stored settings.
void Restart() {
    // Shuts the engine down and creates the managers anew. A service pointer fetched earlier
    // belongs to the old run, so tests call Service() again after this.
    engine::Engine::Instance().Shutdown();
    engine::EngineConfig c;
    c.virtualClock = true;
    engine::Engine::Instance().Init(c);
    CreateManagers<GameConfigManager, UserDataService>();
}
}  // namespace

TEST_F(DataTest, AwayHoursAreMeasuredOncePerRunFromTheLocalStamp) {
    // With local time equal to UTC, the stamp can be written down as the same 12:00 that the clock
    // is set to.
    ScopedTimeZone tz("UTC0");
    struct Case {
        int minutesAway;
        int hours;
        bool award;
    } cases[] = {{5 * 60 + 59, 5, true}, {59, 0, false}, {-125, -2, false}, {24 * 60, 24, true}};
    // Partial hours are cut towards zero: 5 h 59 min counts as 5, 59 minutes as 0, and a clock set
    // back by 125 minutes as -2. The award needs at least one full hour.
    for (const auto& c : cases) {
        DataClock::SetUtcNowForTests(Utc(2024, 5, 1, 12));
        auto* svc = Service();
        EXPECT_FALSE(svc->TryGetSleepingReward());  // first run: stamps only
        EXPECT_EQ(svc->userData->UserOnlineTime, "05/01/2024 12:00:00");
        EXPECT_FALSE(svc->TryGetSleepingReward());  // second call in the same run
        // The test doesn't save first, so the stamp has to reach the settings without its help.
        Restart();
        DataClock::SetUtcNowForTests(Utc(2024, 5, 1, 12).AddMinutes(c.minutesAway));
        svc = Service();
        EXPECT_EQ(svc->TryGetSleepingReward(), c.award) << c.minutesAway;
        EXPECT_EQ(svc->sleepHours, c.hours) << c.minutesAway;
        // Even when an award was due, a second call in the same run answers false.
        EXPECT_FALSE(svc->TryGetSleepingReward());
        Restart();
        // Wiped after the restart, so anything written while shutting down goes too and the next
        // row begins as a first run.
        engine::Settings::Instance().DeleteAll();
    }
}

TEST_F(DataTest, AwayAwardFollowsTheHoursWithAndWithoutAVideo) {
    auto& t = Config()->GamePlayConfig;
    t.CoinPerHourSleepingAward = 10;
    t.CoinMaxSleepingAward = 100;
    t.CoinMultipleSleepingAwardVideoAds = 2;
    // The cap comes before the video factor: 20 hours give 200, capped to 100, then doubled to
    // 200. Negative hours pay nothing. In the last row, hours times 10 no longer fits an int, and
    // the result must still be the cap.
    struct Case {
        int hours, plain, video;
    } cases[] = {{3, 30, 60}, {20, 100, 200}, {0, 0, 0}, {-4, 0, 0}, {2000000000, 100, 200}};
    auto* svc = Service();
    CreateManagers<EventManager>();
    auto* ev = EventManager::Instance();
    for (const auto& c : cases) {
        // Set by hand, so the award is tested without the clock.
        svc->sleepHours = c.hours;
        EXPECT_EQ(ev->GetCoinSleepingAward(false), c.plain) << c.hours;
        EXPECT_EQ(ev->GetCoinSleepingAward(true), c.video) << c.hours;
    }
}

TEST_F(DataTest, AwardClockCheatSwitchAndPause) {
    ScopedTimeZone tz("UTC0");
    Service();
    CreateManagers<EventManager>();
    auto* ev = EventManager::Instance();
    PlayerPrefsHelper::SetInt("GameConfig_CheatSleepingEvent", 1);
    // The cheat switch has to be stored before this call. With it on, the sleep stamp lies two
    // hours before the given time, 10:00 for 12:00.
    ev->Init(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(PlayerPrefsHelper::GetString("TimeSleeping", ""), "03/01/2024 10:00:00");
    // The running clock follows real time, also at half speed.
    engine::Time::SetTimeScale(0.5f);
    // About ten seconds at 60 frames a second. A clock that followed the time scale would show
    // only five.
    Frames(601);
    double advanced = (*ev->CurDateTime() - DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Local)).TotalSeconds();
    EXPECT_NEAR(advanced, 10.0, 0.05);
    // Pausing alone turns the award into a received one.
    engine::Engine::Instance().SetPaused(true);
    EXPECT_TRUE(ev->IsReceived());
    EXPECT_FALSE(ev->HasSleepingAward());
    engine::Engine::Instance().SetPaused(false);
}

TEST_F(DataTest, DayChangeUsesTheLocalDateAndDayCountersTheUtcDate) {
    // In a POSIX zone string the offset is what must be added to local time to get UTC, so a zone
    // ahead of UTC has a minus sign.
    ScopedTimeZone tz("XST-5");  // local = UTC + 5 h
    // 18:30 UTC on 10 March is 23:30 local.
    DataClock::SetUtcNowForTests(Utc(2024, 3, 10, 18, 30));
    auto* svc = Service();
    svc->TrySetNewDay();
    EXPECT_TRUE(svc->isQmNewDay);
    EXPECT_EQ(svc->userData->UserOnlineDate, "03/10/2024");
    // The first call stores today's date as the start and answers 0, although most of the UTC day
    // is already over.
    EXPECT_NEAR(svc->DayUserPlayed(), 0.0f, 1e-4);
    EXPECT_EQ(PlayerPrefsHelper::GetString("DAY_USER_PLAYED", ""), "03/10/2024");
    svc->TrySetNewDay();
    EXPECT_FALSE(svc->isQmNewDay);
    // Keeps the online date for the next run; without it the service would see a new day after any
    // restart.
    svc->Save(true);

    // 19:30 UTC: past local midnight, same UTC day. The counter now runs from UTC midnight.
    Restart();
    DataClock::SetUtcNowForTests(Utc(2024, 3, 10, 19, 30));
    svc = Service();
    svc->TrySetNewDay();
    EXPECT_TRUE(svc->isQmNewDay);
    EXPECT_EQ(svc->userData->UserOnlineDate, "03/11/2024");
    // Only the date was stored, so the count runs from 00:00 UTC: 19.5 of 24 hours.
    EXPECT_NEAR(svc->DayUserPlayed(), 19.5f / 24.0f, 1e-4);
    svc->Save(true);

    // 00:30 UTC next day: same local day, next UTC day.
    Restart();
    DataClock::SetUtcNowForTests(Utc(2024, 3, 11, 0, 30));
    svc = Service();
    svc->TrySetNewDay();
    // 00:30 UTC is 05:30 local on 11 March, the date already saved by the previous run.
    EXPECT_FALSE(svc->isQmNewDay);
    // One full UTC day since the stored date plus half an hour.
    EXPECT_NEAR(svc->DayUserPlayed(), 1.0f + 0.5f / 24.0f, 1e-4);
}

TEST_F(DataTest, NewDayResetsDiamondVideosAndAnnouncesThePackShelf) {
    auto* svc = Service();
    fakes.ProvideShop();
    svc->userData->DailyDiamondAdCount = 3;
    svc->TrySetNewDay();
    EXPECT_EQ(svc->userData->DailyDiamondAdCount, 0);
    // Compares the whole call log, so a second announcement would fail as well.
    EXPECT_EQ(fakes.calls, CallLog{"shop.daily"});
}

// Replaces the pass rows with a small ladder of free and premium rows in turn. Premium levels 1 to
// 3 need totals of 100, 300 and 600, and the next premium row is level 31 at 3100.
class XmasPassTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        auto& rows = Config()->FishDataConfig.XmasItemDatas;
        rows.clear();
        int needs[] = {100, 300, 600};
        for (int i = 0; i < 3; ++i) {
            XmasEventItemData free;
            free.Id = "f" + std::to_string(i);
            free.requireUnlock.fragmentTotal = 1;  // free rows never stop the walk
            // No test expects this level, so a walk that wrongly stopped at a free row would show
            // in curLevel.
            free.requireUnlock.level = 99;
            rows.push_back(free);
            XmasEventItemData prem;
            prem.Id = "p" + std::to_string(i);
            prem.TicketType = XmasItemType::Premium;
            prem.requireUnlock.fragmentTotal = needs[i];
            prem.requireUnlock.level = i + 1;
            rows.push_back(prem);
        }
        XmasEventItemData last;
        last.Id = "p31";
        last.TicketType = XmasItemType::Premium;
        last.requireUnlock.fragmentTotal = 3100;
        last.requireUnlock.level = 31;
        rows.push_back(last);
    }
};

TEST_F(XmasPassTest, WalkFindsTheLevelAndBoostsDoubleTheKills) {
    auto& x = Record().xmas;
    x.fragmentTotal = 250;
    // 250 + 60 = 310 passes the 300 of level 2 but not the 600 of level 3.
    Service()->UpdateXmasEvent(60);
    EXPECT_EQ(x.curLevel, 2);
    EXPECT_FLOAT_EQ(x.fragmentTotal, 310);
    EXPECT_FLOAT_EQ(x.fragmentSliderOwned, 60);
    // One boosted match: 40 counts double, 310 + 80 = 390, and the boost is used up.
    x.matchBoostFragmentCount = 1;
    Service()->UpdateXmasEvent(40);
    EXPECT_FLOAT_EQ(x.fragmentTotal, 390);
    EXPECT_EQ(x.matchBoostFragmentCount, 0);
    EXPECT_FLOAT_EQ(x.fragmentTrackOwned, x.fragmentOwned);
}

TEST_F(XmasPassTest, WalkReachesLevel31AndThenOnlyUsesUpBoosts) {
    auto& x = Record().xmas;
    x.fragmentTotal = 3050;
    x.fragmentTrack = 100;
    // 3050 + 60 would be 3110 and stops at 3100, the last row's total. The expected fragmentOwned
    // of 3000 equals that total less the 100 set in fragmentTrack.
    Service()->UpdateXmasEvent(60);
    EXPECT_EQ(x.curLevel, 31);
    EXPECT_TRUE(x.isDoneProgression);
    EXPECT_FLOAT_EQ(x.fragmentTotal, 3100);
    EXPECT_FLOAT_EQ(x.fragmentOwned, 3000);
    x.matchBoostFragmentCount = 2;
    // After the pass is done the total stays put, but the match still takes one boost, 2 to 1.
    Service()->UpdateXmasEvent(10);
    EXPECT_FLOAT_EQ(x.fragmentTotal, 3100);
    EXPECT_EQ(x.matchBoostFragmentCount, 1);
}

TEST_F(XmasPassTest, AuthoredPassWalksToLevel31) {
    // Loads the real rows over the small ladder that SetUp made.
    Config()->LoadAssets();
    auto& x = Record().xmas;
    // At 25 a match, 3100 takes 124 matches. The limit of 200 only keeps a pass that never
    // finishes from looping for ever.
    for (int match = 0; match < 200 && !x.isDoneProgression; ++match) Service()->UpdateXmasEvent(25);
    EXPECT_EQ(x.curLevel, 31);
    EXPECT_FLOAT_EQ(x.fragmentTotal, 3100);
}
