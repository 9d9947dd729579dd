// What a component's routines, delayed calls and linked tweens hold dies before the
// component is freed, however it is destroyed. The probes read their owner in their
// destructor: under the sanitizer build a late one is a use-after-free report.
#include <memory>
#include <string>
#include <vector>

#include "engine/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
using Log = std::vector<std::string>;

// A component that logs its own freeing, which gives the tests a fixed point to order the probes'
// releases against.
class Owner : public Component {
public:
    explicit Owner(Log* log) : log_(log) {}
    ~Owner() override { log_->push_back("owner freed"); }
    // Probes print this on release, so a plain hold reports 7; only the repeating call changes it.
    int value = 7;
    // Not owned. The destructor writes through it, so the log has to outlive every owner that
    // points to it.
    Log* log_;
};

// Reads its owner when it goes.
struct Probe {
    // A raw pointer on purpose: a Ref would turn null after the owner's death and hide a late
    // release.
    Owner* owner;
    std::string what;
    Probe(Owner* o, std::string w) : owner(o), what(std::move(w)) {}
    // With copying ruled out, each probe logs exactly one release, and the tests can rely on the
    // size of the log.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    ~Probe() { owner->log_->push_back(what + " released, owner value " + std::to_string(owner->value)); }
};

// Never finishes by itself, so the local probe is released only when the coroutine frame is
// destroyed.
Routine HoldProbe(Owner* owner) {
    Probe local(owner, "routine local");
    for (;;) co_await NextFrame();
}

// The wait is far longer than any test here runs, so the probe goes only if this frame is
// destroyed while suspended.
Routine ChildHoldingProbe(Owner* owner) {
    Probe local(owner, "child local");
    co_await WaitForSeconds(100);
}

// The child routine is a local of this frame, so ending the parent must also release the probe one
// level down.
Routine ParentOfProbe(Owner* owner) {
    auto child = ChildHoldingProbe(owner);
    co_await child;
}

enum class Keyed { Routine, ChildRoutine, DelayedCall, RepeatingCall, LinkedTween, ObjectTween };
enum class Death { ImmediateComponent, ImmediateObject, Deferred, Timed, ParentDeferred };

struct Case {
    Keyed keyed;
    Death death;
};

// Builds the test name from the enum values used as indexes, so both tables must keep the order of
// their enums. GoogleTest accepts only letters, digits and underscores here, and names must be
// unique.
std::string Name(const Case& c) {
    static const char* keyed[] = {"Routine", "ChildRoutine", "DelayedCall", "RepeatingCall", "LinkedTween",
                                  "ObjectTween"};
    static const char* death[] = {"ImmediateComponent", "ImmediateObject", "Deferred", "Timed", "ParentDeferred"};
    return std::string(keyed[static_cast<int>(c.keyed)]) + "_" + death[static_cast<int>(c.death)];
}

class OwnerLifetimeTest : public EngineTest, public ::testing::WithParamInterface<Case> {};

// Hands the owner one thing that keeps a probe alive. In the callback cases the local shared_ptr
// goes when its case ends, leaving the captured reference, so the probe is released exactly when
// the engine drops the callback. Sharing also lets a callback be copied although Probe cannot be.
void Hold(Keyed keyed, Owner* owner) {
    switch (keyed) {
        case Keyed::Routine:
            owner->StartCoroutine(HoldProbe(owner));
            break;
        case Keyed::ChildRoutine:
            owner->StartCoroutine(ParentOfProbe(owner));
            break;
        case Keyed::DelayedCall: {
            auto probe = std::make_shared<Probe>(owner, "delayed call");
            owner->Invoke("later", 100, [probe] {});
            break;
        }
        case Keyed::RepeatingCall: {
            auto probe = std::make_shared<Probe>(owner, "repeating call");
            // Touches the owner on every run, so its value at release depends on how many runs
            // took place.
            owner->InvokeRepeating("tick", 0, 0.1f, [probe] { ++probe->owner->value; });
            break;
        }
        case Keyed::LinkedTween: {
            auto probe = std::make_shared<Probe>(owner, "tween");
            tweens().Float(0, 1, 100, [probe](float) {}).SetLink(owner);
            break;
        }
        case Keyed::ObjectTween: {
            auto probe = std::make_shared<Probe>(owner, "tween");
            // Linked to the object, not to the component, so destroying the component alone is not
            // expected to end this tween.
            tweens().Float(0, 1, 100, [probe](float) {}).SetLink(owner->gameObject());
            break;
        }
    }
}
}  // namespace

TEST_P(OwnerLifetimeTest, WhatTheOwnerKeysIsReleasedBeforeTheOwnerIsFreed) {
    const Case c = GetParam();
    Log log;
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("host", &parent->transform());
    Owner* owner = go->AddComponent<Owner>(&log);
    Hold(c.keyed, owner);
    Frames(3);
    // A probe released this early would otherwise be counted below as released by the owner's
    // death.
    ASSERT_TRUE(log.empty()) << log.front();

    switch (c.death) {
        case Death::ImmediateComponent:
            DestroyImmediate(owner);
            break;
        case Death::ImmediateObject:
            DestroyImmediate(go);
            break;
        case Death::Deferred:
            Destroy(go);
            Frame();
            break;
        case Death::Timed:
            Destroy(go, 0.2f);
            Frames(20);
            break;
        case Death::ParentDeferred:
            Destroy(parent);
            Frame();
            break;
    }
    ASSERT_EQ(log.size(), 2u);
    // Matches only part of the text, because the label differs by case and the repeating call
    // raises the value above 7.
    EXPECT_NE(log[0].find("released, owner value"), std::string::npos) << log[0];
    EXPECT_EQ(log[1], "owner freed");
    // Further frames must add nothing: a callback left behind or a second release would show up
    // here.
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
}

// Six holds times five deaths gives 30 pairs; leaving out the object-linked tween with
// component-only destruction makes 29 tests.
INSTANTIATE_TEST_SUITE_P(
    AllWays, OwnerLifetimeTest,
    ::testing::ValuesIn([] {
        std::vector<Case> cases;
        for (Keyed k : {Keyed::Routine, Keyed::ChildRoutine, Keyed::DelayedCall, Keyed::RepeatingCall,
                        Keyed::LinkedTween, Keyed::ObjectTween})
            for (Death d : {Death::ImmediateComponent, Death::ImmediateObject, Death::Deferred, Death::Timed,
                            Death::ParentDeferred})
                if (!(k == Keyed::ObjectTween && d == Death::ImmediateComponent)) cases.push_back({k, d});
        return cases;
    }()),
    [](const ::testing::TestParamInfo<Case>& p) { return Name(p.param); });

namespace {
class OwnerStopTest : public EngineTest {
protected:
    Log log;  // outlives the owners, which go at tear-down
};
}  // namespace

TEST_F(OwnerStopTest, DisablingOrStoppingEndsTheRoutineFrameAtOnce) {
    Owner* owner = GameObject::Create("host")->AddComponent<Owner>(&log);
    RoutineHandle h = owner->StartCoroutine(HoldProbe(owner));
    h.Stop();
    // The counts are cumulative and no frame runs in this test: Stop, disabling the component and
    // deactivating the object each release one probe within the call.
    ASSERT_EQ(log.size(), 1u);
    owner->StartCoroutine(HoldProbe(owner));
    owner->SetEnabled(false);
    EXPECT_EQ(log.size(), 2u);
    owner->SetEnabled(true);
    owner->StartCoroutine(HoldProbe(owner));
    owner->gameObject()->SetActive(false);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(OwnerStopTest, ARoutineThatDisablesItsOwnerEndsWhenItYields) {
    Owner* owner = GameObject::Create("host")->AddComponent<Owner>(&log);
    // The owner is passed as a parameter because parameters are copied into the coroutine frame,
    // whereas captures would stay in the lambda object.
    auto selfStop = [](Owner* o) -> Routine {
        Probe local(o, "self");
        co_await NextFrame();
        // A running coroutine cannot have its frame destroyed under it, so the body carries on to
        // its next co_await and ends there.
        o->SetEnabled(false);
        o->log_->push_back("went on");
        co_await NextFrame();
        o->log_->push_back("never");
    };
    owner->StartCoroutine(selfStop(owner));
    Frames(3);
    EXPECT_EQ(log, (Log{"went on", "self released, owner value 7"}));
}

TEST_F(OwnerStopTest, ADelayedCallOrTweenThatDestroysAnotherOwnerFreesWhatThatOneKeyed) {
    Owner* victim = GameObject::Create("victim")->AddComponent<Owner>(&log);
    Owner* killer = GameObject::Create("killer")->AddComponent<Owner>(&log);
    Hold(Keyed::LinkedTween, victim);
    Hold(Keyed::Routine, victim);
    killer->Invoke("kill", 0.05f, [victim] { DestroyImmediate(victim->gameObject()); });
    Frames(5);
    // Two probes and the victim. The order of the two releases is left open; only the owner's
    // place at the end is fixed. The killer stays alive and logs nothing.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "owner freed");

    Owner* second = GameObject::Create("second")->AddComponent<Owner>(&log);
    Hold(Keyed::LinkedTween, second);
    Hold(Keyed::DelayedCall, second);
    // This time the destruction comes from inside the tween system, while it also holds a tween
    // linked to the object being destroyed.
    tweens().DelayedCall(0.05f, [second] { DestroyImmediate(second->gameObject()); });
    Frames(5);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[5], "owner freed");
    // Both linked tweens and the finished delayed call must have left the list.
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(OwnerStopTest, ARoutineThatDestroysItsOwnerAtOnceEndsBeforeTheOwnerIsFreed) {
    auto selfDestroy = [](Owner* o, bool wholeObject) -> Routine {
        Probe local(o, "self");
        co_await NextFrame();
        if (wholeObject) DestroyImmediate(o->gameObject());
        else DestroyImmediate(o);
        o->log_->push_back("went on");  // the owner is kept until this routine yields
        co_await NextFrame();
        o->log_->push_back("never");
    };
    for (bool wholeObject : {false, true}) {
        // Drops the first pass's three entries so that each pass is compared with a full log of
        // its own.
        log.clear();
        GameObject* parent = GameObject::Create("parent");
        Owner* owner = GameObject::Create("host", &parent->transform())->AddComponent<Owner>(&log);
        owner->StartCoroutine(selfDestroy(owner, wholeObject));
        Frames(3);
        EXPECT_EQ(log, (Log{"went on", "self released, owner value 7", "owner freed"})) << wholeObject;
        // Destroying only the component leaves the host under its parent; destroying the whole
        // object empties the child list.
        EXPECT_EQ(parent->transform().children().empty(), wholeObject);
    }
}
