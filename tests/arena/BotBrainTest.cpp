// The bot brain: target choice, wandering and rescans, lost targets, the ration of path
// queries per frame, and autoplay on the player's fish.
#include "FishFixture.h"
#include "engine/Random.h"
#include "engine/nav/NavMesh2D.h"

using engine::Vector2;

namespace {
// Holds the mesh the path tests bake. Both the active mesh and the path limit are shared static
// state, so the teardown puts them back for the tests that follow.
class BotBrainTest : public FishTest {
protected:
    void TearDown() override {
        // The active mesh points at a member of this fixture, so it is unset before the fixture
        // goes away; a later test would otherwise query a destroyed mesh.
        engine::NavMesh2D::SetActive(nullptr);
        BotBrain::PathBudget::SetLimit(BotBrain::kPathQueriesPerFrame);
        FishTest::TearDown();
    }
    // Equal minimum and maximum pin the interval at 0.5, so only the range differs between the
    // tests that use this level.
    static BotLevelBase Hunter(float range) {
        BotLevelBase l;
        l.IntervalMin = l.IntervalMax = 0.5f;
        l.IntervalScan = 1;
        l.Range = range;
        l.TargetFirst = TargetEnum::Fish;
        l.PercentSwitchTarget = 0.3f;
        return l;
    }
    engine::NavMesh2D mesh;
};
}  // namespace

TEST_F(BotBrainTest, TheTagSetFollowsTheFirstTargetAndTheEnergy) {
    using Tags = std::vector<std::string>;
    // With Fish as first target the second argument decides: Fish gives both tags, Collectable
    // leaves the food tag alone.
    EXPECT_EQ(BotBrain::TagsFor(TargetEnum::Fish, TargetEnum::Fish), (Tags{"Fish", "Collectable"}));
    EXPECT_EQ(BotBrain::TagsFor(TargetEnum::Fish, TargetEnum::Collectable), (Tags{"Collectable"}));
    EXPECT_EQ(BotBrain::TagsFor(TargetEnum::Player, TargetEnum::Fish), (Tags{"Player", "Fish"}));
    EXPECT_EQ(BotBrain::TagsFor(TargetEnum::Moving, TargetEnum::Fish), (Tags{"Moving"}));
    EXPECT_EQ(BotBrain::TagsFor(TargetEnum::None, TargetEnum::Fish), (Tags{"Collectable"}));
}

// All three candidates lie within the range of 8, at 6, 3 and 1.5. By distance alone the boss at
// 1.5 would win, so a pick of the one at 3 shows both the nearest-first rule and the boss
// exclusion.
TEST_F(BotBrainTest, ABotTakesTheNearestCatchableFishButNeverABoss) {
    BotController* hunter = MakeBot("100", {0, 0});
    MakeBot("101", {6, 0});
    BotController* near = MakeBot("102", {3, 0});
    MakeBot("103", {1.5f, 0}, true);  // a boss, nearer still
    Frame();
    hunter->brain.Init(Hunter(8), {0, 0});
    hunter->brain.Scan(*hunter);
    EXPECT_EQ(hunter->brain.curTargetType, TargetEnum::Fish);
    ASSERT_TRUE(hunter->brain.CurTargetCollider);
    EXPECT_EQ(hunter->brain.CurTargetCollider->GetComponentInParent<FishBehavior>(), near);
}

TEST_F(BotBrainTest, WithNothingInRangeTheBotWandersAndLosesADeadTarget) {
    BotController* hunter = MakeBot("100", {0, 0});
    Frame();
    hunter->brain.Init(Hunter(4), {0, 0});
    hunter->brain.Scan(*hunter);
    EXPECT_EQ(hunter->brain.curTargetType, TargetEnum::Moving);

    BotController* prey = MakeBot("101", {2, 0});
    Frame();
    hunter->brain.Scan(*hunter);
    ASSERT_EQ(hunter->brain.curTargetType, TargetEnum::Fish);
    prey->Killed(nullptr);
    // No frame has run since the scan, so it is the death of the prey and not elapsed time that
    // ends the target.
    EXPECT_TRUE(hunter->brain.IsTargetTimeout(*hunter));
}

TEST_F(BotBrainTest, ARescanStormStaysWithinThePathRation) {
    ASSERT_TRUE(mesh.Bake(engine::Rect(-60, -40, 120, 80), {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}}));
    engine::NavMesh2D::SetActive(&mesh);
    BotBrain::PathBudget::SetLimit(10);
    std::vector<BotController*> bots;
    // Sixty bots on a 10 by 6 grid, 10 units apart, from (-45, -30) to (45, 20). With a scan range
    // of 3 no bot starts with a neighbour in reach.
    for (int i = 0; i < 60; ++i) {
        BotController* b = MakeBot(std::to_string(100 + i), {-45.0f + static_cast<float>(i % 10) * 10, -30.0f + static_cast<float>(i / 10) * 10});
        b->brain.Init(Hunter(3), b->transform().position());
        b->Data.FishData.Skills.push_back(SkillEnum::ImmortalForever);  // no kills in the way
        bots.push_back(b);
    }
    Frame();
    for (BotController* b : bots) {
        // Clearing the corners as well means that a filled list at the end can only come from a
        // path found after the storm.
        b->brain.DropTarget();  // everyone rescans in the same frame
        b->brain.corners.clear();
    }
    int most = 0;
    // At 10 queries a frame, one query for each of the 60 bots takes 6 frames; 30 frames leave
    // room for repeats.
    for (int f = 0; f < 30; ++f) {
        Frame();
        most = std::max(most, BotBrain::PathBudget::Used());
    }
    // Equality checks both sides: the storm really reaches the ration, and no frame goes over it.
    EXPECT_EQ(most, 10);
    int moving = 0;
    for (BotController* b : bots)
        if (!b->brain.corners.empty()) ++moving;
    EXPECT_EQ(moving, 60) << "the ration delays paths, it does not drop them";
}

TEST_F(BotBrainTest, AutoplaySteersThePlayersFish) {
    engine::Random::Global().Seed(5);  // the brain's first target is drawn at random
    MatchRunOptions::Current().autoplay = true;
    PlayerController* player = MakePlayer({0, 0});
    EXPECT_TRUE(player->IsSelfDriven());
    Vector2 start = player->transform().position();
    Frames(60);
    EXPECT_GT(Vector2::Distance(start, player->transform().position()), 1.0f);
    MatchRunOptions::Current().autoplay = false;
    EXPECT_FALSE(MakePlayer({5, 5})->IsSelfDriven());
}

TEST_F(BotBrainTest, ABotWhosePathFailsMovesWithinASecond) {
    // A wide rock at the origin: its middle lies far beyond the mesh's reach.
    ASSERT_TRUE(mesh.Bake(engine::Rect(-60, -40, 120, 80), {{{-12, -12}, {12, -12}, {12, 12}, {-12, 12}}}));
    engine::NavMesh2D::SetActive(&mesh);
    // The rock spans -12 to 12 both ways, so each case puts the start, the target or both well
    // inside it.
    struct Case {
        const char* name;
        Vector2 at;      // where the bot stands
        Vector2 target;  // where its first path leads
    } cases[] = {
        {"stranded inside the rock", {2, 1}, {-40, 20}},
        {"target inside the rock", {-40, 0}, {0, 0}},
        {"both inside the rock", {-3, 2}, {4, -1}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotController* bot = MakeBot(std::to_string(100 + n++), c.at);
        Frame();
        bot->brain.Init(Hunter(3), c.at);
        engine::log::Capture cap;
        // Called directly, so that the first path leads to the chosen target and not to one the
        // brain draws.
        bot->brain.MoveToTaget(*bot, c.target);
        // Makes sure that the case really went through a failed path before the recovery is
        // judged.
        EXPECT_GE(bot->brain.pathFailures, 1);
        Frames(60);
        Vector2 now = bot->transform().position();
        EXPECT_GT(Vector2::Distance(c.at, now), 2.0f) << "the bot stood still";
        // Sixty frames are one second; a bot that retried and complained on every frame would log
        // far more than 4 lines.
        EXPECT_LE(cap.Count("WRONG POSITION"), 4u);
        // It ends up where paths work again.
        engine::NavMeshPath2D path;
        Frames(120);
        EXPECT_TRUE(mesh.CalculatePath(bot->transform().position(), {-40, 20}, path));
        bot->ForceKilled();
    }
}
