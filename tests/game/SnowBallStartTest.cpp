// The start of a match on the snowball map: the tutorial card while it is due, then the
// blade chooser; play starts only after the choice, which reaches the player's fish.
#include "MatchFixture.h"
#include "live/snowball/ChoseBladeSnowBall.h"
#include "live/snowball/SnowBallTutorial.h"

namespace {
// Runs the booted game frame by frame through its real screens. A test waits until a screen id
// shows, presses the view's own handlers, then reads the player's fish and the coin record. Both
// tests launch the same map through GameService and differ in whether the tutorial's finish flag
// is set before the launch.
constexpr int kTutorial = GUIName::GUI_SnowBallTutorialHandler;
constexpr int kChooser = GUIName::GUI_ChoseBladeSnowBallHandler;

// Also false while no manager is live, so it can be asked before the match object exists.
bool Playing() {
    GamePlayManager* gm = GamePlayManager::Live();
    return gm && gm->CurState() == GameState::Playing;
}
}  // namespace

TEST_F(MatchTest, ASnowballMatchWaitsForTheTutorialCardAndTheChooserAndPlaysWithTheChoice) {
    ASSERT_TRUE(BootGame());
    GUIManagerBase* gui = GUIManagerBase::instance();
    ASSERT_NE(gui, nullptr);
    GameService::Instance()->PlayGame("me", "sharky", "woodsword", "xmas");
    ASSERT_TRUE(FramesUntil([gui] { return gui->IsShowed(kTutorial); }, 1500));
    // The extra frames give a match that ignores the card time to start, so the two negative
    // checks below carry weight.
    Frames(120);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(gui->IsShowed(kChooser));

    auto* card = gui->GetGUI<SnowBallTutorial>(kTutorial);
    ASSERT_NE(card, nullptr);
    card->OnClickGo();
    EXPECT_TRUE(GameService::Instance()->IsFinishTutorialSnowBall());
    ASSERT_TRUE(FramesUntil([gui] { return gui->IsShowed(kChooser); }, 120));
    Frames(120);
    EXPECT_FALSE(Playing());

    auto* chooser = gui->GetGUI<ChoseBladeSnowBall>(kChooser);
    ASSERT_NE(chooser, nullptr);
    // 800 covers the level 1 price of 500; the 300 left must show in the live record and in the
    // stored one.
    Record().CoinBalance = 800;
    chooser->OnClickBuyCoinLv1();
    chooser->OnClickPlay();
    ASSERT_NE(WaitPlaying(), nullptr);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->snowChoice, 1);
    EXPECT_EQ(Record().CoinBalance, 300);
    EXPECT_EQ(StoredRecord().value("CoinBalance", -1), 300);
}

TEST_F(MatchTest, OnTheSameDayTheNextSnowballMatchGoesStraightToTheChooser) {
    ASSERT_TRUE(BootGame());
    // Written after the boot and before the launch, which then finds the card already done.
    PlayerPrefsHelper::SetInt("IsFinishTutorialSnowBall", 1);
    GUIManagerBase* gui = GUIManagerBase::instance();
    GameService::Instance()->PlayGame("me", "sharky", "woodsword", "xmas");
    ASSERT_TRUE(FramesUntil([gui] { return gui->IsShowed(kChooser); }, 1500));
    EXPECT_FALSE(gui->IsShowed(kTutorial));
    gui->GetGUI<ChoseBladeSnowBall>(kChooser)->OnClickPlay();
    ASSERT_NE(WaitPlaying(), nullptr);
    EXPECT_EQ(Player()->snowChoice, 0) << "nothing chosen: played without";
}
