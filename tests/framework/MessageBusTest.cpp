/*
 * Checks a queue that takes announcements at once and hands them to subscribers during later
 * frames. Tests subscribe keyed listeners, call the static Annouce, run frames and then look at
 * what arrived. Delivery starts only after Initialize, which each test calls itself so that the
 * time before it can be tested as well. The last test runs on the real clock without the fixture,
 * because it measures how much work fits in one frame.
 */
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "framework/events/MessageBus.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
class MessageBusTest : public EngineTest {
protected:
    MessageBus* bus = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<MessageBus>();
        bus = MessageBus::Instance();
    }
    static MessageBus::Listener L(const void* owner, const char* key, std::function<void(const Message&)> f) {
        // The owner and key give a listener its identity, since two std::function objects cannot
        // be compared with each other.
        return MessageBus::Listener::Keyed(owner, key, std::move(f));
    }
};
}  // namespace

TEST_F(MessageBusTest, DeliversOnLaterFramesMostRecentSubscriberFirst) {
    bus->Initialize();
    std::vector<std::string> order;
    int a = 0, b = 0;
    bus->Subscribe(MessageBusType::UpdateCoinBalance, L(&a, "A", [&](const Message&) { order.push_back("A"); }));
    bus->Subscribe(MessageBusType::UpdateCoinBalance, L(&b, "B", [&](const Message&) { order.push_back("B"); }));
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    EXPECT_TRUE(order.empty());  // never inside the announcing call
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
}

TEST_F(MessageBusTest, DropsWhatWasAnnouncedBeforeItStarts) {
    int got = 0;
    bus->Subscribe(MessageBusType::UpdateDiamondBalance, L(&got, "g", [&](const Message&) { ++got; }));
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    Frames(2);
    EXPECT_EQ(got, 0);
    // Starting the bus does not bring back the earlier message, but the subscription made before
    // the start is kept and hears the next one.
    bus->Initialize();
    Frames(2);
    EXPECT_EQ(got, 0);
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    Frames(1);
    EXPECT_EQ(got, 1);
}

TEST_F(MessageBusTest, HundredMessagesArriveInOrderWithPayloads) {
    bus->Initialize();
    std::vector<int> seen;
    // The cast needs the payload to be exactly an int and throws for any other type.
    bus->Subscribe(MessageBusType::UnlockPackageID,
                   L(&seen, "s", [&](const Message& m) { seen.push_back(std::any_cast<int>(m.data)); }));
    for (int i = 0; i < 100; ++i) MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, i));
    Frames(3);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

TEST_F(MessageBusTest, AFailingListenerIsLoggedAndTheRestStillHearIt) {
    bus->Initialize();
    log::Capture cap;
    int after = 0, next = 0;
    bus->Subscribe(MessageBusType::RequestUpdateShopItem, L(&after, "after", [&](const Message&) { ++after; }));
    // Subscribed after the counting listener, so it is called first. The count below therefore
    // proves that delivery continued past the exception.
    bus->Subscribe(MessageBusType::RequestUpdateShopItem,
                   L(&cap, "bad", [](const Message&) { throw std::runtime_error("card broke"); }));
    bus->Subscribe(MessageBusType::OnLeaderboardUpdated, L(&next, "n", [&](const Message&) { ++next; }));
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
    MessageBus::Annouce(Message(MessageBusType::OnLeaderboardUpdated));
    Frame();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(next, 1);  // the drain went on
    EXPECT_TRUE(cap.Contains("card broke"));
}

TEST_F(MessageBusTest, UnsubscribeRemovesOneEntryAndSelfRemovalKeepsTheDelivery) {
    bus->Initialize();
    int twice = 0, other = 0;
    auto t = L(&twice, "t", [&](const Message&) { ++twice; });
    bus->Subscribe(MessageBusType::UpdateCoinBalance, t);
    bus->Subscribe(MessageBusType::UpdateCoinBalance, t);
    // The same listener was added twice and one removal takes away one entry, so each message
    // raises `twice` by 1.
    bus->Unsubscribe(MessageBusType::UpdateCoinBalance, t);
    MessageBus::Listener self;
    // Captures `self` by reference because the variable is only filled by this assignment; a copy
    // would hold the empty listener.
    self = L(&other, "self", [&](const Message&) { bus->Unsubscribe(MessageBusType::UpdateCoinBalance, self); });
    bus->Subscribe(MessageBusType::UpdateCoinBalance, self);
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    // The self-removing listener is the newest and runs first, changing the list in mid-delivery.
    // The older entry must still get this message.
    Frame();
    EXPECT_EQ(twice, 1);
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    Frame();
    EXPECT_EQ(twice, 2);
}

TEST(MessageBusBudgetTest, SpendsAtMostItsRealTimeBudgetPerFrame) {
    EngineConfig c;  // real clock: the budget is real time
    Engine::Instance().Init(c);
    CreateManagers<MessageBus>();
    MessageBus* bus = MessageBus::Instance();
    bus->Initialize();
    std::vector<int> perFrame;
    int delivered = 0;
    bus->Subscribe(MessageBusType::UpdateCoinBalance,
                   MessageBus::Listener::Keyed(&delivered, "slow", [&](const Message&) {
                       ++delivered;
                       std::this_thread::sleep_for(std::chrono::milliseconds(6));
                   }));
    for (int i = 0; i < 20; ++i) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    // The limit of 50 frames ends the loop if messages stop arriving.
    while (delivered < 20 && perFrame.size() < 50) {
        int before = delivered;
        Engine::Instance().Frame();
        perFrame.push_back(delivered - before);
    }
    EXPECT_EQ(delivered, 20);
    // Twenty messages at 6 ms need about 120 ms, far more than one frame's share.
    EXPECT_GT(perFrame.size(), 1u);
    for (int n : perFrame) {
        // A message goes out even if it alone uses up the budget, so a slow listener cannot block
        // the queue for good.
        EXPECT_GE(n, 1);  // at least one a frame
        // At 6 ms each, three deliveries take 18 ms and pass the 16.7 ms budget; the bound of 4
        // leaves one to spare.
        EXPECT_LE(n, 4);  // 6 ms each within 1/60 s
    }
    // There is no fixture here to shut the engine down.
    Engine::Instance().Shutdown();
}
