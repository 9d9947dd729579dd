/*
 * Switches scene objects between two lists of looks; SetState reapplies the chosen list even when
 * the flag is unchanged.
 */
#include "engine/ui/VisualStateSwitcher.h"

namespace engine::ui {

void VisualStateSwitcher::SetState(bool on) {
    state_ = on;
    Apply();
}

void VisualStateSwitcher::Apply() {
    for (const VisualLook& look : state_ ? onLooks : offLooks) {
        GameObject* go = look.target.Get();
        if (!go) continue;
        if (look.active && go->activeSelf() != *look.active) go->SetActive(*look.active);
        // An unset field keeps the object's current value, so a colour given only in onLooks stays
        // after switching off.
        if (look.color)
            if (auto* g = go->GetComponent<Graphic>()) g->color = *look.color;
        if (auto* img = go->GetComponent<Image>()) {
            if (look.shape) img->shape = *look.shape;
            if (look.texture) img->textureId = *look.texture;
        }
    }
}

}  // namespace engine::ui
