/*
 * Makes the joystick faint at rest and fully opaque while pressed, and moves its background to the
 * point of touch.
 */
#include "game/hud/FadingJoystick.h"

#include "engine/ui/RectTransform.h"

void FadingJoystick::Start() {
    Joystick::Start();
    if (engine::GameObject* bg = background.Get()) {
        auto* group = bg->GetComponent<engine::ui::CanvasGroup>();
        // The group is added if the background has none, since the fading works through its alpha.
        if (!group) group = bg->AddComponent<engine::ui::CanvasGroup>();
        bgCanvasGroup = group;
    }
    if (auto* g = bgCanvasGroup.Get()) g->alpha = PercentFade;
}

void FadingJoystick::OnPointerDown(engine::ui::PointerEventData& e) {
    auto* self = engine::ui::RectTransform::Of(gameObject());
    // Moved before the base class handles the press, so that it works with the background's new
    // position.
    if (auto* bg = engine::ui::RectTransform::Of(background.Get()); bg && self)
        bg->SetAnchoredPosition(self->ScreenToLocal(e.position));
    if (auto* g = bgCanvasGroup.Get()) g->alpha = 1;
    Joystick::OnPointerDown(e);
}

void FadingJoystick::OnPointerUp(engine::ui::PointerEventData& e) {
    if (auto* g = bgCanvasGroup.Get()) g->alpha = PercentFade;
    Joystick::OnPointerUp(e);
}
