/*
 * Checks small UI and effect components one at a time: each test adds the component to a bare
 * object, runs frames or calls it directly, and reads back the transform, colours, particles or
 * log. Several of them react to being enabled, so the tests switch the object off and on to
 * trigger a fresh start. The safe area set through NotchScreenUtils is static and outlives a test,
 * which is why the fixture resets it.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/AutoDisable.h"
#include "framework/ui/AutoRotate.h"
#include "framework/ui/DetectNotchScreen.h"
#include "framework/ui/EffectButtonCtrl2.h"
#include "framework/ui/GradientColor.h"
#include "framework/ui/NotchScreenUtils.h"
#include "framework/ui/ParticleSystemResetPerEnable.h"
#include "framework/ui/ParticleSystemUtil.h"
#include "framework/ui/UpdateLayerRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class GuiSmallComponentsTest : public EngineTest {
protected:
    void TearDown() override {
        // Clears the safe area override, or the next test would measure against it.
        NotchScreenUtils::SetAreaSafe(std::nullopt);
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(GuiSmallComponentsTest, AutoDisableCountsFromTheLatestEnable) {
    GameObject* go = GameObject::Create("Toast");
    go->AddComponent<AutoDisable>();
    Frames(180);  // 3 s
    // Switching off and on restarts the count. Had the first one kept running, the object would
    // have gone before the 4 s check, 7 s after it was created. With 70 more frames the new count
    // stands at about 5.2 s and has expired.
    go->SetActive(false);
    go->SetActive(true);
    Frames(240);  // 4 s after the new enable: still up
    EXPECT_TRUE(go->activeSelf());
    Frames(70);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(GuiSmallComponentsTest, AutoDisableStopsWithTheGame) {
    GameObject* go = GameObject::Create("Toast");
    go->AddComponent<AutoDisable>()->TimeDisable = 1;
    // Adding the component already enabled it before TimeDisable was set. The toggle starts a
    // count that uses the one-second value.
    go->SetActive(false);
    go->SetActive(true);
    Time::SetTimeScale(0);
    // Twice the delay in frames, so a timer on unscaled time would have fired.
    Frames(120);
    EXPECT_TRUE(go->activeSelf());
    Time::SetTimeScale(1);
    Frames(70);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(GuiSmallComponentsTest, AutoRotateTurnsAboutItsAxis) {
    GameObject* go = GameObject::Create("Coin");
    auto* r = go->AddComponent<AutoRotate>();
    r->axis = {0, 0, 1};
    // One frame to start and 60 to turn: one second at 100 degrees per second.
    Frames(61);  // the first frame starts it
    EXPECT_NEAR(go->transform().localRotation(), 100, 2);
    r->axis = {0, 1, 0};
    // 54 frames are 0.9 s, hence 90 degrees. In the flat view a turn about y appears as the x
    // scale shrinking with the cosine; even 2 degrees off, cos 88 is about 0.035 and stays within
    // the tolerance.
    Frames(54);  // 90 degrees about y: edge-on
    EXPECT_NEAR(r->angles().y, 90, 2);
    EXPECT_NEAR(go->transform().localScale().x, 0, 0.05f);
}

TEST_F(GuiSmallComponentsTest, DetectNotchScreenFitsTheSafeArea) {
    struct Case {
        NotchScreenOrientaton orientation;
        Vector2 screen, safe, offset;
        Vector2 pos, size;
    };
    // Portrait rewrites y and keeps x at 30 and 50; landscape rewrites x and keeps y at 40 and 60.
    // In landscape the 80 units lost (2340 - 2260) become a width of -80, and no loss gives 0. In
    // portrait the offset counts even without a notch: 8 alone gives -3 and -10. Both portrait
    // results keep the position at 0.3 of the size.
    for (const Case& c : {
             Case{NotchScreenOrientaton::Portrait, {1080, 2340}, {1080, 2260}, {0, 0}, {30, -7.5f}, {50, -25}},
             Case{NotchScreenOrientaton::Portrait, {1080, 2340}, {1080, 2340}, {0, 8}, {30, -3}, {50, -10}},
             Case{NotchScreenOrientaton::Landscape, {2340, 1080}, {2260, 1080}, {0, 0}, {0, 40}, {-80, 60}},
             Case{NotchScreenOrientaton::Landscape, {1280, 720}, {1280, 720}, {0, 0}, {0, 40}, {0, 60}},
         }) {
        GameObject* go = GameObject::Create("SafeArea");
        auto* rt = go->AddComponent<ui::RectTransform>();
        // Non-zero starting values, so that an axis left alone can be told from one set to zero.
        rt->SetAnchoredPosition({30, 40});
        rt->SetSizeDelta({50, 60});
        auto* d = go->AddComponent<DetectNotchScreen>();
        d->GameOrientation = c.orientation;
        d->offset = c.offset;
        d->Fit(c.screen, c.safe);
        EXPECT_EQ(rt->anchoredPosition(), c.pos);
        EXPECT_EQ(rt->sizeDelta(), c.size);
    }
}

TEST_F(GuiSmallComponentsTest, DetectNotchScreenLogsAndUsesTheSafeAreaOnItsFirstFrame) {
    NotchScreenUtils::SetAreaSafe(Vector2{1200, 720});
    GameObject* go = GameObject::Create("Top");
    auto* rt = go->AddComponent<ui::RectTransform>();
    go->AddComponent<DetectNotchScreen>()->GameOrientation = NotchScreenOrientaton::Landscape;
    // Capturing has to begin before the first frame, when the component writes its lines and fits
    // the rectangle.
    log::Capture cap;
    Frame();
    EXPECT_TRUE(cap.Contains("Top ::areaSafe::"));
    EXPECT_TRUE(cap.Contains("Top ::screenSize::"));
    // 1200 - 1280: the expected value relies on the test screen being 1280 wide.
    EXPECT_EQ(rt->sizeDelta().x, -80);
}

TEST_F(GuiSmallComponentsTest, GradientColorPaintsTheQuadCorners) {
    GameObject* go = GameObject::Create("Water");
    auto* mr = go->AddComponent<draw::MeshRenderer>();
    // Four corners plus one extra vertex. The colour list must be as long as the position list, so
    // the fifth vertex gets a clear colour.
    mr->mesh.positions = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 2}};
    go->AddComponent<GradientColor>();
    go->AddComponent<UpdateLayerRenderer>();
    Frame();
    ASSERT_EQ(mr->mesh.colors.size(), 5u);
    EXPECT_EQ(mr->mesh.colors[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(mr->mesh.colors[1], (Color{0, 0, 1, 1}));
    EXPECT_EQ(mr->mesh.colors[2], (Color{1, 0, 0, 1}));
    EXPECT_EQ(mr->mesh.colors[3], (Color{0, 0, 1, 1}));
    EXPECT_EQ(mr->mesh.colors[4], Color::Clear());
    EXPECT_EQ(mr->sortingLayerName(), "Water");
}

TEST_F(GuiSmallComponentsTest, ParticlesRestartOnEveryEnable) {
    GameObject* go = GameObject::Create("Burst");
    GameObject* child = GameObject::Create("Sparks", &go->transform());
    auto* ps = child->AddComponent<draw::ParticleSystem>();
    ps->looping = false;
    go->AddComponent<ParticleSystemResetPerEnable>();
    Frames(5);
    // Leaves live particles behind, so that the zero count after the toggle proves a clear and not
    // just an idle system. The system sits on a child, so the component has to look below its own
    // object.
    ps->Emit(20);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());

    // Starts before the component is added, because the message is logged during AddComponent,
    // with no frame in between.
    log::Capture cap;
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<ParticleSystemResetPerEnable>();
    EXPECT_TRUE(cap.Contains("Unfound particleSystem in Bare"));

    ps->Emit(5);
    // A system that doesn't loop is cleared when activated again. A looping one, tested below,
    // keeps its 5 particles.
    EXPECT_EQ(ParticleSystemUtil::SetActive(ps, true), ps);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->looping = true;
    ps->Emit(5);
    ParticleSystemUtil::SetActive(ps, true);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(GuiSmallComponentsTest, EffectButtonShrinksOnPressAndComesBack) {
    GameObject* go = GameObject::Create("BtnPlay");
    go->AddComponent<ui::RectTransform>();
    auto* img = go->AddComponent<ui::Image>();
    auto* fx = go->AddComponent<EffectButtonCtrl2>();
    // Switches on the fade that goes with the shrink; it is set before the first frame runs.
    fx->useAlpha = true;
    Frame();
    ui::PointerEventData e;
    fx->OnPointerDown(e);
    // A third of a second, enough for both the scale and the alpha to settle at their pressed
    // values.
    Frames(20);
    EXPECT_NEAR(go->transform().localScale().x, 0.9f, 0.01f);
    EXPECT_NEAR(img->color.a, 0.5f, 0.01f);
    // The click alone brings the button back; no pointer-up event is sent.
    fx->OnPointerClick(e);
    Frames(20);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(img->color.a, 1.0f, 0.01f);
}
