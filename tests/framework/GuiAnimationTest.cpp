/*
 * Plays GUIAnimation on a freshly built element and checks its text, scale or position after a
 * counted number of frames. The parameterised tests run once with useRoutine on and once with it
 * off, so both ways of driving the animation must give the same results. Make supplies a linear
 * curve from 0 to 1, which lets expected values be read straight from elapsed time: 60 frames are
 * one second, the length of one run.
 */
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIAnimation.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class GuiAnimationTest : public EngineTest {
protected:
    // Each call creates a new element and points `text` at its label, so `text` refers to the
    // latest one only. Tests adjust the returned component before they call PlayGUIAnimation.
    GUIAnimation* Make(GUIAnimType type, bool routine) {
        GameObject* go = GameObject::Create("Element");
        go->AddComponent<ui::RectTransform>();
        text = go->AddComponent<ui::Text>();
        auto* a = go->AddComponent<GUIAnimation>();
        a->animType = type;
        a->useRoutine = routine;
        a->animCurve = ui::AnimationCurve::Linear(0, 0, 1, 1);
        a->textBox = text;
        return a;
    }
    ui::Text* text = nullptr;
};

// One way of driving the animation. The name becomes the suffix of the generated test name, so it
// must be unique and made of letters, digits or underscores.
struct Mode {
    bool routine;
    const char* name;
};
class GuiAnimationModes : public GuiAnimationTest, public ::testing::WithParamInterface<Mode> {};
}  // namespace

TEST_P(GuiAnimationModes, ScrollIntCountsUpAndEndsOnItsTarget) {
    auto* a = Make(GUIAnimType::ScrollInt, GetParam().routine);
    a->fromInt = 0;
    a->toInt = 100;
    a->PlayGUIAnimation({});
    Frames(30);  // half a second
    int half = std::stoi(text->text);
    // One frame is worth about 1.7 counts (100 / 60), so the tolerance of 4 allows a slip of
    // roughly two frames.
    EXPECT_NEAR(half, 50, 4);
    Frames(40);
    EXPECT_EQ(text->text, "100");
    EXPECT_FALSE(a->IsPlaying());

    a->PlayGUIAnimation({true});  // reversed
    Frames(70);
    EXPECT_EQ(text->text, "0");
}

TEST_P(GuiAnimationModes, FreezesAtTimeScaleZero) {
    auto* a = Make(GUIAnimType::ScrollInt, GetParam().routine);
    // A large target makes each frame worth about 17 counts, so a single frame of progress during
    // the freeze would change the text.
    a->toInt = 1000;
    a->PlayGUIAnimation({});
    Frames(15);
    Time::SetTimeScale(0);
    Frame();  // the per-frame step writes the time it measured on the frame before
    std::string before = text->text;
    Frames(120);
    EXPECT_EQ(text->text, before);
    // A frozen animation still counts as playing, and it resumes from where it stood.
    EXPECT_TRUE(a->IsPlaying());
    Time::SetTimeScale(1);
    Frames(70);
    EXPECT_EQ(text->text, "1000");
}

TEST_P(GuiAnimationModes, ZoomGrowsFromRestAndSnapsBack) {
    auto* a = Make(GUIAnimType::Zoom, GetParam().routine);
    a->zoomScale = 1;
    a->animCurve = ui::AnimationCurve::Linear(0, 0, 1, 0.2f);
    a->PlayGUIAnimation({});
    // Sampled one frame before the end, because the scale returns to 1 once the run is over. At
    // 59/60 of the curve the scale is about 1 + 0.197, inside the tolerance around 1.2.
    Frames(59);
    EXPECT_NEAR(a->transform().localScale().x, 1.2f, 0.02f);
    Frames(10);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_P(GuiAnimationModes, BlinkIsVisibleForItsShareOfEachCycle) {
    auto* a = Make(GUIAnimType::Blink, GetParam().routine);
    // Visible for the first half of each one-second cycle: 0.2 s falls inside it and 0.7 s
    // outside. Playing reversed swaps the halves.
    a->showingPercent = 0.5f;
    a->playType = GUIAnimPlayType::Loop;
    a->PlayGUIAnimation({});
    Frames(12);  // 0.2 s
    EXPECT_EQ(a->transform().localScale().x, 1);
    Frames(30);  // 0.7 s
    EXPECT_EQ(a->transform().localScale().x, 0);
    // Called while the element is hidden, to prove that ending a blink brings it back to full
    // scale.
    a->ForceEndAnim();
    EXPECT_EQ(a->transform().localScale().x, 1);
    a->PlayGUIAnimation({true});
    Frames(12);
    EXPECT_EQ(a->transform().localScale().x, 0);
    Frames(30);
    EXPECT_EQ(a->transform().localScale().x, 1);
}

TEST_P(GuiAnimationModes, ReplayingALoopLeavesOneRunBehind) {
    auto* a = Make(GUIAnimType::MoveHorizontal, GetParam().routine);
    a->moveDistance = 100;
    a->playType = GUIAnimPlayType::Loop;
    a->PlayGUIAnimation({});
    Frames(20);
    a->ForceEndAnim();
    float rest = a->transform().localPosition().x;
    a->PlayGUIAnimation({});
    Frames(20);
    a->ForceEndAnim();
    // Time for a leftover first run to show itself: it would still be moving the element or
    // reporting that it plays.
    Frames(20);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->transform().localPosition().x, rest);
}

INSTANTIATE_TEST_SUITE_P(GuiAnimation, GuiAnimationModes, ::testing::Values(Mode{true, "Routine"}, Mode{false, "PerFrame"}),
                         [](const ::testing::TestParamInfo<Mode>& p) { return std::string(p.param.name); });

TEST_F(GuiAnimationTest, NothingPlaysWithoutTwoKeysOrAType) {
    for (int keys : {0, 1}) {
        auto* a = Make(GUIAnimType::ScrollInt, true);
        a->toInt = 10;
        a->animCurve = ui::AnimationCurve{};
        // With one key the curve has a value but no span of time to play over, so it is refused
        // just like an empty curve.
        for (int k = 0; k < keys; ++k) a->animCurve.AddKey(0, 1);
        int begins = 0;
        a->AnimationBeginEvent.Add([&] { ++begins; });
        a->PlayGUIAnimation({});
        Frames(5);
        EXPECT_EQ(begins, 0);
        EXPECT_EQ(text->text, "");
    }
    auto* none = Make(GUIAnimType::None, false);
    none->PlayGUIAnimation({});
    EXPECT_FALSE(none->IsPlaying());
}

TEST_F(GuiAnimationTest, SeveralWithNoCyclesEndsAtOnceAtRest) {
    auto* a = Make(GUIAnimType::MoveVertical, true);
    a->moveDistance = 50;
    a->playType = GUIAnimPlayType::Several;
    a->loopCount = 0;
    int ends = 0;
    a->AnimationEndEvent.Add([&] { ++ends; });
    a->PlayGUIAnimation({});
    // Checked without running a frame: zero cycles must finish inside PlayGUIAnimation itself, and
    // without raising the end event.
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->transform().localPosition().y, 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(GuiAnimationTest, SeveralRunsItsCyclesAndKeepsThePlaceWhenAsked) {
    auto* a = Make(GUIAnimType::MoveHorizontal, true);
    a->moveDistance = 40;
    a->playType = GUIAnimPlayType::Several;
    a->loopCount = 2;
    a->isResetPos = false;
    int ends = 0;
    a->AnimationEndEvent.Add([&] { ++ends; });
    a->PlayGUIAnimation({});
    // Two cycles need 120 frames; the rest is margin. The end event comes once per cycle.
    Frames(140);
    EXPECT_EQ(ends, 2);
    // Ending at 40 and not 80 shows that the second cycle starts from the same origin as the
    // first. With isResetPos off, the end place also becomes the new oPosition.
    EXPECT_NEAR(a->transform().localPosition().x, 40, 0.01f);
    EXPECT_NEAR(a->oPosition.x, 40, 0.01f);
}
