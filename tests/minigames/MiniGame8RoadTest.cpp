// The bubble-slicing game in the booted game: the developer panel's road loads the scene, the
// first play walks the tutorial (no cutting before it ends), the planned swipes win and the
// reward popup's claim grants the blade; a wasted swipe ends at the retry popup.
#include <gtest/gtest.h>

#include "data/config/FishDataConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/common/OfferMiniGameReward.h"
#include "minigames/common/OfferPlayMiniGame.h"
#include "minigames/common/OfferRetryMiniGame.h"
#include "minigames/minigame8/Mini8.h"
#include "support/BootFixture.h"

using engine::Vector2;

namespace {
// Takes the bubble game through the whole booted program, from the home screen into the scene and
// out through a popup or the skip. BootToHome starts the game, with the tutorial marked as done or
// not; Enter then uses the developer panel, while the last test opens the game from its offer
// popup. Both ways end in WaitForBoard, which fills in the manager that Swipe needs for its
// camera. After that the tests alternate between acting and polling, because cuts, fights, popups
// and scene changes take many frames.
constexpr const char* kGame = "Minigame8_1";

class MiniGame8RoadTest : public BootedGameTest {
protected:
    MiniGame8RoadTest() : BootedGameTest("minigame8") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        engine::PlatformConfig c;
        c.mode = engine::PlatformMode::Null;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));  // the input pump for the swipes
    }
    void TearDown() override {
        // The game is torn down before the platform it runs on, the reverse of SetUp.
        BootedGameTest::TearDown();
        engine::Platform::Shutdown();
    }
    static bool Showed(int id) {
        auto* gui = GUIManagerBase::instance();
        // Answers false while there is no GUI manager, so it can be polled at any moment.
        return gui && gui->IsShowed(id);
    }
    void BootToHome(bool tutorialDone) {
        ReturningPlayer(-1);
        // Written before the boot, so the game already finds the tutorial finished when it starts.
        if (tutorialDone) PlayerPrefsHelper::SetInt("IsFinishMinigame8Tutorial", 1);
        ASSERT_TRUE(BootUntilStarted(60 * 30));
    }
    void Enter(bool tutorialDone) {
        BootToHome(tutorialDone);
        MiniGameRoad::StartFromDevPanel(kGame, 1);
        WaitForBoard();
    }
    void WaitForBoard() {
        // The manager can exist before its level does, so both are awaited; the limit is half a
        // minute at 60 frames a second.
        ASSERT_TRUE(FramesUntil([] { return Mini8Manager::TryInstance() && Mini8Manager::TryInstance()->Level(); }, 60 * 30));
        mgr = Mini8Manager::TryInstance();
        // Swipe converts world points through the game's camera, so the opening camera move has to
        // finish first.
        Frames(100);
    }
    // A swipe through the pointer queue between two world points.
    void Swipe(Vector2 a, Vector2 b) {
        auto screen = [&](Vector2 w) {
            engine::Vector3 p = mgr->InputManager->Cam8->WorldToScreenPoint({w.x, w.y, 0});
            return Vector2{p.x, p.y};
        };
        engine::Input::InjectMouseButton(0, true, screen(a));
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            const float t = float(i) / 4;
            // Four moves, one a frame, at a quarter, a half, three quarters and the whole of the
            // way, so the last one already lies on the release point.
            engine::Input::InjectMouseMove(screen({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
            Frames(1);
        }
        engine::Input::InjectMouseButton(0, false, screen(b));
        Frames(30);
    }
    Mini8Manager* mgr = nullptr;
};
}  // namespace

TEST_F(MiniGame8RoadTest, TheFirstPlayTeachesThenTheSwipesWinAndTheClaimGrantsTheBlade) {
    Enter(false);
    Mini8Tutorial* tut = mgr->TutorialControl.Get();
    ASSERT_TRUE(tut->Step1->activeSelf());
    // The same swipe counts as one cut in the retry test, where the tutorial is done, so the zero
    // below comes from the tutorial and not from a stroke too short to count.
    Swipe({-6, -7}, {-2, -7.5f});
    EXPECT_EQ(mgr->LineDrawer->countedCuts, 0) << "no cutting before the tutorial ends";
    tut->OnClickStep1();
    ASSERT_TRUE(FramesUntil([&] { return tut->Step2->activeSelf(); }, 60 * 5)) << "after the pan to the boss";
    tut->OnClickStep2();
    ASSERT_TRUE(FramesUntil([] { return GameService::Instance()->IsfinishMinigame8Tutorial(); }, 60 * 5));
    Frames(10);

    Swipe({-2.5f, 4.0f}, {4.0f, -2.5f});
    // Both conditions are needed: the first step is in the DrawCut state too, but with a count of
    // 1.
    ASSERT_TRUE(FramesUntil([&] { return mgr->countDraw == 2 && mgr->CurrentState == Mini8State::DrawCut; }, 60 * 20));
    Frames(100);
    // The second step allows two cuts, so the bubble is not resolved until the next swipe is in as
    // well.
    Swipe({11.5f, 0.675f}, {20.5f, 1.125f});
    Swipe({12.5f, -1.025f}, {19.5f, -0.675f});
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferMiniGameRewardHandler); }, 60 * 40));
    EXPECT_EQ(mgr->CurrentState, Mini8State::Win);
    UserDataService* data = UserDataService::Instance();
    EXPECT_TRUE(data->IsMiniGameComplete(kGame));
    const MiniGameData* record = MiniGameRoad::CurrentRecord();
    ASSERT_NE(record, nullptr);
    auto* popup = engine::GameObject::FindObjectOfType<OfferMiniGameReward>();
    ASSERT_NE(popup, nullptr);
    popup->OnClickAdsReward();
    // The grant does not have to be there when the click returns, so it is polled for up to 600
    // frames.
    ASSERT_TRUE(FramesUntil([&] { return data->IsBladeUnlocked(record->IDReward); }, 60 * 10)) << record->IDReward;
}

TEST_F(MiniGame8RoadTest, AWastedSwipeEndsAtTheRetryPopupAndAVideoThereTakesTheLosePanelDown) {
    Enter(true);
    ASSERT_FALSE(mgr->TutorialControl->Step1->activeSelf());
    // The first step allows a single cut, so one stroke through empty water uses it up and leaves
    // the fish with an enemy it cannot beat.
    Swipe({-6, -7}, {-2, -7.5f});
    EXPECT_EQ(mgr->LineDrawer->countedCuts, 1);
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferRetryMiniGameHandler); }, 60 * 30));
    EXPECT_TRUE(mgr->UiControl->loseGo->activeSelf());
    EXPECT_FALSE(UserDataService::Instance()->IsMiniGameComplete(kGame));
    EXPECT_TRUE(GameService::Instance()->CheckMiniGame());
    auto* retry = engine::GameObject::FindObjectOfType<OfferRetryMiniGame>();
    ASSERT_NE(retry, nullptr);
    // Watching the video turns the loss into a completion: the flag checked as false above becomes
    // true, and the reward popup opens in place of the lose panel.
    retry->OnclickVideoAds();
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferMiniGameRewardHandler); }, 60 * 10));
    EXPECT_FALSE(mgr->UiControl->loseGo->activeSelf());
    EXPECT_TRUE(UserDataService::Instance()->IsMiniGameComplete(kGame));
}

TEST_F(MiniGame8RoadTest, TheLaddersOfferOpensTheGameAndTheSkipPassesTheRewardAndGoesHome) {
    BootToHome(true);
    UserDataService* data = UserDataService::Instance();
    UserData& u = *data->UserData();
    // The developer panel is not used here, so the current game and level are put into the record
    // by hand before the offer is shown.
    u.CurMiniGame = kGame;
    u.CurrMiniGameLevel = 1;
    data->PassProgressMinigame(kGame);
    OfferPlayMiniGame::Data offer;
    offer.ProgressionInfo.CurrentIDProgression = kGame;
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_OfferPlayMiniGameHandler, {offer});
    Frames(60);
    auto* view = engine::GameObject::FindObjectOfType<OfferPlayMiniGame>();
    ASSERT_NE(view, nullptr);
    view->OnCLickPlayMiniGame();
    WaitForBoard();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Minigame8");
    // Taken while the game is still open, as the skip below leaves the scene and the reward id is
    // needed afterwards.
    const MiniGameData* record = MiniGameRoad::CurrentRecord();
    ASSERT_NE(record, nullptr);
    Mini8UIControler::OnClickSkip();
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Main"; }, 60 * 10));
    EXPECT_TRUE(data->IsMiniGameComplete(kGame));
    // A skip is checked as a passed reward, where the claim in the first test is checked as an
    // unlocked blade.
    EXPECT_TRUE(data->IsBladePassProgression(record->IDReward));
    EXPECT_FALSE(Showed(GUIName::GUI_OfferMiniGameRewardHandler)) << "the skip opens no reward popup";
}
