#pragma once
// The ruins challenge's 40 s timer in the match display (under its "UIRuinsMode" group): a
// slider that runs down and hides at 0 or as soon as the third boss dies.
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Slider;
}

class UITimeRuins : public engine::Component {
public:
    static constexpr float kChallengeTime = 40;

    engine::Ref<engine::GameObject> TimeCount;
    engine::Ref<engine::ui::Slider> StartEventSlider, TimeEventSlider;
    std::optional<float> curTime;
    engine::Ref<engine::ui::Slider> curSlider;
    engine::Ref<engine::GameObject> curEventGo;

    // Binds the timer's elements under the group; false (logged) when one is missing.
    bool Bind();
    void ShowEventTimeCount(float timeLeft);
    void HideEventTimeCount();
    void SetSlider(engine::ui::Slider* s, std::optional<float> timeLeft);
    // One frame of the timer with the bosses killed so far.
    void Step(float dt, int killBossCount);

protected:
    void Start() override;
    void Update() override;
};
