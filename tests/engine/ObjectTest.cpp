/*
 * Steps game objects and components through engine frames and checks lifecycle order, handles,
 * destruction, lookups and the transform hierarchy. Probe appends its lifecycle callbacks to the
 * shared g_log, which the ObjectTest fixture empties before each test so that whole sequences can
 * be compared. Destroy only marks its target, so tests run Frame() before expecting the object to
 * be gone, while the effects of DestroyImmediate are checked straight after the call. The
 * transform test at the end uses no fixture and therefore has to pair its own Init and Shutdown of
 * the engine.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Kept outside the probes so that what they log while being destroyed can still be read once they
// are gone.
std::vector<std::string> g_log;

class Probe : public Component {
public:
    // Read when each callback runs, so renaming a probe changes its later entries only.
    std::string tagName = "p";
    // Updates are counted, not logged; a logged Update would follow Start within the same frame
    // and break the checks on g_log.back().
    int updates = 0;

protected:
    void Awake() override { g_log.push_back(tagName + ":Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ":OnEnable"); }
    void Start() override { g_log.push_back(tagName + ":Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_log.push_back(tagName + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ":OnDestroy"); }
};

class Other : public Component {};

class ObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};
}  // namespace

TEST_F(ObjectTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    // AddComponent on an active object runs Awake and OnEnable inside the call; Start waits for
    // the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    EXPECT_EQ(p->updates, 0);
    Frame();
    EXPECT_EQ(g_log.back(), "p:Start");
    EXPECT_EQ(p->updates, 1);
    go->SetActive(false);
    EXPECT_EQ(g_log.back(), "p:OnDisable");
    Frame();
    EXPECT_EQ(p->updates, 1);
    go->SetActive(true);
    EXPECT_EQ(g_log.back(), "p:OnEnable");
    Destroy(go);
    // The probe can still be read here because it is only marked. After the next Frame() the
    // pointer must not be used, so the test turns to the log.
    EXPECT_TRUE(p->IsDestroyMarked());
    Frame();
    EXPECT_EQ(g_log[g_log.size() - 2], "p:OnDisable");
    EXPECT_EQ(g_log.back(), "p:OnDestroy");
}

TEST_F(ObjectTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::Create("a");
    // Must come before AddComponent: on an active object Awake would already have run inside that
    // call.
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(ObjectTest, RefTestsAsNothingOnlyAfterTheSweep) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> rg(go);
    Ref<Probe> rp(p);
    Destroy(go);
    // Marked: still reachable this frame, but loops and finds skip it.
    EXPECT_TRUE(rg);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    Frame();
    EXPECT_FALSE(rg);
    EXPECT_FALSE(rp);
    EXPECT_EQ(rp.Get(), nullptr);
    // A new object in the same slot does not revive the old handle.
    GameObject* again = GameObject::Create("b");
    EXPECT_FALSE(rg);
    EXPECT_TRUE(Ref<GameObject>(again));
}

TEST_F(ObjectTest, DestroyImmediateFreesWithinTheCallAndTakesChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    // The rename lands after AddComponent has returned, so Awake and OnEnable carry the default
    // "p" and the two destruction entries carry "c".
    child->AddComponent<Probe>()->tagName = "c";
    Ref<GameObject> rc(child);
    DestroyImmediate(parent);
    EXPECT_FALSE(rc);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "c:OnDisable", "c:OnDestroy"}));
    Frame();  // nothing left to sweep, nothing crashes
}

TEST_F(ObjectTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    go->AddComponent<Other>();
    Ref<Probe> rp(p);
    Destroy(p);
    // The lookup skips a marked component at once, although its memory and its Ref last until the
    // sweep in the next frame.
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    Frame();
    EXPECT_FALSE(rp);
    EXPECT_NE(go->GetComponent<Other>(), nullptr);
}

TEST_F(ObjectTest, DelayedDestroyWaitsGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> r(go);
    Destroy(go, 0.5f);
    // Relies on the fixture's frame step: 20 frames must stay under 0.5 s and 40 must pass it, so
    // the step has to lie between about 0.0125 and 0.025 s.
    Frames(20);
    EXPECT_TRUE(r);
    Frames(20);
    EXPECT_FALSE(r);
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsParents) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    auto* p = b->AddComponent<Probe>();
    a->SetActive(false);
    // Deactivating the parent leaves the child's own flag alone; only the combined state changes,
    // which is why b comes back when a does.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(p->isActiveAndEnabled());
    a->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
    // Re-parenting under an inactive parent deactivates.
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    b->transform().SetParent(&off->transform());
    EXPECT_FALSE(b->activeInHierarchy());
    // SetParent delivers OnDisable within the call; no frame runs in this test.
    EXPECT_EQ(g_log.back(), "p:OnDisable");
}

TEST_F(ObjectTest, FindingByTypeNameChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    auto* inLeaf = leaf->AddComponent<Probe>();
    auto* inRoot = root->AddComponent<Other>();
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), inLeaf);
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), inRoot);
    EXPECT_EQ(GameObject::Find("leaf"), leaf);
    EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), inLeaf);

    // Inactive objects and disabled components are not found unless asked.
    leaf->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), inLeaf);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), inLeaf);
    leaf->SetActive(true);
    inLeaf->SetEnabled(false);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);

    // First active of a type: scene order, depth-first.
    GameObject* second = GameObject::Create("second");
    auto* p2 = second->AddComponent<Probe>();
    // The probe in "leaf" comes earlier in the scene but is still disabled, so the search passes
    // over it and reaches p2.
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), p2);
}

TEST_F(ObjectTest, TagsAndLayers) {
    GameObject* a = GameObject::Create("a");
    a->SetTag("Barrier");
    a->SetLayer(5);
    EXPECT_TRUE(a->CompareTag("Barrier"));
    EXPECT_EQ(GameObject::FindWithTag("Barrier"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Barrier").size(), 1u);
    EXPECT_EQ(a->layer(), 5);
}

TEST_F(ObjectTest, ComponentsAddedDuringUpdateStartNextFrame) {
    // Creates one Late from inside its own Update, to show that a component born in the middle of
    // a frame gets its Start in the following one. Both structs count through a pointer to the
    // test's local variable.
    struct Spawner : Component {
        int* starts;
        explicit Spawner(int* s) : starts(s) {}
        struct Late : Component {
            int* starts;
            explicit Late(int* s) : starts(s) {}
            void Start() override { ++*starts; }
        };
        // Limits the spawning to one Late, although Update runs again in the second frame.
        bool done = false;
        void Update() override {
            if (!done) {
                done = true;
                GameObject::Create("late")->AddComponent<Late>(starts);
            }
        }
    };
    int starts = 0;
    GameObject::Create("s")->AddComponent<Spawner>(&starts);
    Frame();
    EXPECT_EQ(starts, 0);
    Frame();
    EXPECT_EQ(starts, 1);
}

TEST(TransformTest, WorldAndLocalSpaceCompose) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    // The parent's scale applies first, then its rotation, then its position: local (1, 0) becomes
    // (2, 0), turns by 90 degrees to (0, 2) and ends at (10, 2).
    Vector3 w = child->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-4);
    child->transform().SetPosition({10, 4, 0});
    // The same steps undone: world (10, 4) less the parent's (10, 0) is (0, 4), turned back it is
    // (4, 0), and divided by the scale of 2 it is (2, 0).
    EXPECT_NEAR(child->transform().localPosition().x, 2, 1e-4);
    // Re-parenting keeps the world position by default.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().y, 4, 1e-4);
    // The world scale survives the detach too: the child keeps the 2 it had from its parent.
    EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-4);
    // Moving the parent moves a child's cached world position.
    child->transform().SetParent(&parent->transform());
    parent->transform().SetLocalPosition({0, 0, 0});
    // The child was at world (10, 4) when attached again; moving the parent from (10, 0) to the
    // origin carries it to (0, 4).
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
    child->transform().SetSiblingIndex(0);
    EXPECT_EQ(child->transform().GetSiblingIndex(), 0);
    Engine::Instance().Shutdown();
}
