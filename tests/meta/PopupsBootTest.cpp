// The small popups in a booted game: settings kept across a restart, the away-time coins
// after a stored absence (plain and after a video), and the pause menu in a match.
#include <optional>
#include <string>

#include "Boot.h"
#include "data/player/DataClock.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/util/DateTime.h"
#include "game/flow/AutoplayRoad.h"
#include "game/flow/GameService.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "data/config/FirebaseConfig.h"
#include "meta/popups/DailyCollectCoinPopup.h"
#include "meta/popups/Rating.h"
#include "meta/popups/RatingService.h"
#include "support/BootFixture.h"
#include "support/FakePorts.h"

using namespace engine;

namespace {
constexpr int kHome = GUIName::GUI_ChoseFishHandler;
constexpr int kDaily = GUIName::GUI_DailyCollectCoinHandler;
constexpr int kSuccess = GUIName::GUI_CoinCollectSuccessHandler;
constexpr int kPause = GUIName::GUI_PauseGameHandler;

class PopupsBootTest : public BootedGameTest {
protected:
    PopupsBootTest() : BootedGameTest("popupsboot") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(Platform::Init(PlatformMode::Null));
        // The clock is pinned to a fixed moment, so the time away depends only on the hours a test
        // passes to Restart. The rating cache outlives a single test and is read again here and in
        // TearDown.
        DataClock::SetUtcNowForTests(start);
        Rating::ReloadCache();
    }
    void TearDown() override {
        // Gives the clock back before anything else is torn down, so the pinned time does not leak
        // into other tests.
        DataClock::SetUtcNowForTests(std::nullopt);
        Rating::ReloadCache();
        BootedGameTest::TearDown();
        GUIScreens::ClearRegistrations();
        Platform::Shutdown();
    }
    static GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
    // Also answers false while no GUI manager exists, which lets it serve as a wait condition
    // during a boot.
    static bool Shown(int id) { return Gui() && Gui()->IsShowed(id); }
    // Boots as a returning player and closes the newbie offer, with settling frames around that
    // step, so that later presses meet the home screen itself.
    void BootToHome() {
        ReturningPlayer();
        ASSERT_TRUE(BootUntilHome(3000));
        Frames(AutoplayRoad::kSettleFrames);
        CloseNewbieOffer();
        Frames(AutoplayRoad::kSettleFrames);
    }
    // The program ends (its pause save runs) and starts again on the same data folder.
    void Restart(double hoursLater) {
        // Saved first, since everything after this line discards the running game. The record is
        // then read back from the stored data.
        UserDataService::Instance()->Save(true);
        // The EngineTest steps are called directly, here and further down, instead of this
        // fixture's own SetUp and TearDown, which would also run the set-up and teardown of the
        // booted game around them.
        EngineTest::TearDown();
        Unboot();
        ResetPorts();
        ArenaSetup::Reset();
        SdkReset();
        GUIScreens::ClearRegistrations();
        Platform::Shutdown();
        EngineTest::SetUp();
        ASSERT_TRUE(Platform::Init(PlatformMode::Null));
        // The hours are counted from start and not from the previous restart. The clock is set
        // before the boot, because the boot is when the absence is worked out.
        DataClock::SetUtcNowForTests(start.AddSeconds(hoursLater * 3600));
        BootToHome();
    }
    // Presses a button of a shown screen and lets the frames settle. A failed assertion in here
    // only leaves this helper; the test carries on with its next line.
    static void Press(int id, const char* name) {
        GUIBase* view = Gui()->GetGUI<GUIBase>(id);
        ASSERT_NE(view, nullptr) << id;
        GameObject* go = AutoplayRoad::FindPressable(view->gameObject(), {name});
        ASSERT_NE(go, nullptr) << name;
        AutoplayRoad::PressAt(go);
        Frames(AutoplayRoad::kSettleFrames);
    }
    static UserData& Record() { return *UserDataService::Instance()->UserData(); }
    DateTime start = DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc);
};
}  // namespace

TEST_F(PopupsBootTest, EverySettingsSwitchIsKeptAcrossARestart) {
    BootToHome();
    // A copy, not a reference: the restart builds a new record, and the old values are needed for
    // the comparison.
    const UserData before = Record();
    Press(kHome, "btnSetting");
    ASSERT_TRUE(Shown(GUIName::GUI_SettingHandler));
    // Each switch is pressed once, so after the restart each value must be the opposite of its
    // start, whatever the defaults are.
    for (const char* name : {"btnMusic", "btnSound", "btnHaptic", "btnController", "btnBooster", "btnSwap"})
        Press(GUIName::GUI_SettingHandler, name);
    Press(GUIName::GUI_SettingHandler, "btnOk");
    EXPECT_FALSE(Shown(GUIName::GUI_SettingHandler));
    Restart(0);
    EXPECT_EQ(Record().EnableMusic, !before.EnableMusic);
    EXPECT_EQ(Record().EnableSound, !before.EnableSound);
    EXPECT_EQ(Record().EnableHaptic, !before.EnableHaptic);
    EXPECT_EQ(Record().EnableDynamicController, !before.EnableDynamicController);
    EXPECT_EQ(Record().EnableDynamicBooster, !before.EnableDynamicBooster);
    EXPECT_EQ(Record().EnableSwapControllerBooster, !before.EnableSwapControllerBooster);
}

TEST_F(PopupsBootTest, TimeAwayOffersItsCoinsPlainlyOrMultipliedAfterAVideo) {
    BootToHome();
    EXPECT_FALSE(Shown(kDaily)) << "the first run only stamps the time";
    struct Case {
        double hoursLater;
        const char* button;
        int coins;  // 5 an hour up to 200; after the video 3 times both
    };
    // The hours add up because Restart counts from start. The absences are 5, 50 and 10 hours: 5 x
    // 5 = 25, then 50 x 5 = 250 cut to 200, then 10 x 5 = 50, tripled by the video to 150.
    const Case cases[] = {{5, "btnClaim", 25}, {5 + 50, "btnClaim", 200}, {5 + 50 + 10, "btnClaimAds", 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Restart(c.hoursLater);
        ASSERT_TRUE(FramesUntil([] { return Shown(kDaily); }, 300));
        Frames(AutoplayRoad::kSettleFrames);
        auto* popup = Gui()->GetGUI<DailyCollectCoinPopup>(kDaily);
        // The popup shows the plain amount even when the video is chosen, so the expected coins
        // are divided by 3 there: 150 becomes +50.
        EXPECT_EQ(popup->CoinTxt->text, "+" + std::to_string(c.coins / (std::string(c.button) == "btnClaim" ? 1 : 3)));
        // Read after the restart and before the press, so the difference is the claim alone.
        const int before = Record().CoinBalance;
        Press(kDaily, c.button);
        ASSERT_TRUE(FramesUntil([] { return Shown(kSuccess); }, 300));
        EXPECT_EQ(Record().CoinBalance, before + c.coins);
        EXPECT_FALSE(Shown(kDaily));
        // The success popup closes itself 2 s after its opening animation.
        Frames(60 * 2);
        EXPECT_TRUE(FramesUntil([] { return !Shown(kSuccess); }, 40));
    }
}

TEST_F(PopupsBootTest, PauseThenResumeOrGoHomeInAMatch) {
    BootToHome();
    Press(kHome, "btnPlay");
    // The match manager does not exist until a match is loaded, so the pointer is tested before
    // its state is read.
    auto playing = [] {
        GamePlayManager* gm = GamePlayManager::Live();
        return gm && gm->CurState() == GameState::Playing;
    };
    ASSERT_TRUE(FramesUntil(playing, 2000));
    // Presses the pause button of the running match and checks both sides of it: the menu is shown
    // and the match state is Pausing. It is used twice, the second time to show that a resumed
    // match can be paused again.
    auto pause = [&] {
        auto* hud = GameObject::FindObjectOfType<UIGamePlay>();
        ASSERT_NE(hud, nullptr);
        GameObject* btn = ui::TemplateRefs::FindByName(hud->gameObject(), "btnPause");
        ASSERT_NE(btn, nullptr);
        AutoplayRoad::PressAt(btn);
        Frames(AutoplayRoad::kSettleFrames);
        ASSERT_TRUE(Shown(kPause));
        EXPECT_EQ(GamePlayManager::Live()->CurState(), GameState::Pausing);
    };
    pause();
    Press(kPause, "btnResume");
    EXPECT_FALSE(Shown(kPause));
    EXPECT_TRUE(playing());
    Frames(30);
    pause();
    Press(kPause, "homeGo");
    // Going home leaves the match and takes many frames, so the home screen is waited for and not
    // checked at once.
    EXPECT_TRUE(FramesUntil([] { return Shown(kHome); }, 600));
}

TEST_F(PopupsBootTest, TheScriptedTutorialMatchesPauseWithoutAHomeButton) {
    // The first-match guide is done; the scripted matches that follow it are not.
    ReturningPlayer(0);
    ASSERT_TRUE(BootUntil(
        [] {
            GamePlayManager* gm = GamePlayManager::Live();
            return gm && gm->CurState() == GameState::Playing;
        },
        3000));
    // Makes sure that a scripted match is running. In an ordinary match, the check on the home
    // button below would mean nothing.
    ASSERT_GT(GameService::Instance()->TutorialSession(), 0);
    Input::InjectKeyPress(Key::Escape);
    Frames(AutoplayRoad::kSettleFrames);
    ASSERT_TRUE(Shown(kPause));
    auto* pause = Gui()->GetGUI<GUIBase>(kPause);
    // The button still exists in the template and is only switched off, so its active flag is
    // checked and not its absence.
    EXPECT_FALSE(ui::TemplateRefs::FindByName(pause->gameObject(), "homeGo")->activeSelf());
    Press(kPause, "btnResume");
    EXPECT_FALSE(Shown(kPause));
}

TEST_F(PopupsBootTest, TheHomeBackKeyAsksAndQuitEndsTheProgramThroughTheSdk) {
    BootToHome();
    Input::InjectKeyPress(Key::Escape);
    Frames(AutoplayRoad::kSettleFrames);
    ASSERT_TRUE(Shown(GUIName::GUI_QuitGameHandler));
    // Close keeps the game running; Quit ends it.
    Press(GUIName::GUI_QuitGameHandler, "btnClose");
    EXPECT_FALSE(Shown(GUIName::GUI_QuitGameHandler));
    EXPECT_FALSE(Engine::Instance().IsQuitting());
    Input::InjectKeyPress(Key::Escape);
    Frames(AutoplayRoad::kSettleFrames);
    Press(GUIName::GUI_QuitGameHandler, "btnQuit");
    // Quitting shows as a flag on the engine, which is why the test can still read it after the
    // press. The same flag was false after Close.
    EXPECT_TRUE(Engine::Instance().IsQuitting());
}

TEST_F(PopupsBootTest, WithRatingEnabledTheHomeScreenAsksOnItsScheduleByPopupOrDirectReview) {
    BootToHome();
    // A reference to the live config, taken after the boot, so the changes below apply to the home
    // screen's next showing.
    FirebaseConfig& rc = *GameService::Instance()->FirebaseRemoteConfig;
    rc.EnableRating = true;
    rc.IsReviewing = false;
    struct Case {
        bool direct;
        int level;
        bool popup;
        int reviews;
    };
    // The first visit asks (step 0 to 1); the next only from level 4 (step 1 to 2).
    const Case cases[] = {{false, 1, true, 0}, {false, 1, false, 0}, {true, 4, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        rc.IsDiRectRating = c.direct;
        Record().Level = c.level;
        // The counter is static and would add up over the cases, so it is set to zero before each
        // visit.
        RatingService::requests = 0;
        // Hiding and showing the home screen again makes one visit, and the rating step reached in
        // one case carries over to the next.
        Gui()->HideGUI(kHome);
        Frames(30);
        Gui()->ShowGUI(kHome);
        Frames(60);
        EXPECT_EQ(Shown(GUIName::GUI_RatingHandler), c.popup);
        EXPECT_EQ(RatingService::requests, c.reviews);
        // Closed so that the next case does not find this popup still open and take it for a new
        // one.
        if (c.popup) Press(GUIName::GUI_RatingHandler, "btnClose");
    }
    // Neither closing the popup nor asking for a direct review marks the game as rated.
    EXPECT_FALSE(Rating::IsRated());
}
