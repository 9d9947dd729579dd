#pragma once
// The frame loop. One function owns the frame, in a fixed order: input, fixed steps
// (physics, then contacts dispatched), update, delayed calls, routines, tweens, late
// update, end-of-frame routines, destroy flush, scene-load completion, draw.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Time.h"

namespace engine {

class FrameStats;

// A back end or system plugged into the loop (input, physics, audio, drawing).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void Input() {}
    virtual void FixedStep(float dt) {}  // after the components' FixedUpdate
    virtual void PreUpdate() {}
    virtual void PostLateUpdate() {}
    virtual void Draw() {}
    virtual void Shutdown() {}
};

struct EngineConfig {
    bool virtualClock = false;     // headless: real time moves exactly one frame per frame
    double frameSeconds = 1.0 / 60.0;
    int maxFixedStepsPerFrame = 8;
};

class Engine {
public:
    static Engine& Instance();

    void Init(const EngineConfig& config);
    bool IsInitialized() const { return initialized_; }
    const EngineConfig& config() const { return config_; }

    // Run exactly one frame. With a virtual clock the frame lasts config.frameSeconds;
    // otherwise it lasts the real time since the previous frame.
    void Frame();
    void RunFrames(int count);
    // Until Quit, or at most maxFrames frames when given: frames paced to the target frame
    // rate (window runs; a virtual clock is not paced).
    void Run(int maxFrames = -1);
    // Frames start on a fixed beat: the start after one that began at `start`, `now` being
    // the end of its work. A late start shortens the next wait instead of shifting every
    // later frame; a frame more than a beat behind starts the beat anew.
    static double NextFrameStart(double start, double now, double beat);

    // Quitting raises the pause notification first, then quit, then stops the loop.
    void Quit();
    bool IsQuitting() const { return quitRequested_; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool runInBackground = true;
    // When set, every frame's times are recorded there (not owned).
    FrameStats* frameStats = nullptr;

    void AddModule(EngineModule* module);
    void RemoveModule(EngineModule* module);

    // Destroys every scene and object, the routines, delayed calls and tweens.
    void Shutdown();

    Event<void(bool)> applicationPause;
    Event<void()> applicationQuit;

private:
    void BroadcastPause(bool paused);
    EngineConfig config_{};
    bool initialized_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    int targetFrameRate_ = 60;
    double lastReal_ = 0;
    double fixedAccumulator_ = 0;
    std::vector<EngineModule*> modules_;
};

}  // namespace engine
