/*
 * Holds a compile-time table that ties each listed skill to a name and a bit mask of the moments
 * it acts on, and answers lookups against it. Name, ActsOn and FromInt all go through Find, which
 * binary-searches the rows, so row order is part of the contract. A skill without a row is a
 * normal case, answered with null, false, an empty optional or an empty view. The table is
 * constant, so returned pointers and views stay valid for the whole run.
 */
#include "arena/skills/SkillTable.h"

#include <algorithm>
#include <array>

namespace {
using M = SkillMoment;
using S = SkillEnum;
constexpr uint32_t Only(M m) { return static_cast<uint32_t>(m); }

// The name is the enumerator's exact spelling, so renaming an enumerator also changes what Name
// returns. The ## drops the trailing comma when a row gives no extra value, which leaves the rest
// of SkillInfo at its defaults.
#define ROW(value, moments, ...) SkillInfo{S::value, #value, moments, ##__VA_ARGS__}
// Rows must stand in ascending SkillEnum value, because Find relies on that order; a misplaced row
// can make lookups miss it or its neighbours.
constexpr std::array kRows{
    ROW(EncreaseDoubleEnergyGetShushi, Only(M::Start)),
    ROW(Immortal10s, Only(M::Start)),
    ROW(StartWith3Horn, Only(M::Start)),
    ROW(Energy9PointsAddittional, Only(M::Start)),
    ROW(Gain4sShieldPerKill, Only(M::Kill)),
    ROW(RushSpawnDart, Only(M::Rush)),
    ROW(FireDartPerKill, Only(M::Kill)),
    ROW(ExpandPerKill, Only(M::Kill)),
    ROW(RushSpawnInk, Only(M::Rush)),
    ROW(NoStaminaComsume, Only(M::Start)),
    ROW(ExpandAtBegin, Only(M::Start)),
    ROW(GainSizeAfterEatAlgaes, Only(M::Algae)),
    ROW(GainSpeedAfterEatAlgaes, Only(M::Algae)),
    ROW(GainSizeAfterKillEnemies, Only(M::Kill)),
    ROW(ResetSizeAfterKillEnemies, Only(M::Kill)),
    ROW(GainShieldAfterKillEnemies, Only(M::Kill)),
    ROW(GainShieldAfterKillBoss, Only(M::Kill)),
    ROW(GainSpeedRushWhenFullEnergy, Only(M::Rush)),
    ROW(GainShieldAfterKillEnemies_2, Only(M::Kill)),
    ROW(ReviveOncePerGame, Only(M::Death)),
    ROW(GainSpeedAfterEatSushi, Only(M::Sushi)),
    ROW(RushSpawnChillyWave, Only(M::Rush)),
    ROW(RushSpawnClone, Only(M::Rush)),
    ROW(FishClonePassive, Only(M::Start)),
    ROW(RushSpawnTrailBuffSpeed, M::Equip | M::Rush),
    ROW(GainScoreAfterLevelUp, Only(M::LevelUp)),
    ROW(GainVacuumAlgae, Only(M::Equip)),
    ROW(GainFrontShield, M::Equip | M::Attacked),
    ROW(TransformToLockedFishAtLevel2, Only(M::LevelUp)),
    ROW(GainVisionPerLevelUp, Only(M::LevelUp)),
    ROW(GainSizeAfterEatSushi, Only(M::Sushi), 5),
    ROW(RushIncreaseBodySize, Only(M::RushEdge)),
    ROW(RushIncreaseBladeSize, Only(M::RushEdge)),
    ROW(Gain10SpeedforComboSkill, Only(M::Kill)),
    ROW(GainMiniBossPerKill, Only(M::Kill)),
    ROW(ImmortalForever, M::Start | M::Catch | M::ShieldBreak),
    ROW(GainX2SpeedAndEnergy10s, Only(M::Start)),
    ROW(GainBlade50Percent10s, Only(M::Start)),
    ROW(Gain10GoldWhenGetPentakill, Only(M::Kill)),
    ROW(RushSpawnGiftBoxTrap, Only(M::Rush)),
    ROW(SpawnMiniBoss, Only(M::Kill)),
    ROW(FirstPlayImmortal5s, Only(M::Start)),
    ROW(DefaultMaxComboBuff, Only(M::Kill)),
    ROW(MiniRobotFish1, Only(M::Kill), 3),
    ROW(MiniRobotFish2, Only(M::Kill), 3),
    ROW(MiniRobotFish3, Only(M::Kill), 3),
    ROW(MiniSushiFish1, Only(M::Kill), 3),
    ROW(MiniFlashFish1, Only(M::Kill)),
    ROW(MiniFlashFish2, Only(M::Kill)),
    ROW(MiniFlashFish3, Only(M::Kill)),
    ROW(MiniAthleteFish1, Only(M::Companion)),
    ROW(MiniAthleteFish2, Only(M::Companion)),
    ROW(MiniPantheonFish1, Only(M::LevelUp)),
    ROW(MiniChefFish1, Only(M::Companion)),
    ROW(MiniChefFish2, Only(M::Companion)),
    ROW(MiniNinjaFish1, Only(M::Rush)),
    ROW(MiniNinjaFish2, Only(M::Rush)),
    ROW(MiniNinjaFish3, Only(M::Rush)),
    ROW(MiniSnowFish1, Only(M::Rush)),
    ROW(MiniSnowFish2, Only(M::Rush)),
    ROW(MiniSnowFish3, Only(M::Rush)),
    ROW(MiniKnightFish1, Only(M::ShieldBreak)),
    ROW(MiniAssassinFish1, Only(M::Companion)),
    ROW(MiniAssassinFish2, Only(M::Companion)),
    ROW(MiniAssassinFish3, Only(M::Companion)),
    ROW(MiniSumoFish1, Only(M::Kill)),
    ROW(MiniSumoFish2, Only(M::Kill)),
    ROW(MiniSumoFish3, Only(M::Kill)),
    ROW(MiniGnomeFish1, Only(M::Kill)),
    ROW(MiniGnomeFish2, Only(M::Kill)),
    ROW(MiniGnomeFish3, Only(M::Kill)),
};
#undef ROW
}  // namespace

namespace SkillTable {
std::span<const SkillInfo> All() { return kRows; }

const SkillInfo* Find(SkillEnum skill) {
    // The search stops at the first row not less than skill, which may be a larger one or the end,
    // hence both checks below. With rows valued 3, 5 and 9, asking for 6 lands on 9 and yields
    // null.
    auto it = std::lower_bound(kRows.begin(), kRows.end(), skill,
                               [](const SkillInfo& row, SkillEnum s) { return row.skill < s; });
    return it != kRows.end() && it->skill == skill ? &*it : nullptr;
}

std::optional<SkillEnum> FromInt(int value) {
    // The cast alone proves nothing about the number; it counts as a skill only if a row matches
    // it.
    const SkillInfo* row = Find(static_cast<SkillEnum>(value));
    if (!row) return std::nullopt;
    return row->skill;
}

bool ActsOn(SkillEnum skill, SkillMoment moment) {
    const SkillInfo* row = Find(skill);
    // One shared bit is enough: a row with Equip | Rush answers true for either moment.
    return row && (row->moments & static_cast<uint32_t>(moment)) != 0;
}

std::string_view Name(SkillEnum skill) {
    const SkillInfo* row = Find(skill);
    return row ? row->name : std::string_view{};
}
}  // namespace SkillTable
