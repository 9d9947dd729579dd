#pragma once
// What a fish's skill parts may see of and do to their fish: the whole list of helpers. The
// parts hold a FishSkillHost and nothing else of the fish, so a part runs on its own against
// any host (the fish's own, or a test's).
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BladeData.h"
#include "data/config/FishData.h"
#include "data/config/SkillEnum.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

// The objects a skill puts into the match from its fish.
enum class SkillSpawn {
    DartFloating,
    DartForward,
    InkFloating,
    ChillyWaveFloating,
    TrailBuffSpeedFloating,
    GiftBoxTrapFloating,
    VacuumAlgae,
    FrontShield,
    TrailBuffSpeedSelf,
    Clone,
};

class FishSkillHost {
public:
    virtual ~FishSkillHost() = default;

    // ---- what the fish is ----
    // The fish's skill list (the parts add and remove entries).
    virtual std::vector<SkillEnum>& Skills() = 0;
    // The fish's record: speeds, energy, art.
    virtual const FishData& Record() const = 0;
    // The match's speed factor.
    virtual float SpeedScale() const = 0;
    virtual float Energy() const = 0;
    virtual float Speed() const = 0;
    virtual float Angle() const = 0;
    virtual int Combo() const = 0;
    virtual int BladeLevel() const = 0;
    // True while the fish's blade check runs for one of its forward darts.
    virtual bool KillFromDart() const = 0;
    // True while the relic EngineHeart runs (it holds the energy cost at 0).
    virtual bool EngineHeartRunning() const = 0;

    // ---- energy and speed ----
    virtual void UpdateEnergy(float value) = 0;
    // The share of the rush's energy cost the fish pays (1: all of it).
    virtual void SetEnergyCost(float percent) = 0;
    // The rush bonus from a full tank: the rush speed is set again with it.
    virtual void SetRushBonus(float bonus) = 0;
    // A lasting speed bonus outside the shares.
    virtual void AddSpeed(float amount) = 0;
    // Keyed shares of the speed bonus (or of the slow-down): a key's new amount replaces its old.
    virtual float SpeedShare(std::string_view key) const = 0;
    virtual void SetSpeedDelta(std::string_view key, float amount) = 0;
    virtual void TakeSpeedDelta(std::string_view key) = 0;
    virtual void SetSlowDelta(std::string_view key, float amount) = 0;
    virtual void TakeSlowDelta(std::string_view key) = 0;

    // ---- size, blade, shield ----
    // The body's own scale grows by delta.
    virtual void AddBodyScale(float delta) = 0;
    // The extra scale on top of the body's grows by delta.
    virtual void AddExtraScale(float delta) = 0;
    // The body's scale set to scale (and the smallest it may shrink to as well, asMinimum).
    virtual void SetBodyScale(float scale, bool asMinimum) = 0;
    virtual void SetBladeScaleShare(std::string_view key, float amount) = 0;
    virtual void TakeBladeScaleShare(std::string_view key) = 0;
    virtual void ShieldAtLeast(float seconds) = 0;
    virtual void SetShieldActive(bool isActive) = 0;
    // Heads of the fish's own art, each one toward the next blade level.
    virtual void AddOwnHeads(int count) = 0;

    // ---- the fish's other operations ----
    // The combo set to combo and counted once more at once.
    virtual void RestartComboAt(int combo) = 0;
    virtual void UpdateCoin(int coin) = 0;
    virtual void CheckVisionOnBladeLevel(int bladeLevel) = 0;
    virtual void SwapFishBody() = 0;
    // The skill's revive, seconds from now (kept by the match when one runs).
    virtual void ScheduleSkillRevive(float seconds) = 0;
    virtual void Spawn(SkillSpawn what) = 0;

    // ---- what the relic blade skills use besides ----
    virtual const std::string& Id() const = 0;
    virtual bool IsPlayer() const = 0;
    virtual const BladeData& Blade() const = 0;
    // The record's move speed (the slow blade skills lower it while they run).
    virtual void SetMoveSpeed(float speed) = 0;
    // The factor of the rush speed.
    virtual void SetRushFactor(float factor) = 0;
    // The energy at the record's maximum at once.
    virtual void FillEnergy() = 0;
    // The blade anchor, where it belongs on the body, and the root of the fish's looks (null
    // while the fish has none).
    virtual engine::Transform* BladeAnchor() = 0;
    virtual engine::Transform* BladeHome() = 0;
    virtual engine::Transform* LookRoot() = 0;
    // A routine owned by the fish (it stops with the fish).
    virtual void StartRoutine(engine::Routine routine) = 0;
    // The demon blade's wave after its wind-up, on the fish's own clock.
    virtual void StartDemonWave() = 0;
    // The fish's own start of a blade skill (a subclass may add to it).
    virtual void ActiveBladeSkill(int skill) = 0;
    virtual void SpawnRelicAura(int skill) = 0;
};
