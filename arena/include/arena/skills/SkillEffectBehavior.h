#pragma once
// The two small records of the passive skills: a timed effect and an event counter.
#include <algorithm>
#include <functional>
#include <vector>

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

// One frame of a map of timed effects: every effect's time drops by dt; each one that runs
// out has its end run, then onEnded(key); the ended ones are dropped afterwards. An end may
// start or refresh other effects: the keys are walked, not the live entries.
template <class Map, class OnEnded>
void TickSkillEffects(Map& effects, float dt, OnEnded&& onEnded) {
    if (effects.empty()) return;
    std::vector<typename Map::key_type> keys;
    keys.reserve(effects.size());
    for (const auto& kv : effects) keys.push_back(kv.first);
    bool anyEnded = false;
    for (const auto& k : keys) {
        auto it = effects.find(k);
        if (it == effects.end()) continue;
        it->second.SkillDuration -= dt;
        if (it->second.SkillDuration > 0) continue;
        anyEnded = true;
        std::function<void()> end = std::move(it->second.EndDuration);
        it->second.EndDuration = nullptr;
        if (end) end();
        onEnded(k);
    }
    if (anyEnded) std::erase_if(effects, [](const auto& kv) { return kv.second.SkillDuration <= 0; });
}
