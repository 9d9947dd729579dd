// The snowball blade chooser and the tutorial card drawn offscreen over the match, saved
// as PNG files under the build folder.
#include <filesystem>

#include "engine/platform/Platform.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "live/LiveBoot.h"
#include "live/snowball/ChoseBladeSnowBall.h"
#include "live/snowball/SnowBallTutorial.h"
#include "meta/GuiBoot.h"
#include "support/EngineFixture.h"

namespace {
class SnowBallScreensRender : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformConfig c;
        c.mode = engine::PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        RegisterLiveScreens();
        mgr = GUIScreens::Build();
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        engine::Platform::Shutdown();
    }
    static std::filesystem::path Shot(const std::string& name) {
        auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        return dir / name;
    }
    GUIManagerBase* mgr = nullptr;
};
}  // namespace

TEST_F(SnowBallScreensRender, TheChooserAndTheTutorialCardAreDrawn) {
    mgr->ShowGUI(GUIName::GUI_SnowBallTutorialHandler, {SnowBallTutorial::Data{}});
    Frames(30);
    ASSERT_TRUE(mgr->IsShowed(GUIName::GUI_SnowBallTutorialHandler));
    auto tutorial = Shot("snowball_tutorial.png");
    ASSERT_TRUE(engine::Platform::SaveScreenshot(tutorial));
    EXPECT_GT(std::filesystem::file_size(tutorial), 20000u);
    mgr->HideGUI(GUIName::GUI_SnowBallTutorialHandler);

    mgr->ShowGUI(GUIName::GUI_ChoseBladeSnowBallHandler, {ChoseBladeSnowBall::Data{}});
    Frames(30);
    ASSERT_TRUE(mgr->IsShowed(GUIName::GUI_ChoseBladeSnowBallHandler));
    auto* view = mgr->GetGUI<ChoseBladeSnowBall>(GUIName::GUI_ChoseBladeSnowBallHandler);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->cantBuy->activeSelf()) << "no record: no coins";
    auto chooser = Shot("snowball_chooser.png");
    ASSERT_TRUE(engine::Platform::SaveScreenshot(chooser));
    EXPECT_GT(std::filesystem::file_size(chooser), 20000u);
}
