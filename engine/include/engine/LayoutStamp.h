#pragma once
// A counter that moves whenever something a UI layout reads may have changed: the placement,
// hierarchy, activity or components of the objects the last layout looked at, the layout
// fields of UI components, the screen size. A layout that changed nothing while it ran still
// holds as long as the counter stays where it was.
#include <cstdint>

#include "engine/Math.h"

namespace engine {

struct LayoutStamp {
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

// A plain field of a UI component that the layout reads: writing a different value moves
// the stamp. Reads convert to the value.
template <class T>
class LayoutField {
public:
    LayoutField() = default;
    LayoutField(const T& v) : v_(v) {}  // NOLINT: stands in for the plain field
    LayoutField(const LayoutField&) = default;
    LayoutField& operator=(const LayoutField& o) { return *this = o.v_; }
    LayoutField& operator=(const T& v) {
        if (!(v_ == v)) {
            v_ = v;
            LayoutStamp::Bump();
        }
        return *this;
    }
    operator const T&() const { return v_; }  // NOLINT
    const T& get() const { return v_; }

    template <class U>
    LayoutField& operator+=(const U& d) { return *this = static_cast<T>(v_ + d); }
    template <class U>
    LayoutField& operator-=(const U& d) { return *this = static_cast<T>(v_ - d); }
    template <class U>
    LayoutField& operator*=(const U& d) { return *this = static_cast<T>(v_ * d); }
    LayoutField& operator++() { return *this = static_cast<T>(v_ + 1); }
    LayoutField& operator--() { return *this = static_cast<T>(v_ - 1); }
    T operator++(int) {
        T old = v_;
        ++*this;
        return old;
    }
    T operator--(int) {
        T old = v_;
        --*this;
        return old;
    }

private:
    T v_{};
};

// A point or size field the layout reads, each coordinate watched.
struct LayoutVector2 {
    LayoutField<float> x, y;
    LayoutVector2() = default;
    LayoutVector2(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: stands in for the plain field
    LayoutVector2& operator=(Vector2 v) {
        x = v.x;
        y = v.y;
        return *this;
    }
    operator Vector2() const { return {x, y}; }  // NOLINT
    Vector2 get() const { return {x, y}; }
};

}  // namespace engine
