// The match camera: follow, clamp at the anchors, start position and zoom steps.
#include "ArenaFixture.h"
#include "engine/Tween.h"

using engine::Vector2;
using engine::Vector3;

// Moves a camera through small arenas and checks where it stops and how wide it sees. The tests
// build the anchors with MakeArena (left, right, bottom, top) and a camera of a given orthographic
// size, advance time with Frames at 60 a second, then read the transform or the size. The size is
// half the view's height, and size times PixelScale() is half its width. Zoom calls change the
// size only as frames pass, whereas ResetZoom acts at once.
TEST_F(ArenaTest, CameraFollowsATargetAndStopsAtTheMapCorner) {
    auto* env = MakeArena(-50, 50, -30, 30);
    auto* cc = MakeCamera(10);
    env->Init();
    auto* fish = engine::GameObject::Create("fish");
    cc->Player = fish;
    cc->FollowPlayer();
    fish->transform().SetPosition({5, 3, 0});
    Frames(240);
    EXPECT_NEAR(cc->transform().position().x, 5, 0.01f);
    EXPECT_NEAR(cc->transform().position().y, 3, 0.01f);
    fish->transform().SetPosition({-49, -29, 0});  // the corner
    Frames(300);
    // The centre stops half a view short of each anchor: x at -50 + w, y at -30 + 10 = -20,
    // although the target is at (-49, -29).
    float w = 10 * cc->PixelScale();
    EXPECT_NEAR(cc->transform().position().x, -50 + w, 0.01f);
    EXPECT_NEAR(cc->transform().position().y, -30 + 10, 0.01f);
    engine::Rect b = cc->CameraBound();
    EXPECT_GE(b.x - b.width, -50 - 0.01f);  // never shows beyond the anchors
    EXPECT_GE(b.y - b.height, -30 - 0.01f);
    cc->StopFollowCamera();
    fish->transform().SetPosition({0, 0, 0});
    Frames(10);
    EXPECT_NEAR(cc->transform().position().x, -50 + w, 0.01f);
}

TEST_F(ArenaTest, CameraClampOnANarrowMapFollowsThePlatformRule) {
    // With the limits crossed (low 2, high 1) the lower one is tested first: 1.5 is below 2 and
    // gives 2, while 3 passes that test and is then cut to 1.
    EXPECT_EQ(CameraController::ClampLowFirst(-5, 2, 1), 2);  // below the lower limit
    EXPECT_EQ(CameraController::ClampLowFirst(1.5f, 2, 1), 2);
    EXPECT_EQ(CameraController::ClampLowFirst(3, 2, 1), 1);   // otherwise the upper one
    EXPECT_EQ(CameraController::ClampLowFirst(0.5f, 0, 1), 0.5f);
}

TEST_F(ArenaTest, CameraStartsAtTheOriginBeforeTheTutorialIsDone) {
    auto* env = MakeArena(10, 100, 5, 60);  // the origin lies outside: clamped in
    auto* cc = MakeCamera(5);
    env->Init();
    BeginWith([](ArenaSetup& s) { s.IsFinishTutorial = false; });
    Vector3 v = cc->RandomPos();
    EXPECT_NEAR(v.x, 10 + 5 * cc->PixelScale(), 1e-4f);
    EXPECT_NEAR(v.y, 10, 1e-4f);
    // RandomPos also moves the camera to the point it returns.
    EXPECT_EQ(Vector2(cc->transform().position()), Vector2(v));
    ArenaSetup::Reset();
    Vector3 r = cc->RandomPos();
    EXPECT_GE(r.x, 10);
    EXPECT_LE(r.x, 100);
}

struct ZoomCase {
    float scale;
    bool forceSave;
    float wantSize;
    float wantBase;
};

// wantSize is 10 * (1 + scale / 4), so 0.6 gives 11.5. wantBase is the size ResetZoom returns to,
// which becomes the target only with forceSave.
class CameraZoomTest : public ArenaTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoomTest, SetZoomStepsByAQuarterOfTheScale) {
    auto* cc = MakeCamera(10);
    const ZoomCase& c = GetParam();
    engine::log::Capture cap;
    cc->SetZoom(c.scale, 1, 0, c.forceSave);
    EXPECT_FLOAT_EQ(cc->CurCameraSize(), c.wantBase);
    Frames(30);
    EXPECT_GT(cc->mCamera->orthographicSize, 10.0f);
    EXPECT_LT(cc->mCamera->orthographicSize, c.wantSize);
    // 70 frames in all, past the one-second duration.
    Frames(40);
    EXPECT_NEAR(cc->mCamera->orthographicSize, c.wantSize, 1e-4f);
    EXPECT_TRUE(cap.Contains("======> SetZoom"));
    cc->ResetZoom();
    EXPECT_FLOAT_EQ(cc->mCamera->orthographicSize, c.wantBase);
}

INSTANTIATE_TEST_SUITE_P(Zoom, CameraZoomTest,
                         ::testing::Values(ZoomCase{0.6f, false, 11.5f, 10}, ZoomCase{0.6f, true, 11.5f, 11.5f},
                                           ZoomCase{1.0f, false, 12.5f, 10}));

TEST_F(ArenaTest, SetZoomWaitsForItsDelayAndCancelsAZoomSequence) {
    auto* cc = MakeCamera(10);
    cc->ZoomCamera(2, 0.5f, true);  // out to 20 and back
    Frames(30);
    EXPECT_GT(cc->mCamera->orthographicSize, 10.5f);
    float mid = cc->mCamera->orthographicSize;
    // The step is taken from the current size, not the base of 10: 1 + 0.4 / 4 = 1.1.
    cc->SetZoom(0.4f, 1, 0.5f, false);  // target mid * 1.1, after 0.5 s
    Frames(20);
    EXPECT_NEAR(cc->mCamera->orthographicSize, mid, 1e-4f);  // the sequence is gone, the step waits
    Frames(120);
    EXPECT_NEAR(cc->mCamera->orthographicSize, mid * 1.1f, 1e-3f);
}

TEST_F(ArenaTest, SnowBallKillStepsOnlyAtTheirCounts) {
    auto* cc = MakeCamera(10);
    // 16 is past the first step and still changes nothing: the count must equal 15 or 30.
    for (int kills : {14, 16, 29}) {
        cc->SetZoomWithKillSnowBall(kills);
        Frames(90);
        EXPECT_FLOAT_EQ(cc->mCamera->orthographicSize, 10) << kills;
    }
    cc->SetZoomWithKillSnowBall(15);
    Frames(90);
    EXPECT_NEAR(cc->mCamera->orthographicSize, 11.5f, 1e-4f);
    cc->SetZoomWithKillSnowBall(30);
    Frames(90);
    // The second step builds on the first: 11.5 * 1.2 = 13.8.
    EXPECT_NEAR(cc->mCamera->orthographicSize, 11.5f * 1.2f, 1e-3f);
}
