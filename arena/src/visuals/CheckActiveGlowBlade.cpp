#include "arena/visuals/CheckActiveGlowBlade.h"

#include "VisualContext.h"
#include "arena/bots/BotController.h"
#include "arena/fish/PlayerController.h"
#include "arena/visuals/FishRenderer.h"
#include "engine/GameObject.h"
#include "engine/draw/ParticleSystem.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UITimeSkillBlade.h"
#include "game/match/GamePlayManager.h"

namespace {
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

void CheckActiveGlowBlade::FindFish() {
    bot = GetComponentInParent<BotController>();
    player = GetComponentInParent<PlayerController>();
}

void CheckActiveGlowBlade::SetGlow(bool on) {
    if (auto* g = glowBlade.Get()) g->SetActive(on);
}

void CheckActiveGlowBlade::ClearParticles() {
    if (auto* p = particle.Get()) p->Stop(true);
}

void CheckActiveGlowBlade::StartParticles() {
    auto* p = particle.Get();
    if (!p) return;
    FishBehavior* fish = bot ? static_cast<FishBehavior*>(bot.Get()) : static_cast<FishBehavior*>(player.Get());
    if (fish && fish->Data.BladeData.Id == "demon" && fish->Data.BladeData.skillInfo) {
        // The demon blade's burst sits on the body, not along the blade.
        if (auto* fr = fish->fishRenderer.Get())
            if (engine::Transform* body = fr->GetFishBody(); body && p->transform().parent()) {
                engine::Transform* holder = p->transform().parent();
                holder->SetPosition(body->position());
                float sx = body->localScale().x;
                if (sx != 0) {
                    engine::Vector3 s = holder->localScale();
                    holder->SetLocalScale({s.x / sx, s.y / sx, s.z});
                }
            }
    }
    p->Stop(true);
    p->Play();
}

void CheckActiveGlowBlade::Start() {
    FindFish();
    if (auto* b = bot.Get(); b && b->isCoolDownSkillBlade) SetGlow(false);
    if (player) {
        if (auto* timer = SkillTimer(); timer && timer->isCountDown) SetGlow(false);
    }
}

void CheckActiveGlowBlade::Check() {
    if (visuals::CurrentMapMode() != MapMode::Relic || ResultOrHomeShown()) {
        SetGlow(true);
        return;
    }
    FindFish();
    if (auto* b = bot.Get()) {
        if (!b->isActiveSkillBlade) {
            SetGlow(!b->isCoolDownSkillBlade);
            ClearParticles();
            isShowPartical = false;
        } else if (!b->isCoolDownSkillBlade && !isShowPartical) {
            SetGlow(true);
            StartParticles();
            isShowPartical = true;
        }
    }
    if (player) {
        UITimeSkillBlade* timer = SkillTimer();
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
