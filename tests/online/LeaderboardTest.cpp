// The weekly endless leaderboard on a booted game: week key, weekly reset, ranking, rows,
// refresh pacing, the reset countdown and the popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Boot.h"
#include "data/player/DataClock.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/util/DateTimeUtil.h"
#include "game/flow/GameService.h"
#include "online/leaderboard/LeaderboardData.h"
#include "online/leaderboard/LeaderboardManager.h"
#include "online/leaderboard/LeaderboardPopup.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"

namespace {

// The kind is fixed to Utc because these values are fed to the clock override and to week
// arithmetic, where a local kind could shift a day boundary.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

class LeaderboardTest : public BootedGameTest {
protected:
    LeaderboardTest() : BootedGameTest("leaderboard") {}
    void TearDown() override {
        // The override is static state that outlives the test object, so it is dropped here;
        // otherwise later tests would run in this test's week.
        DataClock::SetUtcNowForTests(std::nullopt);
        BootedGameTest::TearDown();
    }
    // A failed boot is reported by EXPECT but does not stop the test, since ASSERT cannot be used
    // in a function that returns a value. The result may be null, so callers assert on it before
    // use.
    LeaderboardManager* BootToHome() {
        ReturningPlayer();
        EXPECT_TRUE(BootUntilStarted(2000));
        return LeaderboardManager::TryInstance();
    }
    static UserPoint Entry(const std::string& uid, int64_t point, const std::string& fish = "") {
        UserPoint p;
        p.UID = uid;
        p.UName = "name " + uid;
        p.Point = point;
        p.FishId = fish;
        return p;
    }
    // Fetches the record anew at each call instead of keeping a reference, because the restart
    // test tears the game down and boots it again between two uses.
    static ::UserData& Record() { return *UserDataService::Instance()->UserData(); }
};

// 1 January 2025 is a Wednesday, so week 1 ends on Sunday the 5th and Monday the 6th opens week 2;
// ten weeks later Monday 17 March opens week 12. 2024 starts on a Monday, and its day 366 lies 52
// full weeks later, in week 53.
TEST(LeaderboardWeek, WeeksStartOnMondayAndWeekOneHoldsTheFirstOfJanuary) {
    struct Case {
        DateTime day;
        int week;
    };
    const Case cases[] = {
        {Utc(2025, 1, 1), 1},  {Utc(2025, 1, 5), 1},   {Utc(2025, 1, 6), 2},  {Utc(2025, 3, 17), 12},
        {Utc(2025, 3, 23), 12}, {Utc(2025, 3, 24), 13}, {Utc(2024, 1, 1), 1}, {Utc(2024, 12, 31), 53},
    };
    for (const Case& c : cases) EXPECT_EQ(LeaderboardManager::WeekOfYear(c.day), c.week) << c.day.DayOfYear();
}

TEST_F(LeaderboardTest, TheWeekKeyHasTwoUnderscoresAndTheBestSurvivesARestartInTheSameWeek) {
    // A Tuesday in week 12, set before booting so that the week is the same for everything that
    // reads the clock during the boot.
    DataClock::SetUtcNowForTests(Utc(2025, 3, 18, 9));
    LeaderboardManager* lb = BootToHome();
    ASSERT_NE(lb, nullptr);
    EXPECT_EQ(lb->AllScoreDataPathInternal(), "leaderboard_week__12_2025");

    // A new week's first run starts the week's best from zero and stores the week.
    Record().pointHighestEndless = 640;
    // One week behind the clock's 12, so the next Init must see a change of week. The init flag is
    // cleared so that this Init does its work again even if the boot already ran it.
    Record().weekCurrentEndless = 11;
    lb->isInit = false;
    lb->Init();
    EXPECT_EQ(Record().pointHighestEndless, 0);
    EXPECT_EQ(Record().weekCurrentEndless, 12);

    // A best reached this week is kept when the game starts again in the same week.
    Record().pointHighestEndless = 812;
    // The save has to come before Unboot: the second boot can only find 812 if it was stored. The
    // manager pointer is then fetched again, as the old one belongs to the game that was torn
    // down.
    UserDataService::Instance()->Save(true);
    Unboot();
    ResetPorts();
    Frames(2);
    lb = BootToHome();
    ASSERT_NE(lb, nullptr);
    lb->Init();
    EXPECT_EQ(Record().pointHighestEndless, 812);
    // The table holds no entry for this player, which reads as -1 and not as a last place.
    EXPECT_EQ(lb->GetMyUserRanking(), -1);
}

TEST_F(LeaderboardTest, RankingIsByPointsWithTiesInTableOrderAndRowsShowMedalsOrRanks) {
    LeaderboardManager* lb = BootToHome();
    ASSERT_NE(lb, nullptr);
    lb->Init();
    // b and c tie at 80 and b stands first in the table, so the expected order is b, c, a, d.
    lb->listUserPoints = {{"a", Entry("a", 50)}, {"b", Entry("b", 80)}, {"c", Entry("c", 80)}, {"d", Entry("d", 20)}};
    std::vector<std::string> order;
    for (const UserPoint& p : lb->GetAllUsersData()) order.push_back(p.UID);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a", "d"}));
    // The limit cuts the sorted list, so four entries give two.
    lb->MaxUserShowed = 2;
    EXPECT_EQ(lb->GetAllUsersData().size(), 2u);

    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LeaderboardHandler);
    Frames(2);
    auto* popup = engine::GameObject::FindObjectOfType<LeaderboardPopup>();
    ASSERT_NE(popup, nullptr);
    LeaderboardData* row = popup->MyUserData.Get();
    ASSERT_NE(row, nullptr);
    struct Case {
        // Counted from zero: 0 to 2 light a medal and leave the text empty, 3 reads "4", and -1
        // means unranked.
        int rank;
        const char* rankText;
        int medal;  // lit medal, -1 none
    };
    const Case cases[] = {{0, "", 0}, {2, "", 2}, {3, "4", -1}, {-1, ">1000", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Each case reuses the id p1; clearing it makes the row look unfilled, so Init applies the
        // new rank.
        row->userID.clear();
        row->Init(Entry("p1", 80, "sharky"), c.rank);
        EXPECT_EQ(row->txtRank->text, c.rankText);
        // With medal -1 no index matches, so all three icons must be fully transparent.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row->ListIconRank[static_cast<size_t>(i)]->color.a, i == c.medal ? 1.f : 0.f);
        EXPECT_EQ(row->txtUserName->color == engine::Color::White(), c.medal < 0);
    }
    // A bot keeps the default avatar; a player's avatar takes the fish's colour.
    row->userID.clear();
    // Points, fish and rank equal those of p2 below, so only the id can explain the different
    // avatar colour.
    row->Init(Entry("bot_7", 10, "sharky"), 5);
    EXPECT_EQ(row->avatarUser->color, row->DefaultAvatar);
    row->Init(Entry("p2", 10, "sharky"), 5);
    EXPECT_NE(row->avatarUser->color, row->DefaultAvatar);
}

TEST_F(LeaderboardTest, ARefreshWithinTheFetchTimeAnnouncesAtOnceAndAnEmptyTableShowsThePlayerOutOfRank) {
    LeaderboardManager* lb = BootToHome();
    ASSERT_NE(lb, nullptr);
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LeaderboardHandler);
    Frames(2);
    auto* popup = engine::GameObject::FindObjectOfType<LeaderboardPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->LoadingPointGo->activeSelf());
    // No store answers: after 5 s the list shows what the table holds.
    Frames(5 * 60 + 5);
    EXPECT_FALSE(popup->LoadingPointGo->activeSelf());
    EXPECT_EQ(popup->MyUserData->txtRank->text, ">1000");
    EXPECT_EQ(popup->MyUserData->txtUserName->color, engine::Color::White());

    lb->listUserPoints = {{"x", Entry("x", 5)}};
    engine::log::Capture cap;
    // The wait above has only just ended, so this call comes too early for a new fetch: it logs
    // "not ready" and still announces the list.
    lb->RefreshPlayerList();
    EXPECT_TRUE(cap.Contains("Database: RefreshPlayerList:: not ready : "));
    Frames(3);
    EXPECT_TRUE(popup->isFinishLoadingLeaderboard);  // the bus message reached the popup
}

TEST_F(LeaderboardTest, UploadsWaitForTheStoreAndNeverRunTwice) {
    LeaderboardManager* lb = BootToHome();
    ASSERT_NE(lb, nullptr);
    engine::log::Capture cap;
    // The request is made while the store is off and stays pending. Switching isOn on lets that
    // same request start without a second call, and a call made during the upload is only logged.
    lb->UploadMyPoint();
    Frames(3);
    EXPECT_EQ(lb->UploadStatus, LeaderboardManager::UploadUserDataStatus::idle);  // the store is off
    lb->isOn = true;
    Frames(2);
    EXPECT_EQ(lb->UploadStatus, LeaderboardManager::UploadUserDataStatus::uploading);
    lb->UploadMyPoint();
    EXPECT_TRUE(cap.Contains("UploadMyPoint, is updating !!"));
}

TEST(LeaderboardCountdown, TenSecondsBeforeMondayReadsZeroDaysAndTenSeconds) {
    DateTime now = Utc(2025, 3, 23, 23, 59, 50);  // a Sunday
    // Despite its name the helper returns the coming Monday here: from Sunday 23:59:50 it gives 24
    // March 00:00:00, ten seconds ahead.
    DateTime reset = DateTimeUtil::GetLastDayOfWeek(now, DayOfWeek::Monday);
    EXPECT_EQ(reset.GetDayOfWeek(), DayOfWeek::Monday);
    std::string text = LeaderboardPopup::CountdownText(reset - now);
    EXPECT_NE(text.find(": 0D 0H 0M 10S"), std::string::npos) << text;
}

TEST_F(LeaderboardTest, ThePopupIsDrawnAndSaved) {
    engine::PlatformConfig pc;
    pc.mode = engine::PlatformMode::Offscreen;
    // The offscreen platform has to be up before the boot so that the popup is really drawn for
    // the screenshot.
    ASSERT_TRUE(engine::Platform::Init(pc));
    LeaderboardManager* lb = BootToHome();
    ASSERT_NE(lb, nullptr);
    lb->Init();
    lb->listUserPoints = {{"a", Entry("a", 4120, "sharky")}, {"b", Entry("bot_2", 3980)}, {"c", Entry("c", 2650)},
                          {"d", Entry("d", 1200)}, {"e", Entry("e", 640)}};
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LeaderboardHandler);
    Frames(2);
    lb->RefreshPlayerList();  // the table is filled: the popup lists it at once
    Frames(80);
    EXPECT_TRUE(SaveTestScreenshot("leaderboard_en"));
    engine::Platform::Shutdown();
}

}  // namespace
