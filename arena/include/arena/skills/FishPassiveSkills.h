#pragma once
// A fish's passive skills: the walkers over its skill list at each moment of its life (start,
// equip, companions, pickups, kills, death, rush, level-up, shields), the runners per skill,
// the timed effects and counters they keep, and the effects other fish's objects bring. It
// reaches its fish only through the FishSkillHost it is given.
#include <functional>
#include <map>
#include <optional>

#include "arena/skills/FishSkillHost.h"
#include "arena/skills/SkillEffectBehavior.h"
#include "data/config/SkillEnum.h"

class FishBase;

class FishPassiveSkills {
public:
    explicit FishPassiveSkills(FishSkillHost& host) : host_(host) {}
    FishPassiveSkills(const FishPassiveSkills&) = delete;
    FishPassiveSkills& operator=(const FishPassiveSkills&) = delete;

    // Timed effects and counters by skill.
    std::map<SkillEnum, SkillEffectBehavior> ListSkillEffect;
    std::map<SkillEnum, SkillCountBehavior> ListSkillCount;
    // The rush spawners' interval and the time rushed toward the next spawn.
    float rushIntervalSkill = 0;
    float rushSkillTime = 0;
    // Pickup energy factors and bonus, and the points factor of the blade level.
    float percentAlgaeEnergyGain = 1;
    float percentSushiEnergyGain = 1;
    float bonusEnergyGain = 0;
    float precentPoint = 1;
    int maxGainMiniBossPerKill = 0;
    // Seconds left of the golden fish's boosters.
    float gainX2SpeedAndEnergy10s = 0;
    float gainBlade50Percent10s = 0;
    // Set while the fish's body is being swapped: the new list's level-up pass swaps no more.
    bool swappingBody = false;

    // The start of a life: effects, counters and factors back to their defaults.
    void ResetForLife();

    // ---- the skill list ----
    bool HasSkill(SkillEnum skill) const;
    void AddSkill(SkillEnum skill, bool checkDuplicate);
    // Added (and run) or removed (and stopped once no copy is left) by a map event.
    void AddSkillEvent(SkillEnum skill, bool checkDuplicate);
    void RemoveSkillEvent(SkillEnum skill);
    void RemovePassiveSkill(SkillEnum skill);
    void RemovePassiveSkillTemporary();
    void RunCheckConditionRemoveSkill(SkillEnum skill);

    // ---- the walkers, one per moment ----
    void CheckPassiveSkill();
    void CheckPassiveSkillEquip(bool isRevive);
    void CheckPassiveSkillMiniFishAtInit(bool isUpgrade);
    void CheckPassiveSkillPerAlgae();
    void CheckPassiveSkillPerSushi();
    void CheckPassiveSkillPerKill(const FishBase& fishKilled);
    bool CheckPassiveSkillWhenDie();
    void CheckPassiveSkillWhenRush(float deltaTime);
    void RunPassiveSkillWhenStartRush();
    void StopPassiveSkillWhenEndRush();
    void CheckPassiveSkillWhenLevelUp();
    bool CheckPassiveSkillWhenBreakShield();
    // Front shield: true when the fish blocks an attacker heading at attackerAngle.
    bool CheckPassiveSkillWhenAttacked(std::optional<float> attackerAngle);

    // ---- the runners ----
    void RunPassiveSkill(SkillEnum skill, bool isActive);
    void RunPassiveSkillEquip(SkillEnum skill, bool isRevive);
    void RunPassiveSkillMiniFishAtInit(SkillEnum skill, bool isUpgrade);
    void RunPassiveSkillPerAlgae(SkillEnum skill);
    void RunPassiveSkillPerSushi(SkillEnum skill);
    void RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled);
    bool RunPassiveSkillWhenDie(SkillEnum skill);
    void RunPassiveSkillWhenRush(SkillEnum skill, float deltaTime);
    void RunPassiveSkillWhenLevelUp(SkillEnum skill);
    bool RunPassiveSKillWhenBreakShield(SkillEnum skill);
    void CheckPercentPointOnBladeLevel(int bladeLevel);

    // ---- effects from other fish's objects ----
    void OnFishGotChillyWave();
    void OnFishGotTrailBuffSpeed();
    void OnFishGotGiftBoxTrap();

    // ---- timed effects and counters ----
    // One frame of the timed effects.
    void CheckSkillEffect(float deltaTime);
    // One frame of the golden fish's boosters: each that runs out is stopped.
    void TickBoosters(float deltaTime);
    // Starts the timed effect under key (start runs, end is kept); while one runs only its
    // time restarts. True when a new effect started.
    bool StartSkillEffect(SkillEnum key, float duration, const std::function<void()>& start,
                          std::function<void()> end);
    // Counts one event for a counter skill; true on every maxCount-th event.
    bool CountSkillEvent(SkillEnum skill, float maxCount);

    // The energy a pickup of energyValue gives (sushi or algae factor).
    int EnergyOfPickup(int energyValue, bool isSushi) const;

private:
    // A received timed effect that holds a share of the speed bonus (or slow-down) under key.
    void TimedSpeedShare(SkillEnum key, float seconds, float amount, bool slow);

    FishSkillHost& host_;
};
