/*
 * Checks the publish and subscribe lists that hold listeners by message type. Listeners go in
 * through AddListener together with an owner, and Action then hands a message to them in the order
 * they were added. The tests record calls in a local vector or counter, so the expected values
 * prove both who was called and in what order. Several cases change the list while a message is
 * being delivered, or destroy an owner beforehand. The lists are reached through static calls and
 * outlive a single test, so the fixture empties them after each one.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/events/QmEventMgr.h"
#include "support/EngineFixture.h"

using namespace engine;
using QMClient::QMMessage::PackageUpdate;
using QMClient::QMMessage::ShowGUIPreBehavior;
using QMClient::QMMessage::UnlockFish;

namespace {
// Appends its id when a message arrives, so the shared vector shows the call order. OnPack uses
// log without a null check, so log must be set before a message is published.
class Screen : public Component {
public:
    std::vector<int>* log = nullptr;
    int id = 0;
    void OnPack(const PackageUpdate&) { log->push_back(id); }
};

class QmEventMgrTest : public EngineTest {
protected:
    // The lists outlive the fixture, so a leftover listener would point at a dead object or local,
    // and the HasHandler checks for an unused type would depend on test order.
    void TearDown() override {
        QmEventMgr::ClearAll();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(QmEventMgrTest, DeadOwnersAreSkippedAndRemovedOthersKeepTheirOrder) {
    std::vector<int> got;
    std::vector<Screen*> screens;
    for (int i = 0; i < 5; ++i) {
        auto* s = GameObject::Create("s" + std::to_string(i))->AddComponent<Screen>();
        s->log = &got;
        s->id = i;
        QmEventMgr::AddListener<PackageUpdate>(s, ENGINE_DELEGATE(void(const PackageUpdate&), s, OnPack));
        screens.push_back(s);
    }
    Destroy(screens[1]->gameObject());
    Destroy(screens[3]->gameObject());
    // Destroy is deferred. This frame carries it out, so the message below meets owners that are
    // really gone.
    Frame();
    QmEventMgr::Action(PackageUpdate{true});
    EXPECT_EQ(got, (std::vector<int>{0, 2, 4}));
    // Five registered less two destroyed leaves three: the dead entries have left the list and
    // were not just passed over.
    EXPECT_EQ(QmEventMgr::GetOrCreateHandler<PackageUpdate>().Count(), 3u);
    got.clear();
    QmEventMgr::Action(PackageUpdate{false});
    EXPECT_EQ(got, (std::vector<int>{0, 2, 4}));
}

TEST_F(QmEventMgrTest, AThrowingListenerIsLoggedAndTheNextStillHears) {
    log::Capture cap;
    int heard = 0;
    int owner = 0;
    // The owner here is just the address of a local int, so an owner need not be an engine object.
    // Both listeners share it and differ by their key names, "bad" and "good".
    QmEventMgr::AddListener<UnlockFish>(&owner, QmEventHandler<UnlockFish>::Action::Keyed(&owner, "bad", [](const UnlockFish&) {
                                            throw std::runtime_error("listener exploded");
                                        }));
    QmEventMgr::AddListener<UnlockFish>(&owner, QmEventHandler<UnlockFish>::Action::Keyed(&owner, "good", [&](const UnlockFish&) { ++heard; }));
    // The throwing listener was added first, so heard reaches 1 below if Action catches the
    // exception and carries on with the list.
    QmEventMgr::Action(UnlockFish{});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(cap.Contains("listener exploded"));
}

TEST_F(QmEventMgrTest, DuplicatesAndUnknownRemovalsAreLoggedAndIgnored) {
    log::Capture cap;
    std::vector<int> got;
    auto* s = GameObject::Create("screen")->AddComponent<Screen>();
    s->log = &got;
    auto d = ENGINE_DELEGATE(void(const PackageUpdate&), s, OnPack);
    QmEventMgr::AddListener<PackageUpdate>(s, d);
    // The same owner and method again: the second entry is refused, so the single message below
    // adds one id and not two.
    QmEventMgr::AddListener<PackageUpdate>(s, d);
    EXPECT_TRUE(cap.Contains("试图多次注册事件"));
    EXPECT_TRUE(cap.Contains("fun:OnPack"));
    QmEventMgr::Action(PackageUpdate{});
    EXPECT_EQ(got.size(), 1u);

    cap.Clear();
    QmEventMgr::RemoveListener<ShowGUIPreBehavior>(
        QmEventHandler<ShowGUIPreBehavior>::Action([](const ShowGUIPreBehavior&) {}));
    EXPECT_TRUE(cap.Lines().empty());  // never used: nothing logged
    EXPECT_FALSE(QmEventMgr::HasHandler<ShowGUIPreBehavior>());

    // A list for this type exists by now, unlike in the case above, so failing to find the
    // listener is worth a log line.
    QmEventMgr::RemoveListener<PackageUpdate>(QmEventHandler<PackageUpdate>::Action([](const PackageUpdate&) {}));
    EXPECT_TRUE(cap.Contains("试图注销不存在的事件"));
    QmEventMgr::RemoveListener<PackageUpdate>(d);
    got.clear();
    QmEventMgr::Action(PackageUpdate{});
    EXPECT_TRUE(got.empty());
}

TEST_F(QmEventMgrTest, PublishingWithNoListenersCreatesTheEmptyList) {
    EXPECT_FALSE(QmEventMgr::HasHandler<ShowGUIPreBehavior>());
    // Unlike a removal, publishing does create the list for a type that was not used before.
    QmEventMgr::Action(ShowGUIPreBehavior{true});
    EXPECT_TRUE(QmEventMgr::HasHandler<ShowGUIPreBehavior>());
    EXPECT_EQ(QmEventMgr::GetOrCreateHandler<ShowGUIPreBehavior>().Count(), 0u);
}

TEST_F(QmEventMgrTest, AListenerRemovedByAnEarlierOneIsNotCalledAndTheRestKeepTheirTurn) {
    std::vector<int> got;
    std::vector<Screen*> screens;
    for (int i = 0; i < 4; ++i) {
        auto* s = GameObject::Create("s" + std::to_string(i))->AddComponent<Screen>();
        s->log = &got;
        s->id = i;
        screens.push_back(s);
    }
    int owner = 0;
    // Builds a new delegate on each call. The removals below therefore work by comparing target
    // and method, not by finding the same delegate object.
    auto d = [](Screen* s) { return ENGINE_DELEGATE(void(const PackageUpdate&), s, OnPack); };
    QmEventMgr::AddListener<PackageUpdate>(screens[0], d(screens[0]));
    QmEventMgr::AddListener<PackageUpdate>(
        &owner, QmEventHandler<PackageUpdate>::Action::Keyed(&owner, "remover", [&](const PackageUpdate&) {
            got.push_back(-1);
            QmEventMgr::RemoveListener<PackageUpdate>(d(screens[0]));  // before its own place
            QmEventMgr::RemoveListener<PackageUpdate>(d(screens[2]));  // after it
            // Takes effect at once, so the owner of a later entry disappears while the list is
            // still being walked.
            DestroyImmediate(screens[3]->gameObject());
        }));
    QmEventMgr::AddListener<PackageUpdate>(screens[1], d(screens[1]));
    QmEventMgr::AddListener<PackageUpdate>(screens[2], d(screens[2]));
    QmEventMgr::AddListener<PackageUpdate>(screens[3], d(screens[3]));
    QmEventMgr::Action(PackageUpdate{});
    // The order is 0, remover, 1, 2, 3. Screen 0 has already run when it is removed, and taking it
    // out moves the rest up one place, yet 1 must not be skipped. Screens 2 and 3 are gone before
    // their turn.
    EXPECT_EQ(got, (std::vector<int>{0, -1, 1}));
    // What remains is the remover and screen 1.
    EXPECT_EQ(QmEventMgr::GetOrCreateHandler<PackageUpdate>().Count(), 2u);
}

TEST_F(QmEventMgrTest, AListenerAddedDuringAPublicationHearsItAndAMarkedOwnerIsAlreadyGone) {
    log::Capture cap;
    std::vector<int> got;
    auto* late = GameObject::Create("late")->AddComponent<Screen>();
    late->log = &got;
    late->id = 7;
    auto* marked = GameObject::Create("marked")->AddComponent<Screen>();
    marked->log = &got;
    marked->id = 9;
    int owner = 0;
    QmEventMgr::AddListener<PackageUpdate>(marked, ENGINE_DELEGATE(void(const PackageUpdate&), marked, OnPack));
    QmEventMgr::AddListener<PackageUpdate>(
        &owner, QmEventHandler<PackageUpdate>::Action::Keyed(&owner, "adder", [&](const PackageUpdate&) {
            got.push_back(-1);
            QmEventMgr::AddListener<PackageUpdate>(late, ENGINE_DELEGATE(void(const PackageUpdate&), late, OnPack));
        }));
    // An empty delegate is accepted into the list. It is reported when its turn comes, and
    // delivery continues to the entry behind it.
    QmEventMgr::AddListener<PackageUpdate>(&owner, QmEventHandler<PackageUpdate>::Action());
    Destroy(marked->gameObject());  // not swept yet
    QmEventMgr::Action(PackageUpdate{});
    // 9 is absent because its owner is marked for destruction, even though no frame has run. 7 is
    // present because the entry added during delivery lands at the end of the list still being
    // walked.
    EXPECT_EQ(got, (std::vector<int>{-1, 7}));
    EXPECT_TRUE(cap.Contains("missing listener"));
    // The adder, the empty delegate and the late screen remain. The marked owner's entry was
    // dropped.
    EXPECT_EQ(QmEventMgr::GetOrCreateHandler<PackageUpdate>().Count(), 3u);
}
