#pragma once
// Step sequences as C++20 coroutines. A Routine is lazy and move-only; a component starts
// it (runs to its first wait at once) and the scheduler resumes it once per frame when its
// wait is over. Waits name their clock: game seconds, real seconds, next frame, end of
// frame, a predicate, or another routine to its end.
//
// The co_await rule: await only named awaiters when the awaiter owns something. g++ 12 may
// destroy a temporary in a co_await expression twice (a lambda with captures, a child
// routine built from strings), so the owning awaiters refuse to be awaited as temporaries
// and `co_await WaitUntil(...)` or `co_await Child(...)` does not compile. Name them first:
//     auto replied = WaitUntil([state] { return state->done; });
//     co_await replied;
//     auto step = PlayIntro(name);
//     co_await step;
// Waits that own nothing (seconds, frames, end of frame, another routine's handle) may be
// awaited directly: co_await WaitForSeconds(1);
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, While, Handle };

class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    bool operator==(const RoutineHandle& o) const { return id_ == o.id_; }
    uint64_t Id() const { return id_; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct WaitSpec {
        WaitKind kind = WaitKind::None;
        double until = 0;             // GameSeconds / RealSeconds deadline
        int frame = 0;                // frame in which the wait was set
        std::function<bool()> pred;   // Until / While
        uint64_t other = 0;           // Handle
    };

    struct promise_type {
        WaitSpec wait;
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;  // a routine awaiting this one as a child
        promise_type* parentPromise = nullptr;
        bool done = false;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(handle_type h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // co_await another routine: it runs as this routine's child until it ends.
    struct ChildAwaiter {
        handle_type child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            return Attach(child, parent, &parent.promise());
        }
        void await_resume() const noexcept {}
        static std::coroutine_handle<> Attach(handle_type child, std::coroutine_handle<> parent, promise_type* pp) noexcept;
    };
    ChildAwaiter operator co_await() & noexcept { return {h_}; }
    void operator co_await() && = delete;  // name the child routine first

    handle_type Release() { return std::exchange(h_, {}); }

private:
    explicit Routine(handle_type h) : h_(h) {}
    handle_type h_;
};

namespace detail {
// A wait that owns nothing: safe to await as a temporary.
struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double until = 0;
    uint64_t other = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) noexcept;
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);

// A wait on a predicate: it owns the callable, so only a named one can be awaited.
class PredicateAwaiter {
public:
    PredicateAwaiter(WaitKind kind, std::function<bool()> pred) : kind_(kind), pred_(std::move(pred)) {}
    PredicateAwaiter& operator co_await() & noexcept { return *this; }
    void operator co_await() && = delete;  // name the wait first
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) noexcept;
    void await_resume() const noexcept {}

private:
    WaitKind kind_;
    std::function<bool()> pred_;
};
}  // namespace detail


// Resume after `seconds` of game time (frozen at time scale 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resume after `seconds` of real time, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resume on the next frame.
detail::WaitAwaiter NextFrame();
// Resume at the end of this frame, after late update.
detail::WaitAwaiter WaitForEndOfFrame();
// Resume once the predicate is true (checked once per frame).
detail::PredicateAwaiter WaitUntil(std::function<bool()> pred);
// Resume once the predicate is false (checked once per frame).
detail::PredicateAwaiter WaitWhile(std::function<bool()> pred);
// Resume when another started routine has ended.
detail::WaitAwaiter WaitFor(RoutineHandle other);

}  // namespace engine
