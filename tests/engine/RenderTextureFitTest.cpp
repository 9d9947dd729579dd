// Render textures that follow the size they are shown at: the fitting rule on its own, and
// the drawing system fitting a preview camera's texture to the screen quad that shows it.
#include <gtest/gtest.h>

#include <vector>

#include "DrawFixture.h"
#include "engine/GameObject.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/SpriteRenderer.h"

using namespace engine;
using namespace engine::draw;

class RenderTextureFitTest : public PlatformTest {};

// One step of a texture's life: shown at this many screen pixels (0: not shown) for
// `frames` frames, after which it is w x h.
struct FitStep {
    const char* what;
    float shownW, shownH;
    int frames;
    int w, h;
};

struct FitCase {
    const char* name;
    int fullW, fullH;
    std::vector<FitStep> steps;
};

TEST_F(RenderTextureFitTest, TexturesTakeTheSizeTheyAreShownAt) {
    Use(PlatformMode::Null);
    // Two texels a screen pixel, at least 96 on the shorter side, in steps of 16.
    const std::vector<FitCase> cases = {
        {"square card",
         640,
         640,
         {{"made small", 0, 0, 0, 96, 96},
          {"a card of 205 px", 205, 205, 1, 416, 416},
          {"a little smaller stays", 180, 180, 1, 416, 416},
          {"much smaller shrinks", 100, 100, 1, 208, 208},
          {"larger grows at once", 250, 250, 1, 512, 512},
          {"never over its full size", 900, 900, 1, 640, 640},
          {"a tiny quad: the smallest size", 3, 3, 1, 96, 96}}},
        {"unseen",
         640,
         640,
         {{"shown", 205, 205, 1, 416, 416},
          {"out of sight a while keeps its size", 0, 0, 119, 416, 416},
          {"forgotten goes back to the smallest", 0, 0, 1, 96, 96},
          {"seen again", 205, 205, 1, 416, 416}}},
        {"wide keeps its aspect",
         640,
         320,
         {{"made small", 0, 0, 0, 192, 96},
          {"shown 200 x 100", 200, 100, 1, 400, 200},
          {"the larger of the two ratios counts", 100, 150, 1, 608, 304}}},
    };
    for (const FitCase& c : cases) {
        auto rt = RenderTexture::Create(c.fullW, c.fullH);
        const TextureId id = rt->id();
        rt->FollowShownSize(2.0f, 96);
        for (const FitStep& s : c.steps) {
            for (int i = 0; i < s.frames; ++i) rt->FitTo(s.shownW, s.shownH);
            EXPECT_EQ(rt->width(), s.w) << c.name << ": " << s.what;
            EXPECT_EQ(rt->height(), s.h) << c.name << ": " << s.what;
            auto info = Platform::renderer().GetTextureInfo(id);
            ASSERT_TRUE(info) << c.name << ": the id outlives every resize";
            EXPECT_EQ(info->width, rt->width()) << c.name << ": " << s.what;
            EXPECT_EQ(info->height, rt->height()) << c.name << ": " << s.what;
        }
        EXPECT_EQ(rt->id(), id) << c.name;
        EXPECT_EQ(rt->fullWidth(), c.fullW);
        EXPECT_EQ(rt->fullHeight(), c.fullH);
    }
    // A texture that does not follow its shown size keeps the size it was made at.
    auto fixed = RenderTexture::Create(640, 640);
    EXPECT_FALSE(fixed->FitTo(100, 100));
    EXPECT_EQ(fixed->width(), 640);
}

TEST_F(RenderTextureFitTest, APreviewIsDrawnAtTheSizeItsQuadShowsIt) {
    Use(PlatformMode::Offscreen, 640, 360);
    const Color background{0.1f, 0.2f, 0.4f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    auto* main = GameObject::Create("Main Camera")->AddComponent<Camera>();
    main->gameObject()->SetTag("MainCamera");
    main->backgroundColor = background;
    main->cullingMask = ~(1u << 8);
    // The preview stage: a red left half and a green right half, on layer 8, far away.
    auto* stage = GameObject::Create("stage");
    stage->transform().SetPosition({100, 100});
    auto* cam = stage->AddComponent<Camera>();
    cam->orthographicSize = 1;
    cam->backgroundColor = Color::Clear();
    cam->cullingMask = 1u << 8;
    cam->targetTexture = RenderTexture::Create(640, 640);
    cam->targetTexture->FollowShownSize(2.0f, 96);
    for (auto [x, col] : {std::pair{99.5f, red}, std::pair{100.5f, green}}) {
        auto* half = GameObject::Create("half");
        half->transform().SetPosition({x, 100});
        half->SetLayer(8);
        half->AddComponent<SpriteRenderer>()->SetShape(Shape::Rectangle({1, 2}, col));
    }
    const TextureId id = cam->targetTexture->id();
    float side = 100;
    const int layer = DrawSystem::Instance().AddScreenLayer([&](DrawList& l) {
        Command& c = l.Add(Space::Screen, 0, 0);
        c.texture = id;
        DrawList::Quad(c, {20, 20}, {20 + side, 20}, {20 + side, 20 + side}, {20, 20 + side}, Color::White());
    });
    struct Shown {
        float side;
        int texels;
    };
    for (Shown s : {Shown{100, 208}, Shown{300, 608}, Shown{140, 288}}) {
        side = s.side;
        Frame();
        EXPECT_EQ(cam->targetTexture->width(), s.texels) << "shown at " << s.side;
        EXPECT_EQ(cam->pixelWidth(), s.texels) << "the camera draws at the texture's size";
        Pixels f = Grab();
        const int mid = 20 + static_cast<int>(s.side / 2);
        EXPECT_TRUE(Near(f.At(20 + static_cast<int>(s.side / 4), mid), red)) << "left half at " << s.side;
        EXPECT_TRUE(Near(f.At(20 + static_cast<int>(s.side * 3 / 4), mid), green)) << "right half at " << s.side;
        EXPECT_TRUE(Near(f.At(20 + static_cast<int>(s.side) + 10, mid), background)) << "nothing past the quad";
    }
    DrawSystem::Instance().RemoveScreenLayer(layer);
    // Shown by a world sprite, no screen size describes it: it is drawn at its full size.
    auto* monitor = GameObject::Create("monitor")->AddComponent<SpriteRenderer>();
    monitor->size = {2, 2};
    monitor->SetTexture(cam->targetTexture);
    Frame();
    EXPECT_EQ(cam->targetTexture->width(), 640);
    EXPECT_TRUE(Near(Grab().At(320 - 18, 180), red));
}
