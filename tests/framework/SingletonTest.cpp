/*
 * Checks how manager singletons are found, cached, created on request and dropped when their scene
 * unloads. Plain reads look for a live component and answer null if there is none, while
 * GetInstance(true) and Create make an object with a bracketed name. The tests count objects by
 * that name to prove that a read had no side effect. Scene loads run over several frames, so those
 * tests step frames until the operation is done before they look again.
 */
#include "framework/gui/GuiSingletonMono.h"
#include "framework/util/Singleton.h"
#include "framework/util/SingletonMono.h"
#include "framework/util/SingletonMonoDontDestroy.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Each manager passes itself to its base template, so the instance found belongs to that one
// class.
class ScoreKeeper : public SingletonMono<ScoreKeeper> {};
class Keeper : public SingletonMonoDontDestroy<Keeper> {};
class ScreenBoss : public GFramework::GUI::SingletonMono<ScreenBoss> {};
struct Plain {
    int value = 0;
};

// Counts the objects with this name across the loaded scenes. The callback returns false even on a
// match, so that the walk goes on and duplicates are counted too.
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

TEST_F(SingletonTest, AReadOfAMissingManagerCreatesNothing) {
    log::Capture cap;
    EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
    EXPECT_EQ(ScoreKeeper::instance(), nullptr);
    EXPECT_EQ(ScoreKeeper::TryInstance(), nullptr);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(Keeper::TryInstance(), nullptr);
    EXPECT_FALSE(ScoreKeeper::IsInstanceValid());
    // An object made on request carries this bracketed name, so a count of zero shows that none of
    // the reads above created one.
    EXPECT_EQ(CountNamed("[@ScoreKeeper]"), 0);
    EXPECT_EQ(CountNamed("[@Keeper]"), 0);
    EXPECT_EQ(ScoreKeeper::GetInstance(false), nullptr);
    // A caller that relies on it hears of it once; an optional caller stays silent.
    EXPECT_EQ(cap.Count("ScoreKeeper: no live instance"), 1);
}

TEST_F(SingletonTest, TheManagerItsSceneAddedIsAnsweredAndCachedByEveryAccessor) {
    ScoreKeeper* added = GameObject::Create("mgr")->AddComponent<ScoreKeeper>();
    EXPECT_FALSE(ScoreKeeper::IsInstanceValid());  // not looked up yet
    // This is the first lookup and it fills the cache. IsInstanceValid merely reports the cache,
    // which is why it was false a line earlier although the component already existed.
    EXPECT_EQ(ScoreKeeper::TryInstance(), added);
    EXPECT_TRUE(ScoreKeeper::IsInstanceValid());
    EXPECT_EQ(ScoreKeeper::Instance(), added);
    EXPECT_EQ(ScoreKeeper::instance(), added);
    EXPECT_EQ(ScoreKeeper::GetInstance(false), added);
}

TEST_F(SingletonTest, AfterItsSceneUnloadsTheNextAccessFindsTheNewScenesManagerOrNothing) {
    SceneManager::Register("One", [](Scene&) { GameObject::Create("mgr1")->AddComponent<ScoreKeeper>(); });
    SceneManager::Register("Two", [](Scene&) { GameObject::Create("mgr2")->AddComponent<ScoreKeeper>(); });
    SceneManager::Register("Empty", [](Scene&) {});
    auto op = SceneManager::LoadSceneAsync("One");
    FramesUntil([&] { return op->isDone(); });
    // This read also caches mgr1, so the next load leaves a cached manager whose scene is gone.
    EXPECT_EQ(ScoreKeeper::Instance()->gameObject()->name(), "mgr1");
    op = SceneManager::LoadSceneAsync("Two");
    FramesUntil([&] { return op->isDone(); });
    // mgr2 is already there, but the cache still refers to the destroyed mgr1. The next access has
    // to notice that and search again.
    EXPECT_FALSE(ScoreKeeper::IsInstanceValid());
    EXPECT_EQ(ScoreKeeper::Instance()->gameObject()->name(), "mgr2");
    op = SceneManager::LoadSceneAsync("Empty");
    FramesUntil([&] { return op->isDone(); });
    EXPECT_EQ(ScoreKeeper::TryInstance(), nullptr);
    EXPECT_EQ(CountNamed("[@ScoreKeeper]"), 0);
}

TEST_F(SingletonTest, AnExplicitRequestCreatesOneNamedObject) {
    ScoreKeeper* a = ScoreKeeper::GetInstance(true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "[@ScoreKeeper]");
    EXPECT_EQ(ScoreKeeper::GetInstance(true), a);  // found, not made again
    EXPECT_EQ(CountNamed("[@ScoreKeeper]"), 1);
}

TEST_F(SingletonTest, TheKeptVariantCreatedByItsOwnerSurvivesLoads) {
    SceneManager::Register("Empty", [](Scene&) {});
    Keeper* k = Keeper::Create();
    ASSERT_NE(k, nullptr);
    // Asking twice gives the same object, so an owner may repeat the call without making a second
    // one.
    EXPECT_EQ(Keeper::Create(), k);
    auto op = SceneManager::LoadSceneAsync("Empty");
    FramesUntil([&] { return op->isDone(); });
    // Checked before Instance() so that a fresh lookup cannot hide a lost cache entry.
    EXPECT_TRUE(Keeper::IsInstanceValid());
    EXPECT_EQ(Keeper::Instance(), k);
    EXPECT_EQ(CountNamed("[@Keeper]"), 1);
}

TEST_F(SingletonTest, ScreenManagerBaseKeepsTheFirstAndDestroysDuplicates) {
    EXPECT_EQ(ScreenBoss::instance(), nullptr);  // finds nothing, creates nothing
    EXPECT_EQ(CountNamed("[@ScreenBoss]"), 0);

    ScreenBoss* first = GameObject::Create("first")->AddComponent<ScreenBoss>();
    // A Ref turns false once its object is destroyed. A raw pointer could not be tested after
    // that.
    Ref<GameObject> second(GameObject::Create("second"));
    second->AddComponent<ScreenBoss>();
    Frame();
    EXPECT_FALSE(second);  // destroyed its own object
    EXPECT_EQ(ScreenBoss::instance(), first);

    // One that comes with a later scene is destroyed right after that load.
    Ref<GameObject> inScene;
    // The loader captures inScene by reference and fills it while the scene loads, so the test can
    // follow an object it did not create itself.
    SceneManager::Register("WithBoss", [&](Scene&) {
        GameObject* g = GameObject::Create("scene-boss");
        g->AddComponent<ScreenBoss>();
        inScene = g;
    });
    auto op = SceneManager::LoadSceneAsync("WithBoss");
    FramesUntil([&] { return op->isDone(); });
    // Gives the duplicate's deferred destruction a frame to finish.
    Frame();
    EXPECT_FALSE(inScene);
    ASSERT_TRUE(Ref<ScreenBoss>(first));  // kept across the load: it sat at the root
    EXPECT_EQ(ScreenBoss::instance(), first);
}

TEST_F(SingletonTest, PlainSingletonIsTheSameObjectForTheRun) {
    Plain& a = Singleton<Plain>::Instance();
    a.value = 7;
    // Comparing addresses proves that both accessors return a reference to one object and not an
    // equal copy.
    EXPECT_EQ(&Singleton<Plain>::instance(), &a);
    EXPECT_EQ(Singleton<Plain>::Instance().value, 7);
}
