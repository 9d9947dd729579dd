/*
 * Supplies frame-based game and unscaled time, advanced once per BeginFrame, and real time read
 * directly from a replaceable Clock.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
std::shared_ptr<Clock>& ClockSlot() {
    static std::shared_ptr<Clock> c = std::make_shared<SteadyClock>();
    return c;
}
}  // namespace

double SteadyClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& Time::clock() { return *ClockSlot(); }

void Time::SetClock(std::shared_ptr<Clock> c) {
    ClockSlot() = std::move(c);
    // A new clock may count from another origin, so real time starts again from zero. The clock
    // must not be null.
    startReal_ = ClockSlot()->Now();
}

void Time::SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

void Time::SetFixedDeltaTime(float dt) { fixedDeltaTime_ = std::max(0.0001f, dt); }

// At scale 0.5 a fixed step of 0.02 lasts 0.04 real seconds; a scale of 0 would divide by zero and
// yields the plain step.
float Time::fixedUnscaledDeltaTime() { return timeScale_ > 0 ? fixedDeltaTime_ / timeScale_ : fixedDeltaTime_; }

double Time::realtimeSinceStartup() { return ClockSlot()->Now() - startReal_; }

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02f;
    time_ = unscaledTime_ = fixedTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
    startReal_ = ClockSlot()->Now();
}

void Time::BeginFrame(float unscaledDt) {
    // Limited before scaling, so at a scale above 1 deltaTime_ can still exceed maximumDeltaTime_.
    unscaledDt = std::clamp(unscaledDt, 0.0f, maximumDeltaTime_);
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDt;
    ++frameCount_;
}

}  // namespace engine
