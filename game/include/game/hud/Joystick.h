#pragma once
// The on-screen joystick: press inside the control and drag; Direction is the offset of the
// pointer from the background's centre over HandleRange pixels, at most 1 long.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PointerEventData.h"

class Joystick : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IPointerUpHandler {
public:
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> handle;
    float HandleRange = 100;  // pixels of the reference canvas
    float DeadZone = 0;

    engine::Vector2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    bool IsTouched() const { return touched_; }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    void Start() override {}

private:
    void Track(engine::Vector2 screen);
    engine::Vector2 direction_;
    bool touched_ = false;
};
