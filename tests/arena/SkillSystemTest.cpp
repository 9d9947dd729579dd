// The passive skill system: the table of moments, shields at the start, counters, timed
// effects and the speed shares.
#include <set>

#include "FishFixture.h"
#include "arena/skills/SkillTable.h"
#include "arena/skills/SpeedDeltas.h"
#include "arena/visuals/FishBody.h"

using engine::Vector2;

namespace {
// Fixture for the passive skills of a single fish. Most tests start a bot with chosen skills,
// trigger a moment by calling its method directly, and read the fields the skill changes. Time
// passes through Tick or explicit steps where whole frames are not needed.
class SkillSystem : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        ArenaMatch::StandInState() = GameState::Playing;
    }
    // A bot whose record carries exactly these skills, started.
    BotController* BotWith(std::vector<SkillEnum> skills, Vector2 at = {0, 0}) {
        auto* go = FishSpawner::BuildFishObject(false);
        auto* bot = go->GetComponent<BotController>();
        BotLevelBase level;
        level.IntervalScan = level.IntervalMin = level.IntervalMax = 100;
        // Each bot takes the next number as its id, so two bots in one test never share a record
        // id.
        FishBase data = Record(std::to_string(next_++));
        data.FishData.Skills = std::move(skills);
        bot->InitBot(level, data, at);
        return bot;
    }
    // Advances only the passive skill effects, in steps of 1/60 s; no frame runs, so nothing moves
    // or collides. The small margin keeps float rounding from adding a step: 2 s should be 120
    // steps, but a sum just under 2 would otherwise allow a 121st.
    static void Tick(FishBehavior* f, float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            f->passiveSkills.CheckSkillEffect(1.0f / 60);
        }
    }
    int next_ = 300;
};
}  // namespace

TEST_F(SkillSystem, TableHasEveryValueOnceInOrderWithItsMoments) {
    struct Case {
        SkillEnum skill;
        SkillMoment moment;
    };
    // One sample skill for each moment listed. The check after the loop adds the opposite case, a
    // rush skill that must not act on a kill.
    const Case cases[] = {
        {SkillEnum::FirstPlayImmortal5s, SkillMoment::Start}, {SkillEnum::Immortal10s, SkillMoment::Start},
        {SkillEnum::GainVacuumAlgae, SkillMoment::Equip},     {SkillEnum::MiniChefFish1, SkillMoment::Companion},
        {SkillEnum::GainSizeAfterEatAlgaes, SkillMoment::Algae}, {SkillEnum::GainSizeAfterEatSushi, SkillMoment::Sushi},
        {SkillEnum::ExpandPerKill, SkillMoment::Kill},         {SkillEnum::RushSpawnDart, SkillMoment::Rush},
        {SkillEnum::RushIncreaseBodySize, SkillMoment::RushEdge}, {SkillEnum::GainScoreAfterLevelUp, SkillMoment::LevelUp},
        {SkillEnum::MiniKnightFish1, SkillMoment::ShieldBreak}, {SkillEnum::GainFrontShield, SkillMoment::Attacked},
        {SkillEnum::ReviveOncePerGame, SkillMoment::Death},    {SkillEnum::ImmortalForever, SkillMoment::Catch},
    };
    for (const Case& c : cases) EXPECT_TRUE(SkillTable::ActsOn(c.skill, c.moment)) << SkillTable::Name(c.skill);
    EXPECT_FALSE(SkillTable::ActsOn(SkillEnum::RushSpawnDart, SkillMoment::Kill));
    EXPECT_EQ(SkillTable::All().size(), 71u);
    // Starting at -1 lets the first value be 0. Each value must be strictly greater than the one
    // before, which proves both the order and that there are no duplicates.
    int last = -1;
    for (const SkillInfo& row : SkillTable::All()) {
        EXPECT_GT(static_cast<int>(row.skill), last);
        // A row without moments would be a skill that the table never lets act.
        EXPECT_NE(row.moments, 0u) << row.name;
        last = static_cast<int>(row.skill);
    }
    // These numbers are gaps in the enum's range, and FromInt must answer empty for them instead
    // of making up a skill.
    for (int missing : {41, 99, 102, 205, 206, 212, 214, 215, 218, 226, 227}) EXPECT_FALSE(SkillTable::FromInt(missing));
    EXPECT_EQ(SkillTable::Name(SkillEnum::MiniGnomeFish3), "MiniGnomeFish3");
}

TEST_F(SkillSystem, FirstPlayShieldHoldsFiveSecondsFromTheStart) {
    BotController* fish = BotWith({SkillEnum::FirstPlayImmortal5s});
    EXPECT_FLOAT_EQ(fish->importalTimeout, 5);
    EXPECT_FALSE(fish->CanCatch());
    // 290 frames are 4.83 s. The 20 that follow bring it to 310, or 5.17 s, so the end of the
    // shield lies between the two checks.
    Frames(60 * 4 + 50);  // 4.83 s
    EXPECT_FALSE(fish->CanCatch());
    Frames(20);  // past 5 s
    EXPECT_TRUE(fish->CanCatch());

    BotController* immortal = BotWith({SkillEnum::Immortal10s, SkillEnum::FirstPlayImmortal5s});
    EXPECT_FLOAT_EQ(immortal->importalTimeout, 6) << "Immortal10s gives 6 s; the first-play shield adds nothing";
}

TEST_F(SkillSystem, StartPassSetsFactorsAndBoosters) {
    struct Case {
        SkillEnum skill;
        // Lambdas that capture nothing convert to this pointer type, so one table can read fields
        // from the fish and from its passive skills alike.
        float (*field)(const FishBehavior&);
        float expected;
    };
    const Case cases[] = {
        {SkillEnum::EncreaseDoubleEnergyGetShushi, [](const FishBehavior& f) { return f.passiveSkills.percentSushiEnergyGain; }, 3},
        {SkillEnum::Energy9PointsAddittional, [](const FishBehavior& f) { return f.passiveSkills.bonusEnergyGain; }, 9},
        {SkillEnum::NoStaminaComsume, [](const FishBehavior& f) { return f.percentEnergyComsume; }, 0},
        {SkillEnum::GainX2SpeedAndEnergy10s, [](const FishBehavior& f) { return f.passiveSkills.gainX2SpeedAndEnergy10s; }, 10},
        {SkillEnum::GainBlade50Percent10s, [](const FishBehavior& f) { return f.passiveSkills.gainBlade50Percent10s; }, 10},
        {SkillEnum::FishClonePassive, [](const FishBehavior& f) { return f.minScale; }, Config().CloneRushSpawnScale},
    };
    for (const Case& c : cases) {
        // A new bot for each case, so that one skill's factor cannot show up in the next one's
        // reading.
        BotController* fish = BotWith({c.skill});
        EXPECT_FLOAT_EQ(c.field(*fish), c.expected) << SkillTable::Name(c.skill);
    }
    BotController* horns = BotWith({SkillEnum::StartWith3Horn});
    EXPECT_EQ(horns->CurFishNeedForUpgrade, 3);
}

TEST_F(SkillSystem, CountersFireOnEveryMthEvent) {
    Config().NumberKillToGainShield = 3;
    BotController* fish = BotWith({SkillEnum::GainShieldAfterKillEnemies});
    std::vector<int> shieldedAt;
    for (int kill = 1; kill <= 9; ++kill) {
        // The shield is cleared before each kill, so a positive time afterwards can only come from
        // this kill.
        fish->importalTimeout = 0;
        fish->CheckPassiveSkillPerKill(FishBase{});
        if (fish->importalTimeout > 0) shieldedAt.push_back(kill);
    }
    EXPECT_EQ(shieldedAt, (std::vector<int>{3, 6, 9}));

    struct Case {
        SkillEnum skill;
        int every;
    };
    for (const Case& c : {Case{SkillEnum::MiniRobotFish1, 3}, Case{SkillEnum::MiniRobotFish3, 3}}) {
        BotController* f = BotWith({c.skill});
        int fired = 0;
        // Two full rounds, here six kills, show that the counter starts over: the shield must come
        // at 3 and again at 6. One round could not tell a repeating counter from a skill that
        // fires once.
        for (int i = 1; i <= 2 * c.every; ++i) {
            f->importalTimeout = 0;
            f->CheckPassiveSkillPerKill(FishBase{});
            if (f->importalTimeout > 0) {
                ++fired;
                EXPECT_EQ(i % c.every, 0) << SkillTable::Name(c.skill);
            }
        }
        EXPECT_EQ(fired, 2);
    }
}

TEST_F(SkillSystem, RefreshedTimedEffectDoesNotStackAndIsTakenBackOnce) {
    Config().ExpandPerKillSize = 0.5f;
    Config().ExpandPerKillTimeout = 3;
    BotController* fish = BotWith({SkillEnum::ExpandPerKill});
    // The first kill sets the end at 3 s and the second, at 2 s, moves it to 5 s. The checks fall
    // at 4.9 s, still on, and at 5.1 s, off. Without the refresh the size would already be gone at
    // the first of them.
    fish->CheckPassiveSkillPerKill(FishBase{});
    EXPECT_FLOAT_EQ(fish->plusScale, 0.5f);
    Tick(fish, 2);
    fish->CheckPassiveSkillPerKill(FishBase{});  // refresh at 2 s: 3 s more
    EXPECT_FLOAT_EQ(fish->plusScale, 0.5f);
    Tick(fish, 2.9f);
    EXPECT_FLOAT_EQ(fish->plusScale, 0.5f) << "the refresh restarted the time";
    Tick(fish, 0.2f);
    EXPECT_FLOAT_EQ(fish->plusScale, 0);
    EXPECT_TRUE(fish->passiveSkills.ListSkillEffect.empty());
    // A second removal during this extra time would take the size to -0.5.
    Tick(fish, 5);
    EXPECT_FLOAT_EQ(fish->plusScale, 0) << "taken back once";
}

TEST_F(SkillSystem, TwoChillyHitsOneSecondApartSlowOnceForThreeSeconds) {
    Config().ChillyWaveDebuffDuration = 2;
    BotController* fish = BotWith({});
    fish->passiveSkills.OnFishGotChillyWave();
    // The slow is read from the fish after the first hit, so the test holds for whatever strength
    // is configured.
    float slow = fish->negativeSpeed;
    EXPECT_GT(slow, 0);
    Tick(fish, 1);
    fish->passiveSkills.OnFishGotChillyWave();
    EXPECT_FLOAT_EQ(fish->negativeSpeed, slow);
    // The hits come at 0 and 1 s and each lasts 2 s, so the slow should end at 3 s. The checks are
    // at 2.95 s and 3.05 s; stacked durations would run to 4 s.
    Tick(fish, 1.95f);
    EXPECT_FLOAT_EQ(fish->negativeSpeed, slow);
    Tick(fish, 0.1f);
    EXPECT_FLOAT_EQ(fish->negativeSpeed, 0);
}

TEST_F(SkillSystem, OverlappingSpeedEffectsEndOnTheBaseSpeed) {
    BotController* fish = BotWith({SkillEnum::DefaultMaxComboBuff});
    // Read before the first effect starts, because this is the value the fish has to come back to.
    float base = fish->FinalSpeed();
    // The X2 booster (10 s), the combo buff (8 s), a trail buff and a gift-box trap overlap.
    fish->passiveSkills.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, true);
    fish->CheckPassiveSkillPerKill(FishBase{});
    fish->passiveSkills.OnFishGotTrailBuffSpeed();
    fish->passiveSkills.OnFishGotGiftBoxTrap();
    EXPECT_NE(fish->FinalSpeed(), base);
    // After 9 s the 8 s combo buff is over but the 10 s booster is not, so the booster is ended by
    // hand in the next line.
    Tick(fish, 9);
    fish->passiveSkills.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
    // The two sums are checked apart as well, since equal leftovers in both could cancel out in
    // the final speed.
    EXPECT_FLOAT_EQ(fish->plusSpeed, 0);
    EXPECT_FLOAT_EQ(fish->negativeSpeed, 0);
    EXPECT_FLOAT_EQ(fish->FinalSpeed(), base);
}

TEST_F(SkillSystem, BoosterEndKeepsOtherBonuses) {
    BotController* fish = BotWith({});
    // Written straight to the field, so no effect owns this part and no effect's end may take it
    // away.
    fish->plusSpeed = 2;  // a lasting gain (algae skill)
    fish->passiveSkills.OnFishGotTrailBuffSpeed();
    fish->passiveSkills.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, true);
    fish->passiveSkills.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, true);  // a repeat refreshes
    fish->passiveSkills.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
    // Resetting the field to 0 would lose both other parts, and a repeat that stacked would leave
    // a booster share behind after the single end.
    EXPECT_FLOAT_EQ(fish->plusSpeed, 2 + Config().SpeedGainFromTrailBuffSpeed);
}

TEST_F(SkillSystem, SpeedSharesReplaceAndTakeBackExactly) {
    // Set and Take return the change to apply, not the new value, so the caller keeps the total by
    // adding up what they return.
    SpeedDeltas d;
    float total = 0;
    total += d.Set("a", 3);
    total += d.Set("b", 2);
    // The share goes from 3 to 5, so Set returns 2 and the total goes from 5 to 7. Take("a") then
    // returns -5, leaving 2; the second Take returns 0, and Take("b") returns -2.
    total += d.Set("a", 5);  // replaces a's share
    EXPECT_FLOAT_EQ(total, 7);
    total += d.Take("a");
    EXPECT_FLOAT_EQ(total, 2);
    total += d.Take("a");  // nothing more to take
    total += d.Take("b");
    EXPECT_FLOAT_EQ(total, 0);
    EXPECT_TRUE(d.Empty());
}

TEST_F(SkillSystem, ComboSkillMovesOnlyItsOwnShare) {
    BotController* fish = BotWith({SkillEnum::Gain10SpeedforComboSkill});
    // This bonus belongs to no skill. It has to come through both kills unchanged.
    fish->plusSpeed = 1;
    fish->CurCombo = 1;
    fish->CheckPassiveSkillPerKill(FishBase{});
    EXPECT_FLOAT_EQ(fish->plusSpeed, 1) << "the floor at 0 holds the skill's share, not the other bonus";
    fish->CurCombo = 2;
    fish->CheckPassiveSkillPerKill(FishBase{});
    // At combo 2 the skill's share is 0.1, added to the other bonus of 1.
    EXPECT_FLOAT_EQ(fish->plusSpeed, 1.1f);
}

TEST_F(SkillSystem, MapEventSkillsAddAndRemoveByOccurrence) {
    BotController* fish = BotWith({});
    // The skill is added twice, as when two sources give it at the same time. With false as the
    // second argument both entries are kept, and the effect is undone only when the last one is
    // removed: 0, 0, then 1.
    fish->AddSkillEvent(SkillEnum::NoStaminaComsume, false);
    fish->AddSkillEvent(SkillEnum::NoStaminaComsume, false);
    EXPECT_FLOAT_EQ(fish->percentEnergyComsume, 0);
    fish->RemoveSkillEvent(SkillEnum::NoStaminaComsume);
    EXPECT_FLOAT_EQ(fish->percentEnergyComsume, 0) << "one occurrence left";
    fish->RemoveSkillEvent(SkillEnum::NoStaminaComsume);
    EXPECT_FLOAT_EQ(fish->percentEnergyComsume, 1);
    // With true, a skill the fish already carries is not added again, so the list holds it once.
    fish->AddSkillEvent(SkillEnum::SpawnMiniBoss, true);
    fish->AddSkillEvent(SkillEnum::SpawnMiniBoss, true);
    EXPECT_EQ(std::count(fish->Data.FishData.Skills.begin(), fish->Data.FishData.Skills.end(), SkillEnum::SpawnMiniBoss), 1);
}

TEST_F(SkillSystem, RushSpawnSkillsShareTheFirstIntervalAndGatherTwice) {
    // The two intervals differ so that the shared one can be recognised: 0.5 belongs to the first
    // skill in the list and 0.75 to the second.
    Config().IntervalDartFloating = 0.5f;
    Config().IntervalInkFloating = 0.75f;
    BotController* fish = BotWith({SkillEnum::RushSpawnDart, SkillEnum::RushSpawnInk});
    int darts = ActiveIn("dartFloating"), inks = ActiveIn("inkFloating");
    for (int i = 0; i < 30; ++i) fish->passiveSkills.CheckPassiveSkillWhenRush(1.0f / 60);  // 0.5 s of rushing
    EXPECT_FLOAT_EQ(fish->passiveSkills.rushIntervalSkill, 0.5f);
    // The sum over both pools is checked, so the test does not depend on which skill dropped which
    // object. Counts from before the rush are subtracted.
    EXPECT_EQ(ActiveIn("dartFloating") - darts + ActiveIn("inkFloating") - inks, 2);
}

TEST_F(SkillSystem, NinjaCompanionDartsAtItsOwnPace) {
    BotController* fish = BotWith({SkillEnum::MiniNinjaFish1});
    std::vector<int> frames;
    int before = ActiveIn("dartFloating");
    for (int i = 1; i <= 120; ++i) {
        fish->passiveSkills.CheckPassiveSkillWhenRush(1.0f / 60);
        int now = ActiveIn("dartFloating");
        // A rise in the active count marks a drop, and the step number is its time. The count is
        // stored on every step, so each drop is noted once.
        if (now > before) frames.push_back(i);
        before = now;
    }
    ASSERT_EQ(frames.size(), 2u);
    // The drops are due at steps 45 and 105. The tolerance of 0.02 s allows one step either way,
    // and a third drop, one second later at 2.75 s, would be past the 120 steps.
    EXPECT_NEAR(frames[0] / 60.0f, 0.75f, 0.02f);
    EXPECT_NEAR(frames[1] / 60.0f, 1.75f, 0.02f);
}

TEST_F(SkillSystem, ImmortalForeverIsNeverCaughtAndItsShieldNeverBreaks) {
    BotController* fish = BotWith({SkillEnum::ImmortalForever});
    // The timed shield is cleared so that it cannot be the reason the fish is not caught.
    fish->importalTimeout = 0;
    EXPECT_FALSE(fish->CanCatch());
    EXPECT_TRUE(fish->passiveSkills.CheckPassiveSkillWhenBreakShield());
}

TEST_F(SkillSystem, FrontShieldBlocksOnlyHeadOnAttacks) {
    BotController* fish = BotWith({SkillEnum::GainFrontShield});
    BotController* attacker = BotWith({}, {10, 10});
    fish->CurAngle = 0;
    struct Case {
        float angle;
        bool blocked;
    };
    // The fish faces 0, so 180 is an attacker coming straight at it. An angle of 156 is 24 degrees
    // off and blocked; 155 and 205 are 25 degrees off on either side and get through. Only the
    // angle is passed, so where the attacker stands plays no part.
    for (const Case& c : {Case{180, true}, Case{156, true}, Case{155, false}, Case{205, false}, Case{90, false}}) {
        attacker->CurAngle = c.angle;
        EXPECT_EQ(fish->passiveSkills.CheckPassiveSkillWhenAttacked(attacker->CurAngle), c.blocked) << c.angle;
    }
    EXPECT_EQ(ActiveIn("frontShield"), 1) << "the equip pass put the shield on the body";
}

TEST_F(SkillSystem, EverySkillIsCarriedBySomeCatalogueFishBossOrCompanion) {
    const FishDataConfig& cat = Configs().FishDataConfig;
    // The three catalogue lists are merged into one set, so a skill counts as carried wherever it
    // appears, also as a companion's bonus skill.
    std::set<SkillEnum> carried;
    for (const auto& f : cat.FishDatas) carried.insert(f.Skills.begin(), f.Skills.end());
    for (const auto& f : cat.BossDatas) carried.insert(f.Skills.begin(), f.Skills.end());
    for (const auto& m : cat.MiniFishDatas) carried.insert(m.ListBonusSkills.begin(), m.ListBonusSkills.end());
    // Given in the match, not by the catalogue: the clones' small start, the first-play
    // shield, the combo buff; a fish nobody can kill is not authored.
    const std::set<SkillEnum> inMatch{SkillEnum::FishClonePassive, SkillEnum::FirstPlayImmortal5s,
                                      SkillEnum::DefaultMaxComboBuff, SkillEnum::ImmortalForever};
    // A new row in the table fails here until a catalogue entry carries it or it is added to the
    // exceptions above.
    for (const SkillInfo& row : SkillTable::All()) {
        if (inMatch.count(row.skill)) continue;
        EXPECT_TRUE(carried.count(row.skill)) << row.name;
    }
}

TEST_F(SkillSystem, BladeScaleSharesOutlastEachOther) {
    Config().RushIncreaseBladeSizePercent = 0.2f;
    BotController* fish = BotWith({SkillEnum::RushIncreaseBladeSize});
    FishBody* body = fish->FishRenderer()->fishBody.Get();
    ASSERT_TRUE(body);
    engine::Transform* anchor = body->GetBladeParent();
    fish->passiveSkills.RunPassiveSkill(SkillEnum::GainBlade50Percent10s, true);
    // The shares add up on a base of 1: the booster gives 1 + 0.5, and the rush brings it to 1 +
    // 0.5 + 0.2 = 1.7. Multiplying them would give 1.8.
    EXPECT_FLOAT_EQ(anchor->localScale().x, 1.5f);
    fish->Rush(true);
    EXPECT_FLOAT_EQ(anchor->localScale().x, 1.7f);
    fish->Rush(false);
    EXPECT_FLOAT_EQ(anchor->localScale().x, 1.5f) << "the rush's end leaves the booster's share";
    fish->passiveSkills.RunPassiveSkill(SkillEnum::GainBlade50Percent10s, false);
    // With both shares taken back, the scale must be 1 again, whichever effect ended first.
    EXPECT_FLOAT_EQ(anchor->localScale().x, 1);
}
