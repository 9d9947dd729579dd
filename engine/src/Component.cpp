/*
 * Drives component lifecycles: enabling and disabling, coroutines and delayed calls tied to their
 * owner, and the per-frame passes over the world's component list. A component's slot in that list
 * carries flag bits that mirror its running and started state, and the passes pick their
 * candidates from bit sets instead of testing the whole list. RunStart has to reach a component
 * before the update passes will call it, because they require started_.
 */
#include "engine/Component.h"

#include "Invoker.h"
#include "RoutineScheduler.h"
#include "World.h"

#include <utility>

namespace engine {

// Empties the slot instead of erasing it, so the list indices held by other components stay valid
// and a pass in progress just meets a null. The identity check keeps it from clearing a slot that
// holds another component.
Component::~Component() {
    World& w = GetWorld();
    if (listIndex_ >= 0 && static_cast<size_t>(listIndex_) < w.components.size() &&
        w.components[static_cast<size_t>(listIndex_)] == this) {
        w.components[static_cast<size_t>(listIndex_)] = nullptr;
        w.SetSlot(static_cast<size_t>(listIndex_), 0);
        ++w.holes;
    }
}

// On an inactive object this records the flag and stops there, without calling hooks. Awake runs
// once at most, guarded by awoken_.
void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    ++GetWorld().structureEpoch;
    gameObject_->transform().NoteLayoutChange();
    if (!gameObject_->activeInHierarchy() || IsDestroyMarked()) return;
    if (e) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Awake may have disabled this component or already led to it running, so both flags are
        // read again. Running is set before OnEnable, so a SetEnabled(false) made inside that hook
        // still reaches OnDisable.
        if (!running_ && enabled_) {
            WorldAccess::SetRunning(this, true);
            OnEnable();
        }
    } else if (running_) {
        WorldAccess::SetRunning(this, false);
        StopRunning();
        OnDisable();
    }
}

void Component::StopRunning() {
    ++runEpoch_;
    // Keeps 0 out of the epochs in use when the counter wraps round.
    if (runEpoch_ == 0) runEpoch_ = 1;
    // Stopped routines end here, so their locals never outlive the run they belong to.
    if (std::exchange(hasRoutines_, false)) RoutineScheduler::Instance().StopOwner(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    RoutineHandle h = RoutineScheduler::Instance().Start(this, std::move(routine));
    // A routine that has already finished when Start returns leaves nothing to stop, so the flag
    // stays as it was.
    if (h.IsRunning()) hasRoutines_ = true;
    return h;
}

void Component::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() { RoutineScheduler::Instance().StopOwner(this); }

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    Invoker::Instance().Add(this, std::move(name), delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    // A zero or negative rate becomes 0, which keeps it distinct from the -1 that Invoke passes
    // for a single call.
    Invoker::Instance().Add(this, std::move(name), delay, rate > 0 ? rate : 0.0f, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) { Invoker::Instance().Cancel(this, name); }
void Component::CancelInvoke() { Invoker::Instance().CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return Invoker::Instance().IsInvoking(this, name); }
bool Component::IsInvoking() const { return Invoker::Instance().IsInvoking(this, {}); }

// ---- frame passes ----

namespace {
// Counts nested iterations for the length of a scope; the destructor lowers the count even if a
// hook throws.
struct IterGuard {
    World& w;
    explicit IterGuard(World& world) : w(world) { ++w.iterating; }
    ~IterGuard() { --w.iterating; }
};
}  // namespace

// Sets running_ first, so a component without a valid slot still changes state; the slot flag is
// touched only when the list entry is this component.
void WorldAccess::SetRunning(Component* c, bool on) {
    c->running_ = on;
    World& w = GetWorld();
    auto i = static_cast<size_t>(c->listIndex_);
    if (c->listIndex_ < 0 || i >= w.components.size() || w.components[i] != c) return;
    w.SetSlot(i, on ? static_cast<uint8_t>(w.slotFlags[i] | kSlotRunning)
                    : static_cast<uint8_t>(w.slotFlags[i] & ~kSlotRunning));
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
namespace {
struct BaseProbe final : Component {};
using HookFn = void (*)(Component*);
}  // namespace

// Finds hooks a component doesn't override by resolving its virtual functions to plain addresses,
// a GCC extension, and comparing them with those of a probe that inherits the base versions. A
// match sets the flag saying that hook can be skipped.
uint8_t WorldAccess::BaseHooks(Component* c) {
    static BaseProbe probe;
    static const HookFn baseUpdate = (HookFn)(probe.*(&Component::Update));
    static const HookFn baseLate = (HookFn)(probe.*(&Component::LateUpdate));
    static const HookFn baseFixed = (HookFn)(probe.*(&Component::FixedUpdate));
    uint8_t f = 0;
    if ((HookFn)(c->*(&Component::Update)) == baseUpdate) f |= kSlotNoUpdate;
    if ((HookFn)(c->*(&Component::LateUpdate)) == baseLate) f |= kSlotNoLateUpdate;
    if ((HookFn)(c->*(&Component::FixedUpdate)) == baseFixed) f |= kSlotNoFixedUpdate;
    return f;
}
#pragma GCC diagnostic pop
#else
// Without the extension no hook is reported as skippable, which costs extra empty calls but misses
// none.
uint8_t WorldAccess::BaseHooks(Component*) { return 0; }
#endif

namespace {
// Calls `visit` on the entries of one pass in list order. The bits are read again after
// every call, so what a hook enables or disables further down counts in this same pass;
// entries added after the pass began wait for the next frame.
template <class Visit>
void RunPass(World& w, size_t pass, Visit visit) {
    size_t n = w.components.size();
    size_t words = (n + 63) / 64;
    for (size_t word = 0; word < words; ++word) {
        // Masks off slots past the starting size. With n = 130 there are three words and the last
        // limit is (1 << 2) - 1 = 3, covering slots 128 and 129; a multiple of 64 needs the full
        // mask.
        uint64_t limit = word + 1 < words || n % 64 == 0 ? ~uint64_t{0} : (uint64_t{1} << (n % 64)) - 1;
        uint64_t bits = w.passBits[pass][word] & limit;
        while (bits) {
            auto b = static_cast<unsigned>(__builtin_ctzll(bits));
            size_t i = word * 64 + b;
            if (Component* c = w.components[i]) visit(c, i);
            // Keeps the bits above b, so the pass never goes back. Bit 63 is handled apart because
            // shifting a 64-bit value by 64 is undefined.
            uint64_t above = b == 63 ? 0 : ~uint64_t{0} << (b + 1);
            bits = w.passBits[pass][word] & limit & above;
        }
    }
}
}  // namespace

void WorldAccess::RunStart() {
    World& w = GetWorld();
    IterGuard g(w);
    RunPass(w, kPassStart, [&w](Component* c, size_t i) {
        if (c->running_ && !c->started_ && !c->IsDestroyMarked()) {
            // Marked before the call, so Start can't run twice even if the hook leads back here.
            c->started_ = true;
            w.SetSlot(i, static_cast<uint8_t>(w.slotFlags[i] | kSlotStarted));
            c->Start();
        }
    });
}

void WorldAccess::RunUpdate() {
    World& w = GetWorld();
    IterGuard g(w);
    RunPass(w, kPassUpdate, [](Component* c, size_t) {
        if (c->running_ && c->started_ && !c->IsDestroyMarked()) c->Update();
    });
}

void WorldAccess::RunLateUpdate() {
    World& w = GetWorld();
    IterGuard g(w);
    RunPass(w, kPassLateUpdate, [](Component* c, size_t) {
        if (c->running_ && c->started_ && !c->IsDestroyMarked()) c->LateUpdate();
    });
}

void WorldAccess::RunFixedUpdate() {
    World& w = GetWorld();
    IterGuard g(w);
    RunPass(w, kPassFixedUpdate, [](Component* c, size_t) {
        if (c->running_ && c->started_ && !c->IsDestroyMarked()) c->FixedUpdate();
    });
}

// Walks the list directly and doesn't require started_, so a running component can be told before
// its Start. The size is fixed at the outset, leaving out components added by fn.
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
