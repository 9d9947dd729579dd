/*
 * Runs coroutine routines on behalf of components and decides on each Tick which of them may
 * continue. When a routine waits, the awaiter stores the condition in its promise and makes it the
 * leaf of the shared RoutineState; Tick tests that leaf through Ready and continues it through
 * Resume. Kill destroys the root frame at once, or only marks it while the routine is executing
 * and leaves the rest to Resume. Entries leave the list in Sweep, after the outermost Tick, or in
 * Clear, so indexes and RoutineState pointers hold while routines start and stop one another.
 */
#include "RoutineScheduler.h"

#include <algorithm>

#include "World.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Added to the clock in Ready so that rounding does not cost a frame: at 1.9999995 a deadline of
// 2.0 already counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}

// ---- coroutine plumbing ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(handle_type h) noexcept {
    promise_type& p = h.promise();
    p.done = true;
    // A finished child makes its parent the leaf again and continues it within the same resume.
    // After an abort the parent is not continued; control goes back to Resume, which kills the
    // whole chain.
    if (p.parent && p.state && !p.state->aborted) {
        p.state->leaf = handle_type::from_promise(*p.parentPromise);
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        log::Error("Routine stopped by an unknown exception");
    }
    // The exception is not passed on to the awaiting routine; this flag makes FinalAwaiter and
    // Resume end the chain instead.
    if (state) state->aborted = true;
}

std::coroutine_handle<> Routine::ChildAwaiter::Attach(handle_type child, std::coroutine_handle<> parent,
                                                      promise_type* pp) noexcept {
    // The child shares its parent's state and becomes the leaf, so from now on its waits decide
    // when the chain continues. FinalAwaiter uses the two parent fields to hand the role back.
    promise_type& c = child.promise();
    c.parent = parent;
    c.parentPromise = pp;
    c.state = pp->state;
    if (pp->state) pp->state->leaf = child;
    return child;
}

void detail::WaitAwaiter::await_suspend(Routine::handle_type h) noexcept {
    auto& p = h.promise();
    // A fresh WaitSpec drops what an earlier wait left behind, such as its predicate.
    p.wait = Routine::WaitSpec{};
    p.wait.kind = kind;
    p.wait.until = until;
    p.wait.other = other;
    p.wait.frame = Time::frameCount();
    if (p.state) p.state->leaf = h;
}

void detail::PredicateAwaiter::await_suspend(Routine::handle_type h) noexcept {
    auto& p = h.promise();
    p.wait = Routine::WaitSpec{};
    p.wait.kind = kind_;
    p.wait.pred = std::move(pred_);
    p.wait.frame = Time::frameCount();
    if (p.state) p.state->leaf = h;
}

namespace {
detail::WaitAwaiter Make(WaitKind k, double until = 0) {
    detail::WaitAwaiter a;
    a.kind = k;
    a.until = until;
    return a;
}
}  // namespace

// The deadline is absolute and fixed when this is called: at game time 10.0, a wait of 2 seconds
// is due at 12.0.
detail::WaitAwaiter WaitForSeconds(float seconds) { return Make(WaitKind::GameSeconds, Time::time() + seconds); }
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return Make(WaitKind::RealSeconds, Time::realtimeSinceStartup() + seconds);
}
detail::WaitAwaiter NextFrame() { return Make(WaitKind::NextFrame); }
detail::WaitAwaiter WaitForEndOfFrame() { return Make(WaitKind::EndOfFrame); }
detail::PredicateAwaiter WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, std::move(pred)}; }
detail::PredicateAwaiter WaitWhile(std::function<bool()> pred) { return {WaitKind::While, std::move(pred)}; }
detail::WaitAwaiter WaitFor(RoutineHandle other) {
    auto a = Make(WaitKind::Handle);
    // Only the id is kept, so a routine that has already ended and been swept simply counts as
    // finished.
    a.other = other.Id();
    return a;
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineScheduler::Instance().IsRunning(id_); }
void RoutineHandle::Stop() {
    if (id_) RoutineScheduler::Instance().Stop(id_);
}

// ---- scheduler ----

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler s;
    return s;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    if (!owner || !owner->isActiveAndEnabled()) {
        log::Warn("Routine not started: its owner {} is inactive", owner ? owner->name() : std::string("(none)"));
        // The frame was released from the Routine above, so a refused start has to destroy it
        // here.
        h.destroy();
        return {};
    }
    auto st = std::make_unique<RoutineState>();
    st->id = nextId_++;
    st->owner = owner;
    // Alive compares this with the owner's current epoch; once they differ, the routine is dead
    // even if the owner still exists.
    st->epoch = owner->RunEpoch();
    st->root = h;
    st->leaf = h;
    // Must be set before the first Resume, because awaiters and child routines reach the
    // scheduler's state through the promise.
    h.promise().state = st.get();
    RoutineState* raw = st.get();
    byId_[raw->id] = raw;
    list_.push_back(std::move(st));
    RoutineHandle handle(raw->id);
    Resume(*raw);  // runs to its first wait now
    return handle;
}

bool RoutineScheduler::Alive(const RoutineState& s) const {
    if (s.done || s.aborted) return false;
    Component* c = s.owner.Get();
    return c && !c->IsDestroyMarked() && c->RunEpoch() == s.epoch;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && Alive(*it->second);
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    Kill(*it->second);
}

void RoutineScheduler::StopOwner(const Component* owner) {
    // Destroying a frame may start or stop routines: walk by index over a growing list.
    for (size_t i = 0; i < list_.size(); ++i) {
        RoutineState* s = list_[i].get();
        if (s->root && s->owner.Get() == owner) Kill(*s);
    }
}

void RoutineScheduler::Release(const std::vector<const Object*>& dying) {
    if (dying.empty()) return;
    for (size_t i = 0; i < list_.size(); ++i) {
        RoutineState* s = list_[i].get();
        if (!s->root) continue;
        const Object* owner = s->owner.Get();
        if (owner && std::binary_search(dying.begin(), dying.end(), owner)) Kill(*s);
    }
}

void RoutineScheduler::Kill(RoutineState& s) {
    s.done = true;
    needSweep_ = true;
    // A second Kill of the same routine also ends here, since the first one emptied root.
    if (s.executing || !s.root) return;  // a running frame goes when it yields
    // The root frame owns its children (named locals awaiting them), so this takes the chain.
    auto root = std::exchange(s.root, {});
    // Both handles are cleared before the destroy, because destructors of the frame's locals may
    // call back into the scheduler and must not find this frame again.
    s.leaf = {};
    root.destroy();
}

bool RoutineScheduler::Ready(const RoutineState& s, bool endOfFrame) const {
    const auto& w = s.leaf.promise().wait;
    // End-of-frame waits are settled before the frame check, so one set in frame 7 can end in the
    // end-of-frame Tick of frame 7, while other waits set then end in frame 8 at the earliest.
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    if (w.frame >= Time::frameCount()) return false;  // set this frame: next frame at the earliest
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return Time::time() + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds:
            return Time::realtimeSinceStartup() + kTimeEpsilon >= w.until;
        case WaitKind::Until:
            return !w.pred || w.pred();
        case WaitKind::While:
            return !w.pred || !w.pred();
        case WaitKind::Handle:
            return !IsRunning(w.other);
        case WaitKind::EndOfFrame:
            return false;
    }
    return true;
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.executing = true;
    ++executing_;
    s.leaf.resume();
    // Cleared before Kill is called below, which would otherwise only mark the routine and keep
    // its frame.
    s.executing = false;
    --executing_;
    if (s.root.done() || s.aborted || s.done || !Alive(s)) Kill(s);
    // Routines can nest when one starts another, so parked objects are freed only once the
    // outermost has returned.
    if (executing_ == 0 && !GetWorld().parked.empty()) WorldAccess::FreeParked();
}

bool RoutineScheduler::RunningFor(const std::vector<const Object*>& dying) const {
    if (executing_ == 0) return false;
    for (auto& s : list_) {
        if (!s->executing) continue;
        const Object* owner = s->owner.Get();
        if (owner && std::binary_search(dying.begin(), dying.end(), owner)) return true;
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    ++ticking_;
    // Routines started during this pass land behind n and are not visited; Start has already run
    // them to their first wait.
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = list_[i].get();
        if (!Alive(*s)) {
            if (s->root || !s->done) Kill(*s);
            continue;
        }
        if (s->executing || !Ready(*s, endOfFrame)) continue;
        Resume(*s);
    }
    --ticking_;
    // A nested Tick must not sweep, as the outer loop still walks the list by index.
    if (ticking_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    if (!needSweep_) return;
    needSweep_ = false;
    auto keep = list_.begin();
    for (auto it = list_.begin(); it != list_.end(); ++it) {
        RoutineState* s = it->get();
        // An entry that is still executing stays; Resume kills it afterwards, which asks for
        // another sweep.
        if ((s->done || s->aborted) && !s->executing) {
            byId_.erase(s->id);
            if (s->root) std::exchange(s->root, {}).destroy();
            continue;
        }
        if (keep != it) *keep = std::move(*it);
        ++keep;
    }
    list_.erase(keep, list_.end());
}

void RoutineScheduler::Clear() {
    for (size_t i = 0; i < list_.size(); ++i) Kill(*list_[i]);
    list_.clear();
    byId_.clear();
}

}  // namespace engine
