// The snowball blade chooser and the tutorial card drawn offscreen (and in a window when
// there is a display), saved as PNG files under the build folder.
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
// Start takes the place of SetUp because each test picks its own platform mode, and a test may
// have to skip before any window is opened.
class SnowBallScreensRender : public EngineTest {
protected:
    // The assert in here only returns from Start itself, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Start(engine::PlatformMode mode) {
        engine::PlatformConfig c;
        c.mode = mode;
        c.width = 1280;
        c.height = 720;
        c.fullscreen = 0;
        c.keepLastFrame = true;
        ASSERT_TRUE(engine::Platform::Init(c));
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        // Registrations are global: those of an earlier test are cleared first, and both sets must
        // be in place before Build.
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        RegisterLiveScreens();
        mgr = GUIScreens::Build();
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        // The platform goes last, after the base fixture has torn down the objects that were drawn
        // with it.
        engine::Platform::Shutdown();
    }
    void DrawBoth(const std::string& suffix);
    static std::filesystem::path Shot(const std::string& name) {
        auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        return dir / name;
    }
    GUIManagerBase* mgr = nullptr;
};
}  // namespace

// Draws one screen at a time and hides the tutorial before the chooser is shown, so each picture
// holds a single card. The suffix keeps the window run from overwriting the offscreen pictures.
void SnowBallScreensRender::DrawBoth(const std::string& suffix) {
    mgr->ShowGUI(GUIName::GUI_SnowBallTutorialHandler, {SnowBallTutorial::Data{}});
    Frames(30);
    ASSERT_TRUE(mgr->IsShowed(GUIName::GUI_SnowBallTutorialHandler));
    auto tutorial = Shot("snowball_tutorial" + suffix + ".png");
    ASSERT_TRUE(engine::Platform::SaveScreenshot(tutorial));
    // A picture of one flat colour compresses to far less than this, so the floor catches a screen
    // that was shown but not drawn.
    EXPECT_GT(std::filesystem::file_size(tutorial), 20000u);
    mgr->HideGUI(GUIName::GUI_SnowBallTutorialHandler);

    mgr->ShowGUI(GUIName::GUI_ChoseBladeSnowBallHandler, {ChoseBladeSnowBall::Data{}});
    Frames(30);
    ASSERT_TRUE(mgr->IsShowed(GUIName::GUI_ChoseBladeSnowBallHandler));
    auto* view = mgr->GetGUI<ChoseBladeSnowBall>(GUIName::GUI_ChoseBladeSnowBallHandler);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->cantBuy->activeSelf()) << "no record: no coins";
    auto chooser = Shot("snowball_chooser" + suffix + ".png");
    ASSERT_TRUE(engine::Platform::SaveScreenshot(chooser));
    EXPECT_GT(std::filesystem::file_size(chooser), 20000u);
}

TEST_F(SnowBallScreensRender, TheChooserAndTheTutorialCardAreDrawnOffscreen) {
    ASSERT_NO_FATAL_FAILURE(Start(engine::PlatformMode::Offscreen));
    DrawBoth("");
}

TEST_F(SnowBallScreensRender, TheChooserAndTheTutorialCardAreDrawnInAWindow) {
    // The skip comes before Start, so a machine with no display never tries to open a window.
    if (!engine::Platform::HasDisplay()) GTEST_SKIP() << "no display";
    ASSERT_NO_FATAL_FAILURE(Start(engine::PlatformMode::Window));
    DrawBoth("_window");
}
