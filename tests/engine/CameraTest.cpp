/*
 * Checks how a camera maps world points to pixels and back, sizes its view, is picked as the main
 * one, takes its size from a render texture and has its view size tweened. Each test calls Use
 * first to bring up the platform at a given window size, then puts cameras on fresh objects.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/draw/Camera.h"
#include "engine/draw/RenderTexture.h"

using namespace engine;
using namespace engine::draw;

class CameraTest : public PlatformTest {};

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
    Use(PlatformMode::Null, 1280, 720);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform().SetPosition({4, -2, -10});
    cam->orthographicSize = 6;
    Vector3 centre = cam->WorldToScreenPoint({4, -2, 0});
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
    // A half height of 6 around y = -2 shows y from -8 to 4, so y = 4 lands on the top edge.
    Vector3 top = cam->WorldToScreenPoint({4, 4, 0});
    EXPECT_NEAR(top.y, 0, 1e-3f);  // top-left origin, y down
    for (Vector3 p : {Vector3{0, 0, 1}, Vector3{-7.5f, 3.25f, 0}, Vector3{13, -8, 2}}) {
        Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_FLOAT_EQ(back.z, p.z);
        Vector3 vp = cam->WorldToViewportPoint(p);
        Vector3 back2 = cam->ViewportToWorldPoint(vp);
        EXPECT_NEAR(back2.x, p.x, 1e-3f);
        EXPECT_NEAR(back2.y, p.y, 1e-3f);
    }
    // Viewport y runs upward while screen y runs downward, so pixel (0, 720), the bottom left
    // corner, is viewport (0, 0).
    Vector3 bl = cam->WorldToViewportPoint(cam->ScreenToWorldPoint({0, 720, 0}));
    EXPECT_NEAR(bl.x, 0, 1e-4f);
    EXPECT_NEAR(bl.y, 0, 1e-4f);
}

TEST_F(CameraTest, ViewHeightStaysAndWidthFollowsTheAspect) {
    struct Case {
        int w, h;
        float width;
    };
    // The width is twice the orthographic size times w / h: at 1280 x 720 that is 10 * 16 / 9,
    // about 17.78.
    for (Case c : {Case{1280, 720, 10 * 16.0f / 9}, Case{1920, 720, 10 * 1920.0f / 720}, Case{1024, 768, 10 * 4.0f / 3}}) {
        Use(PlatformMode::Null, c.w, c.h);
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->orthographicSize = 5;
        EXPECT_NEAR(cam->viewSize().y, 10, 1e-4f) << c.w;
        EXPECT_NEAR(cam->viewSize().x, c.width, 1e-3f) << c.w;
        // Destroy only marks the object, so a frame is run to sweep it before the next size is set
        // up.
        Destroy(cam->gameObject());
        Frame();
    }
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
    Use(PlatformMode::Null);
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<Camera>();
    auto* tagged = GameObject::Create("tagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // A disabled camera does not count even with the tag, so the choice falls back to the first
    // one.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, RenderTextureGivesTheAspect) {
    Use(PlatformMode::Null);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->targetTexture = RenderTexture::Create(200, 100);
    EXPECT_NE(cam->targetTexture->id(), 0u);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    EXPECT_EQ(cam->pixelWidth(), 200);
}

TEST_F(CameraTest, ViewSizeTweenIsKilledByItsCamera) {
    Use(PlatformMode::Null);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    CameraViewSize(*cam, 10, 1).SetEase(Ease::Linear);
    // 30 frames are taken as half of the one second tween: 5 + (10 - 5) * 0.5 = 7.5.
    Frames(30);
    EXPECT_NEAR(cam->orthographicSize, 7.5f, 0.2f);
    EXPECT_TRUE(TweenManager::Instance().IsTweening(cam));
    // The tween is looked up by its camera; passing true takes it to its end value, 10, rather
    // than leaving it near 7.5.
    TweenManager::Instance().Kill(cam, true);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
}
