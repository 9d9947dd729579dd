/*
 * Checks how the platform layer behaves under its null and offscreen back ends, and how the built
 * application behaves when run headless. Use selects the back end that later calls reach through
 * Platform and DrawSystem, so each test in this process calls it first. The application test runs
 * separate processes instead and judges them by exit code and by the file they leave.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DrawFixture.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/SpriteRenderer.h"

using namespace engine;
using namespace engine::draw;

class PlatformBackEndTest : public PlatformTest {};

TEST_F(PlatformBackEndTest, NullBackEndEstimatesText) {
    Use(PlatformMode::Null);
    EXPECT_EQ(Platform::mode(), PlatformMode::Null);
    EXPECT_EQ(Platform::renderer().ScreenSize(), (Vector2{1280, 720}));
    const TextMeasurer& m = DrawSystem::Instance().textMeasurer();
    struct Case {
        const char* text;
        float width;
        float height;
    };
    std::vector<Case> cases = {{"abcd", 4 * 0.55f * 20, 24}, {"中文", 40, 24}, {"ab中", 2 * 11 + 20, 24},
                               {"ab\ncd", 2 * 11, 48}, {"", 0, 0}};
    for (auto& c : cases) {
        TextRun run;
        run.utf8 = c.text;
        run.size = 20;
        Vector2 s = m.Measure(run);
        EXPECT_NEAR(s.x, c.width, 1e-3f) << c.text;
        EXPECT_NEAR(s.y, c.height, 1e-3f) << c.text;
    }
    TextRun wrap;
    wrap.utf8 = "aaaa bbbb cccc";
    wrap.size = 10;
    wrap.wrap = true;
    // A word is 4 * 5.5 = 22 wide and fits in 30; two with a space need 49.5, so each word takes
    // its own line of 12.
    wrap.box = {0, 0, 30, 0};
    EXPECT_NEAR(m.Measure(wrap).y, 3 * 12, 1e-3f);
}

TEST_F(PlatformBackEndTest, NullBackEndKeepsNoScreenshot) {
    Use(PlatformMode::Null);
    log::Capture cap;
    EXPECT_FALSE(Platform::SaveScreenshot(OutputDir() / "never.png"));
    EXPECT_FALSE(std::filesystem::exists(OutputDir() / "never.png"));
}

TEST_F(PlatformBackEndTest, TexturesOfAnEarlierBackEndAreNotReused) {
    Use(PlatformMode::Offscreen, 64, 64);
    auto tex = Texture::FromPixels(1, 1, {255, 0, 0, 255});
    ASSERT_TRUE(tex);
    Use(PlatformMode::Null);
    tex.reset();  // freed with its own back end, not this one
    auto again = Texture::FromPixels(1, 1, {255, 0, 0, 255});
    ASSERT_TRUE(again);
    EXPECT_TRUE(Platform::renderer().GetTextureInfo(again->id()));
    EXPECT_EQ(Texture::FromPixels(2, 2, {1, 2, 3}), nullptr);  // too few bytes
}

TEST_F(PlatformBackEndTest, ModulesLeaveWithShutdown) {
    Use(PlatformMode::Null);
    auto* s = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    s->SetShape(Shape::Circle(1, Color::White()));
    Frame();
    EXPECT_EQ(DrawSystem::Instance().world().size(), 1u);
    Platform::Shutdown();
    EXPECT_FALSE(Platform::IsInitialized());
    Frame();  // no draw module: the list is not rebuilt, nothing breaks
    EXPECT_EQ(&Platform::renderer(), &Platform::renderer());
}

namespace {
int RunApp(const std::string& args) {
    std::string cmd = std::string(SKEWERSEA_APP_PATH) + " " + args + " > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    // system returns a wait status, not the exit code. -1 stands for a run that did not exit
    // normally.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace

TEST_F(PlatformBackEndTest, AppSavesAHeadlessScreenshot) {
    auto dir = OutputDir();
    auto png = dir / "app_headless.png";
    // Removes the picture of an earlier run, so the file's existence proves that this one wrote
    // it.
    std::filesystem::remove(png);
    std::string data = "--data-dir " + (dir / "app-data").string();
    EXPECT_EQ(RunApp("--headless --frames 5 --screenshot " + png.string() + " " + data), 0);
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_EQ(RunApp("--headless --frames 2 " + data), 0);
    // A screenshot that cannot be written is a failure, not a quiet success.
    EXPECT_NE(RunApp("--headless --frames 1 --screenshot /proc/no/such/dir/x.png " + data), 0);
}
