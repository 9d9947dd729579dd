/*
 * Shows one praise effect per combo step, with its sound, and hides the others. UpdateCombo turns
 * the combo count into a list index, restarts that effect from its beginning and remembers the
 * index; enabling the component hides them all and resets it.
 */
#include "game/hud/EffectWowController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "framework/services/AudioController.h"
#include "game/hud/Existing.h"

void EffectWowController::OnEnable() {
    for (auto& e : listWowEffect)
        if (auto* go = e.Get()) go->SetActive(false);
    shown_ = -1;
}

// Combos start at 2, which gives index 0. Longer ones stop at the last effect: with 3 effects, a
// combo of 9 gives 7, clamped to 2. The result is -1 for a count up to 1 or an empty list.
int EffectWowController::IndexForCombo(int countCombo) const {
    if (countCombo <= 1 || listWowEffect.empty()) return -1;
    return std::clamp(countCombo - 2, 0, static_cast<int>(listWowEffect.size()) - 1);
}

void EffectWowController::UpdateCombo(int countCombo) {
    int index = IndexForCombo(countCombo);
    if (index < 0) return;
    for (size_t i = 0; i < listWowEffect.size(); ++i) {
        auto* go = listWowEffect[i].Get();
        if (!go) continue;
        if (static_cast<int>(i) != index) {
            go->SetActive(false);
            continue;
        }
        // Restart from the beginning: off and on again replays its animation and particles.
        go->SetActive(false);
        go->SetActive(true);
        for (auto* ps : go->GetComponentsInChildren<engine::draw::ParticleSystem>(true)) {
            ps->Stop(true);
            ps->Play();
        }
        for (auto* anim : go->GetComponentsInChildren<engine::ui::Animation>(true)) {
            anim->Stop();
            anim->Play();
        }
    }
    shown_ = index;
    // Named by the clamped index, so with 3 effects the sound never goes past "Combo4".
    if (auto* audio = Existing<AudioController>()) audio->PlaySFX("Combo" + std::to_string(index + 2));
}
