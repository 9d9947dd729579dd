#pragma once
// Layout of the match's input controls: fixed or dynamic joystick and rush button, on
// their sides or swapped, from the player's settings.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Button;
}  // namespace engine::ui
class Joystick;
class RushButton;

class UIControllerManager : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> mCanvas;
    engine::Ref<engine::GameObject> DynamicJoystick, RootDynamicJoystick, FixedJoystick, RootFixedJoystick;
    engine::Ref<engine::GameObject> CurrentJoystick;
    engine::Ref<Joystick> CurJoystickSelect;
    engine::Ref<engine::GameObject> DynamicSpeedBtn, RootSpeedBtnDynamic, FixedSpeedBtn, RootFixedSpeedBtn;
    engine::Ref<engine::GameObject> CurrentSpeedBtn;
    engine::Ref<RushButton> CurSpeedBtnSelect;
    engine::Ref<engine::ui::RectTransform> JoystickLocation, DefaultJoystickPos, Speedlocation, DefaultSpeedPos;

    Joystick* JoystickInfo() const { return CurJoystickSelect.Get(); }
    void RefreshControllerStatus();
};
