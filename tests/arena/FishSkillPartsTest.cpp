// The fish's skill parts on a host of their own, without a fish, a scene or a match: what
// each asks of its host at each moment.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishBase.h"
#include "arena/skills/FishPassiveSkills.h"
#include "arena/skills/FishRelicSkills.h"

namespace {
// Answers from plain values and writes down every change asked of it.
class RecordingHost final : public FishSkillHost {
public:
    // These fields are what the getters below answer with. A test sets them before it acts,
    // because the part reads its world through the host.
    std::vector<SkillEnum> skills;
    FishData record;
    float angle = 0;
    int bladeLevel = 1;
    bool fromDart = false;
    // Holds the requests in the order they came. Amounts are dropped, so the tests settle which
    // changes were asked for and in what order, not how large they were.
    std::vector<std::string> calls;

    // The list is handed out as a mutable reference, so a part that edits it changes the field
    // directly and leaves no entry in calls.
    std::vector<SkillEnum>& Skills() override { return skills; }
    const FishData& Record() const override { return record; }
    float SpeedScale() const override { return 1; }
    float Energy() const override { return 0; }
    float Speed() const override { return 0; }
    float Angle() const override { return angle; }
    int Combo() const override { return 0; }
    int BladeLevel() const override { return bladeLevel; }
    bool KillFromDart() const override { return fromDart; }
    bool EngineHeartRunning() const override { return false; }

    void UpdateEnergy(float) override { calls.push_back("energy"); }
    void SetEnergyCost(float) override { calls.push_back("cost"); }
    void SetRushBonus(float) override { calls.push_back("rush bonus"); }
    void AddSpeed(float) override { calls.push_back("speed"); }
    float SpeedShare(std::string_view) const override { return 0; }
    // Speed and slow entries keep their key, so a test can tell that what was taken back is the
    // same share that was set.
    void SetSpeedDelta(std::string_view key, float) override { calls.push_back("speed+ " + std::string(key)); }
    void TakeSpeedDelta(std::string_view key) override { calls.push_back("speed- " + std::string(key)); }
    void SetSlowDelta(std::string_view key, float) override { calls.push_back("slow+ " + std::string(key)); }
    void TakeSlowDelta(std::string_view key) override { calls.push_back("slow- " + std::string(key)); }
    void AddBodyScale(float) override { calls.push_back("body scale"); }
    void AddExtraScale(float) override { calls.push_back("extra scale"); }
    void SetBodyScale(float, bool) override { calls.push_back("set scale"); }
    void SetBladeScaleShare(std::string_view, float) override { calls.push_back("blade+"); }
    void TakeBladeScaleShare(std::string_view) override { calls.push_back("blade-"); }
    void ShieldAtLeast(float) override { calls.push_back("shield"); }
    void SetShieldActive(bool) override { calls.push_back("shield shown"); }
    void AddOwnHeads(int) override { calls.push_back("heads"); }
    void RestartComboAt(int) override { calls.push_back("combo"); }
    void UpdateCoin(int) override { calls.push_back("coin"); }
    void CheckVisionOnBladeLevel(int) override { calls.push_back("vision"); }
    void SwapFishBody() override { calls.push_back("swap"); }
    void ScheduleSkillRevive(float) override { calls.push_back("revive"); }
    // Kinds without a case of their own still leave an entry, so an unexpected spawn breaks the
    // comparison instead of passing unnoticed.
    void Spawn(SkillSpawn what) override {
        switch (what) {
            case SkillSpawn::DartFloating: calls.push_back("spawn dart"); break;
            case SkillSpawn::DartForward: calls.push_back("spawn forward dart"); break;
            case SkillSpawn::ChillyWaveFloating: calls.push_back("spawn chilly wave"); break;
            default: calls.push_back("spawn other"); break;
        }
    }
    // The relic skills' helpers.
    const std::string& Id() const override { return id; }
    bool IsPlayer() const override { return false; }
    const BladeData& Blade() const override { return blade; }
    void SetMoveSpeed(float) override { calls.push_back("move speed"); }
    void SetRushFactor(float) override { calls.push_back("rush factor"); }
    void FillEnergy() override { calls.push_back("fill energy"); }
    // All three transforms are null here, so the relic part has to get through its start and end
    // with nothing to attach to.
    engine::Transform* BladeAnchor() override { return nullptr; }
    engine::Transform* BladeHome() override { return nullptr; }
    engine::Transform* LookRoot() override { return nullptr; }
    // The routine is only noted and then dropped; this host never advances it, so nothing a later
    // step of it would do can show up in calls.
    void StartRoutine(engine::Routine) override { calls.push_back("routine"); }
    void StartDemonWave() override { calls.push_back("demon wave"); }
    void ActiveBladeSkill(int) override { calls.push_back("blade skill"); }
    void SpawnRelicAura(int) override { calls.push_back("aura"); }

    std::string id = "alone";
    // The relic tests put a SkillBlade with a skill and an activeTime in here before they build
    // the part.
    BladeData blade;
};

class SkillPartAlone : public ::testing::Test {
protected:
    void TearDown() override { ArenaMatch::ResetStandIn(); }
    // The host must stay declared before the part: members are built in this order, and the part
    // is built from the host.
    RecordingHost host;
    FishPassiveSkills part{host};
};

using Calls = std::vector<std::string>;
}  // namespace

TEST_F(SkillPartAlone, RushSpawnersAndCompanionsSpawnThroughTheHostOnTheirClocks) {
    ArenaMatch::StandIn().config.IntervalDartFloating = 0.5f;
    host.skills = {SkillEnum::RushSpawnDart};
    // The darts fall due at 0.5 s and 1.0 s, and the last 0.25 s is too short for a third. Both
    // numbers are exact in binary, so the sums do not round.
    for (int i = 0; i < 5; ++i) part.CheckPassiveSkillWhenRush(0.25f);
    EXPECT_EQ(host.calls, (Calls{"spawn dart", "spawn dart"})) << "1.25 s of rushing at one dart per 0.5 s";

    // The snow companion starts its count a little ahead and sends a wave every 0.75 s.
    host.calls.clear();
    host.skills = {SkillEnum::MiniSnowFish1};
    // Four steps make 1 s. With a head start under 0.5 s the count passes 0.75 but stays short of
    // 1.5, which gives exactly one wave.
    for (int i = 0; i < 4; ++i) part.CheckPassiveSkillWhenRush(0.25f);
    EXPECT_EQ(host.calls, (Calls{"spawn chilly wave"}));
}

TEST_F(SkillPartAlone, EachMomentAsksTheHostForItsOwnChange) {
    struct Case {
        const char* what;
        std::vector<SkillEnum> skills;
        // A plain function pointer, so the lambdas cannot capture; whatever a row needs reaches it
        // through the part and the host.
        void (*act)(FishPassiveSkills&, RecordingHost&);
        Calls expected;
    };
    const Case cases[] = {
        {"the forward dart per kill",
         {SkillEnum::FireDartPerKill},
         [](FishPassiveSkills& p, RecordingHost&) { p.CheckPassiveSkillPerKill(FishBase{}); },
         {"spawn forward dart"}},
        {"no forward dart for a kill the dart made",
         {SkillEnum::FireDartPerKill},
         [](FishPassiveSkills& p, RecordingHost& h) {
             h.fromDart = true;
             p.CheckPassiveSkillPerKill(FishBase{});
         },
         {}},
        {"the body swap at blade level 2",
         {SkillEnum::TransformToLockedFishAtLevel2},
         [](FishPassiveSkills& p, RecordingHost& h) {
             h.bladeLevel = 2;
             p.CheckPassiveSkillWhenLevelUp();
         },
         {"swap"}},
        {"no second swap from the swap's own level-up pass",
         {SkillEnum::TransformToLockedFishAtLevel2},
         [](FishPassiveSkills& p, RecordingHost& h) {
             h.bladeLevel = 2;
             // Set by hand, because this host only notes a swap and never runs the level-up pass
             // that a real one brings with it.
             p.swappingBody = true;
             p.CheckPassiveSkillWhenLevelUp();
         },
         {}},
        {"one revive per game",
         {SkillEnum::ReviveOncePerGame},
         [](FishPassiveSkills& p, RecordingHost&) {
             // The first death asks for the revive and reports true; the second reports false and
             // must add no entry, hence the single "revive" expected.
             EXPECT_TRUE(p.CheckPassiveSkillWhenDie());
             EXPECT_FALSE(p.CheckPassiveSkillWhenDie());
         },
         {"revive"}},
        {"a chilly wave slows for its time, then gives the speed back",
         {},
         [](FishPassiveSkills& p, RecordingHost&) {
             p.OnFishGotChillyWave();
             // One step longer than the whole debuff, with 0.1 s to spare so that the result does
             // not hang on the exact boundary. The duration is read from the config, so the row
             // follows a change to it.
             p.CheckSkillEffect(ArenaMatch::Config().ChillyWaveDebuffDuration + 0.1f);
         },
         {"slow+ RushSpawnChillyWave", "slow- RushSpawnChillyWave"}},
    };
    for (const Case& c : cases) {
        // Each row gets a new host and part, since state such as a spent revive or swappingBody
        // would carry over into the next row.
        RecordingHost h;
        h.skills = c.skills;
        FishPassiveSkills p{h};
        c.act(p, h);
        // The whole list is compared, so an extra request or a different order fails as well as a
        // missing one.
        EXPECT_EQ(h.calls, c.expected) << c.what;
    }
}

TEST_F(SkillPartAlone, TheFrontShieldBlocksOnlyAnAttackerComingHeadOn) {
    host.skills = {SkillEnum::GainFrontShield};
    host.angle = 10;
    // The fish faces 10 degrees. An attacker at 190 is 180 away, so the two meet head on; one at
    // 100 is only 90 away and comes from the side.
    EXPECT_TRUE(part.CheckPassiveSkillWhenAttacked(190.0f));
    EXPECT_FALSE(part.CheckPassiveSkillWhenAttacked(100.0f));
    EXPECT_FALSE(part.CheckPassiveSkillWhenAttacked(std::nullopt)) << "no attacker, nothing to block";
    // A block is told by the return value alone and asks nothing of the host.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SkillPartAlone, ARelicSkillAsksForItsChangesAtTheStartAndTakesThemBackAtTheEnd) {
    struct Case {
        SkillsBladeEnum skill;
        Calls atStart, atEnd;
    };
    // Where a row names the same call at both ends, as with "move speed", the value is set at the
    // start and set again at the end; the record drops amounts, so the two read alike.
    const Case cases[] = {
        {SkillsBladeEnum::DemonBlood, {"move speed", "demon wave", "aura"}, {"move speed"}},
        {SkillsBladeEnum::CircleOfDeath, {"move speed", "aura"}, {"move speed"}},
        {SkillsBladeEnum::DragonBless, {"aura"}, {"blade-"}},
        {SkillsBladeEnum::EngineHeart, {"rush factor", "cost", "fill energy", "aura"}, {"rush factor", "cost"}},
        {SkillsBladeEnum::PlasmaStrike, {"speed+ PlasmaStrike", "aura"}, {"speed- PlasmaStrike"}},
    };
    for (const Case& c : cases) {
        RecordingHost h;
        h.blade.skillInfo = std::make_shared<SkillBlade>();
        h.blade.skillInfo->skill = c.skill;
        h.blade.skillInfo->activeTime = 2;
        FishRelicSkills relic{h};
        relic.ActiveBladeSkill(static_cast<int>(c.skill));
        EXPECT_EQ(h.calls, c.atStart) << static_cast<int>(c.skill);

        h.calls.clear();
        // After 1 s of the 2 s, the second activation puts the full 2 s back. The 1.9 s step then
        // leaves 0.1 s, although 2.9 s have passed since the start, and the 0.2 s step ends the
        // skill.
        relic.CheckSkillBladeEffect(1);
        relic.ActiveBladeSkill(static_cast<int>(c.skill));
        EXPECT_TRUE(h.calls.empty()) << "a running skill only gets its time again";
        relic.CheckSkillBladeEffect(1.9f);
        EXPECT_TRUE(h.calls.empty()) << "2 s from the refresh, not from the start";
        relic.CheckSkillBladeEffect(0.2f);
        EXPECT_EQ(h.calls, c.atEnd) << static_cast<int>(c.skill);
        EXPECT_TRUE(relic.ListSkillBladeEffect.empty());
        EXPECT_FALSE(relic.isStartBladeSkill);
        // The host answers false to IsPlayer, which is why the bot's cooldown is expected here.
        EXPECT_TRUE(relic.isCoolDownSkillBlade) << "a bot's skill cools down";
        // The cooldown is held to a range of 2 to 4, both ends allowed, and not to one value.
        EXPECT_GE(relic.timeUseSkillInterval, 2);
        EXPECT_LE(relic.timeUseSkillInterval, 4);
    }
}

TEST_F(SkillPartAlone, EngineHeartKeepsUpToThreeSecondsEarnedByKills) {
    host.blade.skillInfo = std::make_shared<SkillBlade>();
    host.blade.skillInfo->skill = SkillsBladeEnum::EngineHeart;
    host.blade.skillInfo->activeTime = 2;
    FishRelicSkills relic{host};
    // The kills come before the skill is started, so their time has to be saved up and added at
    // activation.
    for (int i = 0; i < 6; ++i) relic.OnBladeKill();
    EXPECT_FLOAT_EQ(relic.timeAddForSkill, 3);
    relic.ActiveBladeSkill(static_cast<int>(SkillsBladeEnum::EngineHeart));
    EXPECT_TRUE(relic.isUseEngineHeart);
    // The skill should last 2 + 3 = 5 s. The steps reach 4.9 s and then 5.1 s, one on each side of
    // the end, so rounding cannot decide the result.
    relic.CheckSkillBladeEffect(4.9f);
    EXPECT_TRUE(relic.isUseEngineHeart) << "2 s of the blade and 3 s of kills";
    relic.CheckSkillBladeEffect(0.2f);
    EXPECT_FALSE(relic.isUseEngineHeart);
}
