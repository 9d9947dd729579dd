// Every small popup drawn offscreen in English and Korean, its texts in that language.
#include <filesystem>
#include <string>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "live/LiveBoot.h"
#include "meta/GuiBoot.h"
#include "meta/popups/CoinCollectSuccessPopup.h"
#include "meta/popups/MermaidMessage.h"
#include "meta/tutorials/NpcTutorial.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
class PopupsScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlatformConfig c;
        c.mode = PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(Platform::Init(c));
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        RegisterLiveScreens();
        CreateManagers<GameConfigManager, UserDataService>();
        if (!UserDataService::Instance()->UserData()) UserDataService::Instance()->LoadNow();
        mgr = GUIScreens::Build();
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        Platform::Shutdown();
    }
    GUIManagerBase* mgr = nullptr;
};

struct Screen {
    int id;
    const char* file;
    const char* text;  // a localised text element of the screen
};
}  // namespace

TEST_F(PopupsScreenshotTest, EveryPopupInEnglishAndKorean) {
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
    const auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    for (const char* lang : {"en", "ko"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        const std::string tag = std::string(lang) == "en" ? "EN" : "KO";
        for (const Screen& s : screens) {
            SCOPED_TRACE(s.file);
            GUIParams params;
            if (s.id == GUIName::GUI_MermaidMessageHandler) params = {MermaidMessage::Data{"wellcomnewbie"}};
            if (s.id == GUIName::GUI_CoinCollectSuccessHandler) params = {CoinCollectSuccessPopup::Data{120, nullptr}};
            if (s.id == GUIName::GUI_NpcTutorialHandler) params = {NpcTutorial::Data{}};
            mgr->ShowGUI(s.id, params);
            Frames(40);
            GUIBase* view = mgr->GetGUI<GUIBase>(s.id);
            ASSERT_NE(view, nullptr);
            GameObject* go = ui::TemplateRefs::FindByName(view->gameObject(), s.text);
            ASSERT_NE(go, nullptr);
            auto* text = go->GetComponent<ui::Text>();
            EXPECT_EQ(text->language, tag);
            EXPECT_EQ(text->text.find("ID_"), std::string::npos) << text->text;
            const auto png = dir / (std::string("popup_") + s.file + "_" + tag + ".png");
            ASSERT_TRUE(Platform::SaveScreenshot(png));
            EXPECT_GT(std::filesystem::file_size(png), 10000u);
            mgr->HideGUI(s.id);
            Frames(30);
        }
    }
}
