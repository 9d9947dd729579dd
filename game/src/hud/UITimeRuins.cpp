/*
 * Runs the timed challenge's countdown bar. Start binds the elements if needed and shows the full
 * challenge time, then Update feeds Step with the frame time and the boss kill count. The display
 * closes when time runs out or the third boss falls.
 */
#include "game/hud/UITimeRuins.h"

#include "engine/GameObject.h"
#include "engine/Port.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "game/ports/FishSpawnPort.h"

bool UITimeRuins::Bind() {
    engine::ui::TemplateRefs refs(gameObject());
    TimeCount = refs.Find("TimeCount");
    StartEventSlider = refs.Get<engine::ui::Slider>("StartEventSlider");
    TimeEventSlider = refs.Get<engine::ui::Slider>("TimeEventSlider");
    return refs.Check();
}

void UITimeRuins::Start() {
    if (!TimeCount) Bind();
    ShowEventTimeCount(kChallengeTime);
}

void UITimeRuins::ShowEventTimeCount(float timeLeft) {
    if (auto* t = TimeCount.Get()) t->SetActive(true);
    SetSlider(TimeEventSlider.Get(), timeLeft);
    curTime = timeLeft;
}

void UITimeRuins::HideEventTimeCount() {
    SetSlider(nullptr, std::nullopt);
    if (auto* t = TimeCount.Get()) t->SetActive(false);
}

void UITimeRuins::SetSlider(engine::ui::Slider* s, std::optional<float> timeLeft) {
    curTime = timeLeft;
    // The old slider is hidden before the new one is shown. In the reverse order, passing the same
    // slider again would leave it hidden.
    if (auto* prev = curSlider.Get()) prev->gameObject()->SetActive(false);
    curSlider = s;
    if (!s) return;
    float t = timeLeft.value_or(0);
    s->SetMinValue(0);
    // The starting time is also the maximum, so the bar begins full and drains to 0.
    s->SetMaxValue(t);
    s->SetValueWithoutNotify(t);
    s->gameObject()->SetActive(true);
}

void UITimeRuins::Step(float dt, int killBossCount) {
    if (curTime) {
        if (*curTime > 0) {
            // Clamped at 0, and hidden on the following Step: 0.01 left with a dt of 0.02 first
            // draws an empty bar, then closes.
            curTime = std::max(0.0f, *curTime - dt);
            if (auto* s = curSlider.Get()) s->SetValueWithoutNotify(*curTime);
        } else {
            HideEventTimeCount();
            return;
        }
    }
    if (killBossCount == 3) HideEventTimeCount();
}

void UITimeRuins::Update() { Step(engine::Time::deltaTime(), engine::Port<FishSpawnPort>::Get().KillBossCount()); }
