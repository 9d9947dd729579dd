// The passive skills of a fish: the walkers at each moment of its life, the runners per
// skill, timed effects, counters and the effects other fish's objects bring.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arena/skills/FishPassiveSkills.h"

#include "arena/fish/ArenaMatch.h"
#include "arena/skills/SkillTable.h"
#include "arena/fish/FishBase.h"
#include "engine/Log.h"

namespace {
// Walks a copy of the list: a runner may change the list (a swap, a removed buff).
template <class F>
void Walk(const std::vector<SkillEnum>& list, SkillMoment moment, F&& run) {
    // An entry that is in the list twice runs twice, and one removed by an earlier runner still
    // gets its turn in this pass.
    std::vector<SkillEnum> copy = list;
    for (SkillEnum skill : copy)
        if (SkillTable::ActsOn(skill, moment)) run(skill);
}

template <class F>
bool WalkUntil(const std::vector<SkillEnum>& list, SkillMoment moment, F&& run) {
    // Stops at the first runner that returns true, so the order of the list decides which skill
    // answers and the later ones do not run.
    std::vector<SkillEnum> copy = list;
    for (SkillEnum skill : copy)
        if (SkillTable::ActsOn(skill, moment) && run(skill)) return true;
    return false;
}

bool IsRushSpawnSkill(SkillEnum s) {
    switch (s) {
        case SkillEnum::RushSpawnDart:
        case SkillEnum::RushSpawnInk:
        case SkillEnum::RushSpawnChillyWave:
        case SkillEnum::RushSpawnClone:
        case SkillEnum::RushSpawnTrailBuffSpeed:
        case SkillEnum::RushSpawnGiftBoxTrap: return true;
        default: return false;
    }
}

// 0 means no interval: the rush runner takes it as not chosen yet and spawns nothing.
float RushSpawnInterval(SkillEnum s, const GamePlayConfig& cfg) {
    switch (s) {
        case SkillEnum::RushSpawnDart: return cfg.IntervalDartFloating;
        case SkillEnum::RushSpawnInk: return cfg.IntervalInkFloating;
        case SkillEnum::RushSpawnChillyWave: return cfg.IntervalChillyWaveFloating;
        case SkillEnum::RushSpawnClone: return cfg.IntervalRushSpawnClone;
        case SkillEnum::RushSpawnTrailBuffSpeed: return cfg.IntervalRushSpawnTrailBuffSpeed;
        case SkillEnum::RushSpawnGiftBoxTrap: return cfg.IntervalGiftBoxTrapFloating;
        default: return 0;
    }
}

// The rush companions: (starting count, interval).
bool RushCompanion(SkillEnum s, float& start, float& interval) {
    // The starting count shortens the first wait: MiniNinjaFish1 begins at 0.25 of 1.0, so its
    // first spawn comes after about 0.75 seconds of rushing. MiniSnowFish3 begins at 0.167,
    // already past its 0.133, and spawns on its second call.
    switch (s) {
        case SkillEnum::MiniNinjaFish1: start = 0.25f, interval = 1.0f; return true;
        case SkillEnum::MiniNinjaFish2: start = 0.25f, interval = 0.5f; return true;
        case SkillEnum::MiniNinjaFish3: start = 0.25f, interval = 0.33f; return true;
        case SkillEnum::MiniSnowFish1: start = 0.167f, interval = 0.75f; return true;
        case SkillEnum::MiniSnowFish2: start = 0.167f, interval = 0.33f; return true;
        case SkillEnum::MiniSnowFish3: start = 0.167f, interval = 0.133f; return true;
        default: return false;
    }
}

// One key per skill for its speed and blade shares, so the end of an effect finds what its start
// gave.
std::string_view Key(SkillEnum s) { return SkillTable::Name(s); }
}  // namespace

// ---------------------------------------------------------------- state

void FishPassiveSkills::ResetForLife() {
    // Entries are dropped without running their end functions, so this does not take back shares
    // or scale already given to the host.
    ListSkillEffect.clear();
    ListSkillCount.clear();
    // Zero makes the next rush spawn skill choose the interval anew.
    rushIntervalSkill = 0;
    rushSkillTime = 0;
    percentAlgaeEnergyGain = percentSushiEnergyGain = 1;
    bonusEnergyGain = 0;
    precentPoint = 1;
    maxGainMiniBossPerKill = 0;
    gainX2SpeedAndEnergy10s = 0;
    gainBlade50Percent10s = 0;
}

// Gives the host a speed bonus, or a slowdown when slow is set, and takes it back after the given
// seconds. The amount is fixed when the effect starts; a repeat while it runs renews only the
// time.
void FishPassiveSkills::TimedSpeedShare(SkillEnum key, float seconds, float amount, bool slow) {
    StartSkillEffect(
        key, seconds,
        [this, key, amount, slow] {
            if (slow) host_.SetSlowDelta(Key(key), amount);
            else host_.SetSpeedDelta(Key(key), amount);
        },
        [this, key, slow] {
            if (slow) host_.TakeSlowDelta(Key(key));
            else host_.TakeSpeedDelta(Key(key));
        });
}

// Starts a timed effect or renews a running one, and returns true only for a fresh start. Time
// does not add up: with 2 seconds left, a repeat for 5 gives 5, not 7. On a renewal the new start
// and end are ignored, and the first end still fits what was applied.
bool FishPassiveSkills::StartSkillEffect(SkillEnum key, float duration, const std::function<void()>& start,
                                         std::function<void()> end) {
    if (auto it = ListSkillEffect.find(key); it != ListSkillEffect.end()) {
        it->second.SkillDuration = duration;
        return false;
    }
    if (start) start();
    ListSkillEffect[key] = SkillEffectBehavior{duration, std::move(end)};
    return true;
}

// Counts events per skill and returns true when the counter says the limit is reached. The first
// event only creates the counter at 1 and fixes the limit; a different maxCount passed later has
// no effect.
bool FishPassiveSkills::CountSkillEvent(SkillEnum skill, float maxCount) {
    auto it = ListSkillCount.find(skill);
    if (it == ListSkillCount.end()) {
        ListSkillCount[skill] = SkillCountBehavior{1, maxCount};
        return false;
    }
    return it->second.Step();
}

void FishPassiveSkills::CheckSkillEffect(float deltaTime) {
    // The callback is empty because these effects undo themselves through their stored end
    // functions.
    TickSkillEffects(ListSkillEffect, deltaTime, [](SkillEnum) {});
}

// Counts down the two ten-second boosters that RunPassiveSkill armed. The tests for a value above
// 0 make each end run once, on the tick that crosses zero.
void FishPassiveSkills::TickBoosters(float deltaTime) {
    if (gainX2SpeedAndEnergy10s > 0) {
        gainX2SpeedAndEnergy10s -= deltaTime;
        if (gainX2SpeedAndEnergy10s <= 0) {
            gainX2SpeedAndEnergy10s = 0;
            RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
        }
    }
    if (gainBlade50Percent10s > 0) {
        gainBlade50Percent10s -= deltaTime;
        if (gainBlade50Percent10s <= 0) {
            gainBlade50Percent10s = 0;
            RunPassiveSkill(SkillEnum::GainBlade50Percent10s, false);
        }
    }
}

int FishPassiveSkills::EnergyOfPickup(int energyValue, bool isSushi) const {
    float factor = isSushi ? percentSushiEnergyGain : percentAlgaeEnergyGain;
    // The bonus is added after the factor, so it is not multiplied, and the sum is rounded down. A
    // sushi worth 10 with factor 3 and bonus 9 gives 39; algae worth 5 with factor 1.3 gives 6.
    return static_cast<int>(std::floor(static_cast<float>(energyValue) * factor + bonusEnergyGain));
}

// ---------------------------------------------------------------- list changes

bool FishPassiveSkills::HasSkill(SkillEnum skill) const {
    const auto& s = host_.Skills();
    return std::find(s.begin(), s.end(), skill) != s.end();
}

// Adds the skill and applies its start effect at once, unlike AddSkill. With checkDuplicate off, a
// second copy is stored and its effect is applied again.
void FishPassiveSkills::AddSkillEvent(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && HasSkill(skill)) return;
    host_.Skills().push_back(skill);
    RunPassiveSkill(skill, true);
}

// Takes out one copy, and undoes the effect only when no other copy is left. With two copies in
// the list, the first removal changes nothing else.
void FishPassiveSkills::RemoveSkillEvent(SkillEnum skill) {
    if (!HasSkill(skill)) return;
    RemovePassiveSkill(skill);
    if (!HasSkill(skill)) RunPassiveSkill(skill, false);
}

// Changes the list only; a start effect waits until CheckPassiveSkill next walks it.
void FishPassiveSkills::AddSkill(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && HasSkill(skill)) return;
    host_.Skills().push_back(skill);
}

// Erases the first copy only and undoes nothing. Use RemoveSkillEvent when the effect must end
// too.
void FishPassiveSkills::RemovePassiveSkill(SkillEnum skill) {
    auto& s = host_.Skills();
    if (auto it = std::find(s.begin(), s.end(), skill); it != s.end()) s.erase(it);
}

void FishPassiveSkills::RemovePassiveSkillTemporary() {
    // Erasing from the live list would break the loop, so it walks a copy; each match removes one
    // entry, which clears every duplicate.
    std::vector<SkillEnum> copy = host_.Skills();
    for (SkillEnum s : copy)
        if (s == SkillEnum::DefaultMaxComboBuff) RemovePassiveSkill(s);
}

void FishPassiveSkills::RunCheckConditionRemoveSkill(SkillEnum skill) {
    if (skill == SkillEnum::DefaultMaxComboBuff) RemovePassiveSkill(skill);
}

// ---------------------------------------------------------------- start and equip

void FishPassiveSkills::CheckPassiveSkill() {
    // Applies all start skills in list order. Several of them add to a value, so a second call in
    // the same life would add twice.
    Walk(host_.Skills(), SkillMoment::Start, [this](SkillEnum s) { RunPassiveSkill(s, true); });
}

// Applies a skill's start effect, or undoes it when isActive is false. Only the skills in the
// first switch have an undo here; additive gains such as percentSushiEnergyGain stay until
// ResetForLife.
void FishPassiveSkills::RunPassiveSkill(SkillEnum skill, bool isActive) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    if (!isActive) {
        switch (skill) {
            case SkillEnum::Immortal10s:
            case SkillEnum::ImmortalForever:
            case SkillEnum::FirstPlayImmortal5s: host_.SetShieldActive(false); break;
            case SkillEnum::NoStaminaComsume: host_.SetEnergyCost(1); break;
            case SkillEnum::GainX2SpeedAndEnergy10s:
                // The energy cost is set, not shared: ending the booster puts it to 1 whoever set
                // it before, while the speed share is removed by key.
                host_.SetEnergyCost(1);
                host_.TakeSpeedDelta(Key(skill));
                break;
            case SkillEnum::GainBlade50Percent10s: host_.TakeBladeScaleShare(Key(skill)); break;
            default: break;
        }
        return;
    }
    switch (skill) {
        // Adds 2 to a factor that starts at 1, so sushi gives three times its energy.
        case SkillEnum::EncreaseDoubleEnergyGetShushi: percentSushiEnergyGain += 2; break;
        // The shield asked for is 6 seconds, whatever the number in the name.
        case SkillEnum::Immortal10s: host_.ShieldAtLeast(6); break;
        case SkillEnum::StartWith3Horn: host_.AddOwnHeads(3); break;
        case SkillEnum::Energy9PointsAddittional: bonusEnergyGain += 9; break;
        case SkillEnum::NoStaminaComsume: host_.SetEnergyCost(0); break;
        case SkillEnum::ExpandAtBegin: host_.AddBodyScale(cfg.PreExpandSkill); break;
        case SkillEnum::FishClonePassive: host_.SetBodyScale(cfg.CloneRushSpawnScale, true); break;
        case SkillEnum::ImmortalForever: host_.SetShieldActive(true); break;
        case SkillEnum::GainX2SpeedAndEnergy10s:
            // The booster's share replaces only its own earlier share.
            gainX2SpeedAndEnergy10s = 10;
            // The share equals the recorded move speed times the speed scale. It is worked out
            // once, so later changes of scale do not move it.
            host_.SetSpeedDelta(Key(skill), host_.Record().MoveSpeed * host_.SpeedScale());
            host_.SetEnergyCost(0);
            break;
        case SkillEnum::GainBlade50Percent10s:
            gainBlade50Percent10s = 10;
            host_.SetBladeScaleShare(Key(skill), 0.5f);
            break;
        case SkillEnum::FirstPlayImmortal5s:
            // With Immortal10s in the list, its 6 seconds already cover these 5.
            if (!HasSkill(SkillEnum::Immortal10s)) host_.ShieldAtLeast(5);
            break;
        default: break;
    }
}

// The flag is not read here or in the runner, so both values behave alike.
void FishPassiveSkills::CheckPassiveSkillEquip(bool) {
    Walk(host_.Skills(), SkillMoment::Equip, [this](SkillEnum s) { RunPassiveSkillEquip(s, false); });
}

void FishPassiveSkills::RunPassiveSkillEquip(SkillEnum skill, bool) {
    switch (skill) {
        case SkillEnum::RushSpawnTrailBuffSpeed: host_.Spawn(SkillSpawn::TrailBuffSpeedSelf); break;
        case SkillEnum::GainVacuumAlgae: host_.Spawn(SkillSpawn::VacuumAlgae); break;
        case SkillEnum::GainFrontShield: host_.Spawn(SkillSpawn::FrontShield); break;
        default: break;
    }
}

// ---------------------------------------------------------------- companions

void FishPassiveSkills::CheckPassiveSkillMiniFishAtInit(bool isUpgrade) {
    // isUpgrade tells the runner that a lower tier has already given its part.
    Walk(host_.Skills(), SkillMoment::Companion,
         [this, isUpgrade](SkillEnum s) { RunPassiveSkillMiniFishAtInit(s, isUpgrade); });
}

void FishPassiveSkills::RunPassiveSkillMiniFishAtInit(SkillEnum skill, bool isUpgrade) {
    switch (skill) {
        case SkillEnum::MiniAthleteFish1: host_.SetEnergyCost(0.5f); break;
        case SkillEnum::MiniAthleteFish2: host_.SetEnergyCost(0); break;
        case SkillEnum::MiniChefFish1:
            percentAlgaeEnergyGain += 0.3f;
            percentSushiEnergyGain += 0.3f;
            break;
        case SkillEnum::MiniChefFish2: {
            // An upgrade adds only the difference: 0.3 from MiniChefFish1 and 0.3 more make the
            // 0.6 that a fresh MiniChefFish2 gives at once.
            float add = isUpgrade ? 0.3f : 0.6f;
            percentAlgaeEnergyGain += add;
            percentSushiEnergyGain += add;
            break;
        }
        case SkillEnum::MiniAssassinFish1: host_.AddOwnHeads(2); break;
        // Heads are added to those the fish has, so the upgrade amount is smaller than the fresh
        // one.
        case SkillEnum::MiniAssassinFish2: host_.AddOwnHeads(isUpgrade ? 1 : 4); break;
        case SkillEnum::MiniAssassinFish3: host_.AddOwnHeads(isUpgrade ? 1 : 6); break;
        default: break;
    }
}

// ---------------------------------------------------------------- pickups

void FishPassiveSkills::CheckPassiveSkillPerAlgae() {
    Walk(host_.Skills(), SkillMoment::Algae, [this](SkillEnum s) { RunPassiveSkillPerAlgae(s); });
}

// Each skill keeps its own counter, so one algae counts for both when the fish has both.
void FishPassiveSkills::RunPassiveSkillPerAlgae(SkillEnum skill) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    switch (skill) {
        case SkillEnum::GainSizeAfterEatAlgaes:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberAlgaesToGainSize))) host_.AddBodyScale(cfg.SizeGainAfterEatAlgaes);
            break;
        case SkillEnum::GainSpeedAfterEatAlgaes:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberAlgaesToGainSpeed))) host_.AddSpeed(cfg.SpeedGainAfterEatAlgaes);
            break;
        default: break;
    }
}

void FishPassiveSkills::CheckPassiveSkillPerSushi() {
    Walk(host_.Skills(), SkillMoment::Sushi, [this](SkillEnum s) { RunPassiveSkillPerSushi(s); });
}

void FishPassiveSkills::RunPassiveSkillPerSushi(SkillEnum skill) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    switch (skill) {
        case SkillEnum::GainSpeedAfterEatSushi:
            // The gain is a share of the recorded move speed, not of the current one: 10 with a
            // setting of 0.05 adds 0.5, and earlier gains do not compound.
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberSushiToActiveGainSpeed)))
                host_.AddSpeed(host_.Record().MoveSpeed * cfg.SpeedPercentGainAfterEatSushi);
            break;
        case SkillEnum::GainSizeAfterEatSushi:
            // Stays on the fish: unlike scaleFor in the kill runner, no end is registered.
            if (CountSkillEvent(skill, 5)) host_.AddExtraScale(0.05f);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- kills

void FishPassiveSkills::CheckPassiveSkillPerKill(const FishBase& fishKilled) {
    // The killed fish is captured by reference, which holds because the walk finishes before this
    // returns.
    Walk(host_.Skills(), SkillMoment::Kill,
         [this, &fishKilled](SkillEnum s) { RunPassiveSkillPerKill(s, fishKilled); });
}

// Runs one skill's reaction to a kill. The three local helpers cover the repeated shapes: a timed
// scale change, a speed share replaced at each kill, and a shield after counted kills.
void FishPassiveSkills::RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    float moveSpeed = host_.Record().MoveSpeed;
    // The end subtracts the same captured amount, so the scale comes back exactly. A second kill
    // within the time does not stack: 0.2 stays 0.2 and its clock starts again.
    auto scaleFor = [this, skill](float amount, float seconds) {
        StartSkillEffect(
            skill, seconds, [this, amount] { host_.AddExtraScale(amount); },
            [this, amount] { host_.AddExtraScale(-amount); });
    };
    // Replaces the speed share instead of renewing it, because the bonus depends on the current
    // combo. At move speed 10 and combo 3, MiniFlashFish1 gives 10 * (0.05 + 0.05 * 3) = 2.
    auto flash = [&](float rate, float step) {
        if (auto it = ListSkillEffect.find(skill); it != ListSkillEffect.end()) {
            // Moved out before the erase, which would destroy the function; by the time it runs,
            // the old entry is gone.
            std::function<void()> end = std::move(it->second.EndDuration);
            ListSkillEffect.erase(it);
            if (end) end();
        } else if (skill == SkillEnum::MiniFlashFish3) {
            engine::log::Info("lastCombo = {}", host_.Combo());
        }
        float bonus = moveSpeed * (rate + step * static_cast<float>(host_.Combo()));
        host_.SetSpeedDelta(Key(skill), bonus);
        // 500 seconds is long enough that the share normally lasts until the next kill replaces
        // it.
        ListSkillEffect[skill] = SkillEffectBehavior{500, [this, skill] {
                                                         host_.TakeSpeedDelta(Key(skill));
                                                         if (skill == SkillEnum::MiniFlashFish3)
                                                             engine::log::Info("lastCombo = {}", host_.Combo());
                                                     }};
    };
    // The three MiniRobotFish tiers share the count of 3 and differ only in shield time.
    auto counted = [&](float seconds) {
        if (CountSkillEvent(skill, 3)) host_.ShieldAtLeast(seconds);
    };
    switch (skill) {
        // The shield asked for is 2 seconds, not the 4 of the name.
        case SkillEnum::Gain4sShieldPerKill: host_.ShieldAtLeast(2); break;
        case SkillEnum::FireDartPerKill:
            // A kill made by a dart fires no new dart, which stops one dart from setting off a
            // chain.
            if (!host_.KillFromDart()) host_.Spawn(SkillSpawn::DartForward);
            break;
        case SkillEnum::ExpandPerKill: scaleFor(cfg.ExpandPerKillSize, cfg.ExpandPerKillTimeout); break;
        case SkillEnum::GainSizeAfterKillEnemies:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToGainSize)))
                host_.AddBodyScale(cfg.SizePercentGainAfterKillEnemies);
            break;
        case SkillEnum::ResetSizeAfterKillEnemies:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToResetSize))) host_.SetBodyScale(1, false);
            break;
        case SkillEnum::GainShieldAfterKillEnemies:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToGainShield)))
                host_.ShieldAtLeast(cfg.TimeoutShieldFromKillEnemies);
            break;
        case SkillEnum::GainShieldAfterKillEnemies_2:
            if (CountSkillEvent(skill, static_cast<float>(cfg.NumberKillToGainShield_2)))
                host_.ShieldAtLeast(cfg.TimeoutShieldFromKillEnemies_2);
            break;
        case SkillEnum::GainShieldAfterKillBoss:
            // Other kills leave the shield alone.
            if (fishKilled.IsBoss) host_.ShieldAtLeast(cfg.TimeoutShieldFromKillBoss);
            break;
        case SkillEnum::Gain10SpeedforComboSkill: {
            // The skill's own share moves; the floor at 0 holds the share, not every bonus.
            float share = host_.SpeedShare(Key(skill));
            float step = 0.1f * host_.SpeedScale();
            int combo = host_.Combo();
            // Below combo 2 the share loses one step but not below 0, at exactly 2 it gains one,
            // and above 2 it stays. With a scale of 1 the step is 0.1, so a share of 0.05 falls to
            // 0.
            if (combo < 2) host_.SetSpeedDelta(Key(skill), std::max(0.0f, share - step));
            else if (combo == 2) host_.SetSpeedDelta(Key(skill), share + step);
            break;
        }
        case SkillEnum::GainMiniBossPerKill:
            // At most five clones from this skill until ResetForLife clears the count.
            if (maxGainMiniBossPerKill < 5) {
                ++maxGainMiniBossPerKill;
                host_.Spawn(SkillSpawn::Clone);
            }
            break;
        case SkillEnum::Gain10GoldWhenGetPentakill:
            // Tested for equality, so a streak pays on reaching 5 and not again at 6 or 7.
            if (host_.Combo() == 5) host_.UpdateCoin(10);
            break;
        case SkillEnum::SpawnMiniBoss:
            host_.Spawn(SkillSpawn::Clone);
            host_.Spawn(SkillSpawn::Clone);
            break;
        case SkillEnum::DefaultMaxComboBuff:
            host_.ShieldAtLeast(8);
            // Both parts ask for 8 seconds. Another kill during that time renews the speed share
            // without raising it.
            TimedSpeedShare(skill, 8, 0.3f * moveSpeed, false);
            break;
        case SkillEnum::MiniRobotFish1: counted(2); break;
        case SkillEnum::MiniRobotFish2: counted(4); break;
        case SkillEnum::MiniRobotFish3: counted(6); break;
        case SkillEnum::MiniSushiFish1:
            if (CountSkillEvent(skill, 3)) host_.UpdateEnergy(static_cast<float>(host_.Record().MaxEnergy));
            break;
        case SkillEnum::MiniFlashFish1: flash(0.05f, 0.05f); break;
        case SkillEnum::MiniFlashFish2: flash(0.1f, 0.1f); break;
        case SkillEnum::MiniFlashFish3: flash(0.2f, 0.1f); break;
        case SkillEnum::MiniSumoFish1: scaleFor(0.2f, 2); break;
        case SkillEnum::MiniSumoFish2: scaleFor(0.3f, 2); break;
        case SkillEnum::MiniSumoFish3: scaleFor(0.4f, 2); break;
        // A negative amount shrinks the fish, and the end, which subtracts it, grows it back.
        case SkillEnum::MiniGnomeFish1: scaleFor(-0.2f, 2); break;
        case SkillEnum::MiniGnomeFish2: scaleFor(-0.3f, 2); break;
        case SkillEnum::MiniGnomeFish3: scaleFor(-0.4f, 2); break;
        default: break;
    }
}

// ---------------------------------------------------------------- death

bool FishPassiveSkills::CheckPassiveSkillWhenDie() {
    // True means that a skill has scheduled a revive for this death.
    return WalkUntil(host_.Skills(), SkillMoment::Death, [this](SkillEnum s) { return RunPassiveSkillWhenDie(s); });
}

// The counter entry marks the revive as spent: the first death creates it, schedules the revive
// and returns true; later deaths find it, only count up and return false.
bool FishPassiveSkills::RunPassiveSkillWhenDie(SkillEnum skill) {
    if (skill != SkillEnum::ReviveOncePerGame) return false;
    bool first = false;
    auto it = ListSkillCount.find(skill);
    if (it == ListSkillCount.end()) {
        // Starts at 0 because the shared increment below makes it 1. The limit of 100 is not
        // tested in this method.
        it = ListSkillCount.emplace(skill, SkillCountBehavior{0, 100}).first;
        host_.ScheduleSkillRevive(3);
        first = true;
    }
    it->second.Count += 1;
    return first;
}

// ---------------------------------------------------------------- rush

void FishPassiveSkills::CheckPassiveSkillWhenRush(float deltaTime) {
    Walk(host_.Skills(), SkillMoment::Rush, [this, deltaTime](SkillEnum s) { RunPassiveSkillWhenRush(s, deltaTime); });
}

// Called with the frame time while rushing. It handles three kinds of skill in turn: spawners on
// the shared clock, the full-energy bonus, and companions with a clock of their own.
void FishPassiveSkills::RunPassiveSkillWhenRush(SkillEnum skill, float deltaTime) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    if (IsRushSpawnSkill(skill)) {
        // All rush spawn skills share one interval and one clock. The first to run chooses the
        // interval, and it holds until ResetForLife sets it to 0.
        if (rushIntervalSkill == 0) rushIntervalSkill = RushSpawnInterval(skill, cfg);
        rushSkillTime += deltaTime;
        bool due = skill == SkillEnum::RushSpawnTrailBuffSpeed ? rushSkillTime > rushIntervalSkill
                                                                : rushSkillTime >= rushIntervalSkill;
        // A zero interval from the tuning would spawn every frame forever: it waits instead.
        if (!due || rushIntervalSkill <= 0) return;
        // Subtracting keeps the overshoot, so the rhythm does not drift with the frame rate: 1.05
        // against an interval of 1 leaves 0.05.
        rushSkillTime -= rushIntervalSkill;
        switch (skill) {
            case SkillEnum::RushSpawnDart: host_.Spawn(SkillSpawn::DartFloating); break;
            case SkillEnum::RushSpawnInk: host_.Spawn(SkillSpawn::InkFloating); break;
            case SkillEnum::RushSpawnChillyWave: host_.Spawn(SkillSpawn::ChillyWaveFloating); break;
            case SkillEnum::RushSpawnClone: host_.Spawn(SkillSpawn::Clone); break;
            case SkillEnum::RushSpawnTrailBuffSpeed: host_.Spawn(SkillSpawn::TrailBuffSpeedFloating); break;
            case SkillEnum::RushSpawnGiftBoxTrap: host_.Spawn(SkillSpawn::GiftBoxTrapFloating); break;
            default: break;
        }
        return;
    }
    if (skill == SkillEnum::GainSpeedRushWhenFullEnergy) {
        // At least 1, so a maximum of 0 cannot cause a division by zero.
        float max = static_cast<float>(std::max(1, host_.Record().MaxEnergy));
        if (host_.Energy() / max >= cfg.PercentFullManaToActiveSkill) {
            // EngineHeart already makes rushing free, so its cost of 0 wins over the configured
            // one.
            host_.SetEnergyCost(host_.EngineHeartRunning() ? 0 : cfg.PercentEnergyCost);
            host_.SetRushBonus(cfg.SpeedGainWhenFullEnergy);
        } else {
            // Below the threshold the normal cost of 1 would cancel EngineHeart's free rush, so
            // nothing is touched while it runs.
            if (host_.EngineHeartRunning()) return;
            host_.SetEnergyCost(1);
            host_.SetRushBonus(0);
        }
        return;
    }
    float start = 0, interval = 0;
    if (!RushCompanion(skill, start, interval)) return;
    auto it = ListSkillCount.find(skill);
    if (it == ListSkillCount.end()) {
        // The first call only creates the counter and never spawns, even if the starting count
        // already passes the interval.
        ListSkillCount[skill] = SkillCountBehavior{start + deltaTime, interval};
        return;
    }
    SkillCountBehavior& c = it->second;
    c.Count += deltaTime;
    if (c.Count < c.MaxCount) return;
    // Keeps the remainder, and one call spawns at most once; after a long frame the rest is worked
    // off in the next calls.
    c.Count -= c.MaxCount;
    bool ninja = skill == SkillEnum::MiniNinjaFish1 || skill == SkillEnum::MiniNinjaFish2 || skill == SkillEnum::MiniNinjaFish3;
    host_.Spawn(ninja ? SkillSpawn::DartFloating : SkillSpawn::ChillyWaveFloating);
}

void FishPassiveSkills::RunPassiveSkillWhenStartRush() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    // Every start needs one matching StopPassiveSkillWhenEndRush. The body size is added, so a
    // missed stop would leave it on the fish; the blade share is keyed, so a repeat does not add
    // up.
    Walk(host_.Skills(), SkillMoment::RushEdge, [&](SkillEnum s) {
        if (s == SkillEnum::RushIncreaseBodySize) host_.AddExtraScale(cfg.RushIncreaseBodySizePercent);
        else if (s == SkillEnum::RushIncreaseBladeSize) host_.SetBladeScaleShare(Key(s), cfg.RushIncreaseBladeSizePercent);
    });
}

void FishPassiveSkills::StopPassiveSkillWhenEndRush() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    Walk(host_.Skills(), SkillMoment::RushEdge, [&](SkillEnum s) {
        // Subtracts the configured amount again, so the setting and the skill list must be the
        // same as at the start of the rush.
        if (s == SkillEnum::RushIncreaseBodySize) host_.AddExtraScale(-cfg.RushIncreaseBodySizePercent);
        else if (s == SkillEnum::RushIncreaseBladeSize) host_.TakeBladeScaleShare(Key(s));
    });
}

// ---------------------------------------------------------------- level-up, shields, points

void FishPassiveSkills::CheckPassiveSkillWhenLevelUp() {
    Walk(host_.Skills(), SkillMoment::LevelUp, [this](SkillEnum s) { RunPassiveSkillWhenLevelUp(s); });
}

void FishPassiveSkills::RunPassiveSkillWhenLevelUp(SkillEnum skill) {
    switch (skill) {
        case SkillEnum::GainScoreAfterLevelUp: CheckPercentPointOnBladeLevel(host_.BladeLevel()); break;
        case SkillEnum::TransformToLockedFishAtLevel2:
            // A swap runs the level-up pass of the new list: it never swaps again from there.
            if (host_.BladeLevel() == 2 && !swappingBody) host_.SwapFishBody();
            break;
        case SkillEnum::GainVisionPerLevelUp: host_.CheckVisionOnBladeLevel(host_.BladeLevel()); break;
        case SkillEnum::MiniPantheonFish1:
            // A combo of up to 5 restarts at 4, while a higher one is left alone and not pulled
            // down.
            if (host_.Combo() <= 5) host_.RestartComboAt(4);
            break;
        default: break;
    }
}

// Sets the factor instead of adding to it, so repeated level-ups do not pile up. A level outside 1
// to 3 keeps the last value.
void FishPassiveSkills::CheckPercentPointOnBladeLevel(int bladeLevel) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    switch (bladeLevel) {
        case 1: precentPoint = cfg.GainPercentPointLevel1; break;
        case 2: precentPoint = cfg.GainPercentPointLevel2; break;
        case 3: precentPoint = cfg.GainPercentPointLevel3; break;
        default: break;
    }
}

bool FishPassiveSkills::CheckPassiveSkillWhenBreakShield() {
    return WalkUntil(host_.Skills(), SkillMoment::ShieldBreak,
                     [this](SkillEnum s) { return RunPassiveSKillWhenBreakShield(s); });
}

// Only answers whether the skill reacts to a broken shield; it changes no state, so the result is
// all the caller gets.
bool FishPassiveSkills::RunPassiveSKillWhenBreakShield(SkillEnum skill) {
    return skill == SkillEnum::ImmortalForever || skill == SkillEnum::MiniKnightFish1;
}

bool FishPassiveSkills::CheckPassiveSkillWhenAttacked(std::optional<float> attackerAngle) {
    return WalkUntil(host_.Skills(), SkillMoment::Attacked, [this, attackerAngle](SkillEnum s) {
        // Without an angle from the attacker the front shield cannot judge the direction, so it
        // does not answer.
        if (s != SkillEnum::GainFrontShield || !attackerAngle) return false;
        float diff = std::abs(*attackerAngle - host_.Angle());
        // True when the two face each other within 25 degrees: an attacker at 190 against a fish
        // at 10 differs by 180. The window is symmetric around 180, so with both angles in 0 to
        // 360 a difference of 170 and its wrapped form of 190 give the same answer.
        return diff > 155 && diff < 205;
    });
}

// ---------------------------------------------------------------- received effects

void FishPassiveSkills::OnFishGotChillyWave() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    // Keyed by the skill that makes the wave, though the fish hit need not have it. Another wave
    // during the slowdown renews the time and does not slow it further.
    TimedSpeedShare(SkillEnum::RushSpawnChillyWave, cfg.ChillyWaveDebuffDuration,
                    host_.Record().MoveSpeed * cfg.ChillyWaveReduceSpeedPercent, true);
}

void FishPassiveSkills::OnFishGotTrailBuffSpeed() {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    // A fixed amount, not a share of the move speed, so slow and fast fish gain the same.
    TimedSpeedShare(SkillEnum::RushSpawnTrailBuffSpeed, cfg.TrailBuffSpeedDuration, cfg.SpeedGainFromTrailBuffSpeed, false);
}

// The speed is read when the trap hits. A second trap while the first holds only renews the time,
// so the amount held back is not replaced by the speed of a fish already stopped.
void FishPassiveSkills::OnFishGotGiftBoxTrap() {
    // The fish stops: its current speed is held back until the trap ends.
    TimedSpeedShare(SkillEnum::RushSpawnGiftBoxTrap, ArenaMatch::Config().GiftBoxTrapDebuffDuration, host_.Speed(), true);
}
