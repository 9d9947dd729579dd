/*
 * Checks that a port answers with the interface's own zero count until a provider is set, returns
 * to it after a withdrawal, and appears in the engine's lists of known and unprovided ports. The
 * port is reached through static calls, so its state outlives a single test and TearDown resets
 * it.
 */
#include <gtest/gtest.h>

#include "engine/Port.h"

namespace {
struct CounterPort {
    static constexpr const char* PortName = "CounterPort";
    virtual ~CounterPort() = default;
    virtual int Count() { return 0; }
};

struct Counter : CounterPort {
    int n = 0;
    int Count() override { return n; }
};

using P = engine::Port<CounterPort>;

class PortTest : public ::testing::Test {
protected:
    void TearDown() override { P::Reset(); }
};

TEST_F(PortTest, AnswersTheNullDefaultUntilProvidedAndAfterWithdrawn) {
    EXPECT_EQ(P::Get().Count(), 0);
    EXPECT_FALSE(P::Provided());
    Counter a;
    a.n = 7;
    P::Provide(&a);
    EXPECT_EQ(P::Get().Count(), 7);
    P::Withdraw(&a);
    EXPECT_EQ(P::Get().Count(), 0);
}

TEST_F(PortTest, AStaleProviderCannotWithdrawItsSuccessor) {
    Counter old, next;
    next.n = 2;
    P::Provide(&old);
    P::Provide(&next);
    // Withdraw is given the provider's address. `old` is no longer the current provider, so the
    // call changes nothing and the count stays 2.
    P::Withdraw(&old);
    EXPECT_EQ(P::Get().Count(), 2);
}

TEST_F(PortTest, ListsKnownPortsAndThoseLeftOnTheirDefault) {
    P::Get();
    auto known = engine::KnownPorts();
    EXPECT_NE(std::find(known.begin(), known.end(), "CounterPort"), known.end());
    auto open = engine::UnprovidedPorts();
    EXPECT_NE(std::find(open.begin(), open.end(), "CounterPort"), open.end());
    Counter c;
    P::Provide(&c);
    open = engine::UnprovidedPorts();
    EXPECT_EQ(std::find(open.begin(), open.end(), "CounterPort"), open.end());
}
}  // namespace
