/*
 * Tracks pointer and selection flags for a UI control and tints its target graphic to match. The
 * event handlers change a flag and call RefreshState, which asks currentState for the one state
 * that applies and writes that state's colour to the graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(); }

// Clearing the flags keeps an old press or hover from showing again when OnEnable recomputes the
// state.
void Selectable::OnDisable() {
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic.Get()) g->tint = Color::White();
}

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

// The order of the tests sets the priority. A held press counts as Pressed while the pointer is
// inside; outside, it falls back to Selected or Normal, and it returns to Pressed on re-entry.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    if (hasSelection_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::RefreshState() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c;
    switch (currentState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // Each channel is capped at 1, so 0.8 with a multiplier of 1.5 gives 1, not 1.2. Alpha is
    // scaled too.
    g->tint = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0) return;
    isPointerDown_ = true;
    RefreshState();
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != 0) return;
    isPointerDown_ = false;
    RefreshState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    RefreshState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    RefreshState();
}
void Selectable::OnSelect() {
    hasSelection_ = true;
    RefreshState();
}
void Selectable::OnDeselect() {
    hasSelection_ = false;
    RefreshState();
}

}  // namespace engine::ui
