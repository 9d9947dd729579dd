#pragma once
// The match's joystick: its background rests faded and jumps under the finger at full
// opacity while touched.
#include "engine/ui/CanvasGroup.h"
#include "game/hud/Joystick.h"

class FadingJoystick : public Joystick {
public:
    float PercentFade = 0.5f;
    engine::Ref<engine::ui::CanvasGroup> bgCanvasGroup;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    void Start() override;
};
