#pragma once
// The China-edition developer flags read by other parts, and the three quick taps that open
// the developer panel while listening is on.
#include <chrono>

#include "framework/util/SingletonMono.h"

class QmGmManager : public SingletonMono<QmGmManager> {
public:
    bool OpenListen = false;
    bool PlayerInvincible = false;
    bool IgnoreNoRewardAd = true;  // the start-up sets it false
    int clickCount = 0;
    std::chrono::steady_clock::time_point firstClickTime;
    float clickInterval = 1.0f;

    // One pointer press (the per-frame listener calls it).
    void OnPress(std::chrono::steady_clock::time_point now);

protected:
    void Update() override;
};
