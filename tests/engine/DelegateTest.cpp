#include <gtest/gtest.h>

#include "engine/Delegate.h"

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
    Delegate<void(int)> lambda([](int) {});
    Delegate<void(int)> copy = lambda;
    Delegate<void(int)> another([](int) {});
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == another);
    auto k1 = Delegate<void(int)>::Keyed(&a, "x", [](int) {});
    auto k2 = Delegate<void(int)>::Keyed(&a, "x", [](int) {});
    EXPECT_EQ(k1, k2);
}

TEST(DelegateTest, RemoveThenAddNeverRegistersTwiceAndCallsWalkACopy) {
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
    remover = Delegate<void(int)>::Keyed(&calls, "rm", [&](int) {
        ++calls;
        self.Remove(remover);
    });
    self += remover;
    self += ENGINE_DELEGATE(void(int), &a, OnHit);
    self.Invoke(1);  // removing itself does not skip the next listener
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a.hits, 3);
    self.Invoke(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ev.Remove(Delegate<void(int)>([](int) {})));
}
