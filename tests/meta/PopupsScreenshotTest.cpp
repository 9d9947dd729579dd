// Every small popup drawn offscreen in English, Chinese and Korean, its texts in that language.
#include <string>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/popups/CoinCollectSuccessPopup.h"
#include "meta/popups/MermaidMessage.h"
#include "meta/tutorials/NpcTutorial.h"
#include "support/Managers.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

using namespace engine;

namespace {
// Shows each popup in the table under three locales, checks that one of its texts is in that
// language and takes a screenshot. SetUp creates the config and user data managers and makes sure
// a player record is loaded before the screens are built. The test goes through the locales
// outside and the popups inside, hiding each popup before it shows the next on the same manager.
class PopupsScreenshotTest : public ScreenTest {
protected:
    PopupsScreenshotTest() : ScreenTest(PlatformMode::Offscreen) {}
    void SetUp() override {
        ScreenTest::SetUp();
        CreateManagers<GameConfigManager, UserDataService>();
        if (!UserDataService::Instance()->UserData()) UserDataService::Instance()->LoadNow();
        BuildScreens();
    }
};

struct Screen {
    int id;
    const char* file;
    const char* text;  // a localised text element of the screen
};
}  // namespace

TEST_F(PopupsScreenshotTest, EveryPopupInEnglishChineseAndKorean) {
    const Screen screens[] = {
        {GUIName::GUI_SettingHandler, "settings", "txtTitle"},
        {GUIName::GUI_PauseGameHandler, "pause", "txtTitle"},
        {GUIName::GUI_QuitGameHandler, "quit", "txtMessage"},
        {GUIName::GUI_RatingHandler, "rating", "txtMessage"},
        {GUIName::GUI_DailyCollectCoinHandler, "away_coins", "txtMessage"},
        {GUIName::GUI_CoinCollectSuccessHandler, "coins_received", "txtTitle"},
        {GUIName::GUI_MermaidMessageHandler, "mermaid", "txtMessage"},
        {GUIName::GUI_LuckydrawHandler, "lucky_draw", "txtTitle"},
        {GUIName::GUI_TutorialCoinHandler, "coin_tutorial", "txtStep1"},
        {GUIName::GUI_NpcTutorialHandler, "npc_tutorial", "txtStep1"},
    };
    for (const char* lang : {"en", "cn", "ko"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        // Taken after the locale is selected, because each text element's language is compared
        // with it further down.
        const std::string tag = ShotTag();
        for (const Screen& s : screens) {
            SCOPED_TRACE(s.file);
            GUIParams params;
            // Three of the screens are given their own data record; the others open with empty
            // parameters.
            if (s.id == GUIName::GUI_MermaidMessageHandler) params = {MermaidMessage::Data{"wellcomnewbie"}};
            if (s.id == GUIName::GUI_CoinCollectSuccessHandler) params = {CoinCollectSuccessPopup::Data{120, nullptr}};
            if (s.id == GUIName::GUI_NpcTutorialHandler) params = {NpcTutorial::Data{}};
            mgr->ShowGUI(s.id, params);
            Frames(40);
            GUIBase* view = mgr->GetGUI<GUIBase>(s.id);
            // Both lookups are fatal assertions, because their results are dereferenced right
            // after.
            ASSERT_NE(view, nullptr);
            GameObject* go = ui::TemplateRefs::FindByName(view->gameObject(), s.text);
            ASSERT_NE(go, nullptr);
            auto* text = go->GetComponent<ui::Text>();
            EXPECT_EQ(text->language, tag);
            // Localisation keys start with ID_, so that prefix in a shown text means the key was
            // displayed instead of its translation.
            EXPECT_EQ(text->text.find("ID_"), std::string::npos) << text->text;
            EXPECT_TRUE(ShootScreen(std::string("popup_") + s.file, {}, 10000));
            mgr->HideGUI(s.id);
            // Gives the hidden popup time to leave before the next one is drawn.
            Frames(30);
        }
    }
}
