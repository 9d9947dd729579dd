// The result screens drawn offscreen after real match ends, in English, Chinese and Japanese,
// saved as PNG files under build/screenshots.
#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "game/MatchFixture.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "meta/results/EndGameEndless.h"
#include "meta/results/EndGameV2.h"
#include "support/ScreenTexts.h"

namespace {

// Plays matches to their end and photographs the result screen that opens, once per language.
// EndNormalMatch brings a normal match to a win or a death, while the endless test walks through
// its own popups. Shoot takes the base screen type, so the normal and endless results share the
// same waiting, caption check and capture. The tutorial test does its own waiting and also
// measures where the card stands.
class ResultScreenshotTest : public OffscreenResultTest {
protected:
    // Saves the frame in each language once the panel's animations are over.
    void Shoot(const std::string& stem, EndGameBase* screen, engine::ui::Text* localised) {
        ASSERT_NE(screen, nullptr);
        GUI_ContentProgression* panel = screen->ContentProgression.Get();
        // The panel reports the head flight and the screen its opening animation; a picture taken
        // before both are done would catch things in motion.
        ASSERT_TRUE(FramesUntil([panel, screen] { return panel->isHeadAnimDone && screen->isFinishAnimEndgame; }, 900));
        Frames(30);
        std::string english;
        // English has to come first, because its caption is the baseline that the Chinese and
        // Japanese ones are compared with.
        for (std::string lang : {"en", "cn", "ja"}) {
            ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
            // Lets a few frames pass after the switch before the caption is read and the screen
            // captured.
            Frames(5);
            if (lang == "en") english = localised->text;
            else EXPECT_NE(localised->text, english) << "the caption follows the language";
            EXPECT_TRUE(localised->gameObject()->activeInHierarchy());
            EXPECT_TRUE(ShootScreen(stem, {"me"}));
        }
    }
    // A failed ASSERT in here ends this helper but not the calling test, which then reaches its
    // own null check on the screen.
    void EndNormalMatch(bool win) {
        GamePlayManager* gm = PlayMatch();
        ASSERT_NE(gm, nullptr);
        Player()->heads = 6;
        Player()->coins = 18;
        if (win) {
            gm->SetTimeWin(0.5f);
        } else {
            // Dying this early comes before the revive time, so the match ends without a revive
            // popup to answer.
            Frames(60);
            Player()->Die();
        }
        ASSERT_TRUE(UntilCleared(gm));
    }
};

}  // namespace

TEST_F(ResultScreenshotTest, TheMatchResultAfterAWin) {
    ASSERT_TRUE(BootGame());
    EndNormalMatch(true);
    auto* screen = GUIManagerBase::instance()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(screen, nullptr);
    Shoot("result_win", screen, screen->retryTxt.Get());
}

TEST_F(ResultScreenshotTest, TheMatchResultAfterAGameOver) {
    ASSERT_TRUE(BootGame());
    // Two stored fragments and the match's six heads make 8, short of the first ladder step of 10,
    // so the bar is drawn partly filled.
    Record().CurrentFragmentProgression = 2;
    EndNormalMatch(false);
    auto* screen = GUIManagerBase::instance()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(screen, nullptr);
    Shoot("result_gameover", screen, screen->retryTxt.Get());
}

TEST_F(ResultScreenshotTest, TheEndlessResultAfterADeath) {
    ASSERT_TRUE(BootGame());
    Record().levelEndless = 0;
    // The stored best is above the 230 points scored below, so the result shows a score and a
    // different, higher best.
    Record().pointHighestEndless = 640;
    GameService::Instance()->PlayGame("me", "sharky", "woodsword", "endless");
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_BonusMiniFishHandler) == 1; }, 1200));
    // The endless run waits on this popup; closing it lets play begin.
    Screen(GUIName::GUI_BonusMiniFishHandler)->DataAs<BonusMiniFishPopupData>()->OnClose();
    GamePlayManager* gm = WaitPlaying(120);
    ASSERT_NE(gm, nullptr);
    Player()->point = 230;
    Player()->heads = 3;
    Frames(30);
    Player()->Die();
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_ReviveHandler) == 1; }, 600));
    // Declining the revive lets the death stand, and the match can then clear to its result.
    Screen(GUIName::GUI_ReviveHandler)->DataAs<RevivePopupData>()->OnSkip();
    ASSERT_TRUE(UntilCleared(gm));
    auto* screen = GUIManagerBase::instance()->GetGUI<EndGameEndless>(GUIName::GUI_EndGameEndlessHandler);
    ASSERT_NE(screen, nullptr);
    Shoot("endless_result", screen, screen->EndlessResult.Get());
}

// While scripted tutorial matches remain the result shows no ladder card: the player card
// stands in the middle instead of leaving the right half empty.
TEST_F(ResultScreenshotTest, TheTutorialResultCentresThePlayerCard) {
    ASSERT_TRUE(BootGame(true, 0));
    // The hidden ladder card depends on tutorial matches still remaining, so the setup is
    // confirmed before playing.
    ASSERT_GT(GameService::Instance()->TutorialSession(), 0);
    EndNormalMatch(false);
    auto* screen = GUIManagerBase::instance()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(screen, nullptr);
    // Waits for the opening animation alone, unlike Shoot, since the ladder block with its bar is
    // hidden here.
    ASSERT_TRUE(FramesUntil([screen] { return screen->isFinishAnimEndgame; }, 900));
    Frames(30);
    GUI_ContentProgression* panel = screen->ContentProgression.Get();
    ASSERT_FALSE(panel->FishHeadContent->activeSelf());
    engine::GameObject* card = engine::ui::TemplateRefs::FindByName(panel->gameObject(), "PlayerCard");
    ASSERT_NE(card, nullptr);
    const engine::Rect r = engine::ui::RectTransform::Of(card)->GetScreenRect();
    // Compares centres, with 4 units of slack: on a screen 1280 wide, a card at 440 with width 400
    // has its centre at 640 and passes.
    EXPECT_NEAR(r.x + r.width / 2, engine::ui::Canvas::ScreenSize().x / 2, 4) << "the player card is centred";
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        Frames(5);
        EXPECT_TRUE(card->activeInHierarchy());
        EXPECT_TRUE(screen->retryTxt->gameObject()->activeInHierarchy()) << "Retry";
        EXPECT_TRUE(ShootScreen("result_tutorial", {"me"}));
    }
}
