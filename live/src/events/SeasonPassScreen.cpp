/*
 * Number helpers for the seasonal pass screens: text, rounding and interpolation.
 */
#include "live/events/SeasonPassScreen.h"

#include <algorithm>
#include <cmath>

namespace season_pass {

// 250 gives "250"; 30.5 becomes "30.500000" and is cut back to "30.5".
std::string FloatText(float v) {
    if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Under the default rounding mode ties go to the even number: 2.5 gives 2, 3.5 gives 4.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Clamping t keeps the result between a and b, even when a timer overshoots.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace season_pass
