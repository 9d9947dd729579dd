// The result screens opened by real match ends: the progression panel's head flight and
// bar, a reached ladder step and its offer, the slide to the next step, the endless result's
// best score, and the player's choice reaching the match flow.
#include <filesystem>
#include <string>

#include "data/ports/LeaderboardPort.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/util/SceneName.h"
#include "game/MatchFixture.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "meta/progression/ProgressionScreenData.h"
#include "meta/results/EndGameEndless.h"
#include "meta/results/EndGameV2.h"

namespace {

class CountingLeaderboard : public LeaderboardPort {
public:
    int uploads = 0;
    void UploadMyPoint() override { ++uploads; }
};

// Matches end on the real result screens; the revive popup, the companion popup, the item
// offer and the ocean map keep their parameters for the test to answer.
class ResultScreensTest : public MatchTest {
protected:
    CountingLeaderboard board;

    std::vector<int> ScriptedIds() const override {
        return {GUIName::GUI_ReviveHandler, GUIName::GUI_BonusMiniFishHandler, GUIName::GUI_OfferProgressionHandler,
                GUIName::GUI_MapOceanHandler};
    }
    void TearDown() override {
        engine::Port<LeaderboardPort>::Withdraw(&board);
        MatchTest::TearDown();
    }

    static GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
    static EndGameV2* Result() { return Gui()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler); }
    static EndGameEndless* Endless() { return Gui()->GetGUI<EndGameEndless>(GUIName::GUI_EndGameEndlessHandler); }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text : std::string("<none>"); }

    // Plays a match on the map that ends with `heads` heads: a win by time-out, else a death
    // before the revive time.
    GamePlayManager* EndMatch(bool win, int heads, const std::string& mapId = "atlantic") {
        GamePlayManager* gm = PlayMatch(mapId);
        if (!gm) return nullptr;
        Player()->heads = heads;
        Player()->coins = 5;
        if (win) {
            Player()->point = 1000;
            gm->NotifyPointChanged(Player()->id, 1000, true);
            gm->SetTimeWin(0.5f);
        } else {
            Frames(60);
            Player()->Die();
        }
        return UntilCleared(gm) ? gm : nullptr;
    }
    // Frames until the opening animation has ended and the heads have flown.
    static bool UntilPanelDone(GUI_ContentProgression* panel) {
        return FramesUntil([panel] { return panel->isFinishAnimEndgame && panel->isHeadAnimDone; }, 600);
    }
};

}  // namespace

TEST_F(ResultScreensTest, AWinShowsTheHeadsInTheBarAndHomeGoesHome) {
    ASSERT_TRUE(BootGame());
    ASSERT_EQ(Record().TargetFragmentProgression, 10) << "the first ladder step";
    ASSERT_NE(EndMatch(true, 4), nullptr);
    EndGameV2* screen = Result();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Gui()->IsShowed(GUIName::GUI_EndGameV2Handler));
    EXPECT_TRUE(screen->winGo->activeSelf());
    EXPECT_FALSE(screen->gameoverGo->activeSelf());
    GUI_ContentProgression* panel = screen->ContentProgression.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->FishHeadContent->activeSelf());
    // While the opening animation runs the buttons are hidden and cannot be pressed.
    EXPECT_FALSE(screen->UserInputCanvas->interactable);
    screen->btnHome->Press();
    EXPECT_NE(GamePlayManager::Live(), nullptr);

    ASSERT_TRUE(UntilPanelDone(panel));
    ASSERT_TRUE(FramesUntil([screen] { return screen->UserInputCanvas->interactable; }, 60));
    EXPECT_FLOAT_EQ(screen->UserInputCanvas->alpha, 1);
    EXPECT_EQ(Record().CurrentFragmentProgression, 4);
    EXPECT_FLOAT_EQ(panel->BarValue(), 0.4f);
    EXPECT_EQ(TextOf(panel->txtProgress), "4/10");
    EXPECT_EQ(TextOf(panel->txtNumberHeadDouble), "+4");
    EXPECT_EQ(TextOf(panel->numberKilled), "4");
    EXPECT_EQ(TextOf(panel->NoProgress), "1");
    EXPECT_TRUE(panel->listHeadGo.empty()) << "every head flew off the blade";
    EXPECT_FALSE(Gui()->IsShowed(GUIName::GUI_OfferProgressionHandler));

    screen->btnHome->Press();
    ASSERT_TRUE(FramesUntil([] {
        engine::Scene* s = engine::SceneManager::GetActiveScene();
        return s && s->name() == SceneName::Main && !GamePlayManager::Live();
    }, 600));
    EXPECT_TRUE(FramesUntil([] { return !Gui()->IsShowed(GUIName::GUI_EndGameV2Handler); }, 30));
    screen->btnHome->Press();  // the callback ran once and was cleared
}

TEST_F(ResultScreensTest, AGameOverThatFillsTheStepOpensItsOfferAndSlidesToTheNextStep) {
    ASSERT_TRUE(BootGame());
    Record().CurrentFragmentProgression = 7;
    const int coins = Record().CoinBalance;
    ASSERT_NE(EndMatch(false, 3), nullptr);
    EndGameV2* screen = Result();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameoverGo->activeSelf());
    GUI_ContentProgression* panel = screen->ContentProgression.Get();
    ASSERT_TRUE(UntilPanelDone(panel));
    EXPECT_FLOAT_EQ(panel->BarValue(), 1.0f);
    EXPECT_EQ(TextOf(panel->txtProgress), "10/10");

    // The reached step went into the record before its offer opened; its coin bonus was paid.
    EXPECT_EQ(Record().CoinBalance - coins, 150 + 5 + 50);
    EXPECT_EQ(Record().CurrentIndexProgression, 1);
    EXPECT_NE(std::find(Record().listFishPassProgression.begin(), Record().listFishPassProgression.end(), "swordy"),
              Record().listFishPassProgression.end());
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_OfferProgressionHandler) == 1; }, 60));
    const auto* offer = Screen(GUIName::GUI_OfferProgressionHandler)->DataAs<OfferProgressionPopupData>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ProgressionInfo.CurrentIDProgression, "swordy");
    EXPECT_EQ(offer->ProgressionInfo.CurrentTypeProgression, "fish");

    // The item claimed in the offer: the card shows it, then slides to the next step.
    offer->ActionFinishWatchVideo();
    Frames(40);
    EXPECT_EQ(TextOf(panel->NoProgress), "2");
    EXPECT_EQ(TextOf(panel->txtProgress), "0/" + std::to_string(Record().TargetFragmentProgression));
    EXPECT_FLOAT_EQ(panel->BarValue(), 0);
    EXPECT_EQ(panel->fishHeadRequire, Record().TargetFragmentProgression);
    EXPECT_FALSE(panel->rewardGo->activeSelf());

    // Play again starts the next match (no offline offer in the way).
    Record().IsNoAds = true;
    ASSERT_TRUE(FramesUntil([screen] { return screen->UserInputCanvas->interactable; }, 60));
    Gui()->HideGUI(GUIName::GUI_OfferProgressionHandler);
    screen->btnPlay->Press();
    EXPECT_NE(WaitPlaying(), nullptr);
    EXPECT_FALSE(Gui()->IsShowed(GUIName::GUI_EndGameV2Handler));
}

TEST_F(ResultScreensTest, AMatchWithoutHeadsFliesNothingAndOffersNoDoubling) {
    ASSERT_TRUE(BootGame());
    ASSERT_NE(EndMatch(false, 0), nullptr);
    GUI_ContentProgression* panel = Result()->ContentProgression.Get();
    ASSERT_TRUE(FramesUntil([panel] { return panel->isHeadAnimDone; }, 5)) << "no flight to wait for";
    EXPECT_FALSE(panel->rewardGo->activeSelf());
    EXPECT_EQ(TextOf(panel->txtProgress), "0/10");
    EXPECT_TRUE(panel->listHeadAnim.empty());
}

TEST_F(ResultScreensTest, DuringTheScriptedTutorialMatchesTheLadderBlockIsHiddenAndHomeIsNotOffered) {
    // The first-match tutorial done, the second scripted tutorial match next.
    ASSERT_TRUE(BootGame(true, 1));
    ASSERT_GT(GameService::Instance()->TutorialSession(), 0);
    GamePlayManager* gm = WaitPlaying(3000);
    ASSERT_NE(gm, nullptr) << "the start-up goes straight into the next tutorial match";
    Frames(60);
    Player()->Die();
    ASSERT_TRUE(UntilCleared(gm));
    EndGameV2* screen = Result();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->ContentProgression->FishHeadContent->activeSelf());
    EXPECT_EQ(screen->OpeningClip(), "Fish");
    EXPECT_FALSE(screen->shopGo->activeSelf());
    EXPECT_EQ(screen->homeGo->activeSelf(), GameService::Instance()->TutorialSession() <= 0);
}

TEST_F(ResultScreensTest, TheEndlessResultKeepsTheBestScoreAndUploadsIt) {
    ASSERT_TRUE(BootGame());
    engine::Port<LeaderboardPort>::Provide(&board);
    Record().levelEndless = 0;
    Record().pointHighestEndless = 500;
    Record().listEndlessMiniFish.clear();
    GameService::Instance()->PlayGame("me", "sharky", "woodsword", "endless");
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_BonusMiniFishHandler) == 1; }, 1200));
    Screen(GUIName::GUI_BonusMiniFishHandler)->DataAs<BonusMiniFishPopupData>()->OnClose();
    GamePlayManager* gm = WaitPlaying(120);
    ASSERT_NE(gm, nullptr);
    Player()->point = 120;
    Frames(30);
    Player()->Die();
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_ReviveHandler) == 1; }, 600));
    Screen(GUIName::GUI_ReviveHandler)->DataAs<RevivePopupData>()->OnSkip();
    ASSERT_TRUE(UntilCleared(gm));

    EndGameEndless* screen = Endless();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Gui()->IsShowed(GUIName::GUI_EndGameEndlessHandler));
    EXPECT_FLOAT_EQ(Record().pointHighestEndless, 500);
    EXPECT_EQ(TextOf(screen->PlayerPoint), "120");
    EXPECT_EQ(TextOf(screen->EndlesshighestPoint), "500");
    EXPECT_EQ(TextOf(screen->EndlessLevel), "1");
    EXPECT_TRUE(screen->gameoverGo->activeSelf());
    ASSERT_NE(screen->ListMiniFish.size(), 0u);
    ASSERT_TRUE(FramesUntil([screen] { return screen->isFinishAnimEndgame; }, 300));
    EXPECT_EQ(board.uploads, 1);
    EXPECT_FLOAT_EQ(StoredRecord().value("pointHighestEndless", 0.0f), 500);

    // Home leaves the run for the home screen.
    ASSERT_TRUE(FramesUntil([screen] { return screen->UserInputCanvas->interactable; }, 60));
    screen->btnHome->Press();
    EXPECT_TRUE(FramesUntil([] { return !GamePlayManager::Live(); }, 600));
}

TEST_F(ResultScreensTest, TheDoublingVideoAddsTheMatchsFragmentsOnceAndOpensTheOfferWhenItFillsTheStep) {
    ASSERT_TRUE(BootGame());
    Record().CurrentFragmentProgression = 2;
    ASSERT_NE(EndMatch(false, 4), nullptr);
    GUI_ContentProgression* panel = Result()->ContentProgression.Get();
    ASSERT_TRUE(UntilPanelDone(panel));
    EXPECT_EQ(TextOf(panel->txtProgress), "6/10");
    ASSERT_TRUE(panel->rewardGo->activeSelf());
    ASSERT_TRUE(panel->btnDoubleReward->IsInteractable());
    panel->btnDoubleReward->Press();  // the common channel grants the video at once
    // The four fragments again fill the step: it is passed and the ladder moved on at once.
    EXPECT_EQ(TextOf(panel->txtProgress), "10/10");
    EXPECT_EQ(Record().CurrentIndexProgression, 1);
    EXPECT_EQ(Record().CurrentFragmentProgression, 0);
    EXPECT_FALSE(panel->rewardGo->activeSelf());
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_OfferProgressionHandler) == 1; }, 60));
    panel->OnCompletedDoubleReward(true, "");  // a second answer adds nothing
    EXPECT_EQ(Record().listFishPassProgression.size(), 1u);
    EXPECT_EQ(Shows(GUIName::GUI_OfferProgressionHandler), 1);
}
