#pragma once
// Sits on the dragon fish's body: at the fish's fifth kill (the body's dragon flag) it plays
// the level-up effect for 1 s and turns the body into its level-3 form, with the blade and
// crown anchors and the body collider of that form. Going back to the pool restores the
// level-1 form.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class FishAnimator;

class FishDragonController : public engine::Component {
public:
    static constexpr float kEvolveDelay = 1;
    // The level-3 form's anchors and collider, in body units.
    static constexpr engine::Vector3 kBladeParentLv3{1.86f, 0.14f, 0};
    static constexpr engine::Vector3 kCrownParentLv3{0.51f, 0.92f, 0};
    static constexpr float kColliderRadiusLv3 = 1.601532f;
    static constexpr engine::Vector2 kColliderOffsetLv3{0.150919f, -0.4018939f};

    engine::Ref<engine::GameObject> fishDragon_lv1, fishDragon_lv3, levelUp_Effect, blade_parent, crown_parent;
    engine::Ref<FishAnimator> animatorLv1, animatorLv3;
    float curColiderDragon_radius = 0;
    engine::Vector2 curColiderDragon_offset;
    engine::Vector3 curPos_blade_parent, curPos_crown_parent;
    bool isSaveDefault = false;

    bool IsLevel3() const;
    // The level-1 values, saved once.
    void SaveDefault();
    // Back to the level-1 form (the body returns to its pool).
    void ResetToLevel1();
    // The level-3 form at once (the end of the evolution).
    void ApplyLevel3();

protected:
    void Update() override;

private:
    engine::Routine IEvolve();
    engine::RoutineHandle evolve_;
};
