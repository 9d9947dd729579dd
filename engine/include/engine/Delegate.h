#pragma once
// Callbacks with identity: two delegates are equal when they call the same method on the
// same target, so remove-then-add subscriptions never register a listener twice.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // A method of an object: identity is (object, method).
    template <class T, class M>
    static Delegate Bind(T* target, M method, std::string methodName = {}) {
        static_assert(std::is_member_function_pointer_v<M>);
        Delegate d;
        d.target_ = target;
        d.Watch(target);
        static_assert(sizeof(M) <= sizeof(d.method_), "method pointer too large");
        std::memcpy(d.method_.data(), &method, sizeof(M));
        d.name_ = std::move(methodName);
        d.fn_ = [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
        return d;
    }

    // A callable owned by a target under a key: identity is (target, key).
    template <class T, class F>
    static Delegate Keyed(const T* target, std::string key, F&& f) {
        Delegate d;
        d.target_ = target;
        d.Watch(target);
        d.key_ = std::hash<std::string>{}(key) | 1;
        d.name_ = std::move(key);
        d.fn_ = std::forward<F>(f);
        return d;
    }

    // An anonymous callable: equal only to copies of itself.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& f) : fn_(std::forward<F>(f)), key_(NextId()) {}  // NOLINT: lambdas convert

    R operator()(A... args) const { return fn_(std::forward<A>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Delegate& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        return target_ == o.target_ && method_ == o.method_ && key_ == o.key_;
    }
    const void* Target() const { return target_; }
    // The target is an engine object that has been destroyed: calling would reach freed memory.
    bool TargetGone() const { return watched_ && !watch_.Get(); }
    const std::string& MethodName() const { return name_; }

private:
    template <class T>
    void Watch(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            watch_ = target;
            watched_ = target != nullptr;
        }
    }
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{2};
        return next.fetch_add(2);  // even, so they never meet a keyed hash (odd)
    }
    std::function<R(A...)> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    uint64_t key_ = 0;
    std::string name_;
    Ref<Object> watch_;
    bool watched_ = false;
};

// Bind a member function with its name: ENGINE_DELEGATE(Sig, this, OnCoin).
#define ENGINE_DELEGATE(SIG, OBJ, METHOD) \
    ::engine::Delegate<SIG>::Bind(OBJ, &std::remove_pointer_t<decltype(OBJ)>::METHOD, #METHOD)

// A list of delegates called in subscription order. Listeners may subscribe or unsubscribe
// while it runs: one added during a call is first called by the next call; one removed
// during a call is not called later in it; one whose target object has been destroyed is
// skipped and dropped. A listener added with an owner object is dropped the same way once
// its owner is destroyed (from the moment it is marked). Entries keep their address, so a
// call walks the list itself.
template <class Sig>
class Event;

template <class... A>
class Event<void(A...)> {
public:
    using Handler = Delegate<void(A...)>;

    Event() = default;
    ~Event() {
        if (!walk_) return;
        // Destroyed by one of its own listeners: the walks under way stop, and the
        // outermost one frees the entries once every listener on the stack has returned.
        Walk* w = walk_;
        for (;; w = w->outer) {
            w->gone = true;
            if (!w->outer) break;
        }
        w->orphan = std::move(list_);
    }
    Event(const Event& o) { CopyLive(o); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            Clear();
            CopyLive(o);
        }
        return *this;
    }
    Event(Event&&) = delete;
    Event& operator=(Event&&) = delete;

    void Add(Handler h) { list_.push_back(std::make_unique<Slot>(Slot{std::move(h), false})); }
    // A listener that lives as long as `owner` (when `owner` is null, like Add(h)).
    void Add(Handler h, const Object* owner) {
        auto slot = std::make_unique<Slot>(Slot{std::move(h), false});
        slot->owner = owner;
        slot->owned = owner != nullptr;
        list_.push_back(std::move(slot));
    }
    // Remove the first equal entry; false when none.
    bool Remove(const Handler& h) {
        for (size_t i = 0; i < list_.size(); ++i) {
            Slot& s = *list_[i];
            if (s.removed || !(s.handler == h)) continue;
            Drop(i);
            return true;
        }
        return false;
    }
    void AddUnique(Handler h) {
        Remove(h);
        Add(std::move(h));
    }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    bool Contains(const Handler& h) const {
        for (auto& s : list_)
            if (!s->removed && s->handler == h) return true;
        return false;
    }
    void Invoke(A... args) const {
        ForEach([&](const Handler& h) { h(args...); });
    }
    void operator()(A... args) const { Invoke(args...); }
    // Calls `call(handler)` for every live listener present when the walk starts, the
    // newest first when `newestFirst`.
    template <class F>
    void ForEach(F&& call, bool newestFirst = false) const {
        if (list_.empty()) return;
        Walk walk(*this);
        const size_t n = list_.size();
        for (size_t k = 0; k < n; ++k) {
            Slot& s = *list_[newestFirst ? n - 1 - k : k];
            if (s.removed || Gone(s)) continue;
            if (!s.handler) continue;
            call(s.handler);
            if (walk.gone) return;
        }
    }
    // Like ForEach in subscription order, but listeners added during the walk are called in
    // it as well, and empty handlers reach `call` too (for callers that report them).
    template <class F>
    void ForEachWithAdded(F&& call) const {
        if (list_.empty()) return;
        Walk walk(*this);
        for (size_t i = 0; i < list_.size(); ++i) {
            Slot& s = *list_[i];
            if (s.removed || Gone(s)) continue;
            call(s.handler);
            if (walk.gone) return;
        }
    }
    // Remove the live entry at `index` (in subscription order); false when out of range.
    bool RemoveAt(size_t index) {
        for (size_t i = 0; i < list_.size(); ++i) {
            if (list_[i]->removed) continue;
            if (index-- == 0) {
                Drop(i);
                return true;
            }
        }
        return false;
    }
    // A call is walking the list.
    bool Walking() const { return walk_ != nullptr; }
    void Clear() {
        if (!walk_) {
            list_.clear();
            return;
        }
        for (auto& s : list_) s->removed = true;
        pruneDue_ = true;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& s : list_)
            if (!s->removed) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        Handler handler;
        bool removed;
        Ref<Object> owner{};
        bool owned = false;
    };
    // Its target or owner is gone: mark it for pruning.
    bool Gone(Slot& s) const {
        if (!s.handler.TargetGone() && !(s.owned && !IsAlive(s.owner.Get()))) return false;
        s.removed = true;
        pruneDue_ = true;
        return true;
    }
    // Entries removed while a call walks the list stay as tombstones until the outermost
    // walk ends.
    struct Walk {
        const Event& e;
        Walk* outer;
        bool gone = false;
        std::vector<std::unique_ptr<Slot>> orphan;
        explicit Walk(const Event& ev) : e(ev), outer(ev.walk_) { e.walk_ = this; }
        ~Walk() {
            if (gone) return;
            e.walk_ = outer;
            if (!outer && e.pruneDue_) e.Prune();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };
    void Drop(size_t i) const {
        if (walk_) {
            list_[i]->removed = true;
            pruneDue_ = true;
        } else {
            list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void Prune() const {
        pruneDue_ = false;
        std::erase_if(list_, [](const std::unique_ptr<Slot>& s) { return s->removed; });
    }
    void CopyLive(const Event& o) {
        for (auto& s : o.list_) {
            if (s->removed) continue;
            Add(s->handler);
            list_.back()->owner = s->owner;
            list_.back()->owned = s->owned;
        }
    }
    mutable std::vector<std::unique_ptr<Slot>> list_;
    mutable Walk* walk_ = nullptr;  // innermost walk under way
    mutable bool pruneDue_ = false;
};

}  // namespace engine
