/*
 * Checks curve evaluation, clip playback and switched visual states, from single numbers up to
 * whole objects. The curve tests call Evaluate directly and need no scene. The clip tests run in
 * the UiTest fixture: a clip gets its tracks before AddClip hands it to an Animation component,
 * Play starts it by name, and a Frame moves it on by 1/60 s. Expected positions and scales are
 * therefore the curve values at the frame count divided by 60. The last test switches between two
 * lists of looks and reads the result back from the objects.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VisualStateSwitcher.h"

using namespace engine;
using namespace engine::ui;

namespace {
// One row of the table: the curve is sampled at t under the given wrap mode. The name becomes the
// suffix of the test name, so it must be unique and made of letters, digits or underscores.
struct CurveCase {
    const char* name;
    CurveWrap wrap;
    float t;
    float expected;
};
// Keys (0, 0) and (1, 1) with flat tangents: the smoothstep 3t^2 - 2t^3.
AnimationCurve Smooth(CurveWrap wrap) {
    // A key is its time, its value and then its two tangents.
    AnimationCurve c({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Both ends wrap alike, so a case may sample before the first key as well as after the last.
    c.preWrapMode = c.postWrapMode = wrap;
    return c;
}
}  // namespace

class UiCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(UiCurve, HermiteEvaluationAndWrapping) {
    EXPECT_NEAR(Smooth(GetParam().wrap).Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiCurve,
                         ::testing::Values(CurveCase{"mid", CurveWrap::Clamp, 0.5f, 0.5f},
                                           CurveCase{"quarter", CurveWrap::Clamp, 0.25f, 0.15625f},
                                           CurveCase{"clampAfter", CurveWrap::Clamp, 3, 1},
                                           CurveCase{"clampBefore", CurveWrap::Clamp, -2, 0},
                                           CurveCase{"loop", CurveWrap::Loop, 1.25f, 0.15625f},
                                           CurveCase{"loopBefore", CurveWrap::Loop, -0.75f, 0.15625f},
                                           CurveCase{"pingPong", CurveWrap::PingPong, 1.25f, 0.84375f}),
                         [](const ::testing::TestParamInfo<CurveCase>& i) { return std::string(i.param.name); });

TEST(UiCurveShape, TangentsLinearAndShortCurves) {
    // Tangent 1 at both ends of 0..1 is the straight line.
    AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_NEAR(line.Evaluate(0.3f), 0.3f, 1e-5f);
    AnimationCurve lin = AnimationCurve::Linear(0, 10, 2, 30);
    // The arguments are start time, start value, end time and end value: a rise of 20 over 2 s is
    // a slope of 10, so 0.5 gives 10 + 5.
    EXPECT_NEAR(lin.Evaluate(0.5f), 15, 1e-4f);
    EXPECT_FLOAT_EQ(lin.length(), 2);
    // Three keys: each piece between its own keys.
    AnimationCurve three({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 0, 0, 0}});
    // Half way from the key (1, 10) to the key (2, 0); the first key has no part in it.
    EXPECT_NEAR(three.Evaluate(1.5f), 5, 1e-4f);
    // Fewer than two keys: length 0; one key is a constant.
    AnimationCurve none;
    EXPECT_EQ(none.length(), 0);
    EXPECT_EQ(none.Evaluate(1), 0);
    AnimationCurve one({{0.7f, 4, 0, 0}});
    EXPECT_EQ(one.length(), 0);
    EXPECT_EQ(one.Evaluate(-5), 4);
    EXPECT_EQ(one.Evaluate(9), 4);
}

TEST_F(UiTest, ClipFreezesAtTimeScaleZeroInGameTime) {
    auto* canvas = MakeCanvas();
    auto* game = MakeImage("game", canvas);
    auto* real = MakeImage("real", canvas);
    AnimationClip clip("slide");
    // The empty path addresses the object that carries the Animation, and the single curve drives
    // x.
    clip.AddTrack("", AnimationTrack::Property::Position, {AnimationCurve::Linear(0, 0, 1, 600)});
    EXPECT_FLOAT_EQ(clip.length(), 1);
    auto* a = game->AddComponent<Animation>();
    a->AddClip(clip);
    auto* b = real->AddComponent<Animation>();
    b->AddClip(clip);
    b->timeMode = Animation::TimeMode::Unscaled;
    a->Play("slide");
    b->Play("slide");
    Frames(30);
    float x = RectTransform::Of(game)->anchoredPosition().x;
    // 30 frames are 0.5 s, half of the way to 600.
    EXPECT_NEAR(x, 300, 1);
    Time::SetTimeScale(0);
    Frames(12);
    EXPECT_FLOAT_EQ(RectTransform::Of(game)->anchoredPosition().x, x);
    EXPECT_TRUE(a->isPlaying());
    // The unscaled clip has had 42 frames by now, so it stands at 0.7 * 600 while the other one
    // waits.
    EXPECT_NEAR(RectTransform::Of(real)->anchoredPosition().x, 420, 1);
    Time::SetTimeScale(1);
    std::vector<std::string> finished;
    a->onFinished.Add([&](const std::string& n) { finished.push_back(n); });
    // With the 30 frames from before the stop this makes 70, past the 60 the clip needs, so it
    // must end on its last key and go no further.
    Frames(40);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(RectTransform::Of(game)->anchoredPosition().x, 600);
    EXPECT_EQ(finished, std::vector<std::string>{"slide"});
}

TEST_F(UiTest, ClipTracksOnChildPathsAndZeroLengthClipsFinish) {
    auto* canvas = MakeCanvas();
    auto* root = MakeElement("root", canvas);
    auto* group = root->AddComponent<CanvasGroup>();
    auto* child = MakeImage("icon", root);
    AnimationClip clip("show");
    clip.AddTrack("", AnimationTrack::Property::Alpha, {AnimationCurve::Linear(0, 0, 0.5f, 1)});
    clip.AddTrack("icon", AnimationTrack::Property::Scale, {AnimationCurve::Linear(0, 0.5f, 2, 1)});
    clip.AddTrack("icon", AnimationTrack::Property::Active, {AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}})});
    EXPECT_FLOAT_EQ(clip.length(), 2);  // the longest track
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(clip);
    anim->Play("show");
    Frame();
    // The clip runs on the root, so it goes on while the child is inactive and can switch the
    // child on again.
    EXPECT_FALSE(child->activeSelf());
    Frames(89);  // 1.5 s
    // This track was over after 0.5 s and holds its last value while the longer ones run.
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // The scale rises by 0.25 a second: 0.5 + 1.5 * 0.25 = 0.875.
    EXPECT_NEAR(child->transform().localScale().x, 0.875f, 0.01f);
    EXPECT_TRUE(child->activeSelf());

    // Only one-key curves: the clip has length 0 and ends at once, in any wrap mode.
    AnimationClip still("still");
    still.AddTrack("", AnimationTrack::Property::Alpha, {AnimationCurve({{0, 0.25f, 0, 0}})});
    still.wrapMode = AnimationWrap::Loop;
    EXPECT_EQ(still.length(), 0);
    anim->AddClip(still);
    int done = 0;
    anim->onFinished.Add([&](const std::string&) { ++done; });
    anim->Play("still");
    Frame();
    EXPECT_FALSE(anim->isPlaying());
    // The one event belongs to the still clip; the clip it replaced at 1.5 of its 2 s adds none.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FALSE(anim->Play("nope"));
}

TEST_F(UiTest, VisualStateSwitcherAppliesLooks) {
    auto* canvas = MakeCanvas();
    auto* on = MakeImage("on", canvas);
    auto* bg = MakeImage("bg", canvas);
    auto* sw = canvas->AddComponent<VisualStateSwitcher>();
    // A row is the target followed by optional values, here the active flag, the color and the
    // shape; nullopt means the look has no value for that property. Both lists fill in the same
    // properties, so each switch can be read back from the same places.
    sw->onLooks = {{on, true, std::nullopt, std::nullopt, std::nullopt},
                   {bg, std::nullopt, Color(0, 1, 0, 1), ImageShape::RoundedRectangle, std::nullopt}};
    sw->offLooks = {{on, false, std::nullopt, std::nullopt, std::nullopt},
                    {bg, std::nullopt, Color(0.5f, 0.5f, 0.5f, 1), ImageShape::Rectangle, std::nullopt}};
    sw->SetState(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_EQ(bg->GetComponent<Image>()->color, Color(0, 1, 0, 1));
    EXPECT_EQ(bg->GetComponent<Image>()->shape, ImageShape::RoundedRectangle);
    sw->SetState(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_EQ(bg->GetComponent<Image>()->shape, ImageShape::Rectangle);
}
