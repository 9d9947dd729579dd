#pragma once
// Frame time: scaled and unscaled, time scale, fixed step, frame count, real time.
#include <memory>

namespace engine {

// Source of real time. Headless runs use a virtual clock that moves exactly one frame at a time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds, monotonic
};

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

class VirtualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float dt);
    static float fixedUnscaledDeltaTime();
    // Game time since start (scaled) and unscaled time since start, sampled once per frame.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double fixedTime() { return fixedTime_; }
    // Real seconds since start, read from the clock at the moment of the call.
    static double realtimeSinceStartup();
    static int frameCount() { return frameCount_; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    static Clock& clock();
    static void SetClock(std::shared_ptr<Clock> c);

private:
    friend class Engine;
    friend struct TimeAccess;
    static void Reset();
    static void BeginFrame(float unscaledDt);

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline double startReal_ = 0;
    static inline int frameCount_ = 0;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
