#pragma once
// World slow motion: the time scale drops to a factor and climbs back linearly in real time.
#include <functional>

#include "framework/util/SingletonMono.h"

class TimeManager : public SingletonMono<TimeManager> {
public:
    float SlowdownFactor = 0.05f;
    float SlowdownDuration = 2.0f;
    bool isSlowdown = false;
    float lastFixedDeltaTime = 0.02f;
    float lastTimeScale = 1.0f;
    std::function<void()> OnCompleteSlow;

    void StartSlowdownWorld(float duration, float factor, std::function<void()> onComplete);
    void StopTime();
    void ResumeTime();

protected:
    void Update() override;
};
