/*
 * Runs tweens and sequences through tweens() and steps frames, 60 to a second, to compare values
 * part way and at the end. Most tweens are built by chained calls and then driven by the fixture;
 * tests find them again through their target or a handle to kill, complete or query them.
 * Callbacks count into locals, which shows whether a completion ran and how often.
 */
#include <string>
#include <vector>

#include "engine/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class TweenTest : public EngineTest {};
class Owner : public Component {};
}  // namespace

TEST_F(TweenTest, MoveReachesItsEndAndCompletes) {
    GameObject* go = GameObject::Create("a");
    int completed = 0;
    tweens().Move(go->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(30);
    // 30 frames are half of the one second. The tolerance is a little more than one frame's step
    // of 10 / 60.
    EXPECT_NEAR(go->transform().position().x, 5, 0.2);
    Frames(40);
    EXPECT_FLOAT_EQ(go->transform().position().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens().IsTweening(&go->transform()));
}

TEST_F(TweenTest, KillWithCompleteRunsTheCompletionKillAloneDoesNot) {
    GameObject* go = GameObject::Create("a");
    int a = 0, b = 0;
    tweens().Scale(go->transform(), 3.0f, 1.0f).OnComplete([&] { ++a; });
    Frames(5);
    // The result is the number of tweens ended. Passing true also jumps to the end value, so the
    // scale is 3 after only 5 frames.
    EXPECT_EQ(tweens().Kill(&go->transform(), true), 1);
    EXPECT_EQ(a, 1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 3);

    tweens().LocalMove(go->transform(), {5, 5, 0}, 1.0f).OnComplete([&] { ++b; });
    Frames(5);
    tweens().Kill(&go->transform());
    Frames(80);
    EXPECT_EQ(b, 0);
    EXPECT_LT(go->transform().localPosition().x, 5);

    int c = 0;
    tweens().Move(go->transform(), {1, 1, 0}, 1.0f).OnComplete([&] { ++c; });
    // No frame has run since the tween was made, so Complete has to work on one that has not yet
    // moved.
    EXPECT_EQ(tweens().Complete(&go->transform()), 1);
    EXPECT_EQ(c, 1);
}

TEST_F(TweenTest, GameTimeTweensFreezeAtScaleZeroRealTimeOnesDoNot) {
    float game = 0, real = 0;
    tweens().Float(0, 1, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time, so it reaches 0.5 after 30 frames while the
    // other stays at 0.
    tweens().Float(0, 1, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_NEAR(real, 0.5, 0.03);
}

TEST_F(TweenTest, IntTweenStepsThroughValuesAndDelayHolds) {
    std::vector<int> seen;
    tweens().Int(0, 10, 0.5f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear).SetDelay(0.5f);
    // The delay lasts 30 frames. One frame before its end the setter must not have been called,
    // not even with the start value.
    Frames(29);
    EXPECT_TRUE(seen.empty());
    Frames(40);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 10);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float atEnd;
    };
    // After two loops from 0 to 1, Restart ends at 1, Yoyo has run back to 0, and Incremental has
    // added the second loop to the first and ends at 2.
    for (Case c : {Case{LoopType::Restart, 1.0f}, Case{LoopType::Yoyo, 0.0f}, Case{LoopType::Incremental, 2.0f}}) {
        float v = 0;
        int steps = 0;
        tweens().To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        Frames(70);
        EXPECT_NEAR(v, c.atEnd, 1e-4) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        v = 0;
    }
}

TEST_F(TweenTest, SequenceOrdersAppendJoinInsertAndCallbacks) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    std::vector<std::string> events;
    Sequence& s = tweens().NewSequence();
    s.Append(tweens().LocalMove(a->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear));
    // Join starts together with the move appended before it, so the pair takes 0.5 s and not 1 s.
    s.Join(tweens().LocalMove(b->transform(), {0, 1, 0}, 0.5f).SetEase(Ease::Linear));
    s.AppendCallback([&] { events.push_back("mid"); });
    s.AppendInterval(0.25f);
    // The second move starts from where the first ended.
    s.Append(tweens().LocalMove(a->transform(), {3, 0, 0}, 0.5f).SetEase(Ease::Linear));
    // The time counts from the start of the sequence, so "early" comes first although it is added
    // late, and the length does not change.
    s.InsertCallback(0.1f, [&] { events.push_back("early"); });
    s.OnComplete([&] { events.push_back("done"); });
    // 0.5 for the joined moves, 0.25 for the interval and 0.5 for the last move.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Frames(15);  // 0.25 s
    EXPECT_NEAR(a->transform().localPosition().x, 0.5, 0.05);
    EXPECT_NEAR(b->transform().localPosition().y, 0.5, 0.05);
    Frames(30);  // 0.75 s
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 1);
    Frames(15);  // 1.0 s: halfway through the last move
    EXPECT_NEAR(a->transform().localPosition().x, 2, 0.1);
    Frames(20);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"early", "mid", "done"}));
}

TEST_F(TweenTest, SequenceKilledWithCompleteFinishesEveryChild) {
    GameObject* a = GameObject::Create("a");
    int callbacks = 0;
    Sequence& s = tweens().NewSequence();
    s.Append(tweens().LocalMove(a->transform(), {4, 0, 0}, 1.0f));
    s.AppendCallback([&] { ++callbacks; });
    // The target is what Kill(a, true) uses to find the sequence as a whole.
    s.SetTarget(a);
    Frames(3);
    tweens().Kill(a, true);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 4);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, LinkedTweensDieWithTheirOwner) {
    GameObject* go = GameObject::Create("a");
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    float v = 0;
    TweenHandle linked = tweens().Float(0, 1, 1, [&](float x) { v = x; }).SetLink(owner).Handle();
    TweenHandle move = tweens().Move(go->transform(), {5, 0, 0}, 1).Handle();
    Frames(5);
    // Two ways to lose an owner: the linked component is disabled, and the object whose transform
    // is being moved is destroyed.
    owner->SetEnabled(false);
    Destroy(go);
    Frames(5);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(move.IsActive());
    float at = v;
    Frames(10);
    EXPECT_FLOAT_EQ(v, at);
}

TEST_F(TweenTest, RotateTakesTheShortWay) {
    GameObject* go = GameObject::Create("a");
    // From 350 to 10 the short way is 20 degrees up, so the middle is 360 and the end is 370, not
    // wrapped back to 10.
    go->transform().SetLocalRotation(350);
    tweens().LocalRotate(go->transform(), 10, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(go->transform().localRotation(), 360, 1);
    Frames(30);
    EXPECT_NEAR(go->transform().localRotation(), 370, 1e-3);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so an ease placed outside the range from Linear to InOutBounce is
    // not tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
    EXPECT_NEAR(EvaluateEase(Ease::Linear, 0.25f), 0.25f, 1e-6);
    EXPECT_NEAR(EvaluateEase(Ease::InQuad, 0.5f), 0.25f, 1e-6);
}
