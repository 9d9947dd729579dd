/*
 * Shows one point's score and defender and plays its breaking. UpdateScore writes the label from
 * node, and KillDefender shrinks both label and defender away. RunCrack fades the crack sprites in
 * one after another; when the last is done it calls KillDefender and switches the tube off.
 */
#include "minigames/minigame1/PointBase.h"

#include "engine/Tween.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "framework/services/AudioController.h"

namespace {
constexpr float kDefenderScaleTime = 0.1f;
}

engine::Vector3 PointBase::position() const { return transform().position(); }

void PointBase::Start() {
    isBreak = false;
    if (!HasDefender())
        if (auto* t = scoreText.Get()) t->transform().SetLocalScale({0, 0, 0});
    UpdateScore();
}

void PointBase::UpdateScore() {
    auto* t = scoreText.Get();
    if (!t) return;
    t->text = node.isX2Score ? "x2" : std::to_string(node.defendScore);
}

void PointBase::KillDefender() {
    if (auto* t = scoreText.Get()) t->transform().SetLocalScale({0, 0, 0});
    DoScaleDefender(0);
}

void PointBase::DoScaleDefender(float scale) {
    if (engine::GameObject* d = defender.Get())
        engine::TweenManager::Instance().Scale(d->transform(), {scale, scale, 1}, kDefenderScaleTime);
}

void PointBase::RunCrack() {
    if (ListPrePosition.empty() && node.Pre.empty()) return;
    if (isBreak) return;
    // Set before the fades begin, so a second call during them cannot queue another break.
    isBreak = true;
    engine::Sequence& seq = engine::TweenManager::Instance().NewSequence();
    for (const auto& ref : LisSpriteCrack) {
        if (auto* s = ref.Get()) {
            // Appended fades run in turn: three sprites with timeCrack 0.2 break after 0.6 s.
            seq.Append(engine::draw::FadeSprite(*s, 1, node.timeCrack));
            if (auto* audio = AudioController::TryInstance()) audio->PlaySFX("CrackGlass");
        }
    }
    engine::Ref<PointBase> self = this;
    seq.OnComplete([self] {
        // The point may be gone by then.
        PointBase* p = self.Get();
        if (!p) return;
        p->KillDefender();
        if (auto* audio = AudioController::TryInstance()) audio->PlaySFX("BreakGlass");
        if (engine::GameObject* tube = p->tubeGo.Get()) tube->SetActive(false);
    });
}
