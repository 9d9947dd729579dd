// The eat-the-smaller-fish game in the booted game: a mini-game step's play offer starts it,
// the fish eats its way to the boss and the trail is claimed from the reward popup; the
// developer panel's button starts it on a first play, whose hint takes a tap, and a stronger
// fish ends it at the retry popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/config/GameConfigManager.h"
#include "data/devpanel/GameConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "meta/progression/ProgressionScreenData.h"
#include "minigames/common/OfferPlayMiniGame.h"
#include "minigames/common/OfferMiniGameReward.h"
#include "MiniGame4Driver.h"
#include "support/BootFixture.h"

namespace {
constexpr const char* kGame = "Minigame4_1";

// The whole game runs behind this fixture and is entered in steps. SetUp starts a platform without
// a window, BootToHome boots until the game has started and fills gui, and InGame waits for the
// mini-game scene and fills board and drive. A test has to call them in that order, because gui
// and board are null and drive is empty until their step has run.
class MiniGame4BootTest : public BootedGameTest {
protected:
    MiniGame4BootTest() : BootedGameTest("minigame4") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        engine::PlatformConfig c;
        c.mode = engine::PlatformMode::Null;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));  // the input pump for the held pointer
    }
    void TearDown() override {
        // The driver's destructor lets go of a pointer it still holds by injecting a button
        // release, so it has to run while the game and the platform are still up.
        drive.reset();
        BootedGameTest::TearDown();
        engine::Platform::Shutdown();
    }
    // The hint flag is stored before the boot starts, so the game finds it in place from its first
    // frame. With false nothing is written, and the game counts as a first play.
    void BootToHome(bool hintSeen) {
        ReturningPlayer(-1);
        if (hintSeen) PlayerPrefsHelper::SetInt("IsFinishMinigame04Tutorial", 1);
        ASSERT_TRUE(BootUntilStarted(2000));
        gui = GUIManagerBase::instance();
        ASSERT_NE(gui, nullptr);
    }
    void InGame() {
        // The two waits go in order: first the mini-game's scene has to become the active one,
        // then its manager has to exist and point to a board. TryInstance is polled because the
        // manager may not be there yet.
        ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Minigame4"; }, 600));
        ASSERT_TRUE(FramesUntil([] { return GamePlayManager_Minigame04::TryInstance() &&
                                            GamePlayManager_Minigame04::TryInstance()->gameController_Minigame04.Get(); },
                                60));
        board = GamePlayManager_Minigame04::Instance()->gameController_Minigame04.Get();
        drive.emplace(board);
    }
    // The button's click event is invoked directly, so no pointer, layout or hit test takes part.
    // Only the tap on the hint and the steering go through injected input.
    static void Press(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(root, name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    static UserDataService* Service() { return UserDataService::Instance(); }
    GUIManagerBase* gui = nullptr;
    GameController_Minigame04* board = nullptr;
    std::optional<MiniGame4Driver> drive;
};
}  // namespace

TEST_F(MiniGame4BootTest, TheStepsPlayOfferStartsAGameThatIsWonAndTheTrailClaimed) {
    BootToHome(true);
    // The ladder has reached the game's step.
    Service()->UserData()->CurMiniGame = kGame;
    Service()->UserData()->CurrMiniGameLevel = 1;
    Service()->PassProgressMinigame(kGame);
    OfferPlayMiniGameData offer;
    offer.ProgressionInfo.CurrentIDProgression = kGame;
    offer.ProgressionInfo.CurrentTypeProgression = "minigame";
    gui->ShowGUI(GUIName::GUI_OfferPlayMiniGameHandler, {offer});
    Frames(60);
    Press(gui->GetGUI<OfferPlayMiniGame>(GUIName::GUI_OfferPlayMiniGameHandler)->gameObject(), "btnPlay");
    InGame();
    // Steering is pointless before the intro hands over the input, so the play starts once
    // isCanClick is set.
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    ASSERT_TRUE(drive->PlayToTheBoss(60 * 60));
    ASSERT_TRUE(FramesUntil([&] { return gui->IsShowed(GUIName::GUI_OfferMiniGameRewardHandler); }, 600));
    // The win is already on record when the reward popup shows; the claim below only adds the
    // trail.
    EXPECT_TRUE(Service()->IsMiniGameComplete(kGame));
    const std::string reward = GameConfigManager::Instance()->FishDataConfig.GetMiniGameById(kGame)->IDReward;
    Frames(60);
    Press(gui->GetGUI<OfferMiniGameReward>(GUIName::GUI_OfferMiniGameRewardHandler)->gameObject(), "btnClaim");
    // This is a reference to the live list, so the wait below sees the entry the claim adds. A
    // copy would stay as it was and the wait would run out.
    const auto& owned = Service()->UserData()->listTrailUnlocked;
    EXPECT_TRUE(FramesUntil([&] { return std::find(owned.begin(), owned.end(), reward) != owned.end(); }, 300))
        << reward << " is owned after the claim";
}

TEST_F(MiniGame4BootTest, TheDevPanelButtonStartsAFirstPlayWhoseHintTakesATapAndAStrongerFishLoses) {
    BootToHome(false);
    gui->ShowGUI(GUIName::GUI_GameConfigHandler);
    Frames(2);
    auto* panel = gui->GetGUI<GameConfig>(GUIName::GUI_GameConfigHandler);
    panel->passwordInput->SetText("530164");
    Press(panel->gameObject(), "btnPassConfirm");
    Press(panel->gameObject(), "GotoMiniGame_4");
    InGame();
    UITutorial_Minigame04* tut = GamePlayManager_Minigame04::Instance()->UITutorial.Get();
    ASSERT_TRUE(FramesUntil([&] { return tut->step1.Get()->activeInHierarchy(); }, 300)) << "the first play shows the hint";
    EXPECT_TRUE(board->Hand_Tutorial.Get()->activeSelf());
    // Thirty frames without a tap leave the input off, so the hint waits for the player and does
    // not give way in that time.
    Frames(30);
    EXPECT_FALSE(board->isCanClick);
    // The middle of the 1280 by 720 platform set up in SetUp.
    engine::Input::InjectClick({640, 360});
    Frames(3);
    // One tap does three things: it stores the hint as seen, turns the input on and hides the
    // hand.
    EXPECT_TRUE(GameService::Instance()->IsFinishMinigame04Tutorial());
    EXPECT_TRUE(board->isCanClick);
    EXPECT_FALSE(board->Hand_Tutorial.Get()->activeSelf());
    engine::GameObject* strong = drive->StrongOnTheMiddleLane();
    ASSERT_NE(strong, nullptr);
    // SwimInto returns as soon as a contact freezes the fish, before the push back has played out,
    // so the retry popup gets its own wait.
    ASSERT_TRUE(drive->SwimInto(strong, 600));
    ASSERT_TRUE(FramesUntil([&] { return gui->IsShowed(GUIName::GUI_OfferRetryMiniGameHandler); }, 300));
    EXPECT_FALSE(Service()->IsMiniGameComplete(kGame));
}
