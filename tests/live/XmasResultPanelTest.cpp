// A played match fills the Christmas pass: the match result swaps its ladder card for the
// pass panel, which runs the match's fragments in level by level; drawn in English and
// Vietnamese.
#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "game/MatchFixture.h"
#include "live/xmas/GUI_ProgressXmas.h"
#include "meta/results/EndGameV2.h"
#include "support/ScreenFixture.h"

namespace {

class XmasResultPanelTest : public OffscreenResultTest {
};

}  // namespace

TEST_F(XmasResultPanelTest, AMatchsKillsFillThePassPanelOnTheResultScreen) {
    ASSERT_TRUE(BootGame());
    GameService::Instance()->FirebaseRemoteConfig->XmasConfig.IsReview = true;
    XmasEventInfo& x = Record().xmas;
    x.isShowWelcomeBP = true;
    UserDataService::Instance()->UpdateXmasEvent(60);  // an earlier match: level 0, shown on no panel yet
    x.fragmentSliderOwned = 0;
    x.fragmentSliderProgression = 60;
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Player()->heads = 2;
    Player()->kills = 90;  // 150 in all: level 1, and 50 into level 2
    gm->SetTimeWin(0.5f);
    ASSERT_TRUE(UntilCleared(gm));
    EXPECT_EQ(x.curLevel, 1);
    EXPECT_EQ(x.fragmentSliderOwned, 90);

    auto* screen = GUIManagerBase::instance()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
    ASSERT_NE(screen, nullptr);
    GUI_ProgressXmas* panel = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            panel = screen->progressXmas ? screen->progressXmas->GetComponentInChildren<GUI_ProgressXmas>() : nullptr;
            return panel && panel->gameObject()->activeInHierarchy();
        },
        1500))
        << "the pass panel takes the ladder card's place";
    ASSERT_TRUE(FramesUntil([panel] { return !panel->running; }, 600));
    Frames(40);
    EXPECT_EQ(panel->levelBPText->text, "2");
    EXPECT_EQ(panel->runText->text, "50");
    EXPECT_EQ(x.lastLevelSlider, 2);
    EXPECT_EQ(x.fragmentSliderProgression, 50);
    EXPECT_EQ(x.fragmentSliderOwned, 0);
    EXPECT_TRUE(panel->btnBP->interactable());
    for (std::string lang : {"en", "vi"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        Frames(5);
        EXPECT_TRUE(SaveTestScreenshot("xmas_result_panel_" + lang, 20000));
    }
    // The pass button opens the pass screen.
    panel->OnClickBtnBP();
    EXPECT_TRUE(FramesUntil([] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_XmasEventHandler); }, 120));

    // Hiding the result screen removes the pass panel and brings the ladder card back.
    engine::GameObject* card = engine::ui::TemplateRefs::FindByName(screen->gameObject(), "FishHeadContent");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeSelf());
    GUIManagerBase::instance()->HideGUI(GUIName::GUI_XmasEventHandler);
    GUIManagerBase::instance()->HideGUI(GUIName::GUI_EndGameV2Handler);
    Frames(20);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(screen->progressXmas->GetComponentInChildren<GUI_ProgressXmas>(true), nullptr);
}
