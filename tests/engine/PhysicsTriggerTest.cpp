// Trigger and collision callbacks: enter, stay and exit after the step, removal mid-contact,
// the layer matrix, and fixtures rebuilt when the object grows.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Entries read "receiver:event:other". They hold names rather than pointers, so they can still be
// compared after the objects they mention are destroyed. The list is shared by all the tests here
// and cleared in SetUp.
std::vector<std::string> g_log;

// Turns each callback into one line of g_log, so a test can check who was told, what happened and
// in which order. Solid contacts are logged as "center" and "cexit" to keep them apart from the
// trigger events "enter" and "exit".
class Recorder final : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    void OnTriggerEnter2D(Collider2D* o) override { Log("enter", o); }
    void OnTriggerStay2D(Collider2D* o) override { Log("stay", o); }
    void OnTriggerExit2D(Collider2D* o) override { Log("exit", o); }
    void OnCollisionEnter2D(Collider2D* o) override { Log("center", o); }
    void OnCollisionExit2D(Collider2D* o) override { Log("cexit", o); }
    bool destroySelfOnEnter = false;

private:
    // ASSERT_NE returns from this function when it fails, so a null collider fails the test
    // without being dereferenced below. That macro needs a void return type.
    void Log(const char* what, Collider2D* o) {
        ASSERT_NE(o, nullptr);
        g_log.push_back(name() + ":" + what + ":" + o->name());
        // The entry is pushed before the object marks itself, so the enter that caused the
        // destruction is still in the log. The comparison is exact, so a solid "center" does not
        // set it off.
        if (destroySelfOnEnter && std::string(what) == "enter") Destroy(gameObject());
    }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        // The layer matrix is static state that outlives a test. It is reset on both sides of each
        // test so that an IgnoreLayerCollision call cannot change the contacts of the next one.
        Physics2D::ResetLayerCollisions();
    }
    void TearDown() override {
        Physics2D::ResetLayerCollisions();
        EngineTest::TearDown();
    }
    // Has no Rigidbody2D, so it counts as a static collider, and it is solid unless a test sets
    // the trigger flag. The box is centred on pos: size {2, 2} at the origin spans -1 to 1 on both
    // axes.
    static GameObject* Wall(const std::string& n, Vector2 pos, Vector2 size) {
        auto* go = GameObject::Create(n);
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        go->AddComponent<Recorder>();
        return go;
    }
    // The Rigidbody2D is what lets this object make contact with a Wall. One trigger side is
    // enough for trigger events, so by default a Mover against a solid Wall logs enter, stay and
    // exit; pass false for a solid pair.
    static GameObject* Mover(const std::string& n, Vector2 pos, float radius, bool trigger = true) {
        auto* go = GameObject::Create(n);
        go->transform().SetPosition(pos);
        go->AddComponent<Rigidbody2D>();
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        go->AddComponent<Recorder>();
        return go;
    }
    // Runs one physics step directly, without the frame loop, so a test decides exactly how many
    // steps lie between two checks.
    static void Step() { Physics2D::Simulate(0.02f); }
    // Hands over the log and empties it, so each check sees only what happened since the previous
    // Take.
    static std::vector<std::string> Take() {
        auto v = g_log;
        g_log.clear();
        return v;
    }
};
}  // namespace

// Expects one enter, then a stay for each further step in touch, then one exit, then silence. The
// wall was created first, so its entry comes first in each pair.
TEST_F(PhysicsTest, EnterStayExitAsAMoverCrossesAWall) {
    Wall("wall", {0, 0}, {2, 2});
    auto* fish = Mover("fish", {-5, 0}, 0.5f);
    Step();
    EXPECT_TRUE(Take().empty());
    // The circle now reaches x = -1.2 + 0.5 = -0.7, past the wall's left edge at -1. From -5 it
    // reached only -4.5.
    fish->transform().SetPosition({-1.2f, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:enter:fish", "fish:enter:wall"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:stay:fish", "fish:stay:wall"}));
    fish->transform().SetPosition({5, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:exit:fish", "fish:exit:wall"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

// Drives the frame loop instead of calling Simulate, so the callbacks must arrive through the
// engine's own fixed step. The log is never taken here, so front() is the very first event.
TEST_F(PhysicsTest, CallbacksRunInTheLoopAfterTheFixedStep) {
    Wall("wall", {0, 0}, {2, 2});
    Mover("fish", {0, 0}, 0.5f);
    EXPECT_TRUE(FramesUntil([] { return !g_log.empty(); }, 10));
    EXPECT_EQ(g_log.front(), "wall:enter:fish");
}

// The boxes overlap from -0.5 to 1 and one of them is a trigger, yet no event may come, because
// neither object has a Rigidbody2D.
TEST_F(PhysicsTest, TwoStaticCollidersMakeNoContact) {
    Wall("a", {0, 0}, {2, 2});
    auto* b = Wall("b", {0.5f, 0}, {2, 2});
    b->GetComponent<Collider2D>()->SetIsTrigger(true);
    Step();
    EXPECT_TRUE(Take().empty());
}

// With neither side a trigger, the same overlap must arrive through the collision interface only.
// A trigger entry in the log would break the exact comparison.
TEST_F(PhysicsTest, SolidPairsReportCollisionsNotTriggers) {
    Wall("wall", {0, 0}, {2, 2});
    auto* fish = Mover("fish", {0, 0}, 0.5f, false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:center:fish", "fish:center:wall"}));
    fish->transform().SetPosition({9, 9});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:cexit:fish", "fish:cexit:wall"}));
}

// One way of ending a contact. remove is a plain function pointer, so the lambdas given for it
// cannot capture. fishHearsExit says whether the removed side is still there to be told.
struct RemovalCase {
    const char* name;
    void (*remove)(GameObject*);
    bool fishHearsExit;
};

class PhysicsRemovalTest : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

// The exit must be in the log as soon as remove returns, since Take is called before any further
// Step. The later frames and step prove that it is not sent twice and that the pair has left the
// world's count.
TEST_P(PhysicsRemovalTest, RemovingAMoverMidContactSendsOneExit) {
    Wall("wall", {0, 0}, {2, 2});
    auto* fish = Mover("fish", {0, 0}, 0.5f);
    Step();
    // Drops the enter entries, so that only the results of the removal are compared.
    Take();
    Ref<GameObject> ref(fish);
    GetParam().remove(fish);
    std::vector<std::string> want{"wall:exit:fish"};
    if (GetParam().fishHearsExit) want.push_back("fish:exit:wall");
    EXPECT_EQ(Take(), want);  // the older collider hears first
    Frames(3);
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsWorld::Instance().contactPairCount(), 0);
}

// A destroyed fish gets no exit of its own, while a deactivated one, or one with only its collider
// disabled, still exists and hears it. The wall is told in all four cases.
INSTANTIATE_TEST_SUITE_P(
    Removal, PhysicsRemovalTest,
    ::testing::Values(
        RemovalCase{"DestroyImmediate", [](GameObject* g) { DestroyImmediate(g); }, false},
        RemovalCase{"DestroyAtFrameEnd",
                    [](GameObject* g) {
                        // Destroy only marks the object; the removal happens at the end of the
                        // frame, so this case has to run one before the exit can be checked.
                        Destroy(g);
                        Engine::Instance().Frame();
                    },
                    false},
        RemovalCase{"Deactivate", [](GameObject* g) { g->SetActive(false); }, true},
        RemovalCase{"DisableCollider", [](GameObject* g) { g->GetComponent<Collider2D>()->SetEnabled(false); },
                    true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, ReenabledColliderEntersAgain) {
    Wall("wall", {0, 0}, {2, 2});
    auto* fish = Mover("fish", {0, 0}, 0.5f);
    Step();
    fish->SetActive(false);
    // Discards the first enters together with the exits caused by the deactivation. What follows
    // must be a new enter, not a stay, although the fish never moved.
    Take();
    fish->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:enter:fish", "fish:enter:wall"}));
}

// The fish at the origin overlaps both walls, the second spanning -0.7 to 1.3, so it destroys
// itself while another contact may still be waiting for its callbacks.
TEST_F(PhysicsTest, HandlerThatDestroysItselfOnEnterLeavesNoDanglingPair) {
    Wall("wall", {0, 0}, {2, 2});
    auto* fish = Mover("fish", {0, 0}, 0.5f);
    fish->GetComponent<Recorder>()->destroySelfOnEnter = true;
    Wall("wall2", {0.3f, 0}, {2, 2});
    Frames(4);  // enter, destroy at frame end, exits owed to the walls
    auto log = Take();
    auto n = [&](const char* s) { return std::count(log.begin(), log.end(), std::string(s)); };
    EXPECT_EQ(n("fish:enter:wall") + n("fish:enter:wall2"), 1);  // nothing after it marked itself
    EXPECT_EQ(n("fish:stay:wall") + n("fish:stay:wall2"), 0);
    // Enters and exits are compared with each other, not with a fixed number: a wall that was told
    // of the fish must also be told that it left, and one that was not told must hear neither.
    EXPECT_EQ(n("wall:enter:fish"), n("wall:exit:fish"));
    EXPECT_EQ(n("wall2:enter:fish"), n("wall2:exit:fish"));
    EXPECT_EQ(n("wall:enter:fish"), 1);  // the wall registered first hears first
    EXPECT_EQ(PhysicsWorld::Instance().contactPairCount(), 0);
}

TEST_F(PhysicsTest, IgnoredLayersMakeNoContact) {
    auto* wall = Wall("wall", {0, 0}, {2, 2});
    wall->SetLayer(8);
    auto* fish = Mover("fish", {0, 0}, 0.5f);
    fish->SetLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Step();
    EXPECT_TRUE(Take().empty());
    // A layer change refilters at the next step.
    fish->SetLayer(10);
    Step();
    // Two entries are the enter on each side. The fish has not moved, so the layer change alone
    // must bring the pair into being.
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(PhysicsTest, GrowthRebuildsFixturesWithoutSpuriousExit) {
    Wall("wall", {0, 0}, {2, 2});
    auto* fish = Mover("fish", {-2, 0}, 0.5f);  // edge at -1.5: apart
    Step();
    EXPECT_TRUE(Take().empty());
    fish->transform().SetLocalScale({2.5f, 2.5f, 1});  // radius 1.25 reaches the wall
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:enter:fish", "fish:enter:wall"}));
    // The world radius becomes 0.5 * 3 = 1.5, so the circle has to be rebuilt while in contact.
    // The pair must survive this: an exit and a fresh enter would show up here in place of the
    // stays.
    fish->transform().SetLocalScale({3, 3, 1});  // still touching: no exit, only stay
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:stay:fish", "fish:stay:wall"}));
    fish->GetComponent<CircleCollider2D>()->SetRadius(0.1f);  // 0.3: apart again
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:exit:fish", "fish:exit:wall"}));
}

// The collider sits on a child, the body and the Recorder on its parent. The wall is handed the
// collider itself and so logs "blade", while the event for that side goes to the object that owns
// the body, "fish".
TEST_F(PhysicsTest, ChildColliderReportsToItsRigidbodyObject) {
    Wall("wall", {0, 0}, {2, 2});
    auto* fish = GameObject::Create("fish");
    fish->transform().SetPosition({0, 0});
    fish->AddComponent<Rigidbody2D>();
    fish->AddComponent<Recorder>();
    auto* blade = GameObject::Create("blade", &fish->transform());
    auto* c = blade->AddComponent<CircleCollider2D>();
    c->SetIsTrigger(true);
    EXPECT_EQ(c->attachedRigidbody(), fish->GetComponent<Rigidbody2D>());
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:enter:blade", "fish:enter:wall"}));
}

TEST_F(PhysicsTest, VelocityMovesTheTransformEachStep) {
    auto* fish = Mover("fish", {0, 0}, 0.5f);
    fish->GetComponent<Rigidbody2D>()->velocity = {10, 0};
    Step();
    // One step of 0.02 s at 10 units per second moves it 0.2.
    EXPECT_NEAR(fish->transform().position().x, 0.2f, 1e-5f);
}

// The bodies follow only the transforms whose placement changed: every way of changing a
// child collider's world placement must reach its body by the next step.
struct FollowCase {
    // Shown in the failure message. It contains spaces, so it cannot serve as the GoogleTest case
    // name.
    const char* name;
    void (*move)(GameObject* root, GameObject* mid, GameObject* blade);
};

class PhysicsFollowTest : public PhysicsTest, public ::testing::WithParamInterface<FollowCase> {};

// The blade starts at world x = 1 with radius 0.5, and the wall spans 9 to 11. No object in the
// chain has a Recorder, so only the wall's entry is expected.
TEST_P(PhysicsFollowTest, ChildColliderFollowsItsAncestorsMoves) {
    Wall("wall", {10, 0}, {2, 2});
    auto* root = GameObject::Create("root");
    root->AddComponent<Rigidbody2D>();
    auto* mid = GameObject::Create("mid", &root->transform());
    auto* blade = GameObject::Create("blade", &mid->transform());
    blade->transform().SetLocalPosition({1, 0, 0});
    auto* c = blade->AddComponent<CircleCollider2D>();
    c->SetRadius(0.5f);
    c->SetIsTrigger(true);
    // Lets the physics take in the starting placement first. The move below is then a change it
    // has to notice, not part of the first setup.
    Step();
    EXPECT_TRUE(Take().empty());
    GetParam().move(root, mid, blade);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:enter:blade"})) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PhysicsFollowTest,
    ::testing::Values(
        FollowCase{"root moves", [](GameObject* r, GameObject*, GameObject*) { r->transform().SetPosition({9, 0}); }},
        FollowCase{"root moves after the blade was read",
                   [](GameObject* r, GameObject*, GameObject* b) {
                       r->transform().SetPosition({4, 0});
                       (void)b->transform().position();  // cleans the chain
                       // The read in between has brought the cached placement up to date, so this
                       // second move must mark the chain as changed again. The blade ends at 9 + 1
                       // = 10; missing the move would leave it at 5.
                       r->transform().SetPosition({9, 0});
                   }},
        FollowCase{"mid moves twice in the frame, the root once",
                   [](GameObject* r, GameObject* m, GameObject*) {
                       m->transform().SetLocalPosition({3, 0, 0});
                       m->transform().SetLocalPosition({5, 0, 0});
                       // The offsets add up through the chain: 4 for root, 5 for mid and 1 for the
                       // blade put it at x = 10. The first move of mid to 3 must leave no trace.
                       r->transform().SetPosition({4, 0});
                   }},
        FollowCase{"root turns the blade round to the wall",
                   [](GameObject* r, GameObject* m, GameObject*) {
                       r->transform().SetPosition({10, -1});
                       // The turn is on mid: it swings the blade's offset from (1, 0) to (0, 1),
                       // so from root at (10, -1) the blade lands on the wall's centre at (10, 0).
                       m->transform().SetLocalRotation(90);
                   }},
        FollowCase{"root grows and the blade reaches out",
                   [](GameObject* r, GameObject*, GameObject*) {
                       r->transform().SetPosition({4.5f, 0});
                       // Scale acts on both offset and radius: the blade moves to 4.5 + 1 * 5 =
                       // 9.5 and its radius grows to 2.5.
                       r->transform().SetLocalScale({5, 5, 1});
                   }},
        FollowCase{"blade moves under a new parent",
                   [](GameObject*, GameObject*, GameObject* b) {
                       auto* other = GameObject::Create("other");
                       other->transform().SetPosition({9, 0});
                       b->transform().SetParent(&other->transform(), false);
                   }}),
    [](const ::testing::TestParamInfo<FollowCase>& i) { return "case" + std::to_string(i.index); });

// A mover that swims on, turns back and jumps touches exactly the pickups its circle meets at
// every step: the boxes the tree keeps along its way neither miss a pair nor keep a stale one.
TEST_F(PhysicsTest, ContactsFollowTheShapesThroughSwimsTurnsAndJumps) {
    // Forty dots, 0.7 apart in x from -14 to 13.3, cycle through the heights -0.9, 0 and 0.9. They
    // carry no Recorder, so only the fish's side is logged.
    std::vector<GameObject*> dots;
    for (int i = 0; i < 40; ++i) {
        auto* go = GameObject::Create("dot" + std::to_string(i));
        go->transform().SetPosition({float(i) * 0.7f - 14.0f, (i % 3) * 0.9f - 0.9f});
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        dots.push_back(go);
    }
    auto* fish = Mover("fish", {-15, 0}, 0.6f);
    std::vector<Vector2> path;
    // A weaving swim to the right, up to about x = 12.4. The next loop turns back in larger steps
    // of 0.31 to about -6.2, and the last one creeps by 0.05, so both fast and slow motion are
    // covered.
    for (int i = 0; i < 120; ++i) path.push_back({-15.0f + 0.23f * float(i), 0.3f * std::sin(float(i) * 0.2f)});
    for (int i = 0; i < 60; ++i) path.push_back({path.back().x - 0.31f, path.back().y + 0.01f});
    path.push_back({40, 0});    // a jump off the row
    path.push_back({-2, 0.1f}); // and back into it
    for (int i = 0; i < 30; ++i) path.push_back({path.back().x + 0.05f, 0.1f});
    std::set<std::string> touching;
    for (Vector2 at : path) {
        fish->transform().SetPosition(at);
        Step();
        for (const std::string& e : Take()) {
            // rfind with position 0 tests for a prefix. The numbers 11 and 10 are the lengths of
            // "fish:enter:" and "fish:exit:", which leaves the dot's name. Stay entries do not
            // alter the set.
            if (e.rfind("fish:enter:", 0) == 0) touching.insert(e.substr(11));
            if (e.rfind("fish:exit:", 0) == 0) touching.erase(e.substr(10));
        }
        std::set<std::string> expected;
        for (GameObject* d : dots) {
            Vector2 c = d->transform().position();
            // Two circles meet when their centres are closer than the sum of their radii, here
            // 0.85. This gives the answer without the physics, so the set built from events is
            // checked against plain geometry.
            if (Vector2::Distance(c, at) < 0.6f + 0.25f) expected.insert(d->name());
        }
        // Compared after every step, so a missed or stale pair fails at the position where it
        // first appears.
        ASSERT_EQ(touching, expected) << "at " << at.x << ", " << at.y;
    }
}

// A pair whose bodies rest keeps its state from step to step; moving either side, or growing
// one, settles it afresh.
TEST_F(PhysicsTest, RestingPairsKeepTheirStateUntilASideMovesOrGrows) {
    GameObject* wall = Wall("wall", {0, 0}, {2, 2});
    // The left edge is at 1.3 - 0.5 = 0.8, inside the wall's right edge at 1.
    GameObject* dot = Mover("dot", {1.3f, 0}, 0.5f);
    dot->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:enter:dot", "dot:enter:wall"}));
    // Nothing moves during these steps, yet both sides must go on hearing a stay in each of them.
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_EQ(Take(), (std::vector<std::string>{"wall:stay:dot", "dot:stay:wall"}));
    }
    // The wall's right edge goes to 0.65 and leaves a gap of 0.15 to the dot. Only the side
    // without a body moved, and that must be enough to settle the pair again.
    wall->transform().SetPosition({-0.35f, 0});  // the static side steps back, boxes still close
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:exit:dot", "dot:exit:wall"}));
    Step();
    EXPECT_TRUE(Take().empty());
    // The left edge is now 1.3 - 3.5 = -2.2, well past the wall's edge at 0.65, with no transform
    // changed.
    dot->GetComponent<CircleCollider2D>()->SetRadius(3.5f);  // grows into it where it rests
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:enter:dot", "dot:enter:wall"}));
    dot->transform().SetPosition({9, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"wall:exit:dot", "dot:exit:wall"}));
}

// Bodies switched off and on in numbers, some destroyed: each moves by its velocity exactly
// while it is enabled, through the sweeps of the body list.
TEST_F(PhysicsTest, BodiesSwitchedOffAndOnMoveOnlyWhileEnabled) {
    std::vector<GameObject*> movers;
    std::vector<float> expected;
    for (int i = 0; i < 300; ++i) {
        // The movers stand one unit apart in y with radius 0.1 and travel only along x, so they
        // never touch each other.
        movers.push_back(Mover("m" + std::to_string(i), {0, float(i)}, 0.1f));
        movers.back()->GetComponent<Rigidbody2D>()->velocity = {1, 0};
        expected.push_back(0);
    }
    for (int round = 0; round < 12; ++round) {
        for (size_t i = 0; i < movers.size(); ++i) {
            if (!movers[i]) continue;
            // Each mover switches every third round, a third of them at a time. Mover 0 is off in
            // rounds 0 to 2, on in 3 to 5, off in 6 to 8 and on in 9 to 11: six steps, so it ends
            // at x = 0.12.
            if ((i + size_t(round)) % 3 == 0) movers[i]->SetActive(!movers[i]->activeSelf());
            if (round == 5 && i % 50 == 7) {
                DestroyImmediate(movers[i]);
                // The slot is kept as null so that the indexes still match expected; the loops
                // skip it.
                movers[i] = nullptr;
            }
        }
        Step();
        for (size_t i = 0; i < movers.size(); ++i) {
            if (!movers[i]) continue;
            if (movers[i]->activeSelf()) expected[i] += 0.02f;
            ASSERT_NEAR(movers[i]->transform().position().x, expected[i], 1e-4f) << "mover " << i << " round " << round;
        }
    }
}

// Colliders moved directly, through their parents, re-parented, re-layered with no move,
// switched off and on, destroyed and replaced (so transforms carry stale watch numbers):
// after every step each collider is found where its transform is and on its layer, and
// nowhere it was before.
TEST_F(PhysicsTest, EveryColliderIsFoundWhereItsTransformIsAfterEachStep) {
    // A fixed seed makes the run repeatable, so a failure comes back in the same round with the
    // same item.
    uint64_t seed = 7;
    auto next = [&seed](int n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the high bits, because the low bits of this kind of generator repeat after short
        // periods. The result lies in 0 to n - 1, and n must be positive.
        return static_cast<int>((seed >> 33) % static_cast<uint64_t>(n));
    };
    auto place = [&] { return Vector2{float(next(400)) * 0.5f - 100, float(next(200)) * 0.5f - 50}; };
    std::vector<GameObject*> parents;
    for (int i = 0; i < 6; ++i) {
        parents.push_back(GameObject::Create("parent" + std::to_string(i)));
        parents.back()->transform().SetPosition(place());
    }
    std::vector<GameObject*> items;
    // The number decides the shape of the item: multiples of 3 have no parent and multiples of 4
    // get a body, so all four combinations occur. The position is set after parenting and is a
    // world position.
    auto make = [&](int i) {
        GameObject* parent = i % 3 == 0 ? nullptr : parents[static_cast<size_t>(next(6))];
        auto* go = GameObject::Create("item" + std::to_string(i), parent ? &parent->transform() : nullptr);
        go->transform().SetPosition(place());
        if (i % 4 == 0) go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        return go;
    };
    for (int i = 0; i < 60; ++i) items.push_back(make(i));
    std::vector<Vector2> was(items.size());
    // Keeps counting through the replacements, so names stay unique and a new item may differ from
    // the one it replaces: item60 has a body and no parent, whatever stood in its slot.
    int made = static_cast<int>(items.size());
    for (int round = 0; round < 200; ++round) {
        // Taken before the changes, for the check below that nothing is still found at the old
        // place.
        for (size_t i = 0; i < items.size(); ++i) was[i] = items[i]->transform().position();
        for (int op = 0; op < 8; ++op) {
            auto i = static_cast<size_t>(next(static_cast<int>(items.size())));
            GameObject* go = items[i];
            switch (next(8)) {
                case 0: go->transform().SetPosition(place()); break;
                case 1: parents[static_cast<size_t>(next(6))]->transform().SetPosition(place()); break;
                case 2: (void)go->transform().position(); go->transform().SetPosition(place()); break;
                case 3:  // now and then: a layer change makes the next sync visit every collider
                    if (round % 16 == 0) go->SetLayer(next(3));
                    else go->transform().SetLocalPosition(go->transform().localPosition() + Vector3{1.5f, 0, 0});
                    break;
                case 4: go->transform().SetParent(&parents[static_cast<size_t>(next(6))]->transform(), next(2) == 0); break;
                case 5: {
                    auto* c = go->GetComponent<CircleCollider2D>();
                    c->SetEnabled(!c->enabled());
                    break;
                }
                case 6:
                    DestroyImmediate(go);
                    // The slot is refilled at once, so the rest of the round never meets a
                    // destroyed object.
                    items[i] = make(made++);
                    break;
                default: parents[static_cast<size_t>(next(6))]->transform().SetLocalRotation(float(next(360))); break;
            }
        }
        Step();
        for (size_t i = 0; i < items.size(); ++i) {
            auto* c = items[i]->GetComponent<CircleCollider2D>();
            const Vector2 at = items[i]->transform().position();
            const int layer = items[i]->layer();
            std::vector<Collider2D*> found;
            // A tiny circle at the item's own centre, limited to its layer. Other items may lie
            // there too, so the search is for this collider, and it must be found exactly when it
            // is enabled.
            Physics2D::OverlapCircleNonAlloc(at, 0.01f, found, 0, Physics2D::LayerBit(layer));
            const bool here = std::find(found.begin(), found.end(), c) != found.end();
            ASSERT_EQ(here, c->enabled()) << items[i]->name() << " round " << round;
            found.clear();
            // The same spot on all the other layers, which catches a collider still filed under
            // the layer it had before.
            Physics2D::OverlapCircleNonAlloc(at, 0.01f, found, 0, ~Physics2D::LayerBit(layer));
            ASSERT_EQ(std::find(found.begin(), found.end(), c), found.end()) << items[i]->name() << " off its layer";
            // With radius 0.2 and a query of 0.01, an item that moved more than 1 cannot reach its
            // old place, so finding it there means a stale position.
            if (Vector2::Distance(was[i], at) > 1) {
                found.clear();
                Physics2D::OverlapCircleNonAlloc(was[i], 0.01f, found, 0);
                ASSERT_EQ(std::find(found.begin(), found.end(), c), found.end()) << items[i]->name() << " left behind";
            }
        }
    }
}
