#pragma once
// The two small records of the passive skills: a timed effect and an event counter.
#include <functional>

// A running timed effect: seconds left and what its end takes back.
class SkillEffectBehavior {
public:
    float SkillDuration = 0;
    std::function<void()> EndDuration;
};

// An event counter: the first event creates it (and counts 1 without an effect); the effect
// comes when Count reaches MaxCount, which starts the count again from 0.
class SkillCountBehavior {
public:
    float Count = 0;
    float MaxCount = 0;

    // Counts one event; true when this event reached MaxCount.
    bool Step() {
        Count += 1;
        if (Count < MaxCount) return false;
        Count = 0;
        return true;
    }
};
