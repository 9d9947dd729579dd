/*
 * Checks the life of pooled objects: a pool is set up from a description, lends objects through
 * Get and takes them back through Return. The tests cover what happens when a pool runs empty,
 * where returned objects go, and what is left after a scene load has destroyed a lent one.
 */
#include "engine/Pool.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class PoolTest : public EngineTest {
protected:
    PoolDescription Desc(const std::string& name, int size, bool grow) {
        PoolDescription d;
        d.name = name;
        d.initialSize = size;
        d.canGrow = grow;
        d.kind = "effect";
        // Captures the name by value, because the builder is called after Desc has returned.
        d.builder = [name] { return GameObject::Create(name + "-item"); };
        return d;
    }
};
}  // namespace

TEST_F(PoolTest, APoolThatMayNotGrowHandsOutNothingWhenEmpty) {
    ASSERT_TRUE(PoolManager::Instance().InitPool(Desc("fixed", 2, false)));
    log::Capture cap;
    GameObject* a = PoolManager::Instance().Get("fixed");
    GameObject* b = PoolManager::Instance().Get("fixed");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(PoolManager::Instance().Get("fixed"), nullptr);
    EXPECT_TRUE(cap.Contains("fixed"));
    PoolManager::Instance().Return(a);
    // With both objects lent out, the one just returned is the only one the pool can give.
    EXPECT_EQ(PoolManager::Instance().Get("fixed"), a);
}

TEST_F(PoolTest, ReturnReparentsUnderTheRootAndDeactivatesAndGrowingPoolsGrow) {
    auto& pm = PoolManager::Instance();
    pm.InitPool(Desc("grow", 1, true));
    GameObject* holder = GameObject::Create("holder");
    GameObject* a = pm.Get("grow", &holder->transform());
    GameObject* b = pm.Get("grow");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform().parent(), &holder->transform());
    pm.Return(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), pm.Root("grow"));
    auto list = pm.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "grow");
    EXPECT_EQ(list[0].kind, "effect");
    // One object was built at the start and one when b was asked for; only a has come back, so one
    // is available.
    EXPECT_EQ(list[0].total, 2);
    EXPECT_EQ(list[0].available, 1);
    EXPECT_EQ(pm.Get("missing"), nullptr);
}

TEST_F(PoolTest, PoolsSurviveSceneLoadsAndSkipDestroyedObjects) {
    auto& pm = PoolManager::Instance();
    pm.InitPool(Desc("keep", 2, true));
    SceneManager::Register("S", [](Scene&) {});
    GameObject* scenery = GameObject::Create("scenery");
    // Parenting the object under scenery ties it to the current scene, so the load destroys it
    // while it is still lent out.
    GameObject* lent = pm.Get("keep", &scenery->transform());
    Ref<GameObject> r(lent);
    auto op = SceneManager::LoadSceneAsync("S");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_FALSE(r);  // went with the scene it was parented into
    EXPECT_TRUE(pm.HasPool("keep"));
    EXPECT_NE(pm.Get("keep"), nullptr);
}
