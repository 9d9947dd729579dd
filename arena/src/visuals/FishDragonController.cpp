/*
 * Swaps a fish between its level 1 and level 3 look, including blade and crown positions, the
 * body's circle collider and its animator. Update polls a flag on the body beside it and starts a
 * delayed evolution, which ApplyLevel3 finishes. ResetToLevel1 puts back the values that
 * SaveDefault recorded.
 */
#include "arena/visuals/FishDragonController.h"

#include "arena/visuals/FishAnimator.h"
#include "arena/visuals/FishBody.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"

namespace {
FishBody* BodyOf(engine::Component& c) { return c.GetComponent<FishBody>(); }
}  // namespace

bool FishDragonController::IsLevel3() const {
    auto* lv3 = fishDragon_lv3.Get();
    return lv3 && lv3->activeSelf();
}

void FishDragonController::SaveDefault() {
    // Recorded once, before the first change; a second recording at level 3 would overwrite the
    // level 1 values that ResetToLevel1 needs.
    if (isSaveDefault) return;
    isSaveDefault = true;
    if (auto* b = blade_parent.Get()) curPos_blade_parent = b->transform().localPosition();
    if (auto* c = crown_parent.Get()) curPos_crown_parent = c->transform().localPosition();
    if (FishBody* body = BodyOf(*this))
        if (auto* circle = body->circleColli2D.Get()) {
            curColiderDragon_radius = circle->radius();
            curColiderDragon_offset = circle->offset();
        }
}

void FishDragonController::Update() {
    FishBody* body = BodyOf(*this);
    if (!body || !body->isActiveDragonFishSkill) return;
    // The flag is a one-shot request, cleared at once so the evolution does not restart every
    // frame. A new request during the delay starts the wait over.
    body->isActiveDragonFishSkill = false;
    StopCoroutine(evolve_);
    evolve_ = StartCoroutine(IEvolve());
}

engine::Routine FishDragonController::IEvolve() {
    SaveDefault();
    if (auto* fx = levelUp_Effect.Get()) fx->SetActive(true);
    auto wait = engine::WaitForSeconds(kEvolveDelay);
    co_await wait;
    ApplyLevel3();
}

void FishDragonController::ApplyLevel3() {
    SaveDefault();
    if (auto* fx = levelUp_Effect.Get()) fx->SetActive(false);
    if (auto* lv1 = fishDragon_lv1.Get()) lv1->SetActive(false);
    if (auto* lv3 = fishDragon_lv3.Get()) lv3->SetActive(true);
    if (auto* b = blade_parent.Get()) b->transform().SetLocalPosition(kBladeParentLv3);
    if (auto* c = crown_parent.Get()) c->transform().SetLocalPosition(kCrownParentLv3);
    if (FishBody* body = BodyOf(*this)) {
        if (auto* circle = body->circleColli2D.Get()) {
            circle->SetRadius(kColliderRadiusLv3);
            circle->SetOffset(kColliderOffsetLv3);
        }
        // Later states on the body play through this animator, and its effect lookups search below
        // it.
        body->animator = animatorLv3;
    }
}

void FishDragonController::ResetToLevel1() {
    // Without this, an evolution still waiting could apply level 3 after the reset.
    StopCoroutine(evolve_);
    // Covers a reset before any evolution, when the values written back below would otherwise not
    // have been recorded.
    SaveDefault();
    if (auto* b = blade_parent.Get()) b->transform().SetLocalPosition(curPos_blade_parent);
    if (auto* c = crown_parent.Get()) c->transform().SetLocalPosition(curPos_crown_parent);
    if (FishBody* body = BodyOf(*this)) {
        body->isActiveDragonFishSkill = false;
        if (auto* circle = body->circleColli2D.Get()) {
            circle->SetRadius(curColiderDragon_radius);
            circle->SetOffset(curColiderDragon_offset);
        }
        body->animator = animatorLv1;
    }
    if (auto* fx = levelUp_Effect.Get()) fx->SetActive(false);
    if (auto* lv3 = fishDragon_lv3.Get()) lv3->SetActive(false);
    if (auto* lv1 = fishDragon_lv1.Get()) lv1->SetActive(true);
}
