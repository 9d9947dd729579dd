#pragma once
// Callbacks with identity: two delegates are equal when they call the same method on the
// same target, so remove-then-add subscriptions never register a listener twice.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
        static_assert(sizeof(M) <= sizeof(d.method_), "method pointer too large");
        std::memcpy(d.method_.data(), &method, sizeof(M));
        d.name_ = std::move(methodName);
        d.fn_ = [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
        return d;
    }

    // A callable owned by a target under a key: identity is (target, key).
    template <class F>
    static Delegate Keyed(const void* target, std::string key, F&& f) {
        Delegate d;
        d.target_ = target;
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
    const std::string& MethodName() const { return name_; }

private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{2};
        return next.fetch_add(2);  // even, so they never meet a keyed hash (odd)
    }
    std::function<R(A...)> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    uint64_t key_ = 0;
    std::string name_;
};

// Bind a member function with its name: ENGINE_DELEGATE(Sig, this, OnCoin).
#define ENGINE_DELEGATE(SIG, OBJ, METHOD) \
    ::engine::Delegate<SIG>::Bind(OBJ, &std::remove_pointer_t<decltype(OBJ)>::METHOD, #METHOD)

// A list of delegates called in subscription order; a call walks a copy, so listeners may
// subscribe or unsubscribe while it runs.
template <class Sig>
class Event;

template <class... A>
class Event<void(A...)> {
public:
    using Handler = Delegate<void(A...)>;
    void Add(Handler h) { list_.push_back(std::move(h)); }
    // Remove the first equal entry; false when none.
    bool Remove(const Handler& h) {
        for (auto it = list_.begin(); it != list_.end(); ++it)
            if (*it == h) {
                list_.erase(it);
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
        for (auto& e : list_)
            if (e == h) return true;
        return false;
    }
    void Invoke(A... args) const {
        if (list_.empty()) return;
        auto copy = list_;
        for (auto& h : copy)
            if (h) h(args...);
    }
    void operator()(A... args) const { Invoke(args...); }
    void Clear() { list_.clear(); }
    size_t Count() const { return list_.size(); }
    bool Empty() const { return list_.empty(); }

private:
    std::vector<Handler> list_;
};

}  // namespace engine
