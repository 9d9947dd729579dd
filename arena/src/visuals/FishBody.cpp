/*
 * Drives the look of one pooled fish. A state change goes through SetState, which stores the
 * state, switches the particle effects and the rush trail, then plays the matching animation. The
 * child effects are found by name under the current animator's object, so a swapped animator leads
 * to other effect objects at the next lookup. The trail outlives a rush by half a second through a
 * coroutine that a new rush cancels. A body reused from the pool needs Init, because ReturnToPool
 * leaves isDestroy set and contacts are ignored until it is cleared.
 */
#include "arena/visuals/FishBody.h"

#include <algorithm>
#include <climits>

#include "VisualContext.h"
#include "arena/visuals/FishAnimator.h"
#include "arena/visuals/FishDragonController.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/TemplateRefs.h"

using engine::GameObject;
using engine::draw::ParticleSystem;

namespace {
GameObject* FindUnder(GameObject* root, const char* name) {
    return root ? engine::ui::TemplateRefs::FindByName(root, name) : nullptr;
}

// Switches components rather than objects, so an effect hidden here stays hidden even when
// PlayAnimation later activates its object.
void SetParticlesEnabled(GameObject* go, bool on) {
    if (!go) return;
    for (auto* ps : go->GetComponentsInChildren<ParticleSystem>(true)) ps->SetEnabled(on);
    for (auto* s : go->GetComponentsInChildren<engine::draw::SpriteRenderer>(true)) s->SetEnabled(on);
}
}  // namespace

void FishBody::Awake() {
    if (!circleColli2D) circleColli2D = GetComponent<engine::CircleCollider2D>();
    if (!polyColli2D) polyColli2D = GetComponent<engine::PolygonCollider2D>();
    if (auto* c = circleColli2D.Get()) c->SetIsTrigger(false);
    if (auto* p = polyColli2D.Get()) p->SetIsTrigger(false);
}

void FishBody::Start() {
    // Repeats the setting from Awake, so a trigger flag changed between the two calls does not
    // last.
    if (auto* c = circleColli2D.Get()) c->SetIsTrigger(false);
    if (auto* p = polyColli2D.Get()) p->SetIsTrigger(false);
    gameObject()->SetLayer(engine::Layers::NameToLayer("Player"));
}

// Replays the stored state, because PlayAnimation skips the animation while the body is inactive.
void FishBody::OnEnable() { SetState(curState); }

void FishBody::Init() {
    curState = FishState::Idle;
    isDestroy = false;
    if (auto* e = EffectBlade.Get()) e->gameObject()->SetActive(false);
    // Only the first SetDepth call counts, so a depth set before Init wins over this 9.
    SetDepth(9);
    ResetEffect();
    HideEffect(false);
}

void FishBody::SetState(FishState state, bool) {
    curState = state;
    ApplyEffects(state);
    PlayAnimation(state);
}

void FishBody::ApplyEffects(FishState state) {
    switch (state) {
        case FishState::Move:
            if (auto* e = EffectLow.Get()) e->Play();
            StopRush();
            break;
        case FishState::Rush:
            if (auto* e = EffectLow.Get()) e->Stop();
            PlayRush();
            break;
        case FishState::Idle:
        case FishState::Dead:
            if (auto* e = EffectLow.Get()) e->Stop();
            StopRush();
            break;
    }
}

void FishBody::PlayRush() {
    if (auto* e = EffectRush.Get()) e->Play();
    if (auto* line = TrailRd.Get()) {
        // Cancels a hide still pending from the last rush, which would otherwise switch the trail
        // off during this one.
        StopCoroutine(Co);
        line->SetEnabled(true);
    }
}

void FishBody::StopRush() {
    if (auto* e = EffectRush.Get()) e->Stop();
    if (auto* line = TrailRd.Get()) {
        // An inactive body hides the trail at once; an active one restarts the half-second wait,
        // and only while the trail still shows.
        if (!gameObject()->activeInHierarchy()) {
            line->SetEnabled(false);
        } else {
            StopCoroutine(Co);
            if (line->enabled()) Co = StartCoroutine(HideTrailLater());
        }
    }
}

engine::Routine FishBody::HideTrailLater() {
    auto wait = engine::WaitForSeconds(0.5f);
    co_await wait;
    // Fetched again after the wait, since GetParticleSystem may have put another renderer in
    // TrailRd meanwhile.
    if (auto* line = TrailRd.Get()) line->SetEnabled(false);
}

void FishBody::PlayAnimation(FishState state) {
    // The look table of the states: what each one shows besides its animation.
    if (auto* fast = EffectWaveFast.Get()) fast->SetActive(false);
    if (auto* slash = EffectSlash.Get()) slash->SetActive(false);
    // Wave and slash are already off at this point, so an inactive body keeps neither from its
    // last state; the animation waits for OnEnable.
    if (!gameObject()->activeInHierarchy()) return;
    if (!animator) {
        engine::log::Error("Can't found animator of {}", name());
        animator = GetComponentInChildren<FishAnimator>(true);
        if (!animator) return;
    }
    switch (state) {
        case FishState::Idle: animator->Play("Idle"); break;
        case FishState::Move: animator->Play("Swim"); break;
        case FishState::Rush:
            animator->Play("SwimFast");
            if (auto* fast = EffectWaveFast.Get()) fast->SetActive(true);
            break;
        case FishState::Dead:
            animator->Play("Dead");
            if (auto* slash = EffectSlash.Get(); slash && !visuals::IsSnowBallMap()) slash->SetActive(true);
            break;
    }
}

void FishBody::PlayBite() {
    // A bite is no state of its own: curState stays as it was, and a dead or inactive body does
    // not bite.
    if (curState == FishState::Dead || !gameObject()->activeInHierarchy()) return;
    if (auto* a = animator.Get()) a->Play("Bite");
}

// Shifts all sprites by one amount, so their order among themselves is kept and the lowest lands
// on minDepth: orders 2, 3 and 5 with minDepth 9 become 9, 10 and 12. A call that finds no sprites
// also uses up the one run.
void FishBody::SetDepth(int minDepth) {
    if (isInitDepth) return;
    isInitDepth = true;
    GameObject* root = animator ? animator->gameObject() : gameObject();
    auto sprites = root->GetComponentsInChildren<engine::draw::SpriteRenderer>(true);
    if (sprites.empty()) return;
    int lowest = INT_MAX;
    for (auto* s : sprites) lowest = std::min(lowest, s->sortingOrder);
    for (auto* s : sprites) s->sortingOrder += minDepth - lowest;
}

// Refreshes the effect references under the current animator; a name that is not found leaves the
// earlier reference in place.
void FishBody::ResetEffect() {
    GameObject* root = animator ? animator->gameObject() : gameObject();
    if (auto* slow = FindUnder(root, "Effect_wave_slow")) {
        EffectWaveSlow = slow;
        if (auto* e = EffectLow.Get()) e->Stop();
    }
    if (auto* fast = FindUnder(root, "Effect_wave_fast")) {
        EffectWaveFast = fast;
        fast->SetActive(false);
    }
    if (auto* slash = FindUnder(root, "Effect_Slash")) {
        EffectSlash = slash;
        slash->SetActive(false);
    }
}

// Passing false brings the looks back but still stops the rush and low effects, which play again
// with the next state that calls for them.
void FishBody::HideEffect(bool isHide) {
    StopRush();
    if (auto* e = EffectLow.Get()) e->Stop();
    GameObject* root = animator ? animator->gameObject() : gameObject();
    if (auto* slow = FindUnder(root, "Effect_wave_slow")) EffectWaveSlow = slow;
    if (auto* fast = FindUnder(root, "Effect_wave_fast")) EffectWaveFast = fast;
    if (auto* slash = FindUnder(root, "Effect_Slash")) EffectSlash = slash;
    SetParticlesEnabled(EffectWaveSlow.Get(), !isHide);
    SetParticlesEnabled(EffectWaveFast.Get(), !isHide);
    SetParticlesEnabled(EffectSlash.Get(), !isHide && !visuals::IsSnowBallMap());
}

// Turns the slow wave into EffectLow, so later state changes play and stop this particle system.
void FishBody::SetupOldEffect() {
    gameObject()->WalkImpl(true, [this](const GameObject* cgo) {
        auto* go = const_cast<GameObject*>(cgo);
        if (go->name() == "Effect_Nitro_01" || go->name() == "Effect_bubble") {
            go->SetActive(false);
        } else if (go->name() == "Effect_wave_slow") {
            go->SetActive(true);
            if (auto* ps = go->GetComponent<ParticleSystem>()) {
                ps->bursts.clear();
                ps->rateOverTime = 50;
                // In world space the particles already emitted stay behind when the fish moves on.
                ps->simulationSpace = engine::draw::SimulationSpace::World;
                EffectLow = ps;
            }
        }
        return false;
    });
}

void FishBody::GetParticleSystem() {
    engine::Transform* parent = GetTrailParent();
    if (!parent || parent->childCount() == 0) return;
    GameObject* first = parent->GetChild(0)->gameObject();
    if (auto* ps = first->GetComponentInChildren<ParticleSystem>(true)) EffectRush = ps;
    if (auto* line = first->GetComponentInChildren<engine::draw::LineRenderer>(true)) TrailRd = line;
}

engine::Transform* FishBody::GetBladeParent() { return BladeParent ? &BladeParent->transform() : nullptr; }
engine::Transform* FishBody::GetCrownParent() { return CrownParent ? &CrownParent->transform() : nullptr; }

// Creates and caches the trail parent when no child has that name, so unlike the blade and crown
// getters this one does not return null for an unset parent.
engine::Transform* FishBody::GetTrailParent() {
    if (!TrailParent) {
        if (auto* t = transform().Find("trail_Parent")) {
            TrailParent = t->gameObject();
        } else {
            auto* go = GameObject::Create("trail_Parent", &transform());
            go->transform().SetLocalPosition({0, 0, 0});
            TrailParent = go;
        }
    }
    return &TrailParent->transform();
}

engine::Routine FishBody::PlayHornEffect(float time) {
    if (auto* e = EffectBlade.Get()) {
        e->gameObject()->SetActive(true);
        e->Stop(true);
        e->Play();
    }
    auto wait = engine::WaitForSeconds(time);
    co_await wait;
}

void FishBody::ReturnToPool() {
    isDestroy = true;
    // Must run before ResetEffect below: it puts the level 1 animator back, and ResetEffect
    // searches under that animator.
    if (auto* dragon = GetComponent<FishDragonController>()) dragon->ResetToLevel1();
    OnCollider2D = nullptr;
    engine::PoolManager::Instance().Return(gameObject());
    ResetEffect();
}

void FishBody::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isDestroy || !OnCollider2D) return;
    OnCollider2D(other);
}
