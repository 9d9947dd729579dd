/*
 * Turns a pointer position into a stick direction of length 0 to 1 and moves the handle to match.
 * Press and drag both go through Track, while release zeroes the direction and recentres the
 * handle.
 */
#include "game/hud/Joystick.h"

#include "engine/ui/RectTransform.h"

using engine::Vector2;

void Joystick::Track(Vector2 screen) {
    engine::GameObject* bg = background ? background.Get() : gameObject();
    auto* rt = engine::ui::RectTransform::Of(bg);
    if (!rt) return;
    Vector2 local = rt->ScreenToLocal(screen);
    // Screen y grows down; local y grows up in the canvas.
    Vector2 d = HandleRange > 0 ? local / HandleRange : Vector2{};
    // With HandleRange 110, a local offset of (220, 0) becomes (2, 0), is cut to (1, 0) and puts
    // the handle 110 out.
    if (d.Magnitude() > 1) d = d.Normalized();
    if (d.Magnitude() < DeadZone) d = {};
    direction_ = d;
    if (auto* h = engine::ui::RectTransform::Of(handle.Get())) h->SetAnchoredPosition(d * HandleRange);
}

void Joystick::OnPointerDown(engine::ui::PointerEventData& e) {
    touched_ = true;
    Track(e.position);
}

void Joystick::OnDrag(engine::ui::PointerEventData& e) { Track(e.position); }

void Joystick::OnPointerUp(engine::ui::PointerEventData&) {
    touched_ = false;
    direction_ = {};
    if (auto* h = engine::ui::RectTransform::Of(handle.Get())) h->SetAnchoredPosition({0, 0});
}
