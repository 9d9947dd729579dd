/*
 * Checks how coroutines and delayed calls run on a component while the fixture steps frames of
 * 1/60 second. SetUp gives each test a new host; a test starts routines or Invoke calls on it,
 * advances with Frame or Frames, then reads the counters and string lists that the routines fill
 * through pointers. Those locals must still exist whenever a routine resumes. The static_asserts
 * at the end check at compile time which awaiters may be awaited as temporaries.
 */
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Host : public Component {};

class RoutineTest : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

// Stamps the real clock, not the game clock, so that its result can be compared directly with that
// of WaitReal.
Routine WaitGame(float s, double* resumedAtReal) {
    co_await WaitForSeconds(s);
    *resumedAtReal = Time::realtimeSinceStartup();
}
Routine WaitReal(float s, double* resumedAtReal) {
    co_await WaitForSecondsRealtime(s);
    *resumedAtReal = Time::realtimeSinceStartup();
}
// Never finishes by itself: after k resumes *n has grown by k + 1, because the first increment
// comes before the first wait.
Routine Counter(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame();
    }
}
}  // namespace

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
    Time::SetTimeScale(0.5f);
    double game = -1, real = -1;
    host->StartCoroutine(WaitGame(1.0f, &game));
    host->StartCoroutine(WaitReal(1.0f, &real));
    // 200 frames are about 3.3 real seconds. At scale 0.5 the one game second takes two real ones,
    // or 120 frames, so both waits end in time.
    Frames(200);
    // The stamps are compared as absolute times, so the clock has to read about zero when the
    // routines start. The tolerance is one and a half frames.
    EXPECT_NEAR(real, 1.0, 1.5 / 60);
    EXPECT_NEAR(game, 2.0, 1.5 / 60);
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    int n = 0;
    RoutineHandle h = host->StartCoroutine(Counter(&n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(h.IsRunning());
    Frames(3);
    EXPECT_EQ(n, 4);
    h.Stop();
    Frames(2);
    EXPECT_EQ(n, 4);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DestroyingOrDisablingTheOwnerStopsItsRoutines) {
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(Counter(&a));
    Host* other = GameObject::Create("o")->AddComponent<Host>();
    auto hb = other->StartCoroutine(Counter(&b));
    // Each counter stands at 1 from its start, and this frame brings it to 2. Any later growth
    // would come from a routine that outlived its owner.
    Frame();
    host->SetEnabled(false);
    Destroy(other->gameObject());
    Frames(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    // Re-enabling does not revive a stopped routine.
    host->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(a, 2);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesDelayedCallsAndStartFailsWhileInactive) {
    int n = 0, calls = 0;
    host->StartCoroutine(Counter(&n));
    host->Invoke("Later", 0.1f, [&] { ++calls; });
    host->gameObject()->SetActive(false);
    // 20 frames are about 0.33 s, well past the 0.1 s delay, so a call that was still pending
    // would have run.
    Frames(20);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(calls, 0);
    log::Capture cap;
    EXPECT_FALSE(host->StartCoroutine(Counter(&n)).IsRunning());
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> order;
    struct Late : Component {
        // A local struct cannot use the local variables of the enclosing function, so the list
        // comes in by pointer.
        std::vector<std::string>* order;
        explicit Late(std::vector<std::string>* o) : order(o) {}
        void LateUpdate() override { order->push_back("late"); }
    };
    GameObject::Create("l")->AddComponent<Late>(&order);
    Frame();
    order.clear();
    // The list is a parameter because parameters are copied into the coroutine frame, while
    // captures stay in the closure object, which must then outlive the routine.
    auto r = [](std::vector<std::string>* o) -> Routine {
        co_await WaitForEndOfFrame();
        o->push_back("eof");
    };
    host->StartCoroutine(r(&order));
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineTest, PredicatesChildRoutinesAndWaitingForAnother) {
    bool flag = false;
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>* l) -> Routine {
        l->push_back("child-start");
        co_await NextFrame();
        l->push_back("child-end");
    };
    auto parent = [&child](bool* f, std::vector<std::string>* l) -> Routine {
        // The awaiter needs a name: a WaitUntil result cannot be awaited as a temporary.
        auto flagged = WaitUntil([f] { return *f; });
        co_await flagged;
        l->push_back("flag");
        auto step = child(l);
        co_await step;
        l->push_back("after-child");
    };
    auto h = host->StartCoroutine(parent(&flag, &log));
    auto waiter = [](RoutineHandle other, std::vector<std::string>* l) -> Routine {
        co_await WaitFor(other);
        l->push_back("waiter");
    };
    host->StartCoroutine(waiter(h, &log));
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "child-start", "child-end", "after-child", "waiter"}));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStopped) {
    log::Capture cap;
    auto bad = []() -> Routine {
        // Waiting first makes the exception come out of a later resume instead of out of
        // StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    auto h = host->StartCoroutine(bad());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(cap.Contains("boom"));
}

TEST_F(RoutineTest, DelayedCallsRunByDueTimeThenInsertionAndCancelByName) {
    std::vector<std::string> order;
    host->Invoke("b", 0.2f, [&] { order.push_back("b"); });
    host->Invoke("a", 0.1f, [&] { order.push_back("a"); });
    host->Invoke("c", 0.2f, [&] { order.push_back("c"); });
    host->Invoke("x", 0.2f, [&] { order.push_back("x"); });
    // Cancels by name alone: "b" and "c" are due at the same 0.2 s and must still run, in the
    // order they were added.
    host->CancelInvoke("x");
    EXPECT_TRUE(host->IsInvoking("a"));
    EXPECT_FALSE(host->IsInvoking("x"));
    Frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(host->IsInvoking());

    int ticks = 0;
    // Due at about 0, 0.25, 0.5, 0.75 and 1 s; the bounds of 4 and 5 leave room for rounding at
    // the last one.
    host->InvokeRepeating("tick", 0.0f, 0.25f, [&] { ++ticks; });
    Frames(61);  // about one second
    EXPECT_GE(ticks, 4);
    EXPECT_LE(ticks, 5);
    host->CancelInvoke();
    Frames(30);
    // Another half second would add two ticks, giving at least 6, so the bound still catches a
    // repeat that was not cancelled.
    EXPECT_LE(ticks, 5);
}

TEST_F(RoutineTest, FixedStepsFollowTheTimeScale) {
    struct Fixed : Component {
        int n = 0;
        void FixedUpdate() override { ++n; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    Frames(60);  // one second at 0.02 s steps
    EXPECT_NEAR(f->n, 50, 1);
    f->n = 0;
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(f->n, 0);
}

TEST_F(RoutineTest, NamedAwaitersReleaseTheirCapturesExactlyOnce) {
    // The test holds one reference. The parameter p, the WaitUntil predicate and the child's
    // callback hold more while the routines live; a count of 1 at the end shows that all were
    // released.
    auto flag = std::make_shared<int>(0);
    int done = 0;
    auto child = [](std::string label, std::function<void()> f) -> Routine {
        co_await NextFrame();
        if (f) f();
        (void)label;
    };
    auto parent = [&child](std::shared_ptr<int> p, int* d) -> Routine {
        auto ready = WaitUntil([p] { return *p > 0; });
        co_await ready;
        // Forty characters exceed the small-string buffer of the usual standard libraries, so the
        // label owns heap memory too.
        auto run = child(std::string(40, 'x'), [p, d] { *d = *p; });
        co_await run;
    };
    host->StartCoroutine(parent(flag, &done));
    Frames(2);
    *flag = 7;
    Frames(4);
    EXPECT_EQ(done, 7);
    EXPECT_EQ(flag.use_count(), 1);
}

namespace {
// Mirrors how co_await picks an awaiter: a type with its own operator co_await is awaited
// through it (for a temporary, through the rvalue form); any other type through await_ready.
template <class T>
concept HasCoAwait = requires(std::remove_reference_t<T>& a) { a.operator co_await(); };
// T carries the value category: Routine& is tried as a named object and plain Routine as a
// temporary.
template <class T>
concept CoAwaitable = (HasCoAwait<T> && requires(T&& a) { std::forward<T>(a).operator co_await(); }) ||
                      (!HasCoAwait<T> && requires(T&& a) { a.await_ready(); });

using Predicate = decltype(WaitUntil(nullptr));
using Plain = decltype(NextFrame());
// Owning awaiters can be awaited only by name; waits that own nothing also as temporaries.
static_assert(CoAwaitable<Routine&> && !CoAwaitable<Routine>);
static_assert(CoAwaitable<Predicate&> && !CoAwaitable<Predicate>);
static_assert(CoAwaitable<Plain> && CoAwaitable<decltype(WaitFor(RoutineHandle{}))>);
}  // namespace
