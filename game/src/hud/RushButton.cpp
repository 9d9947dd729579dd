/*
 * Merges a pointer press and the space bar into one held state. Pointer events and the polled key
 * both end in SetPressed, which scales the button and fires onDown or onUp when the combined state
 * flips.
 */
#include "game/hud/RushButton.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

// Passes the stored key flag back unchanged, so a pointer event does not disturb the space bar's
// half.
void RushButton::OnPointerDown(engine::ui::PointerEventData&) { SetPressed(true, keyDown_); }

void RushButton::OnPointerUp(engine::ui::PointerEventData&) { SetPressed(false, keyDown_); }

void RushButton::Update() {
    if (!answerSpaceBar) return;
    bool key = engine::Input::GetKey(engine::Key::Space);
    if (key != keyDown_) SetPressed(pointerDown_, key);
}

void RushButton::OnDisable() {
    // A button hidden while held lets go.
    if (IsPressed()) SetPressed(false, false);
}

void RushButton::SetPressed(bool pointer, bool key) {
    bool was = IsPressed();
    pointerDown_ = pointer;
    keyDown_ = key;
    bool now = IsPressed();
    if (now == was) return;
    // A small press look.
    float s = now ? 0.9f : 1.0f;
    gameObject()->transform().SetLocalScale({s, s, 1});
    if (now)
        onDown.Invoke();
    else
        onUp.Invoke();
}
