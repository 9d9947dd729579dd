/*
 * Slows game time and lets Update raise the time scale back to a saved value, measured in real
 * time. StartSlowdownWorld and StopTime save the scale and fixed step that Update later restores,
 * so ResumeTime relies on an earlier StopTime.
 */
#include "framework/services/TimeManager.h"

#include "engine/Log.h"
#include "engine/Time.h"

using engine::Time;

void TimeManager::StartSlowdownWorld(float duration, float factor, std::function<void()> onComplete) {
    SlowdownFactor = factor;
    SlowdownDuration = duration;
    // A slowdown started during another keeps the values saved first, since the current ones are
    // already slowed.
    if (isSlowdown) {
        engine::log::Error("Is on Slowdown");
    } else {
        lastFixedDeltaTime = Time::fixedDeltaTime();
        lastTimeScale = Time::timeScale();
    }
    isSlowdown = true;
    OnCompleteSlow = std::move(onComplete);
    Time::SetTimeScale(SlowdownFactor);
    Time::SetFixedDeltaTime(Time::timeScale() * 0.02f);
}

void TimeManager::StopTime() {
    isSlowdown = false;
    lastFixedDeltaTime = Time::fixedDeltaTime();
    lastTimeScale = Time::timeScale();
    Time::SetTimeScale(0.01f);
}

void TimeManager::ResumeTime() {
    Time::SetTimeScale(0.01f);
    isSlowdown = true;
    SlowdownDuration = 0.5f;
}

void TimeManager::Update() {
    if (!isSlowdown) return;
    float duration = SlowdownDuration > 0 ? SlowdownDuration : 0.0001f;
    // SlowdownDuration is the real time for a rise of 1.0: with 2 and a factor of 0.2, getting
    // back to 1 takes 1.6 s.
    Time::SetTimeScale(Time::timeScale() + Time::unscaledDeltaTime() / duration);
    if (Time::timeScale() > lastTimeScale) {
        Time::SetTimeScale(lastTimeScale);
        Time::SetFixedDeltaTime(lastFixedDeltaTime);
        isSlowdown = false;
        // Emptied before the call, so a callback that starts a new slowdown does not have its own
        // callback wiped.
        auto cb = std::move(OnCompleteSlow);
        OnCompleteSlow = nullptr;
        if (cb) cb();
    }
}
