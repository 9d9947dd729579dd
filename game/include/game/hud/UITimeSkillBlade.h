#pragma once
// The blade-skill cooldown: idle, active (the skill runs), counting down, ready.
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Slider;
class Button;
}  // namespace engine::ui

class UITimeSkillBlade : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> TimeSlider;
    std::optional<float> curTime;
    engine::Ref<engine::ui::Slider> curSlider;
    engine::Ref<engine::ui::Button> activeBtn;
    bool isReady = true;
    bool isCountDown = false;
    bool isActive = false;

    void Init();
    void ReadyStatus();
    void HideEventTimeCount();
    void SetSlider(engine::ui::Slider* s, std::optional<float> timeLeft);
    // One frame of the cycle (the frame update calls it with the frame time).
    void Step(float dt);

protected:
    void Update() override;
};
