/*
 * Draws small scenes into a 640x360 offscreen target, reads the frame back and compares chosen
 * pixels with the colours the scene should give. A test builds objects and a camera, calls Frame()
 * to draw, then Grab() to get the picture, so everything under test must be in place before
 * Frame(). World y points up while pixel y points down, which turns world y -3 into pixel row 180
 * + 108 = 288. The last test repeats a simpler scene in a real window, whose size may differ from
 * the one asked for.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/SpriteRenderer.h"

using namespace engine;
using namespace engine::draw;

namespace {
const Color kBackground{0.1f, 0.2f, 0.4f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kBlue{0, 0, 1, 1};
const Color kMagenta{1, 0, 1, 1}, kOrange{1, 0.5f, 0, 1};

// The returned pointer lets a caller change the sprite before the frame is drawn, as the hidden
// layer 8 square does. With the default arguments sprites share one layer and order, so
// overlapping ones would be told apart by submission order alone.
SpriteRenderer* Put(const Shape& shape, Vector3 pos, const char* layer = "Default", int order = 0) {
    auto* go = GameObject::Create("sprite");
    go->transform().SetPosition(pos);
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(layer);
    s->sortingOrder = order;
    return s;
}
}  // namespace

class DrawOffscreenTest : public PlatformTest {
protected:
    // The base set-up runs before the mode is chosen. The pixel coordinates in these tests are
    // worked out for 640x360, so another size here would invalidate them.
    void SetUp() override {
        PlatformTest::SetUp();
        Use(PlatformMode::Offscreen, 640, 360);
    }
    // The draw system is reached through a shared instance, so a layer added by a test would stay
    // registered after it. The ids are released before the base class tears down.
    void TearDown() override {
        for (int id : layers_) DrawSystem::Instance().RemoveScreenLayer(id);
        PlatformTest::TearDown();
    }
    std::vector<int> layers_;
};

// Camera: 10 units tall over 360 pixels, so 36 pixels a unit, origin at (320, 180).
TEST_F(DrawOffscreenTest, KnownSceneHasItsColoursWhereExpected) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject()->SetTag("MainCamera");
    cam->backgroundColor = kBackground;
    // All bits but bit 8 are set: the main camera draws every layer except the one kept for the
    // render texture.
    cam->cullingMask = ~(1u << 8);

    // Two units are 72 pixels, and x = -4 lands at 320 - 4 * 36 = 176, so the red square covers
    // columns 140 to 212.
    Put(Shape::Rectangle({2, 2}, kRed), {-4, 0});
    Put(Shape::Circle(2, kGreen), {4, 0});
    Put(Shape::Rectangle({2, 2}, kYellow), {0, 3}, "Fish", 0);
    // Yellow covers columns 284 to 356 and blue 302 to 374. Column 320 lies in both and must be
    // yellow although blue has order 100; column 368 lies in blue alone.
    Put(Shape::Rectangle({2, 2}, kBlue), {0.5f, 3}, "Map", 100);  // lower layer: under the yellow one
    // The strip is centred on row 180 + 1.5 * 36 = 234 and covers columns 248 to 392, which keeps
    // both gradient samples, at 260 and 380, inside it.
    Put(Shape::Rectangle({4, 1}, Color::White()).WithLinearGradient(Color::Black(), Color::White(), 0), {0, -1.5f});

    // A second camera draws layer 8 into a texture that a sprite shows.
    auto* rtCamGo = GameObject::Create("rt camera");
    rtCamGo->transform().SetPosition({100, 100});
    auto* rtCam = rtCamGo->AddComponent<Camera>();
    rtCam->orthographicSize = 1;
    rtCam->backgroundColor = kOrange;
    rtCam->cullingMask = 1u << 8;
    rtCam->targetTexture = RenderTexture::Create(64, 64);
    // The square is smaller than the second camera's view, so the texture has a black centre and
    // an orange rim. The two render texture probes tell these apart.
    auto* hidden = Put(Shape::Rectangle({0.5f, 0.5f}, Color::Black()), {100, 100});
    hidden->gameObject()->SetLayer(8);
    auto* screen = GameObject::Create("monitor")->AddComponent<SpriteRenderer>();
    screen->transform().SetPosition({-4, -3});
    screen->size = {2, 2};
    screen->SetTexture(rtCam->targetTexture);

    // A texture from pixels: red, green / blue, white.
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto* tex = GameObject::Create("tex")->AddComponent<SpriteRenderer>();
    tex->transform().SetPosition({4, -3});
    tex->size = {2, 2};
    tex->SetTexture(Texture::FromPixels(2, 2, px));

    // Screen commands over the world, one of them clipped.
    layers_.push_back(DrawSystem::Instance().AddScreenLayer([](DrawList& l) {
        DrawList::Rect(l.Add(Space::Screen, 0, 0), {0, 0, 20, 20}, kMagenta);
        Command& clipped = l.Add(Space::Screen, 0, 1);
        // The quad covers columns 600 to 640 but its clip starts at 620. Column 610 must therefore
        // still show the background, and 630 the quad.
        DrawList::Rect(clipped, {600, 0, 40, 40}, kMagenta);
        clipped.clip = engine::Rect{620, 0, 20, 40};
    }));

    Frame();
    auto file = OutputDir() / "draw_scene.png";
    // A picture left by an earlier run would satisfy the size check below, so it is deleted first.
    // Removing a file that does not exist is not an error.
    std::filesystem::remove(file);
    ASSERT_TRUE(Platform::SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    auto f = Grab();
    // The size must match before any probe is read, because the probe coordinates assume this
    // frame.
    ASSERT_EQ(f.w, 640);
    ASSERT_EQ(f.h, 360);
    struct Probe {
        const char* what;
        int x, y;
        Color want;
    };
    // The circle is 2 units across, a radius of 36 pixels. The point 33 pixels away on both axes
    // is about 47 from the centre: inside the bounding square but outside the circle. In the
    // 72-pixel texture sprite, an offset of 18 hits the middle of a texel, away from any blending
    // at the borders.
    std::vector<Probe> probes = {
        {"background", 320, 180, kBackground},
        {"red rectangle", 176, 180, kRed},
        {"green circle", 464, 180, kGreen},
        {"circle's corner is background", 464 - 33, 180 - 33, kBackground},
        {"higher layer on top", 320, 72, kYellow},
        {"lower layer shows beside", 320 + 48, 72, kBlue},
        {"screen quad", 10, 10, kMagenta},
        {"clipped away", 610, 20, kBackground},
        {"clip keeps", 630, 20, kMagenta},
        {"render texture centre", 176, 288, Color::Black()},
        {"render texture edge", 176 + 30, 288, kOrange},
        {"texture top-left", 464 - 18, 288 - 18, kRed},
        {"texture top-right", 464 + 18, 288 - 18, kGreen},
        {"texture bottom-left", 464 - 18, 288 + 18, kBlue},
        {"hidden layer not in main camera", 320 + 36 * 10, 180, kBackground},
    };
    for (auto& p : probes) {
        Color got = f.At(p.x, p.y);
        EXPECT_TRUE(Near(got, p.want, 0.06f)) << p.what << ": got " << got.r << "," << got.g << "," << got.b;
    }
    // The gradient brightens from left to right.
    float left = f.At(320 - 60, 234).r, right = f.At(320 + 60, 234).r;
    // The samples are 120 pixels apart on a 144-pixel ramp, so a margin of 0.3 demands a real
    // gradient without fixing its exact values.
    EXPECT_LT(left + 0.3f, right);
}

TEST_F(DrawOffscreenTest, FlipXMirrorsTheTexture) {
    GameObject::Create("cam")->AddComponent<Camera>();
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto* s = GameObject::Create("tex")->AddComponent<SpriteRenderer>();
    s->size = {2, 2};
    s->SetTexture(Texture::FromPixels(2, 2, px));
    s->flipX = true;
    Frame();
    auto f = Grab();
    // Unflipped, the top row reads red then green; mirrored, green must be on the left.
    EXPECT_TRUE(Near(f.At(320 - 18, 180 - 18), kGreen, 0.06f));
    EXPECT_TRUE(Near(f.At(320 + 18, 180 - 18), kRed, 0.06f));
}

TEST_F(DrawOffscreenTest, MissingTextureDrawsNothing) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->backgroundColor = kBackground;
    auto* s = GameObject::Create("tex")->AddComponent<SpriteRenderer>();
    s->size = {2, 2};
    s->SetTextureId(9999);
    // The capture has to exist before the load, or the message would be logged without being
    // recorded.
    log::Capture cap;
    EXPECT_EQ(Texture::Load("/nonexistent/picture.png"), nullptr);
    EXPECT_TRUE(cap.Contains("could not be read"));
    Frame();
    // The sprite sits at the origin, so the centre pixel is where anything drawn for the unknown
    // id would show.
    EXPECT_TRUE(Near(Grab().At(320, 180), kBackground));
}

// Needs a display (run under Xvfb); skipped without one.
TEST_F(PlatformTest, WindowDrawsTheSameSceneAndKeepsTheFrame) {
    if (!Platform::HasDisplay()) GTEST_SKIP() << "no display";
    PlatformConfig c;
    c.mode = PlatformMode::Window;
    c.width = 640;
    c.height = 360;
    c.fullscreen = 0;
    // The screenshot and the pixel read come after Frames() has returned, so the last picture must
    // still be readable then.
    c.keepLastFrame = true;
    ASSERT_TRUE(Platform::Init(c));
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->backgroundColor = kBackground;
    Put(Shape::Rectangle({2, 2}, kRed), {-4, 0});
    Put(Shape::Circle(2, kGreen), {4, 0});
    Frames(3);
    auto file = OutputDir() / "draw_window.png";
    ASSERT_TRUE(Platform::SaveScreenshot(file));
    auto f = Grab();
    Vector2 size = Platform::renderer().ScreenSize();
    ASSERT_EQ(f.w, static_cast<int>(size.x));
    // Positions scale with the window the system gave us.
    float k = size.y / 360.0f, cx = size.x / 2, cy = size.y / 2;
    // The scale follows the window's height. In a window 720 high k is 2, and the red square's
    // centre is 288 pixels left of the middle, not 144.
    EXPECT_TRUE(Near(f.At(static_cast<int>(cx), static_cast<int>(cy)), kBackground, 0.06f));
    EXPECT_TRUE(Near(f.At(static_cast<int>(cx - 144 * k), static_cast<int>(cy)), kRed, 0.06f));
    EXPECT_TRUE(Near(f.At(static_cast<int>(cx + 144 * k), static_cast<int>(cy)), kGreen, 0.06f));
}
