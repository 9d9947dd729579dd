#pragma once
// The objects the passive skills leave in the arena (darts, ink, chilly waves, gift boxes,
// trail pieces) and the three that ride on a fish (trail particles, algae vacuum ring,
// front shield). Each is a pooled object; it acts through the owner's hooks and goes back
// to its pool by re-parenting under the pool's root and deactivating itself.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
class GameObject;
class Collider2D;
class CircleCollider2D;
namespace draw {
class ParticleSystem;
}
}  // namespace engine
class FishBehavior;
class Collectable;

// The pools of the skill objects and their builders.
struct SkillPools {
    static constexpr const char* DartFloating = "dartFloating";
    static constexpr const char* DartForward = "dartForward";
    static constexpr const char* DartEffectShoot = "dartEffectShoot";
    static constexpr const char* InkFloating = "inkFloating";
    static constexpr const char* ChillyWaveFloating = "chillyWaveFloating";
    static constexpr const char* GiftBoxTrapFloating = "giftboxTrapFloating";
    static constexpr const char* TrailBuffSpeedFloating = "trailBuffSpeedFloating";
    static constexpr const char* TrailBuffSpeed = "trailBuffSpeed";
    static constexpr const char* VacuumAlgae = "vacuumAlgae";
    static constexpr const char* FrontShield = "frontShield";
    static constexpr const char* RelicAura = "relicAura";
    // The physics layer of the dropped objects.
    static constexpr const char* DroppedLayer = "SkillObject";
    // Declares every pool that is not declared yet.
    static void Declare();
    static std::vector<const char*> Names();
};

// The common part of the objects dropped in the arena: owner, lifetime, the two looks.
class FishSkillObjectTimed : public engine::Component, public engine::ITriggerHandler2D {
public:
    engine::Ref<FishBehavior> owner;
    bool isInit = false;
    float DestroyTimeout = 0;
    float currentTime = 0;
    engine::Ref<engine::GameObject> PlayerMesh, BotMesh;

    virtual void ReturnToPool();
    bool OwnerAlive() const;

protected:
    void Begin(FishBehavior* fish, float lifetime, bool isFromPlayer, bool hasLooks);
    // Floating dart, chilly wave and gift box vanish with their owner.
    virtual bool EndsWithOwner() const { return false; }
    // The look's frame animation (seconds alive, of the lifetime).
    virtual void Animate(float t) {}
    // The other fish a "FishBody" collider belongs to, alive and catchable, or null; the
    // owner's own body logs "Found Self".
    FishBehavior* OtherCatchableFish(engine::Collider2D* other) const;
    void Update() override;
};

class FishDartFloating : public FishSkillObjectTimed {
public:
    void Init(FishBehavior* owner, bool isFromPlayer);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    bool EndsWithOwner() const override { return true; }
    void Animate(float t) override;
};

class FishDartForward : public FishSkillObjectTimed {
public:
    float Speed = 0;
    engine::Vector2 Direction;
    engine::Ref<engine::GameObject> sfxShot;

    void Init(FishBehavior* owner, engine::Vector2 direction);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReturnToPool() override;

protected:
    void Animate(float t) override;
};

class FishInkFloating : public FishSkillObjectTimed {
public:
    void Init(FishBehavior* owner);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Animate(float t) override;
};

class FishChillyWaveFloating : public FishSkillObjectTimed {
public:
    void Init(FishBehavior* owner, bool isFromPlayer);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    bool EndsWithOwner() const override { return true; }
    void Animate(float t) override;
};

class FishGiftBoxTrapFloating : public FishSkillObjectTimed {
public:
    engine::Ref<engine::GameObject> StunEffectMesh;

    void Init(FishBehavior* owner, bool isFromPlayer);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Shows the stun look; it hides again when the last of its waits ends.
    void ActiveTimeStunEffect(float seconds);

protected:
    bool EndsWithOwner() const override { return true; }
    void Animate(float t) override;

private:
    engine::Routine HideStunLater(float seconds);
    int stunWaits_ = 0;
};

class FishTrailBuffSpeed : public FishSkillObjectTimed {
public:
    float delayTime = 0;

    void Init(FishBehavior* owner, bool isFromPlayer);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Animate(float t) override;
};

// The three objects that ride on a fish.
class FishTrailBuffSpeedSelf : public engine::Component {
public:
    engine::Ref<FishBehavior> owner;
    bool isInit = false;
    engine::Ref<engine::draw::ParticleSystem> rootSystem, trailSystem;
    bool isRushCheck = false;

    void Init(FishBehavior* owner);
    void RecycleSelf();

protected:
    void Update() override;
};

class FishVacuumAlgae : public engine::Component, public engine::ITriggerHandler2D {
public:
    engine::Ref<FishBehavior> owner;
    bool isInit = false;
    std::vector<engine::Ref<Collectable>> listAlgae;
    engine::Ref<engine::CircleCollider2D> cirColli2D;
    float speedVacuum = 5;
    std::vector<engine::Ref<engine::GameObject>> listChild;

    void Init(FishBehavior* owner);
    void RecycleSelf();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void OnEnable() override;
    void Update() override;
};

// The glow around a fish while one of its relic blade skills runs.
class FishRelicAura : public engine::Component {
public:
    engine::Ref<FishBehavior> owner;
    bool isInit = false;
    int skill = 0;

    void Init(FishBehavior* owner, int skill);
    void RecycleSelf();

protected:
    void Update() override;
};

class FishFrontShield : public engine::Component {
public:
    engine::Ref<FishBehavior> owner;
    bool isInit = false;

    void Init(FishBehavior* owner);
    void RecycleSelf();

protected:
    void Update() override;
};
