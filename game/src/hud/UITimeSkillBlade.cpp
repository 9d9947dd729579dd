/*
 * Drives the blade skill's button and slider through two flags. While isActive is set alone, the
 * bar is full and the button locked; while isCountDown is set alone, curTime drains and then
 * unlocks the button. With both set, Step does nothing.
 */
#include "game/hud/UITimeSkillBlade.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/match/GamePlayManager.h"

void UITimeSkillBlade::SetSlider(engine::ui::Slider* s, std::optional<float> timeLeft) {
    curTime = timeLeft;
    curSlider = s;
    if (s) {
        float t = timeLeft.value_or(0);
        s->SetMinValue(0);
        s->SetMaxValue(t);
        s->SetValueWithoutNotify(t);
        s->gameObject()->SetActive(true);
    }
}

void UITimeSkillBlade::Init() {
    auto* gm = GamePlayManager::Live();
    // Loads the match's cooldown as both the time and the slider's maximum, or 0 without a live
    // match.
    SetSlider(TimeSlider.Get(), gm ? gm->cooldownBladeSkill : 0.0f);
}

void UITimeSkillBlade::ReadyStatus() {
    isActive = false;
    // With time at 0, a running countdown takes its finishing branch on the next Step and unlocks
    // the button.
    curTime = 0.0f;
}

void UITimeSkillBlade::HideEventTimeCount() { SetSlider(nullptr, std::nullopt); }

void UITimeSkillBlade::Update() { Step(engine::Time::deltaTime()); }

void UITimeSkillBlade::Step(float dt) {
    if (isActive && !isCountDown) {
        curSlider = TimeSlider;
        if (auto* s = curSlider.Get()) s->SetValueWithoutNotify(s->maxValue());
        if (auto* b = activeBtn.Get()) b->SetInteractable(false);
    } else if (isCountDown && !isActive && curTime) {
        if (*curTime > 0) {
            if (auto* b = activeBtn.Get()) b->SetInteractable(false);
            curTime = std::max(0.0f, *curTime - dt);
            if (auto* s = curSlider.Get()) s->SetValueWithoutNotify(*curTime);
        } else {
            SetSlider(nullptr, std::nullopt);
            if (auto* b = activeBtn.Get()) b->SetInteractable(true);
            isCountDown = false;
        }
    }
}
