// Draws every page of the developer panel offscreen and saves the frames as PNG files
// under the build folder.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "data/devpanel/GameConfig.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"

namespace {
// Walks the developer panel from page to page on an offscreen renderer, grabs a frame of each and
// compares neighbouring frames. The fixture starts the platform after the engine and registers the
// screen before building the GUI manager. The test then calls the click handlers directly, and
// Capture renders, reads the pixels and saves a PNG.
struct Shot {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
};

// Pixels of the box (fractions of the frame) whose colour differs clearly between frames.
int Differing(const Shot& a, const Shot& b, float x0, float y0, float x1, float y1) {
    // Empty or differently sized frames count as 0 differing pixels, which the page check below
    // rejects as no change.
    if (a.w != b.w || a.h != b.h || a.px.empty()) return 0;
    int n = 0;
    for (int y = int(y0 * a.h); y < int(y1 * a.h); ++y)
        for (int x = int(x0 * a.w); x < int(x1 * a.w); ++x) {
            // Pixels are stored row by row with four bytes each; the loop below compares the first
            // three.
            size_t i = (size_t(y) * size_t(a.w) + size_t(x)) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a.px[i + c]) - int(b.px[i + c])));
            // The largest channel gap decides: gaps of 30, 41 and 0 count as different, 40 does
            // not.
            if (d > 40) ++n;
        }
    return n;
}

class DevPanelRenderTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::PlatformConfig c;
        c.mode = engine::PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));
        // Registrations outlive a single test, so old ones are cleared first; Build must follow
        // RegisterScreen to include the panel.
        GUIScreens::ClearRegistrations();
        GameConfig::RegisterScreen();
        mgr = GUIScreens::Build();
        Service();
    }
    void TearDown() override {
        GUIScreens::ClearRegistrations();
        DataTest::TearDown();
        // The platform stops last, so it is still up while the engine is torn down.
        engine::Platform::Shutdown();
    }
    Shot Capture(const std::string& name) {
        // Frames must run first, or the pixels read would still show the previous page.
        Frames(3);
        Shot s;
        EXPECT_TRUE(engine::Platform::renderer().ReadPixels(s.px, s.w, s.h));
        auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(engine::Platform::SaveScreenshot(dir / ("devpanel_" + name + ".png")));
        return s;
    }
    GUIManagerBase* mgr = nullptr;
};
}  // namespace

TEST_F(DevPanelRenderTest, EveryPageDrawsItsOwnContent) {
    mgr->ShowGUI(GUIName::GUI_GameConfigHandler);
    auto* p = mgr->GetGUI<GameConfig>(GUIName::GUI_GameConfigHandler);
    ASSERT_NE(p, nullptr);
    std::vector<Shot> shots;
    shots.push_back(Capture("access"));
    // The menu opens only through the confirm step, so this must come before the other pages.
    p->passwordInput->SetText("530164");
    p->OnPassConfirmClicked();
    shots.push_back(Capture("menu"));
    p->OnShowGamePlayGoClicked();
    shots.push_back(Capture("tuning"));
    p->OnShowFishDataGoClicked();
    shots.push_back(Capture("fish"));
    p->OnShowMiniGameClicked();
    shots.push_back(Capture("minigames"));
    // The page area changes from page to page; the header stays.
    for (size_t i = 1; i < shots.size(); ++i) {
        // The box covers about 516,000 pixels, so 2000 is roughly 0.4 percent of it.
        EXPECT_GT(Differing(shots[i - 1], shots[i], 0.1f, 0.2f, 0.9f, 0.9f), 2000) << i;
        EXPECT_LT(Differing(shots[i - 1], shots[i], 0.05f, 0.04f, 0.3f, 0.1f), 50) << i;
    }
}
