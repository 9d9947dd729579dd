// The fish base: blade levels, remains and bones, shields, pickups, rush and energy, combo
// points, and what bots may kill.
#include <cmath>

#include "FishFixture.h"
#include "arena/visuals/Blade.h"
#include "arena/visuals/FishBone.h"
#include "arena/visuals/FishName.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/ArenaPools.h"
#include "game/match/SushiCollect.h"

using engine::Vector2;

namespace {
class FishCombat : public FishTest {};
}  // namespace

// Kills add up over the steps because done is never reset, so the rows stand for totals of 3, 4,
// 9, 10 and 12 on one fish. The heads column is what has gathered since the last level: level 2
// comes at 4 kills and level 3 six kills later, so 9 kills leave 9 - 4 = 5 heads and 12 leave 12 -
// 10 = 2.
TEST_F(FishCombat, BladeLevelTwoAtFourHeadsThreeAtTen) {
    BotController* killer = MakeBot("100", {0, 0});
    struct Step {
        int kills;
        int level;
        int heads;
    };
    const Step steps[] = {{3, 1, 3}, {4, 2, 0}, {9, 2, 5}, {10, 3, 0}, {12, 3, 2}};
    int done = 0;
    for (const Step& s : steps) {
        for (; done < s.kills; ++done) {
            BotController* victim = MakeBot(std::to_string(200 + done), {30, 30});
            killer->UpdateKill(victim);
        }
        EXPECT_EQ(killer->CurBladeLevel, s.level) << s.kills << " kills";
        EXPECT_EQ(killer->CurFishNeedForUpgrade, s.heads) << s.kills << " kills";
    }
}

TEST_F(FishCombat, ABossKillGivesThreeHeadsAndAtMostOneLevel) {
    BotController* killer = MakeBot("100", {0, 0});
    BotController* boss = MakeBot("101", {30, 30}, true);
    // Three heads is one short of the four that level 2 takes. The boss's three make 6, and the 2
    // above the threshold must not carry over into the new level.
    killer->CurFishNeedForUpgrade = 3;
    killer->UpdateKill(boss);
    EXPECT_EQ(killer->CurBladeLevel, 2);
    EXPECT_EQ(killer->CurFishNeedForUpgrade, 0);  // heads above the threshold are dropped
}

// Generated heads do not climb like kills do: ten kills one by one reach level 3, but ten heads
// given in one call stop at level 2. The 2 left over is what 10 leaves after groups of four, and
// all ten still count as kills.
TEST_F(FishCombat, GeneratedHeadsFromLevelOneReachOnlyLevelTwo) {
    BotController* bot = MakeBot("100", {0, 0});
    bot->AddFishHeadByGenerate(10);
    EXPECT_EQ(bot->CurBladeLevel, 2);
    EXPECT_EQ(bot->CurFishNeedForUpgrade, 2);
    EXPECT_EQ(bot->CurKill, 10);
}

TEST_F(FishCombat, RemainsFollowTheKillsAndABoneStaysTwoSeconds) {
    struct Case {
        bool boss;
        int kills;
        int pieces;
    };
    // The piece count has a floor and a ceiling: a plain fish drops 3 with no kills and 10 with
    // twenty, while a boss drops 5 and 12. Between them it follows the kills, as with 7 kills and
    // 7 pieces.
    const Case cases[] = {{false, 0, 3}, {false, 7, 7}, {false, 20, 10}, {true, 0, 5}, {true, 20, 12}};
    for (const Case& c : cases) {
        BotController* fish = MakeBot("100", {0, 0}, c.boss);
        fish->CurKill = c.kills;
        // The three meat pools are summed, so the test does not depend on which kind of piece a
        // fish leaves.
        int before = ActiveIn("fishMeat1") + ActiveIn("fishMeat2") + ActiveIn("fishMeat3");
        fish->Killed(nullptr);
        EXPECT_TRUE(fish->IsDead());
        Frames(6);  // 0.1 s: not yet
        EXPECT_EQ(ActiveIn("fishMeat1") + ActiveIn("fishMeat2") + ActiveIn("fishMeat3"), before);
        // 6 + 8 = 14 frames are about 0.23 s, just past the delay before the pieces appear.
        Frames(8);  // past 0.2 s
        int after = ActiveIn("fishMeat1") + ActiveIn("fishMeat2") + ActiveIn("fishMeat3");
        EXPECT_EQ(after - before, c.pieces) << (c.boss ? "boss " : "fish ") << c.kills;
        const char* bone = c.boss ? FishArt::BossBonePool : FishArt::BonePool;
        EXPECT_EQ(ActiveIn(bone), 1);
        Frames(static_cast<int>(FishBone::LifeTime * 60) + 5);
        EXPECT_EQ(ActiveIn(bone), 0) << "the bone goes back after 2 s";
        // The pieces are parked again so that the next case can draw on full pools.
        for (int i = 1; i <= 3; ++i) engine::PoolManager::Instance().ReturnAll("fishMeat" + std::to_string(i));
    }
}

TEST_F(FishCombat, TheReviveShieldTakesOneTouchThenTheNextKills) {
    BotController* attacker = MakeBot("100", {0, 0});
    BotController* victim = MakeBot("101", {0, 0});
    // The shield is tested by calling the contact handler directly, with no frame in between. The
    // timeout therefore cannot run down by itself, and its drop from 2 to 0 is the work of the
    // first touch.
    victim->Revive(Config().ReviveShieldTimeout);
    EXPECT_FLOAT_EQ(victim->importalTimeout, 2);
    EXPECT_FALSE(victim->CanCatch());
    engine::log::Capture cap;
    attacker->OnWordCollider2D(BodyCollider(victim));
    EXPECT_FALSE(victim->IsDead());
    EXPECT_EQ(victim->importalTimeout, 0);
    EXPECT_TRUE(cap.Contains("cant kill "));
    attacker->OnWordCollider2D(BodyCollider(victim));
    EXPECT_TRUE(victim->IsDead());
    EXPECT_EQ(attacker->CurKill, 1);
}

TEST_F(FishCombat, TheShieldRunsOutAfterItsTime) {
    BotController* victim = MakeBot("101", {0, 0});
    victim->Revive(Config().ReviveShieldTimeout);
    // 110 frames are about 1.83 s, still inside the 2 s shield, and 15 more make about 2.08 s,
    // just past it. No touch happens here, so time alone ends the shield.
    Frames(110);
    EXPECT_FALSE(victim->CanCatch());
    Frames(15);
    EXPECT_TRUE(victim->CanCatch());
}

// The other tests call the contact handler themselves; here the kill has to arrive through the
// physics step, from blade collider to handler to kill count.
TEST_F(FishCombat, ABladeKillsThroughThePhysicsContacts) {
    BotController* attacker = MakeBot("100", {0, 0});
    attacker->SetIsAI(false);  // holds still
    Frames(2);
    Blade* blade = attacker->FishRenderer()->GetBlade();
    ASSERT_NE(blade, nullptr);
    // The rectangle starts at its lowest x and y, so adding half the width and half the height
    // gives the blade's centre. The victim is put there to overlap the blade from its first frame.
    engine::Rect edge = blade->gameObject()->GetComponent<engine::Collider2D>()->bounds();
    // A second fish made where the blade is.
    BotController* victim = MakeBot("101", Vector2{edge.x + edge.width / 2, edge.y + edge.height / 2});
    victim->SetIsAI(false);
    ASSERT_TRUE(FramesUntil([&] { return victim->IsDead(); }, 30));
    EXPECT_EQ(attacker->CurKill, 1);
}

TEST_F(FishCombat, BotsNeverKillABossButThePlayerDoes) {
    BotController* bot = MakeBot("100", {0, 0});
    BotController* boss = MakeBot("101", {0, 0}, true);
    // The bot's touch comes first because the boss has to survive it for the player's touch to
    // mean anything. Both go through the same handler, so the difference lies in who attacks.
    bot->OnWordCollider2D(BodyCollider(boss));
    EXPECT_FALSE(boss->IsDead());
    EXPECT_EQ(bot->CurKill, 0);
    PlayerController* player = MakePlayer({0, 0});
    player->OnWordCollider2D(BodyCollider(boss));
    EXPECT_TRUE(boss->IsDead());
    EXPECT_EQ(player->CurKill, 1);
}

TEST_F(FishCombat, AlgaeAndSushiYieldTheirEnergyAndPointsTwice) {
    ArenaPools::Declare(2, 1, 1);
    auto& pm = engine::PoolManager::Instance();
    struct Case {
        bool sushi;
        int energy, points;
    };
    // With 10 energy to begin with, the alga gives 10 + 2 * 3 = 16 energy and 4 points, the sushi
    // 10 + 2 * 7 = 24 energy and 20 points.
    for (const Case c : {Case{false, 3, 2}, Case{true, 7, 10}}) {
        BotController* fish = MakeBot("100", {0, 0});
        fish->CurEnergy = 10;
        float pointsBefore = fish->Data.Point;
        engine::GameObject* go = pm.Get(c.sushi ? "fishMeat1" : ArenaPools::Energy);
        ASSERT_NE(go, nullptr);
        auto* pickup = go->GetComponent<Collectable>();
        go->SetActive(true);
        go->transform().SetPosition({0.5f, 0, 0});
        pickup->Init(c.sushi ? Collectable::TypeCollect::sushi : Collectable::TypeCollect::energy);
        // Written after Init, so the expected sums rest on these values and not on what Init
        // leaves in the pickup.
        pickup->EnergyValue = c.energy;
        pickup->PointValue = c.points;
        // The pickup was moved by its transform and no physics step has run since, so its collider
        // has to be brought along before CheckCollectable looks for it.
        engine::Physics2D::SyncTransforms();
        fish->CheckCollectable();
        EXPECT_FLOAT_EQ(fish->CurEnergy, 10.0f + 2.0f * static_cast<float>(c.energy)) << (c.sushi ? "sushi" : "alga");
        EXPECT_FLOAT_EQ(fish->Data.Point - pointsBefore, 2.0f * static_cast<float>(c.points));
        EXPECT_FALSE(pickup->CanCatch());
        // The fish is removed and a frame run, so that it is not standing on the spot where the
        // next case puts its own fish and pickup.
        engine::Destroy(fish->gameObject());
        Frame();
    }
}

TEST_F(FishCombat, RushDrainsTenPerSecondAndStopsAtZero) {
    BotController* fish = MakeBot("100", {0, 0});
    fish->SetIsAI(false);  // the bot's own frame stays out; the base update runs by hand
    Frame();               // the frame time is now 1/60 s
    fish->CurEnergy = 0.4f;
    fish->Rush(true);
    ASSERT_TRUE(fish->IsRushing());
    float rushSpeed = fish->CurSpeed;
    fish->BaseUpdate();
    EXPECT_NEAR(fish->CurEnergy, 0.4f - 10.0f / 60, 1e-4);
    // Each update takes 10 / 60, about 0.167. From 0.4 the energy goes to 0.233, then 0.067, and
    // the third update would pass zero, so it is held at 0 and the rush ends. The fourth shows
    // that it stays there.
    for (int i = 0; i < 3; ++i) fish->BaseUpdate();
    EXPECT_FALSE(fish->IsRushing());
    EXPECT_EQ(fish->CurEnergy, 0);
    EXPECT_LT(fish->CurSpeed, rushSpeed);
    EXPECT_FLOAT_EQ(fish->CurSpeed, fish->Data.FishData.MoveSpeed * ArenaMatch::Setup().speedScale);
    // Ending a rush drops the fraction of the energy: 17.9 becomes 17, not 18.
    fish->CurEnergy = 17.9f;
    fish->Rush(true);
    fish->Rush(false);
    EXPECT_EQ(fish->CurEnergy, 17);
}

TEST_F(FishCombat, EnergyStaysWithinItsBounds) {
    BotController* fish = MakeBot("100", {0, 0});
    float max = fish->GetMaxEnergy();
    fish->UpdateEnergy(max + 50);
    EXPECT_EQ(fish->CurEnergy, max);
    // The energy stands at its maximum here, yet -3 brings it to 0. The argument is thus the new
    // amount to be clamped, not a change to add.
    fish->UpdateEnergy(-3);
    EXPECT_EQ(fish->CurEnergy, 0);
}

TEST_F(FishCombat, AnEmptyComboTableGivesFiftyAndNoBuff) {
    // This alters the match's copy of the settings, which SetUp fills again for the next test.
    // With no table entry to look up, a kill is worth 50, so three give 150.
    Config().ComboInfo.PointPerCombo.clear();
    BotController* killer = MakeBot("100", {0, 0});
    for (int i = 0; i < 3; ++i) killer->UpdateKill(MakeBot(std::to_string(200 + i), {30, 30}));
    EXPECT_FLOAT_EQ(killer->Data.Point, 150);
    EXPECT_EQ(killer->lastPointFishKilled, 50);
    EXPECT_FALSE(killer->HasSkill(SkillEnum::DefaultMaxComboBuff));
}

TEST_F(FishCombat, CombosRunOneToTheLongestAndStartOver) {
    Config().ComboInfo.PointPerCombo = {50, 60, 75};
    BotController* killer = MakeBot("100", {0, 0});
    // The combo length is bounded by the table's three entries. The fourth kill starts again at 1
    // and earns 50, where an index that kept growing would run past the end.
    const int combos[] = {1, 2, 3, 1, 2};
    const int points[] = {50, 60, 75, 50, 60};
    for (int i = 0; i < 5; ++i) {
        killer->UpdateKill(MakeBot(std::to_string(200 + i), {30, 30}));
        EXPECT_EQ(killer->CurCombo, combos[i]);
        EXPECT_EQ(killer->lastPointFishKilled, points[i]);
    }
}

TEST_F(FishCombat, NamesAreCutOnCharacterBoundaries) {
    const std::string cjk = "一二三四五六七八九十甲乙丙丁戊";  // 15 characters
    // Lengths are counted in characters, not bytes: these take three bytes each in UTF-8. A name
    // that reaches the limit of 15 keeps 13 characters and gets three dots, while 14 stay as they
    // are.
    EXPECT_EQ(FishName::GetMaxNameStr(cjk, 15), "一二三四五六七八九十甲乙丙...");
    const std::string fourteen = "一二三四五六七八九十甲乙丙丁";
    EXPECT_EQ(FishName::GetMaxNameStr(fourteen, 15), fourteen);
}

TEST_F(FishCombat, ABotPooledAgainStartsWithAFreshLife) {
    BotController* bot = MakeBot("100", {0, 0});
    // These fields belong to a running life: a buff, a slowdown with its timer, and a relic bonus.
    // A second Init on the same object must clear them, or a reused bot would carry them into its
    // next life.
    bot->passiveSkills.gainX2SpeedAndEnergy10s = 4;
    bot->latencySpeed = 3;
    bot->latencyTime = 1;
    bot->relicSkills.timeAddForSkill = 2;
    bot->Init(Record("100"), {0, 0});
    EXPECT_EQ(bot->passiveSkills.gainX2SpeedAndEnergy10s, 0);
    EXPECT_EQ(bot->latencySpeed, 0);
    EXPECT_EQ(bot->latencyTime, 0);
    EXPECT_EQ(bot->relicSkills.timeAddForSkill, 0);
}

TEST_F(FishCombat, ADebuffLargerThanTheSpeedHoldsTheAgentAtZero) {
    BotController* fish = MakeBot("100", {0, 0});
    // Five more than the current speed makes the sum negative. That sum is kept as it is, so
    // removing the debuff later can restore the speed, and the clamp applies to what the agent is
    // given.
    fish->negativeSpeed = fish->CurSpeed + 5;
    Frame();
    EXPECT_LT(fish->FinalSpeed(), 0);  // the stored amounts stay
    EXPECT_EQ(fish->agent->speed, 0);
}
