#include "engine/Component.h"

#include "Invoker.h"
#include "RoutineScheduler.h"
#include "World.h"

#include <utility>

namespace engine {

Component::~Component() {
    World& w = GetWorld();
    if (listIndex_ >= 0 && static_cast<size_t>(listIndex_) < w.components.size() &&
        w.components[static_cast<size_t>(listIndex_)] == this) {
        w.components[static_cast<size_t>(listIndex_)] = nullptr;
        ++w.holes;
    }
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (!gameObject_->activeInHierarchy() || IsDestroyMarked()) return;
    if (e) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        if (!running_ && enabled_) {
            running_ = true;
            OnEnable();
        }
    } else if (running_) {
        running_ = false;
        StopRunning();
        OnDisable();
    }
}

void Component::StopRunning() {
    ++runEpoch_;
    if (runEpoch_ == 0) runEpoch_ = 1;
    // Stopped routines end here, so their locals never outlive the run they belong to.
    if (std::exchange(hasRoutines_, false)) RoutineScheduler::Instance().StopOwner(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    RoutineHandle h = RoutineScheduler::Instance().Start(this, std::move(routine));
    if (h.IsRunning()) hasRoutines_ = true;
    return h;
}

void Component::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() { RoutineScheduler::Instance().StopOwner(this); }

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    Invoker::Instance().Add(this, std::move(name), delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    Invoker::Instance().Add(this, std::move(name), delay, rate > 0 ? rate : 0.0f, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) { Invoker::Instance().Cancel(this, name); }
void Component::CancelInvoke() { Invoker::Instance().CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return Invoker::Instance().IsInvoking(this, name); }
bool Component::IsInvoking() const { return Invoker::Instance().IsInvoking(this, {}); }

// ---- frame passes ----

namespace {
struct IterGuard {
    World& w;
    explicit IterGuard(World& world) : w(world) { ++w.iterating; }
    ~IterGuard() { --w.iterating; }
};
}  // namespace

void WorldAccess::RunStart() {
    World& w = GetWorld();
    IterGuard g(w);
    size_t n = w.components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.components[i];
        if (c && c->running_ && !c->started_ && !c->IsDestroyMarked()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void WorldAccess::RunUpdate() {
    World& w = GetWorld();
    IterGuard g(w);
    size_t n = w.components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.components[i];
        if (c && c->running_ && c->started_ && !c->IsDestroyMarked()) c->Update();
    }
}

void WorldAccess::RunLateUpdate() {
    World& w = GetWorld();
    IterGuard g(w);
    size_t n = w.components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.components[i];
        if (c && c->running_ && c->started_ && !c->IsDestroyMarked()) c->LateUpdate();
    }
}

void WorldAccess::RunFixedUpdate() {
    World& w = GetWorld();
    IterGuard g(w);
    size_t n = w.components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.components[i];
        if (c && c->running_ && c->started_ && !c->IsDestroyMarked()) c->FixedUpdate();
    }
}

void WorldAccess::Broadcast(void (*fn)(Component*, bool), bool v) {
    World& w = GetWorld();
    IterGuard g(w);
    size_t n = w.components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.components[i];
        if (c && c->running_ && !c->IsDestroyMarked()) fn(c, v);
    }
}

}  // namespace engine
