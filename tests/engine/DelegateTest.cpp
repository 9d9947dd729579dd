/*
 * Pins down when two delegates are equal and what an event does when its list changes while it is
 * being called. Handlers here remove themselves or others, add newcomers, clear the list, destroy
 * the event or destroy a listener's object, and the tests then compare who was called and how many
 * entries remain. Equality matters throughout, because Remove and AddUnique find entries by it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct Listener {
    int hits = 0;
    void OnHit(int n) { hits += n; }
    void OnOther(int) {}
};
}  // namespace

TEST(DelegateTest, IdentityIsTargetAndMethod) {
    Listener a, b;
    auto a1 = ENGINE_DELEGATE(void(int), &a, OnHit);
    auto a2 = ENGINE_DELEGATE(void(int), &a, OnHit);
    auto b1 = ENGINE_DELEGATE(void(int), &b, OnHit);
    auto aOther = ENGINE_DELEGATE(void(int), &a, OnOther);
    EXPECT_EQ(a1, a2);
    EXPECT_FALSE(a1 == b1);
    EXPECT_FALSE(a1 == aOther);
    EXPECT_EQ(a1.MethodName(), "OnHit");
    // Plain lambdas have no target and name to compare, so only a copy equals its source; two
    // lambdas with the same body differ.
    Delegate<void(int)> lambda([](int) {});
    Delegate<void(int)> copy = lambda;
    Delegate<void(int)> another([](int) {});
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == another);
    // With a key, identity is the target and the text, so these are equal although their lambdas
    // are separate objects.
    auto k1 = Delegate<void(int)>::Keyed(&a, "x", [](int) {});
    auto k2 = Delegate<void(int)>::Keyed(&a, "x", [](int) {});
    EXPECT_EQ(k1, k2);
}

TEST(DelegateTest, RemoveThenAddNeverRegistersTwiceAndSelfRemovalKeepsTheRest) {
    Listener a;
    Event<void(int)> ev;
    ev.AddUnique(ENGINE_DELEGATE(void(int), &a, OnHit));
    ev.AddUnique(ENGINE_DELEGATE(void(int), &a, OnHit));
    EXPECT_EQ(ev.Count(), 1u);
    ev.Invoke(2);
    EXPECT_EQ(a.hits, 2);

    Event<void(int)> self;
    Delegate<void(int)> remover;
    int calls = 0;
    // The handler captures the variable it is assigned to, by reference, so by the time it runs it
    // can pass its own delegate to Remove.
    remover = Delegate<void(int)>::Keyed(&calls, "rm", [&](int) {
        ++calls;
        self.Remove(remover);
    });
    self += remover;
    self += ENGINE_DELEGATE(void(int), &a, OnHit);
    self.Invoke(1);  // removing itself does not skip the next listener
    EXPECT_EQ(calls, 1);
    // 2 from the first event plus 1 from this call.
    EXPECT_EQ(a.hits, 3);
    self.Invoke(1);
    EXPECT_EQ(calls, 1);
    // A fresh lambda equals no entry, so there is nothing to remove and the result is false.
    EXPECT_FALSE(ev.Remove(Delegate<void(int)>([](int) {})));
}

TEST(DelegateTest, AListenerRemovedOrAddedDuringACallIsNotCalledLaterInIt) {
    using H = Delegate<void(int)>;
    Event<void(int)> ev;
    std::vector<std::string> calls;
    H second = H::Keyed(&calls, "second", [&](int) { calls.push_back("second"); });
    H late = H::Keyed(&calls, "late", [&](int) { calls.push_back("late"); });
    ev += H::Keyed(&calls, "first", [&](int n) {
        calls.push_back("first");
        ev.Remove(second);
        // Only the call with 0 adds the late listener, so the call with 1 shows it running from
        // the list alone.
        if (n == 0) ev.AddUnique(late);
    });
    ev += second;
    ev += H::Keyed(&calls, "third", [&](int) { calls.push_back("third"); });
    ev.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    // First, third and late: the removed entry is not counted and the added one is, although it
    // has not been called yet.
    EXPECT_EQ(ev.Count(), 3u);
    calls.clear();
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST(DelegateTest, NewestFirstWalksBackwardAndClearDuringACallStopsTheRest) {
    using H = Delegate<void()>;
    Event<void()> ev;
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) ev += H::Keyed(&order, std::to_string(i), [&order, i] { order.push_back(i); });
    // The second argument asks for newest first; without it the walk goes in the order of adding.
    ev.ForEach([](const H& h) { h(); }, true);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
    order.clear();
    // This entry sits after 0, 1 and 2, so those have run by the time the list is cleared, and 99
    // is never pushed.
    ev += H::Keyed(&order, "clear", [&ev] { ev.Clear(); });
    ev += H::Keyed(&order, "after", [&order] { order.push_back(99); });
    ev.Invoke();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(ev.Empty());
}

TEST(DelegateTest, AnEventDestroyedByItsOwnListenerStopsSafely) {
    using H = Delegate<void()>;
    auto ev = std::make_unique<Event<void()>>();
    auto held = std::make_shared<int>(5);
    int after = 0, seen = 0;
    *ev += H::Keyed(&after, "kill", [&ev, held, &seen] {
        // The event dies while its Invoke is still on the stack, so the walk must not touch the
        // event's own members afterwards.
        ev.reset();
        seen = *held;  // its own captures stay alive until the call returns
    });
    *ev += H::Keyed(&after, "next", [&after] { ++after; });
    ev->Invoke();
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(after, 0);
    // The handler's copy of the shared pointer is released once the call is over, leaving only the
    // local one.
    EXPECT_EQ(held.use_count(), 1);
}

namespace {
class EventTargetTest : public EngineTest {};
struct Ear : engine::Component {
    int heard = 0;
    void OnHear(int n) { heard += n; }
};
}  // namespace

TEST_F(EventTargetTest, AListenerWhoseObjectIsDestroyedIsSkippedAndDropped) {
    Event<void(int)> ev;
    Ear* gone = GameObject::Create("gone")->AddComponent<Ear>();
    Ear* kept = GameObject::Create("kept")->AddComponent<Ear>();
    Ear* byKey = GameObject::Create("byKey")->AddComponent<Ear>();
    ev += ENGINE_DELEGATE(void(int), gone, OnHear);
    // This handler dereferences the component it is keyed on, so it must not run once that object
    // is gone; the key's target is what lets the event tell.
    ev += Delegate<void(int)>::Keyed(byKey, "hear", [byKey](int n) { byKey->heard += n; });
    ev += ENGINE_DELEGATE(void(int), kept, OnHear);
    ev.Invoke(1);
    EXPECT_EQ(gone->heard, 1);
    DestroyImmediate(gone->gameObject());
    DestroyImmediate(byKey->gameObject());
    // Destroying a target does not touch the list; its entry is dropped by the next Invoke.
    EXPECT_EQ(ev.Count(), 3u);
    ev.Invoke(2);
    // 1 from the first call plus 2 from the second.
    EXPECT_EQ(kept->heard, 3);
    EXPECT_EQ(ev.Count(), 1u);

    // Destroyed by an earlier listener of the same call.
    Ear* victim = GameObject::Create("victim")->AddComponent<Ear>();
    Event<void(int)> second;
    second += Delegate<void(int)>::Keyed(kept, "kill", [victim](int) { DestroyImmediate(victim->gameObject()); });
    second += ENGINE_DELEGATE(void(int), victim, OnHear);
    second.Invoke(1);
    EXPECT_EQ(second.Count(), 1u);
}

TEST_F(EventTargetTest, AnOwnedListenerGoesWithItsOwnerOnceMarkedAndKeepsItOnCopy) {
    Event<void(int)> ev;
    Ear* owner = GameObject::Create("owner")->AddComponent<Ear>();
    int plain = 0, owned = 0;
    // A lambda hides what it uses, so the owner is passed separately to tie the entry's life to
    // that object.
    ev.Add([&](int n) { owned += n; }, owner);
    ev.Add([&](int n) { plain += n; }, nullptr);  // no owner: like Add(h)
    Event<void(int)> copy = ev;
    ev.Invoke(1);
    EXPECT_EQ(owned, 1);
    Destroy(owner->gameObject());  // marked, not yet swept: already gone for the list
    ev.Invoke(1);
    copy.Invoke(1);
    EXPECT_EQ(owned, 1);
    // The entry without an owner ran twice through the event and once through the copy.
    EXPECT_EQ(plain, 3);
    EXPECT_EQ(ev.Count(), 1u);
    EXPECT_EQ(copy.Count(), 1u);
}

TEST(DelegateTest, AWalkWithAddedCallsNewcomersAndEmptyHandlersAndRemoveAtCountsLiveEntries) {
    Event<void(int)> ev;
    std::vector<std::string> got;
    Delegate<void(int)> b([&](int) { got.push_back("b"); });
    // Each call of this handler adds one more "late" entry. ForEachWithAdded reaches it in the
    // same walk, whereas Invoke leaves it for the next one.
    ev += [&](int) {
        got.push_back("a");
        ev += [&](int) { got.push_back("late"); };
    };
    ev += b;
    ev += Delegate<void(int)>();
    int empties = 0;
    ev.ForEachWithAdded([&](const Delegate<void(int)>& h) {
        if (!h) {
            ++empties;
            return;
        }
        EXPECT_TRUE(ev.Walking());
        h(0);
    });
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_EQ(empties, 1);
    EXPECT_FALSE(ev.Walking());

    ev.Remove(b);
    // After b is removed the live entries are a, the empty one and late, at 0, 1 and 2. Removing
    // index 1 leaves two, so index 2 is then out of range.
    EXPECT_TRUE(ev.RemoveAt(1));  // the empty one: b's place no longer counts
    EXPECT_FALSE(ev.RemoveAt(2));
    EXPECT_EQ(ev.Count(), 2u);
    got.clear();
    ev.Invoke(0);
    // The a handler adds a second "late" during this call, but only the one from the earlier walk
    // is called.
    EXPECT_EQ(got, (std::vector<std::string>{"a", "late"}));
}
