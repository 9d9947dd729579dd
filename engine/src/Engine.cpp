/*
 * Runs the main loop and owns the order of work inside a frame. Init installs a clock and resets
 * the timing state, Frame does one pass, Run and RunFrames repeat it, and Shutdown tears the world
 * down. Within a frame, input and fixed steps come before updates, then late updates, destruction,
 * scene changes and finally drawing. Quit just sets a flag after telling components and listeners,
 * so the current frame still finishes and Shutdown remains a separate call.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <thread>

#include "Invoker.h"
#include "RoutineScheduler.h"
#include "World.h"
#include "engine/FrameStats.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

namespace engine {

Engine& Engine::Instance() {
    static Engine e;
    return e;
}

void Engine::Init(const EngineConfig& config) {
    if (initialized_) Shutdown();
    config_ = config;
    if (config.virtualClock) {
        Time::SetClock(std::make_shared<VirtualClock>());
    } else {
        Time::SetClock(std::make_shared<SteadyClock>());
    }
    Time::Reset();
    // Read from the clock installed just above; a value from an earlier clock would give the first
    // frame a meaningless delta.
    lastReal_ = Time::clock().Now();
    fixedAccumulator_ = 0;
    quitRequested_ = false;
    paused_ = false;
    initialized_ = true;
    SceneManager::GetActiveScene();
}

// Null and duplicates are ignored, and modules are called in the order added. The list holds plain
// pointers and never deletes them, so remove a module before freeing it.
void Engine::AddModule(EngineModule* module) {
    if (module && std::find(modules_.begin(), modules_.end(), module) == modules_.end()) modules_.push_back(module);
}

void Engine::RemoveModule(EngineModule* module) {
    modules_.erase(std::remove(modules_.begin(), modules_.end(), module), modules_.end());
}

void Engine::Frame() {
    if (!initialized_) Init({});
    if (frameStats) frameStats->BeginFrame();
    double dt;
    if (config_.virtualClock) {
        // The cast relies on Init having installed a VirtualClock under this same flag. Each frame
        // then lasts exactly frameSeconds, however long it really took.
        static_cast<VirtualClock&>(Time::clock()).Advance(config_.frameSeconds);
        dt = config_.frameSeconds;
        lastReal_ = Time::clock().Now();
    } else {
        double now = Time::clock().Now();
        dt = now - lastReal_;
        lastReal_ = now;
    }
    Time::BeginFrame(static_cast<float>(dt));
    // Iterating a copy lets a module add or remove modules mid-frame. A removed one still gets its
    // remaining calls this frame, so it must live until the frame ends.
    auto modules = modules_;

    for (auto* m : modules) m->Input();

    // Fixed steps follow the scaled frame time.
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    const double fixedDt = Time::fixedDeltaTime();
    // With a fixed step of 0.02 and 0.05 of scaled time, two steps run and about 0.01 carries
    // over. The 1e-9 keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= fixedDt && steps < config_.maxFixedStepsPerFrame) {
        Time::inFixedStep_ = true;
        Time::fixedTime_ += fixedDt;
        WorldAccess::RunFixedUpdate();
        for (auto* m : modules) m->FixedStep(static_cast<float>(fixedDt));
        Time::inFixedStep_ = false;
        fixedAccumulator_ -= fixedDt;
        ++steps;
    }
    // After a long stall the backlog is dropped: with a cap of 5 and steps of 0.02, a 0.5 second
    // frame runs 0.1 and cuts the other 0.4 to 0.02.
    if (steps == config_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDt);

    for (auto* m : modules) m->PreUpdate();
    WorldAccess::RunStart();
    WorldAccess::RunUpdate();
    Invoker::Instance().Run();
    RoutineScheduler::Instance().Tick(false);
    TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    WorldAccess::RunLateUpdate();
    for (auto* m : modules) m->PostLateUpdate();
    RoutineScheduler::Instance().Tick(true);

    // Timed destroys that are due, then the sweep.
    World& w = GetWorld();
    if (!w.delayedDestroys.empty()) {
        std::vector<World::DelayedDestroy> keep;
        // The list is moved out first, so timed destroys added during the loop land in the emptied
        // member and are appended to the kept ones afterwards.
        auto list = std::move(w.delayedDestroys);
        w.delayedDestroys.clear();
        for (auto& d : list) {
            // Due objects are merely marked and queued here; the flush below frees them in this
            // same frame. An object that is already gone gives a null Get() and its entry is
            // dropped.
            if (d.at <= Time::time() + 1e-6) {
                if (Object* o = d.obj.Get()) Destroy(o);
            } else {
                keep.push_back(d);
            }
        }
        for (auto& d : w.delayedDestroys) keep.push_back(d);
        w.delayedDestroys = std::move(keep);
    }
    WorldAccess::FlushDestroyQueue();
    SceneManager::ProcessPending();
    for (auto* m : modules) m->Draw();
    if (frameStats) frameStats->EndFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame();
}

// Keeps to a steady beat unless more than one whole beat behind. With start 10.00 and beat 0.02,
// now 10.03 still gives 10.02 so the loop can catch up, while now 10.05 restarts the beat from
// 10.05.
double Engine::NextFrameStart(double start, double now, double beat) {
    const double next = start + beat;
    return now > next + beat ? now : next;
}

// A negative maxFrames means no limit. There is no waiting with a virtual clock or without a
// positive target rate.
void Engine::Run(int maxFrames) {
    double start = Time::clock().Now();
    for (int n = 0; !quitRequested_ && (maxFrames < 0 || n < maxFrames); ++n) {
        Frame();
        if (targetFrameRate_ <= 0 || config_.virtualClock) continue;
        const Clock& clock = Time::clock();
        start = NextFrameStart(start, clock.Now(), 1.0 / targetFrameRate_);
        // Sleep to just short of the start, then give the processor away until it comes:
        // waking from a sleep is often late by a millisecond or more on a busy machine. The
        // last fraction is spun, since a yield can hand the core to another thread for longer.
        constexpr double kWakeEarly = 0.0015, kSpin = 0.0003;
        // The time left is measured again after each wait. With 5 ms left it sleeps about 3.5 ms,
        // yields down to 0.3 ms, then spins.
        for (double left = start - clock.Now(); left > 0; left = start - clock.Now()) {
            if (left > kWakeEarly) std::this_thread::sleep_for(std::chrono::duration<double>(left - kWakeEarly));
            else if (left > kSpin) std::this_thread::yield();
        }
    }
}

void Engine::BroadcastPause(bool paused) {
    WorldAccess::Broadcast([](Component* c, bool p) { WorldAccess::OnApplicationPause(c, p); }, paused);
    applicationPause.Invoke(paused);
}

// Repeated calls with the same value send nothing. Frame does not look at paused_, so pausing
// alone does not stop updates.
void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    BroadcastPause(paused);
}

void Engine::SetFocused(bool focused) {
    WorldAccess::Broadcast([](Component* c, bool f) { WorldAccess::OnApplicationFocus(c, f); }, focused);
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Saves made on pause must also happen when the program closes.
    if (!paused_) {
        paused_ = true;
        BroadcastPause(true);
    }
    WorldAccess::Broadcast([](Component* c, bool) { WorldAccess::OnApplicationQuit(c); }, false);
    applicationQuit.Invoke();
    quitRequested_ = true;
}

// Modules shut down first, while scenes and objects still exist, and over a copy so they may
// remove themselves. Parked objects are freed after the routines are cleared, since a routine
// still in progress was the reason for parking them. The modules stay registered for a later Init.
void Engine::Shutdown() {
    for (auto* m : std::vector<EngineModule*>(modules_)) m->Shutdown();
    TweenManager::Instance().Clear();
    PoolManager::Instance().RemoveAll();
    SceneManager::Reset();
    WorldAccess::FlushDestroyQueue();
    RoutineScheduler::Instance().Clear();
    Invoker::Instance().Clear();
    GetWorld().delayedDestroys.clear();
    WorldAccess::FreeParked();
    WorldAccess::CompactComponents();
    initialized_ = false;
}

}  // namespace engine
