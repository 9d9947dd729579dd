#pragma once
// One fish of the arena: its match state, speed and energy, rush, pickups, blade kills,
// shields, blade levels, growth, death into remains and revive. The player's fish and the
// bots derive from it; every operation a subclass may change is virtual and is called
// through the virtual dispatch from here too. The passive skills and the relic blade skills
// are parts of their own (FishPassiveSkills, FishRelicSkills) that reach the fish through
// FishSkillHost; the skill objects' spawns are in arena/src/skills/FishSkillSpawns.cpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/fish/FishBase.h"
#include "arena/skills/FishPassiveSkills.h"
#include "arena/skills/FishRelicSkills.h"
#include "arena/skills/FishSkillHost.h"
#include "arena/skills/SpeedDeltas.h"
#include "arena/visuals/FishRenderer.h"
#include "arena/visuals/FishView.h"
#include "data/config/SkillEnum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/match/MatchFish.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class NavMeshAgent2D;
class Transform;
}  // namespace engine
class FishRenderer;
class Collectable;
class GoldenFish;
class MinifishBehavior;
class FishSnowBall;

class FishBehavior : public MatchFish, public FishView {
    friend class FishBehaviorSkillHost;
    // The skill parts' way into this fish; made before the parts that hold it.
    std::unique_ptr<FishSkillHost> skillHost_ = MakeSkillHost(*this);

public:
    static constexpr int REDUCE_ENERGY_PER_SECOND = 10;
    // Pickups taken per frame, and the colliders one pickup query may look at.
    static constexpr int kMaxPickupsPerFrame = 5;

    FishBase Data;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::NavMeshAgent2D> agent;
    int CurKill = 0;
    int CurCoinCollected = 0;
    int CurHeadCollected = 0;
    int CurCombo = 0;
    float timeCombo = 0;
    int CurFishNeedForUpgrade = 0;
    int CurBladeLevel = 1;
    int CurLevel = 0;
    float CurSpeed = 0;
    float CurEnergy = 0;
    engine::Vector2 CurDirection;
    float CurAngle = 0;
    float CurScale = 1;
    float plusScale = 0;
    float plusSpeed = 0;
    float plusSpeedRush = 0;
    float negativeSpeed = 0;
    float percentSpeedRush = 1;
    // Snowball mode.
    bool isSlowingSpeed = false;
    bool isScalingBall = false;
    float timeRollingBall = 0;
    float timeDestroyBall = 0;
    float timeUseSnowBall = 0;
    bool isPushBall = false;
    bool isUseBuffSnowLv3 = false, isUseBuffSnowLv2 = false, isUseBuffSnowLv1 = false;
    bool isDelayPushBall = false;
    float targetSpeedRollBall = 0;
    float percentSpeedRollBall = 0;
    float percentScaleBall = 0;
    float maxScaleBall = 0;
    float minScaleBall = 0;
    float sizeBall = 0;
    // Set while this fish's ball hands a contact to OnWordCollider2D (the kill log names it).
    bool isBallContact = false;
    float latencySpeed = 0;
    float latencyTime = 0;
    bool isRushing = false;
    bool isDead = false;
    bool isInited = false;
    engine::Ref<::FishRenderer> fishRenderer;
    engine::Vector2 curPosition;
    int lastPointFishKilled = 0;
    float minScale = 1;
    float importalTimeout = 0;
    float percentEnergyComsume = 1;
    bool isFromDart = false;
    // The shares of plusSpeed and negativeSpeed that timed effects and boosters hold.
    SpeedDeltas plusSpeedShares, negativeSpeedShares;
    // The blade's extra scale, held the same way (booster, rush skill, DragonBless).
    SpeedDeltas bladeScaleShares;
    bool isPlayer = false;
    std::vector<engine::Ref<MinifishBehavior>> ListMiniFish;
    bool isActiveBlockDead = false;
    // The passive skills and the relic blade skills of this fish.
    FishPassiveSkills passiveSkills{*skillHost_};
    FishRelicSkills relicSkills{*skillHost_};

    // ---- life ----
    virtual void Init(const FishBase& data, engine::Vector2 position);
    virtual void Continue(const FishData& fishData);
    virtual void InitMiniFish();
    void Revive(float timeImportal) override;
    virtual void ReverseUpdate() {}
    void CheckSkillBladeEffect(float deltaTime) override { relicSkills.CheckSkillBladeEffect(deltaTime); }

    // ---- contacts ----
    virtual void OnBodyCollider2D(engine::Collider2D* collider) {}
    virtual void OnWordCollider2D(engine::Collider2D* collider);
    virtual void OnRootCollider2D(engine::Collider2D* collider) {}

    // ---- movement and energy ----
    void Move(engine::Vector2 direction, std::optional<float> angle = std::nullopt) override;
    virtual bool CanCatchFish(FishBehavior* fishKilled) { return true; }
    void Rush(bool isActive) override;
    // Snowball map: grabs (true) or releases (false) a ball; nothing unless started and alive.
    void SpawnSnowBall(bool isActive) override;
    virtual void UpdateEnergy(float value);

    // ---- pickups, kills, points ----
    virtual void ConsumeCollectable(Collectable* collectable);
    virtual void CollectSushi(Collectable* collectable);
    virtual void CollectAlgae(Collectable* collectable);
    virtual void CollectCoin(int coinValue, engine::Vector3 position);
    virtual void OnCollideGoldenFish(GoldenFish* goldenFish) {}
    virtual void UpdateKill(FishBehavior* fishKilled);
    virtual void UpdateBladeLevel(int level) {}
    void ResetFishEvent() override;
    virtual void SetNewParentForMinifish(MinifishBehavior* minifish);
    virtual void UpdateCombo();
    void Killed(MatchFish* killer) override;
    virtual void UpgradeFishSword();
    virtual void UpdatePoint(int point);
    virtual void UpdateCoin(int coin);
    virtual void AddScale(float scale);
    virtual void CheckSkillList() {}
    virtual void CheckMaxCombo();

    // ---- passive skills: the moments a subclass may take over (the rest is passiveSkills) ----
    virtual void CheckPassiveSkill() { passiveSkills.CheckPassiveSkill(); }
    virtual void CheckPassiveSkillEquip(bool isRevive) { passiveSkills.CheckPassiveSkillEquip(isRevive); }
    virtual void CheckPassiveSkillPerAlgae() { passiveSkills.CheckPassiveSkillPerAlgae(); }
    virtual void CheckPassiveSkillPerSushi() { passiveSkills.CheckPassiveSkillPerSushi(); }
    virtual void CheckPassiveSkillPerKill(const FishBase& fishKilled) { passiveSkills.CheckPassiveSkillPerKill(fishKilled); }
    virtual bool CheckPassiveSkillWhenDie() { return passiveSkills.CheckPassiveSkillWhenDie(); }
    virtual void CheckPassiveSkillWhenLevelUp() { passiveSkills.CheckPassiveSkillWhenLevelUp(); }
    void AddSkillEvent(SkillEnum skill, bool checkDuplicate) override { passiveSkills.AddSkillEvent(skill, checkDuplicate); }
    void RemoveSkillEvent(SkillEnum skill) override { passiveSkills.RemoveSkillEvent(skill); }

    // ---- skill objects (arena/src/skills/FishSkillSpawns.cpp) ----
    virtual void SpawnDartFloating(bool isFromPlayer);
    virtual void SpawnDartForward();
    void SpawnInkFloating();
    virtual void SpawnChillyWaveFloating(bool isFromPlayer);
    virtual void SpawnTrailBuffSpeedFloating(bool isFromPlayer);
    virtual void SpawnGiftBoxTrapFloating(bool isFromPlayer);
    void SpawnVacuumAlgae();
    void SpawnFrontShield();
    void SpawnTrailBuffSpeedSelf();
    void SpawnClone();
    // The glow of a running relic blade skill (it leaves when the skill ends).
    void SpawnRelicAura(int skill);
    // The skill objects riding on this fish or its body go back to their pools (before the
    // fish or its body goes back to a pool, or the body changes).
    void RecycleSkillObjects();
    virtual void SwapFishBody();
    virtual void CheckVisionOnBladeLevel(int bladeLevel) {}
    virtual void OnFishGotInk() {}
    // A forward dart's contact: the blade check on the dart's behalf; true when it killed.
    virtual bool TriggerCheckKillFromDart(engine::Collider2D* collider);
    virtual void ReviveAndResetCurrentBladeProgress();
    void ReturnToPool() override;
    void ActiveBladeSkill(int skill) override { relicSkills.ActiveBladeSkill(skill); }

    // ---- snowball map ----
    // Applies the snow buff of the three flags (speed or a bigger starting ball); applying a
    // level again replaces the previous buff.
    void CheckBuffSnowBall();
    // Draws the buff level (60/30/10 percent for levels 1/2/3) and with it a bot's blade level.
    void RandomBladeLevelSnowBall();
    // The bots' grab-and-release clock (also the autoplay brain's on the player's fish).
    void CheckTimeSnowBall();
    // The held ball grows and slows the fish.
    void SnowBall();
    // The ball among this fish's children, or null.
    FishSnowBall* HeldSnowBall() const;
    int SnowBuffLevel() const { return isUseBuffSnowLv3 ? 3 : isUseBuffSnowLv2 ? 2 : isUseBuffSnowLv1 ? 1 : 0; }

    // ---- non-virtual ----
    bool CanMove() const;
    float FinalSpeed() const { return CurSpeed + plusSpeed - negativeSpeed; }
    ::FishRenderer* FishRenderer() const { return fishRenderer.Get(); }
    void LatencyFishPos(float speed, float latency);
    void TeleportFishToPos(engine::Vector2 pos);
    engine::Transform* GetFishBody() const;
    std::vector<std::string> listFishHead() const;
    void SetFishNameColor(engine::Color color);
    // False while the fish has ImmortalForever or a shield time left.
    bool CanCatch() const;
    bool CanBlockAttack(FishBehavior* attacker);
    void TriggerBreakShield();
    void SetShieldActive(bool isActive);
    void ActiveShieldRevive();
    void CheckCollectable();
    int GetEnergyCollectable(const Collectable& collectable) const;
    void CheckUpdateBlade();
    void ResetCurScale();
    void AddFishHeadByGenerate(int numberOfHead);
    void AddFishHeadCache(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade,
                          int curBladeLevel);
    void CheckTargetMiniFish(FishBehavior* fishKilled);
    void RecycleMiniFish(MinifishBehavior* minifish);
    // The most companions one fish carries (remote configuration LimitMiniFishEndlessMode).
    static int LimitMiniFish();
    void ShowFishRemain();
    // The fifth kill of a fish on the dragon body: faster, more energy, the level-3 form.
    void EvolveDragonBody();
    bool HasSkill(SkillEnum skill) const;
    // A shield for at least seconds: the shield time raised to it, the shield shown.
    void ShieldAtLeast(float seconds);
    // Speed shares: plusSpeed / negativeSpeed move by exactly the change of the key's share.
    void SetSpeedDelta(std::string_view key, float amount);
    void TakeSpeedDelta(std::string_view key);
    void SetSlowDelta(std::string_view key, float amount);
    void TakeSlowDelta(std::string_view key);
    void SetBladeScaleShare(std::string_view key, float amount);
    void TakeBladeScaleShare(std::string_view key);
    // Heads of the fish's own art, each one toward the next blade level, with the blade check.
    void AddOwnHeads(int count);
    // The largest scale this fish may grow to (the boss's own limit for a boss).
    float MaxScale() const;
    // The frame update of the base; the subclasses call it from their own frame callback.
    void BaseUpdate();
    // Moves the fish along its heading at the agent's speed for dt, kept on the navigation
    // mesh when one is built.
    void StepAlongHeading(float dt);

    // ---- MatchFish ----
    const std::string& FishId() const override { return Data.Id; }
    const std::string& FishName() const override { return Data.Name; }
    float GetPoint() const override { return Data.Point; }
    int GetCurKill() const override { return CurKill; }
    int GetCurCoinCollected() const override { return CurCoinCollected; }
    float GetCurEnergy() const override { return CurEnergy; }
    float GetMaxEnergy() const override { return static_cast<float>(Data.FishData.MaxEnergy); }
    bool IsDead() const override { return isDead; }
    bool IsBoss() const override { return Data.IsBoss; }
    bool IsRushing() const override { return isRushing; }
    int HeadCollectedCount() const override { return CurHeadCollected; }
    int BladeSkill() const override { return static_cast<int>(relicSkills.skillBlade); }
    int CoinPlus() const override { return Data.CoinPlus; }
    FishPoint GetFishPoint() const override { return Data.GetFishPoint(); }
    void SetCrown(int rank) override;
    void SetFishState(FishState state) override;

    // ---- FishView (what the visuals read) ----
    Kind ViewKind() const override { return Kind::Other; }
    const std::string& ViewBladeId() const override { return Data.BladeData.Id; }
    bool ViewBladeHasSkill() const override { return Data.BladeData.skillInfo != nullptr; }
    bool ViewSkillBladeActive() const override { return relicSkills.isActiveSkillBlade; }
    bool ViewSkillBladeCoolingDown() const override { return relicSkills.isCoolDownSkillBlade; }
    ::FishRenderer* ViewRenderer() const override { return fishRenderer.Get(); }

protected:
    void Awake() override;
    float SpeedScale() const;
    // Points of a kill at the current combo (50 when the combo list is empty).
    int PointOfCombo() const;
    static std::string RandomBotFishArt();
    void ResetPerLifeFields();
    // The match display's ball bar, for the player's fish.
    void UpdateSnowBar(float current, float max) const;
    // Empties the skill maps and the speed shares (the start of a life).
    void ResetSkillState();

private:
    static std::unique_ptr<FishSkillHost> MakeSkillHost(FishBehavior& fish);
    // The demon blade's wave: the fish around this one, 0.7 s after the skill started.
    engine::Routine SkillDemon();
};
