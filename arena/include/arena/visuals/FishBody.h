#pragma once
// The look of one fish body: plays the animation of its FishState, switches the swim, rush
// and slash effects, offers the anchors blade, crown and trail hang on, and reports the
// trigger contacts of its colliders.
#include <functional>
#include <string>

#include "game/match/FishState.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
class Collider2D;
class CircleCollider2D;
class PolygonCollider2D;
class LineRenderer;
class Transform;
namespace draw {
class ParticleSystem;
class LineRenderer;
}  // namespace draw
}  // namespace engine

class FishAnimator;

class FishBody : public engine::Component, public engine::ITriggerHandler2D {
public:
    static constexpr const char* IsIdle = "IsIdle";
    static constexpr const char* IsMove = "IsMove";
    static constexpr const char* IsRush = "IsRush";
    static constexpr const char* IsDead = "IsDead";

    using ContactCallback = std::function<void(engine::Collider2D*)>;
    ContactCallback OnCollider2D;

    engine::Ref<engine::GameObject> BladeParent, CrownParent, TrailParent;
    engine::Ref<engine::draw::ParticleSystem> EffectBlade, EffectRush, EffectLow;
    engine::Ref<engine::draw::LineRenderer> TrailRd;
    engine::RoutineHandle Co;
    engine::Ref<FishAnimator> animator;
    engine::Ref<engine::GameObject> EffectWaveSlow, EffectWaveFast, EffectSlash;
    bool IsSwimBladePositionChange = false;
    engine::Vector3 IdleBladePositionPosition, SwimBladePositionPosition;
    bool isInitDepth = false;
    bool isActiveDragonFishSkill = false;
    engine::Ref<engine::CircleCollider2D> circleColli2D;
    engine::Ref<engine::PolygonCollider2D> polyColli2D;
    FishState curState = FishState::Idle;
    bool isDestroy = true;

    void Init();
    void SetState(FishState state, bool force = false);
    // A short bite (the fish killed); the running state resumes after it.
    void PlayBite();
    void SetDepth(int minDepth);
    void ResetEffect();
    void HideEffect(bool isHide);
    void SetupOldEffect();
    void GetParticleSystem();
    engine::Transform* GetBladeParent();
    engine::Transform* GetCrownParent();
    engine::Transform* GetTrailParent();
    // Shows the horn effect for `time` seconds; the caller starts the routine.
    engine::Routine PlayHornEffect(float time);
    void ReturnToPool();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void ApplyEffects(FishState state);
    void PlayRush();
    void StopRush();
    engine::Routine HideTrailLater();
    void PlayAnimation(FishState state);
};
