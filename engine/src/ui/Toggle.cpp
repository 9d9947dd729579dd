/*
 * Keeps an on/off state in step with a graphic and an optional group. Set stores the new state,
 * has the group switch the others off, updates the graphic and then raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Start() { UpdateGraphic(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool on, bool notify, bool fromGroup) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    // Inside an active group without allowSwitchOff, the toggle that is on refuses to go off.
    // Changes coming from the group itself skip this check.
    if (!fromGroup && g && g->isActiveAndEnabled() && isOn_ && !on && !g->allowSwitchOff) return;
    isOn_ = on;
    if (g && on && !fromGroup) g->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine::ui
