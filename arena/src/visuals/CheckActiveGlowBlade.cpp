/*
 * Switches a blade's glow object and particle burst to match the skill state of the fish that
 * carries it. Start sets the first glow state, and Check brings it up to date on each call. Bots
 * are read through FishView, while the player's state comes from the HUD's skill timer.
 * isShowPartical remembers that the burst has begun, so repeated checks during one activation do
 * not restart it.
 */
#include "arena/visuals/CheckActiveGlowBlade.h"

#include "VisualContext.h"
#include "arena/visuals/FishRenderer.h"
#include "arena/visuals/FishView.h"
#include "engine/GameObject.h"
#include "engine/draw/ParticleSystem.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UITimeSkillBlade.h"
#include "game/match/GamePlayManager.h"

namespace {
// Any missing link, from the manager to the timer, gives null; Check then reads the skill as
// neither active nor counting down.
UITimeSkillBlade* SkillTimer() {
    auto* gm = GamePlayManager::Live();
    UIGamePlay* ui = gm ? gm->UIGame.Get() : nullptr;
    return ui ? ui->timeSkillBlade.Get() : nullptr;
}

bool ResultOrHomeShown() {
    auto* gui = GUIManagerBase::instance();
    if (!gui) return false;
    return gui->IsShowed(GUIName::GUI_EndGameV2Handler) || gui->IsShowed(GUIName::GUI_ChoseFishHandler) ||
           gui->IsShowed(GUIName::GUI_EndGameEndlessHandler);
}
}  // namespace

// The handle stores a Component, so the view is cast across to that type here and cast back in
// Fish. A null parent result passes through both casts as null.
void CheckActiveGlowBlade::FindFish() { fish = dynamic_cast<engine::Component*>(GetComponentInParent<FishView>()); }

FishView* CheckActiveGlowBlade::Fish() const { return dynamic_cast<FishView*>(fish.Get()); }

void CheckActiveGlowBlade::SetGlow(bool on) {
    if (auto* g = glowBlade.Get()) g->SetActive(on);
}

void CheckActiveGlowBlade::ClearParticles() {
    if (auto* p = particle.Get()) p->Stop(true);
}

void CheckActiveGlowBlade::StartParticles() {
    auto* p = particle.Get();
    if (!p) return;
    const FishView* view = Fish();
    const bool botOrPlayer = view && view->ViewKind() != FishView::Kind::Other;
    if (botOrPlayer && view->ViewBladeId() == "demon" && view->ViewBladeHasSkill()) {
        // The demon blade's burst sits on the body, not along the blade.
        if (auto* fr = view->ViewRenderer())
            if (engine::Transform* body = fr->GetFishBody(); body && p->transform().parent()) {
                // The particle's parent is moved rather than the particle itself, so the particle
                // keeps its own offset within it.
                engine::Transform* holder = p->transform().parent();
                holder->SetPosition(body->position());
                float sx = body->localScale().x;
                if (sx != 0) {
                    engine::Vector3 s = holder->localScale();
                    holder->SetLocalScale({s.x / sx, s.y / sx, s.z});
                }
            }
    }
    // Stopping first makes Play begin a fresh burst even if an earlier one is still running.
    p->Stop(true);
    p->Play();
}

// Only turns the glow off, for a bot or player whose skill is cooling down; otherwise the object
// keeps the state it was set up with.
void CheckActiveGlowBlade::Start() {
    FindFish();
    const FishView* view = Fish();
    const FishView::Kind kind = view ? view->ViewKind() : FishView::Kind::Other;
    if (kind == FishView::Kind::Bot && view->ViewSkillBladeCoolingDown()) SetGlow(false);
    if (kind == FishView::Kind::Player) {
        if (auto* timer = SkillTimer(); timer && timer->isCountDown) SetGlow(false);
    }
}

void CheckActiveGlowBlade::Check() {
    // Outside Relic mode, or while one of the listed screens is shown, the glow is forced on and
    // the skill state is not consulted; particles and isShowPartical stay as they were.
    if (visuals::CurrentMapMode() != MapMode::Relic || ResultOrHomeShown()) {
        SetGlow(true);
        return;
    }
    // Looked up again on each check, so a blade moved under another fish follows its new owner.
    FindFish();
    const FishView* view = Fish();
    const FishView::Kind kind = view ? view->ViewKind() : FishView::Kind::Other;
    if (kind == FishView::Kind::Bot) {
        // An inactive skill glows only when it is off cooldown, and clearing the flag here lets
        // the next activation burst again. If the skill is both active and cooling down, nothing
        // changes.
        if (!view->ViewSkillBladeActive()) {
            SetGlow(!view->ViewSkillBladeCoolingDown());
            ClearParticles();
            isShowPartical = false;
        } else if (!view->ViewSkillBladeCoolingDown() && !isShowPartical) {
            SetGlow(true);
            StartParticles();
            isShowPartical = true;
        }
    }
    if (kind == FishView::Kind::Player) {
        UITimeSkillBlade* timer = SkillTimer();
        // Without a timer both flags are false, which leads to the last branch: glow on, particles
        // cleared. Active together with counting down matches no branch and keeps the current
        // look.
        bool active = timer && timer->isActive, countDown = timer && timer->isCountDown;
        if (active && !countDown && !isShowPartical) {
            SetGlow(true);
            StartParticles();
            isShowPartical = true;
        } else if (!active && countDown) {
            SetGlow(false);
            ClearParticles();
            isShowPartical = false;
        } else if (!active && !countDown) {
            SetGlow(true);
            ClearParticles();
            isShowPartical = false;
        }
    }
}
