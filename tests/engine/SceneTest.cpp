/*
 * Loads and unloads scenes whose contents come from builder functions registered in SetUp. A load
 * only returns an operation; the tests then step frames until it is done, and look at the scene
 * list and at objects found by name. Refs taken before a load tell whether an object survived it.
 * Log captures check the message when a scene is unknown or an extension throws.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Marker : public Component {};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder does not say which scene its object belongs to: whatever it creates ends up
        // in the scene being loaded.
        SceneManager::Register("A", [](Scene&) { GameObject::Create("inA")->AddComponent<Marker>(); });
        SceneManager::Register("B", [](Scene&) { GameObject::Create("inB"); });
    }
};
}  // namespace

TEST_F(SceneTest, SingleLoadIsAsynchronousAndReplacesScenes) {
    auto op = SceneManager::LoadSceneAsync("A");
    EXPECT_FALSE(op->isDone());  // never inside the call
    Frame();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");

    // A Ref tests false once its object is destroyed, so the check after the load does not touch a
    // dead pointer.
    Ref<GameObject> inA(GameObject::Find("inA"));
    auto op2 = SceneManager::LoadSceneAsync("B");
    // The limit of 3 frames turns a load that never ends into a failed assertion.
    ASSERT_TRUE(FramesUntil([&] { return op2->isDone(); }, 3));
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    auto op = SceneManager::LoadSceneAsync("A");
    FramesUntil([&] { return op->isDone(); });
    auto add = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    FramesUntil([&] { return add->isDone(); });
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    EXPECT_EQ(GameObject::Find("inB")->scene()->name(), "B");
    auto un = SceneManager::UnloadSceneAsync("B");
    FramesUntil([&] { return un->isDone(); });
    EXPECT_EQ(GameObject::Find("inB"), nullptr);
    EXPECT_NE(GameObject::Find("inA"), nullptr);
}

TEST_F(SceneTest, LoadedNotificationAndCompletionFireOnce) {
    std::vector<std::string> seen;
    // The delegate has a name so that the same one can be removed below. It writes to a local list
    // and must not stay subscribed after the test.
    Delegate<void(Scene*, LoadSceneMode)> h([&](Scene* s, LoadSceneMode) { seen.push_back(s->name()); });
    SceneManager::sceneLoaded += h;
    auto op = SceneManager::LoadSceneAsync("A");
    int completed = 0;
    op->completed += [&](AsyncOperation&) { ++completed; };
    // The frames after the load finishes would reveal a second notification.
    Frames(4);
    SceneManager::sceneLoaded -= h;
    EXPECT_EQ(seen, std::vector<std::string>{"A"});
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneTest, KeptObjectsSurviveSingleLoads) {
    GameObject* keep = GameObject::Create("keeper");
    // Only the parent is marked as kept; the child has to survive through it.
    GameObject::Create("child", &keep->transform());
    DontDestroyOnLoad(keep);
    GameObject* lose = GameObject::Create("loser");
    Ref<GameObject> rk(keep), rl(lose);
    auto op = SceneManager::LoadSceneAsync("A");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_TRUE(rk);
    EXPECT_FALSE(rl);
    EXPECT_NE(GameObject::Find("child"), nullptr);
}

TEST_F(SceneTest, UnknownSceneFailsInsteadOfHanging) {
    log::Capture cap;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 3));
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(cap.Contains("Nowhere"));
}

TEST_F(SceneTest, ExtensionsRunAfterTheBuilderInOrderAndAKeyReplacesItsBuilder) {
    std::vector<std::string> order;
    SceneManager::Register("X", [&](Scene&) { order.push_back("builder"); });
    SceneManager::Extend("X", "one", [&](Scene&) { order.push_back("one"); });
    SceneManager::Extend("X", "two", [&](Scene&) { throw std::runtime_error("boom"); });
    // Reusing the key "one" replaces the first function but keeps its place, so it still runs
    // ahead of "three". The exception from "two" does not stop the ones after it.
    SceneManager::Extend("X", "one", [&](Scene&) { order.push_back("one again"); });
    SceneManager::Extend("X", "three", [&](Scene&) { order.push_back("three"); });
    log::Capture cap;
    SceneManager::LoadSceneAsync("X");
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"builder", "one again", "three"}));
    EXPECT_TRUE(cap.Contains("extension 'two' of scene 'X' failed: boom"));
}
