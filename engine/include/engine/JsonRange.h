#pragma once
// Range checks for values read from outside (data files, stored records, SDK settings), done
// after the JSON reader has taken the types. A value outside its range is logged naming the
// source and the field, set to the nearer limit (a NaN to the lower one), and counted as
// refused in the current ReadScope, so a loader can tell that it repaired something.
#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"
#include "engine/Log.h"

namespace engine::json {

namespace detail {
inline void NoteRepaired() {
    if (ReadScope* scope = ReadScope::Current()) scope->NoteRefused();
}
}  // namespace detail

// True when value lies in [lo, hi]; otherwise clamps it (logged) and answers false.
template <class T>
bool KeepInRange(T& value, T lo, T hi, std::string_view source, std::string_view field) {
    static_assert(std::is_arithmetic_v<T>);
    if (value >= lo && value <= hi) return true;
    const T fixed = value > hi ? hi : lo;
    log::Warn("{}: {} is {}, outside {} .. {}; set to {}", source, field, value, lo, hi, fixed);
    value = fixed;
    detail::NoteRepaired();
    return false;
}

// True when value is at least lo; otherwise raises it to lo (logged) and answers false.
template <class T>
bool KeepAtLeast(T& value, T lo, std::string_view source, std::string_view field) {
    static_assert(std::is_arithmetic_v<T>);
    if (value >= lo) return true;
    log::Warn("{}: {} is {}, below {}; set to {}", source, field, value, lo, lo);
    value = lo;
    detail::NoteRepaired();
    return false;
}

}  // namespace engine::json
