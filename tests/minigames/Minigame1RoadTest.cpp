// Mini-game 1 played headless in the booted game with scripted taps: a win ends at the reward
// popup with the step's item passed, a loss at the retry popup, the interstitial gate runs
// before either popup, and the skip by video counts as a win.
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "data/player/PlayerPrefsHelper.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/common/OfferPlayMiniGame.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"
#include "minigames/minigame1/LevelControler.h"
#include "minigames/minigame1/Mini1Level.h"
#include "minigames/minigame1/PointBase.h"
#include "sdk/ads/AdsManager.h"
#include "support/BootFixture.h"

namespace {
// Plays mini-game 1 by injecting clicks at the nodes' screen positions, and judges a run by the
// popup it ends on and the progress stored for the player. BootToHome prepares the player and the
// reward, EnterGame loads the scene and waits for a board that takes clicks, and the tap helpers
// then move the fish. The level must be in the user data before the scene loads, since the board
// takes it from there. The same fixture also serves the table of authored boards and the offscreen
// screenshots.
constexpr const char* kGame = "Minigame1_1";
constexpr const char* kReward = "puffer";

class Minigame1RoadTest : public BootedGameTest {
protected:
    // The mode is a parameter so that the screenshot fixture can reuse the whole flow with
    // rendering on.
    explicit Minigame1RoadTest(engine::PlatformMode m = engine::PlatformMode::Null)
        : BootedGameTest("minigame1"), mode(m) {}
    engine::PlatformMode mode;

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    static bool Showed(int id) {
        // False while there is no GUI manager yet, so it can be polled at any moment.
        auto* gui = GUIManagerBase::instance();
        return gui && gui->IsShowed(id);
    }
    static UserDataService* Service() { return UserDataService::Instance(); }

    void SetUp() override {
        BootedGameTest::SetUp();
        engine::PlatformConfig c;
        c.mode = mode;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));  // the input pump for the scripted taps
    }
    void TearDown() override {
        // The reverse of SetUp: the game is torn down while the platform is still up.
        BootedGameTest::TearDown();
        engine::Platform::Shutdown();
    }

    void BootToHome() {
        ReturningPlayer();
        // Set before the boot, so the game starts with the tutorial already done and no hint
        // stands between the taps and the board.
        PlayerPrefsHelper::SetInt("IsFinishMinigame1Tutorial", 1);
        ASSERT_TRUE(BootUntilStarted(2000));
        // The step's reward on this run: a fish.
        MiniGameData* game = GameConfigManager::Instance()->FishDataConfig.GetMiniGameById(kGame);
        ASSERT_NE(game, nullptr);
        game->IDReward = kReward;
        game->ReWardType = ItemType::Fish;
        UserData& u = *Service()->UserData();
        u.CurMiniGame = kGame;
        u.CurrMiniGameLevel = 1;
        Service()->PassProgressMinigame(kGame);
    }

    // Waits in two stages, for the scene and then for _canClick, because a tap on a board that is
    // not ready would be lost.
    void EnterGame() {
        GameService::Instance()->PlayMiniGame(kGame);
        ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Minigame1"; }, 400));
        ASSERT_TRUE(FramesUntil([] { return Board() && Board()->_canClick; }, 400));
    }

    // Looked up afresh on each call, since the board belongs to the loaded scene. It can be null,
    // which the polling callers test for.
    static LevelControler* Board() { return engine::GameObject::FindObjectOfType<LevelControler>(); }

    // A click on the node's screen position, as the player taps it.
    static void Tap(const std::string& node) {
        engine::GameObject* go = engine::GameObject::Find(node);
        ASSERT_NE(go, nullptr) << node;
        engine::draw::Camera* cam = engine::draw::Camera::main();
        ASSERT_NE(cam, nullptr);
        // Clicks are given in screen coordinates, so the node's world position first goes through
        // the main camera.
        engine::Vector3 screen = cam->WorldToScreenPoint(go->transform().position());
        engine::Input::InjectClick({screen.x, screen.y});
    }

    static void TapAndSettle(const std::string& node) {
        Tap(node);
        // Straight after the click _canClick is still true, so waiting for true at once would
        // return before the move had begun. The drop to false shows that the tap was taken.
        ASSERT_TRUE(FramesUntil([] { return !Board()->_canClick; }, 30)) << node;
        // The result is not asserted here. A node that ends the game is tapped with Tap instead,
        // and the test then waits for the popup.
        FramesUntil([] { return Board() && Board()->_canClick; }, 600);
    }
};

TEST_F(Minigame1RoadTest, WinningPassesTheRewardThroughTheGateAndTheRewardPopup) {
    BootToHome();
    EnterGame();
    AdsManager* ads = AdsManager::Instance();
    // The fish starts at 10: the shrimp adds 8 to make 18, and the double node turns 18 into 36.
    TapAndSettle("shrimp");
    EXPECT_EQ(Board()->playerScore, 18);
    TapAndSettle("double");
    EXPECT_EQ(Board()->playerScore, 36);
    // Well above the ad interval, so the gate lets one interstitial through when the game ends.
    ads->CooldownIntervalAds = 100;
    const int before = ads->countAds;
    Tap("boss");
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferMiniGameRewardHandler); }, 1200));
    EXPECT_EQ(ads->countAds, before + 1);  // the interstitial came before the popup
    EXPECT_TRUE(Service()->IsMiniGameComplete(kGame));
    EXPECT_TRUE(Service()->IsFishPassProgresison(kReward));
    EXPECT_FALSE(Showed(GUIName::GUI_OfferRetryMiniGameHandler));
}

TEST_F(Minigame1RoadTest, LosingOpensTheRetryPopupAndKeepsTheGamePending) {
    BootToHome();
    EnterGame();
    AdsManager* ads = AdsManager::Instance();
    ads->CooldownIntervalAds = 100;
    const int before = ads->countAds;
    Tap("shark");
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferRetryMiniGameHandler); }, 1200));
    EXPECT_EQ(ads->countAds, before + 1);
    EXPECT_FALSE(Service()->IsMiniGameComplete(kGame));
    EXPECT_FALSE(Showed(GUIName::GUI_OfferMiniGameRewardHandler));
    EXPECT_TRUE(GameService::Instance()->CheckMiniGame());
    // After a loss the board takes no taps.
    Tap("start");
    Frames(5);
    EXPECT_FALSE(Board()->_canClick);
}

TEST_F(Minigame1RoadTest, SkipByVideoCompletesThePendingGameAndOpensTheReward) {
    BootToHome();
    EnterGame();
    // No node has been tapped, so the completion checked below comes from the skip alone.
    MiniGameRoad::Skip(true, [] { MiniGameRoad::Home(); });
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferMiniGameRewardHandler); }, 300));
    EXPECT_TRUE(Service()->IsMiniGameComplete(kGame));
    EXPECT_TRUE(Service()->IsFishPassProgresison(kReward));
}

namespace {
// Every authored board: the path that wins from its start score, and the first node too
// strong for the fish.
struct BoardCase {
    int level;
    // In playing order, since the score won at one node is needed at the next. The last entry is
    // the node that ends the game.
    std::vector<std::string> winPath;
    const char* strongNode;
};
class Minigame1Boards : public Minigame1RoadTest, public ::testing::WithParamInterface<BoardCase> {
protected:
    void EnterLevel(int level) {
        // BootToHome sets level 1, so this must come after it, and before EnterGame builds the
        // board.
        Service()->UserData()->CurrMiniGameLevel = level;
        EnterGame();
        ASSERT_EQ(Board()->Level, level);
    }
};
}  // namespace

TEST_P(Minigame1Boards, EachBoardIsWonAlongItsPath) {
    const BoardCase& c = GetParam();
    BootToHome();
    EnterLevel(c.level);
    // The 10 counts only for levels without a fixed start score: level 1 starts at 10, level 3 at
    // 100.
    EXPECT_EQ(Board()->playerScore, Mini1StartScore(c.level, 10));
    // Stops one short of the end: for shrimp, double, boss it settles the first two, and the boss
    // gets a plain Tap because the board need not take clicks again after it.
    for (size_t i = 0; i + 1 < c.winPath.size(); ++i) TapAndSettle(c.winPath[i]);
    Tap(c.winPath.back());
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferMiniGameRewardHandler); }, 1500));
    EXPECT_TRUE(Service()->IsMiniGameComplete(kGame));
}

TEST_P(Minigame1Boards, EachBoardIsLostToItsStrongNode) {
    BootToHome();
    EnterLevel(GetParam().level);
    // Tapped as the first move, so the fish meets the node with just its start score.
    Tap(GetParam().strongNode);
    ASSERT_TRUE(FramesUntil([] { return Showed(GUIName::GUI_OfferRetryMiniGameHandler); }, 1500));
    EXPECT_FALSE(Service()->IsMiniGameComplete(kGame));
}

// Cases are named by level, such as Level99, so a failing board shows in the test's name. Test
// names must be unique, so a second case for one level needs another naming scheme.
INSTANTIATE_TEST_SUITE_P(Authored, Minigame1Boards,
                         ::testing::Values(BoardCase{1, {"shrimp", "double", "boss"}, "shark"},
                                           BoardCase{2, {"crab", "squid", "boss"}, "eel"},
                                           BoardCase{3, {"double", "marlin", "boss"}, "orca"},
                                           BoardCase{4, {"double", "tuna", "boss"}, "ray"},
                                           BoardCase{5, {"puffer", "double", "barracuda", "boss"}, "shark"},
                                           BoardCase{6, {"lobster", "swordfish", "boss"}, "whale"},
                                           BoardCase{99, {"shrimp", "boss"}, "jelly"}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

class Minigame1ScreenshotTest : public Minigame1RoadTest {
protected:
    Minigame1ScreenshotTest() : Minigame1RoadTest(engine::PlatformMode::Offscreen) {}
    static void HideAll() {
        for (int id : {GUIName::GUI_OfferPlayMiniGameHandler, GUIName::GUI_OfferMiniGameRewardHandler,
                       GUIName::GUI_OfferRetryMiniGameHandler})
            if (Showed(id)) GUIManagerBase::instance()->HideGUI(id);
        // Gives the hidden popup time to go, so that it is not in the next picture.
        Frames(30);
    }
};

TEST_F(Minigame1ScreenshotTest, TheBoardInPlayAndThePopups) {
    BootToHome();
    EnterGame();
    Frames(90);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame1_play", {}, 5000));

    OfferPlayMiniGame::Data offer;
    offer.ProgressionInfo.CurrentIDProgression = "Minigame3_1";
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_OfferPlayMiniGameHandler, {offer});
    Frames(90);
    EXPECT_TRUE(Showed(GUIName::GUI_OfferPlayMiniGameHandler));
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame_popup41_offer", {}, 5000));
    HideAll();

    // Opened directly, so the picture does not depend on winning the board first.
    MiniGameRoad::OpenReward({});
    Frames(90);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame_popup42_reward", {}, 5000));
    HideAll();

    MiniGameRoad::OpenRetry({});
    Frames(120);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame_popup43_retry", {}, 5000));
}

}  // namespace
