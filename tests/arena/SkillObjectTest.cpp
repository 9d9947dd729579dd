// Skill objects in the arena and the relic blade skills: who they act on, how long they
// live, and a saved frame that shows them.
#include <filesystem>

#include "FishFixture.h"
#include "arena/skills/SkillObjects.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/SortingLayers.h"
#include "engine/platform/Platform.h"
#include "arena/visuals/FishBody.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// Fixture that puts hand-placed fish into an arena whose state reads Playing, with no whole match
// behind it. Tests call the skill methods directly, step a few frames, then count active pool
// objects or read the fish's speeds.
class SkillObjects : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        ArenaMatch::StandInState() = GameState::Playing;
    }
    BotController* Fish(const std::string& id, Vector2 at, std::vector<SkillEnum> skills = {}, bool boss = false) {
        auto* go = FishSpawner::BuildFishObject(false);
        auto* bot = go->GetComponent<BotController>();
        BotLevelBase level;
        // Min and Max are equal, so the interval has no random spread, and 100 is long beside the
        // frames a test steps through.
        level.IntervalScan = level.IntervalMin = level.IntervalMax = 100;
        FishBase data = Record(id, boss);
        // The skills must be in the record before InitBot, which puts on the attached objects: a
        // fish given GainVacuumAlgae here has its ring as soon as this helper returns.
        data.FishData.Skills = std::move(skills);
        bot->InitBot(level, data, at);
        bot->BotID = id;
        return bot;
    }
    // Gives a started fish a relic skill by writing to its own Data. Each call makes a new
    // SkillBlade, so two fish never share one.
    static void Relic(FishBehavior* f, SkillsBladeEnum skill, float activeTime) {
        SkillBlade info;
        info.skill = skill;
        info.activeTime = activeTime;
        info.cooldownTime = 20;
        f->Data.BladeData.skillInfo = std::make_shared<SkillBlade>(info);
    }
    // Call this after a teleport and before checking a touch. It passes the moved transforms to
    // physics, then runs two frames in which the contacts can take effect.
    static void Settle() {
        engine::Physics2D::SyncTransforms();
        Frames(2);
    }
};
}  // namespace

TEST_F(SkillObjects, ChillyWaveSlowsOtherCatchableFishButNotItsOwner) {
    BotController* owner = Fish("100", {0, 0});
    // The other two fish start 30 units off, so the first Settle lets only the owner touch the
    // wave.
    BotController* other = Fish("101", {30, 0});
    BotController* shielded = Fish("102", {-30, 0});
    shielded->ShieldAtLeast(50);
    owner->SpawnChillyWaveFloating(false);
    Settle();
    EXPECT_FLOAT_EQ(owner->negativeSpeed, 0) << "never the fish that dropped it";
    // Both fish now sit half a unit from the wave, on opposite sides, so the shield is what tells
    // them apart.
    other->TeleportFishToPos({0.5f, 0});
    shielded->TeleportFishToPos({-0.5f, 0});
    Settle();
    EXPECT_GT(other->negativeSpeed, 0);
    EXPECT_FLOAT_EQ(shielded->negativeSpeed, 0) << "a shielded fish is not catchable";
}

TEST_F(SkillObjects, FloatingDartVanishesWithItsOwnerInkStays) {
    BotController* owner = Fish("100", {0, 0});
    owner->SpawnDartFloating(false);
    owner->SpawnInkFloating();
    EXPECT_EQ(ActiveIn(SkillPools::DartFloating), 1);
    EXPECT_EQ(ActiveIn(SkillPools::InkFloating), 1);
    // The owner dies with no killer given. Both objects were just seen active, so what differs two
    // frames later comes from the death.
    owner->Killed(nullptr);
    Frames(2);
    EXPECT_EQ(ActiveIn(SkillPools::DartFloating), 0);
    EXPECT_EQ(ActiveIn(SkillPools::InkFloating), 1);
    // The timeout is turned into frames at 60 a second, with two to spare, so the ink ends by its
    // own time.
    Frames(static_cast<int>(Config().InkFloatingTimeout * 60) + 2);
    EXPECT_EQ(ActiveIn(SkillPools::InkFloating), 0);
}

TEST_F(SkillObjects, ForwardDartThatKillsEndsOnTheNextFrame) {
    BotController* owner = Fish("100", {0, 0});
    // The dart's direction is set by hand, along the x axis on which the victim is placed.
    owner->CurDirection = {1, 0};
    BotController* victim = Fish("101", {2.6f, 0});
    owner->SpawnDartForward();
    // Without this check, a dart that was never thrown would satisfy the zero count at the end.
    ASSERT_EQ(ActiveIn(SkillPools::DartForward), 1);
    FramesUntil([victim] { return victim->isDead; }, 60);
    EXPECT_TRUE(victim->isDead);
    Frames(2);
    EXPECT_EQ(ActiveIn(SkillPools::DartForward), 0);
}

TEST_F(SkillObjects, TrailPieceArmsAfterItsDelayAndSpeedsOnlyItsOwner) {
    BotController* owner = Fish("100", {0, 0});
    BotController* other = Fish("101", {30, 0});
    owner->SpawnTrailBuffSpeedFloating(false);
    Settle();
    EXPECT_FLOAT_EQ(owner->plusSpeed, 0) << "touched within the arming delay";
    // The owner leaves while the piece arms, so that coming back is a fresh touch.
    owner->TeleportFishToPos({20, 20});
    Frames(int(Config().TrailBuffDelay * 60) + 5);
    // The other fish sits right on the piece and the owner 0.3 beside it. Both are in reach in the
    // same frames, so only ownership decides who speeds up.
    other->TeleportFishToPos({0, 0});
    owner->TeleportFishToPos({0.3f, 0});
    Settle();
    EXPECT_FLOAT_EQ(owner->plusSpeed, Config().SpeedGainFromTrailBuffSpeed);
    EXPECT_FLOAT_EQ(other->plusSpeed, 0);
}

TEST_F(SkillObjects, AttachedObjectsReplaceTheirKindAndLeaveWithTheirOwner) {
    BotController* fish = Fish("100", {0, 0}, {SkillEnum::GainVacuumAlgae, SkillEnum::GainFrontShield});
    EXPECT_EQ(ActiveIn(SkillPools::VacuumAlgae), 1);
    fish->SpawnVacuumAlgae();
    EXPECT_EQ(ActiveIn(SkillPools::VacuumAlgae), 1) << "the old ring went back first";
    EXPECT_EQ(ActiveIn(SkillPools::FrontShield), 1);
    fish->AddScale(1);
    Frames(1);
    GameObject* ring = nullptr;
    // The pool also lists objects that are switched off, so the loop looks for the active one. The
    // counts above showed there is just one.
    for (auto* go : engine::PoolManager::Instance().Objects(SkillPools::VacuumAlgae))
        if (go->activeSelf()) ring = go;
    ASSERT_TRUE(ring);
    // The size is carried by the ring's first child, not by the ring object itself, and it follows
    // the fish one frame after AddScale.
    EXPECT_FLOAT_EQ(ring->transform().children()[0]->localScale().x, fish->transform().localScale().x) << "the ring grows";
    fish->Killed(nullptr);
    Frames(1);
    EXPECT_EQ(ActiveIn(SkillPools::VacuumAlgae), 0);
    EXPECT_EQ(ActiveIn(SkillPools::FrontShield), 0);
}

TEST_F(SkillObjects, DemonBloodTwiceSlowsOnceAndItsWaveKillsShieldedFish) {
    BotController* demon = Fish("100", {0, 0});
    Relic(demon, SkillsBladeEnum::DemonBlood, 6);
    float speed = demon->Data.FishData.MoveSpeed;
    BotController* shielded = Fish("101", {6, 0}, {SkillEnum::GainFrontShield});
    // This fish has both a front shield and a timed shield of 30, so its death shows that neither
    // stops the wave.
    shielded->ShieldAtLeast(30);
    BotController* far = Fish("102", {60, 0});
    for (BotController* b : {demon, shielded, far}) b->SetIsAI(false);  // nobody swims off
    demon->ActiveBladeSkill(1);
    demon->ActiveBladeSkill(1);
    // A slow that stacked would leave 0.49 of the speed: from 10 it would be 4.9 and not 7.
    EXPECT_FLOAT_EQ(demon->Data.FishData.MoveSpeed, speed * 0.7f);
    Frames(50);  // past 0.7 s
    EXPECT_TRUE(shielded->isDead);
    EXPECT_FALSE(far->isDead);
    // One step of 1000 is far past the skill's active time of 6, so the skill ends at once without
    // running those frames.
    demon->CheckSkillBladeEffect(1000);
    EXPECT_FLOAT_EQ(demon->Data.FishData.MoveSpeed, speed);
    EXPECT_FALSE(demon->relicSkills.isStartBladeSkill);
}

TEST_F(SkillObjects, DemonBloodWaveDoesNotFireWhenItsOwnerDiedDuringTheWindUp) {
    BotController* demon = Fish("100", {0, 0});
    Relic(demon, SkillsBladeEnum::DemonBlood, 6);
    BotController* near = Fish("101", {6, 0});
    demon->SetIsAI(false);
    near->SetIsAI(false);
    demon->ActiveBladeSkill(1);
    // 20 frames are 0.33 s, still inside the 0.7 s wind-up. The 40 after the death bring the total
    // to 1 s, when the wave would have struck. The near fish stands 6 units away, a distance the
    // wave reaches in the test above.
    Frames(20);
    demon->Killed(nullptr);
    Frames(40);
    EXPECT_FALSE(near->isDead);
}

TEST_F(SkillObjects, PlasmaStrikeTakesBackOnlyItsOwnBonus) {
    BotController* fish = Fish("100", {0, 0});
    Relic(fish, SkillsBladeEnum::PlasmaStrike, 4);
    fish->passiveSkills.OnFishGotTrailBuffSpeed();
    float trail = fish->plusSpeed;
    fish->ActiveBladeSkill(10);
    // The bonus is added on top of the trail buff. An end that reset plusSpeed to 0 would pass
    // without the buff, so the buff is put on first.
    EXPECT_FLOAT_EQ(fish->plusSpeed, trail + 100);
    fish->CheckSkillBladeEffect(1000);
    EXPECT_FLOAT_EQ(fish->plusSpeed, trail) << "the trail buff survives the plasma's end";
}

TEST_F(SkillObjects, EndingCircleOfDeathPutsTheBladeBack) {
    BotController* fish = Fish("100", {0, 0});
    Relic(fish, SkillsBladeEnum::CircleOfDeath, 5);
    FishBody* body = fish->FishRenderer()->fishBody.Get();
    ASSERT_TRUE(body);
    engine::Transform* anchor = body->GetBladeParent();
    // The resting place is read before the skill starts, because the skill moves the anchor to
    // another parent.
    engine::Vector3 local = anchor->localPosition();
    fish->ActiveBladeSkill(2);
    EXPECT_NE(anchor->parent(), &body->transform());
    // Half a second of running gives the blade time to move, so the position and rotation checks
    // have something to undo.
    Frames(30);
    fish->CheckSkillBladeEffect(1000);
    EXPECT_EQ(anchor->parent(), &body->transform());
    EXPECT_FLOAT_EQ(anchor->localPosition().x, local.x);
    EXPECT_FLOAT_EQ(anchor->localRotation(), 0);
}

TEST_F(SkillObjects, SkillClonesKeepTheCap) {
    auto* go = engine::GameObject::Create("BotManager");
    auto* manager = go->AddComponent<BotManager>();
    ASSERT_EQ(BotManager::Live(), manager);
    // The plain fish goes first, while the manager's count is still 0. Fish built by this fixture
    // are not in that count, so it would show only a clone.
    BotController* plain = Fish("100", {0, 0}, {SkillEnum::SpawnMiniBoss});
    plain->CheckPassiveSkillPerKill(FishBase{});
    EXPECT_EQ(manager->AliveCount(), 0) << "only bosses clone";
    BotController* boss = Fish("101", {10, 0}, {SkillEnum::SpawnMiniBoss}, true);
    // Equality with the cap proves two things: kills do make clones, and the kills beyond the cap
    // make no more.
    for (int i = 0; i < 10; ++i) boss->CheckPassiveSkillPerKill(FishBase{});
    int clones = 0;
    // The list holds references that may have lost their fish, so each is tested before isClone is
    // read.
    for (const auto& [id, ref] : manager->botList)
        if (BotController* b = ref.Get(); b && b->isClone) ++clones;
    EXPECT_EQ(clones, BotManager::kMaxClones);
}

TEST_F(SkillObjects, DartsInkWavesShieldsAndARelicSkillAreDrawn) {
    engine::PlatformConfig pc;
    pc.mode = engine::PlatformMode::Offscreen;
    pc.width = 1280;
    pc.height = 720;
    ASSERT_TRUE(engine::Platform::Init(pc));
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::draw::Camera>();
    cam->orthographicSize = 12;
    cam->backgroundColor = engine::Color::FromHex("#1B6FA8");
    camGo->transform().SetPosition({0, 0, -10});

    BotController* thrower = Fish("100", {-14, 5}, {SkillEnum::GainFrontShield});
    thrower->Move({1, 0}, 0);
    thrower->CurDirection = {1, 0};
    thrower->SpawnDartForward();
    // Each dart is dropped where the thrower is, so it is moved between drops: x is -14, -10.5 and
    // -7, and the flag goes true, false, true.
    for (int i = 0; i < 3; ++i) {
        thrower->TeleportFishToPos({-14.0f + 3.5f * static_cast<float>(i), 8});
        thrower->SpawnDartFloating(i % 2 == 0);
    }
    thrower->TeleportFishToPos({-14, 5});
    BotController* inker = Fish("101", {-6, -6}, {SkillEnum::GainVacuumAlgae});
    inker->SpawnInkFloating();
    inker->TeleportFishToPos({-14, -5});
    BotController* snow = Fish("102", {4, -5});
    snow->SpawnChillyWaveFloating(false);
    snow->TeleportFishToPos({9, -6});
    snow->SpawnChillyWaveFloating(true);
    snow->TeleportFishToPos({1, 3});
    snow->SpawnGiftBoxTrapFloating(false);
    for (int i = 0; i < 4; ++i) {
        snow->TeleportFishToPos({-2.0f + 1.4f * static_cast<float>(i), 0});
        snow->SpawnTrailBuffSpeedFloating(false);
    }
    snow->TeleportFishToPos({4, -1});
    snow->ShieldAtLeast(30);
    BotController* relic = Fish("103", {13, 5});
    Relic(relic, SkillsBladeEnum::CircleOfDeath, 6);
    relic->ActiveBladeSkill(2);
    BotController* dragon = Fish("104", {14, -3});
    Relic(dragon, SkillsBladeEnum::DragonBless, 6);
    dragon->ActiveBladeSkill(3);
    for (BotController* b : {thrower, inker, snow, relic, dragon}) b->SetIsAI(false);  // a still picture
    // Half a second is well inside the 6 s active time of both relic skills, so they are still
    // running in the picture.
    Frames(30);

    int effects = 0;
    auto& draw = engine::draw::DrawSystem::Instance();
    // Commands without vertices draw nothing, so they are left out of the count.
    for (const auto& c : draw.world().commands())
        if (!c.vertices.empty() && c.sortingLayer == engine::draw::SortingLayers::Value("Effect")) ++effects;
    EXPECT_GT(effects, 20);
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / "skill_objects.png";
    ASSERT_TRUE(engine::Platform::SaveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 5000u);
    // The pooled objects are removed while the platform is still up.
    engine::PoolManager::Instance().RemoveAll();
    engine::Platform::Shutdown();
}

TEST_F(SkillObjects, APooledFishStartsWithoutLastLifesObjects) {
    BotController* fish = Fish("100", {0, 0}, {SkillEnum::GainVacuumAlgae, SkillEnum::GainFrontShield});
    EXPECT_EQ(ActiveIn(SkillPools::VacuumAlgae), 1);
    EXPECT_EQ(ActiveIn(SkillPools::FrontShield), 1);
    fish->ReturnToPool();
    FishBase plain = Record("101");
    plain.FishData.Skills.clear();
    BotLevelBase level;
    // The same fish object starts a second life with a record that has no skills, so whatever is
    // found now would be left over from the first.
    fish->InitBot(level, plain, {0, 0});
    EXPECT_EQ(ActiveIn(SkillPools::VacuumAlgae), 0);
    EXPECT_EQ(ActiveIn(SkillPools::FrontShield), 0);
    // ActiveIn counts only active objects. This search takes in inactive children too, so a ring
    // left switched off under the fish would also be found.
    EXPECT_TRUE(fish->gameObject()->GetComponentsInChildren<FishVacuumAlgae>(true).empty());
}
