#include "framework/gui/GuiSingletonMono.h"
#include "framework/util/Singleton.h"
#include "framework/util/SingletonMono.h"
#include "framework/util/SingletonMonoDontDestroy.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class ScoreKeeper : public SingletonMono<ScoreKeeper> {};
class Keeper : public SingletonMonoDontDestroy<Keeper> {};
class ScreenBoss : public GFramework::GUI::SingletonMono<ScreenBoss> {};
struct Plain {
    int value = 0;
};

int CountNamed(const std::string& name) {
    int n = 0;
    GameObject::ForEachInLoadedScenes(true, [&](GameObject* g) {
        if (g->name() == name) ++n;
        return false;
    });
    return n;
}

class SingletonTest : public EngineTest {};
}  // namespace

TEST_F(SingletonTest, FirstAccessCreatesOneNamedObjectAndSecondReturnsIt) {
    EXPECT_FALSE(ScoreKeeper::IsInstanceValid());
    ScoreKeeper* a = ScoreKeeper::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "[@ScoreKeeper]");
    EXPECT_EQ(ScoreKeeper::Instance(), a);
    EXPECT_EQ(ScoreKeeper::instance(), a);
    EXPECT_EQ(CountNamed("[@ScoreKeeper]"), 1);
    EXPECT_TRUE(ScoreKeeper::IsInstanceValid());
}

TEST_F(SingletonTest, AfterItsSceneUnloadsTheNextAccessFindsTheNewScenesManager) {
    SceneManager::Register("One", [](Scene&) { GameObject::Create("mgr1")->AddComponent<ScoreKeeper>(); });
    SceneManager::Register("Two", [](Scene&) { GameObject::Create("mgr2")->AddComponent<ScoreKeeper>(); });
    SceneManager::Register("Empty", [](Scene&) {});
    auto op = SceneManager::LoadSceneAsync("One");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_EQ(ScoreKeeper::Instance()->gameObject()->name(), "mgr1");
    op = SceneManager::LoadSceneAsync("Two");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_FALSE(ScoreKeeper::IsInstanceValid());
    EXPECT_EQ(ScoreKeeper::Instance()->gameObject()->name(), "mgr2");
    op = SceneManager::LoadSceneAsync("Empty");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_EQ(ScoreKeeper::Instance()->gameObject()->name(), "[@ScoreKeeper]");
}

TEST_F(SingletonTest, TheKeptVariantSurvivesLoads) {
    SceneManager::Register("Empty", [](Scene&) {});
    Keeper* k = Keeper::Instance();
    auto op = SceneManager::LoadSceneAsync("Empty");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_TRUE(Keeper::IsInstanceValid());
    EXPECT_EQ(Keeper::Instance(), k);
}

TEST_F(SingletonTest, ScreenManagerBaseKeepsTheFirstAndDestroysDuplicates) {
    EXPECT_EQ(ScreenBoss::instance(), nullptr);  // finds nothing, creates nothing
    EXPECT_EQ(CountNamed("[@ScreenBoss]"), 0);

    ScreenBoss* first = GameObject::Create("first")->AddComponent<ScreenBoss>();
    Ref<GameObject> second(GameObject::Create("second"));
    second->AddComponent<ScreenBoss>();
    Frame();
    EXPECT_FALSE(second);  // destroyed its own object
    EXPECT_EQ(ScreenBoss::instance(), first);

    // One that comes with a later scene is destroyed right after that load.
    Ref<GameObject> inScene;
    SceneManager::Register("WithBoss", [&](Scene&) {
        GameObject* g = GameObject::Create("scene-boss");
        g->AddComponent<ScreenBoss>();
        inScene = g;
    });
    auto op = SceneManager::LoadSceneAsync("WithBoss");
    FramesUntil([&] { return op->isDone(); });
    Frame();
    EXPECT_FALSE(inScene);
    ASSERT_TRUE(Ref<ScreenBoss>(first));  // kept across the load: it sat at the root
    EXPECT_EQ(ScreenBoss::instance(), first);
}

TEST_F(SingletonTest, PlainSingletonIsTheSameObjectForTheRun) {
    Plain& a = Singleton<Plain>::Instance();
    a.value = 7;
    EXPECT_EQ(&Singleton<Plain>::instance(), &a);
    EXPECT_EQ(Singleton<Plain>::Instance().value, 7);
}
