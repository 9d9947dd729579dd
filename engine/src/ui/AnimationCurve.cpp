/*
 * Builds and samples a piecewise cubic Hermite curve. The constructor and AddKey both keep the
 * keys in time order, which Evaluate relies on for its range tests and binary search. A time
 * outside the keys is first mapped by the wrap mode of that side, then interpolated between its
 * two neighbouring keys.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    // Stable, so keys that share a time keep the order they were given in and a jump at that time
    // keeps its direction.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::length() const {
    if (keys.size() < 2) return 0;
    return keys.back().time - keys.front().time;
}

int AnimationCurve::AddKey(Keyframe k) {
    // upper_bound puts the new key after existing ones with the same time, matching the order the
    // constructor's sort gives.
    auto it = std::upper_bound(keys.begin(), keys.end(), k.time,
                               [](float t, const Keyframe& x) { return t < x.time; });
    it = keys.insert(it, k);
    return static_cast<int>(it - keys.begin());
}

void AnimationCurve::MakeLinear() {
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        float dt = keys[i + 1].time - keys[i].time;
        float slope = dt != 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
}

namespace {
float Wrap(float t, float start, float len, CurveWrap mode) {
    if (len <= 0) return start;
    float rel = t - start;
    switch (mode) {
        case CurveWrap::Clamp:
            return std::clamp(t, start, start + len);
        case CurveWrap::Loop: {
            float m = std::fmod(rel, len);
            // fmod keeps the sign of rel, so times before the start need a shift: rel -0.25 with
            // len 1 becomes 0.75.
            if (m < 0) m += len;
            return start + m;
        }
        case CurveWrap::PingPong: {
            float m = std::fmod(rel, 2 * len);
            if (m < 0) m += 2 * len;
            // The second half of the double period runs backwards: with len 1, rel 1.25 gives
            // 0.75.
            return start + (m <= len ? m : 2 * len - m);
        }
    }
    return t;
}
}  // namespace

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    const float start = keys.front().time, end = keys.back().time, len = end - start;
    if (t < start) t = Wrap(t, start, len, preWrapMode);
    else if (t > end) t = Wrap(t, start, len, postWrapMode);
    if (t <= start) return keys.front().value;
    if (t >= end) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // Tangents are slopes per unit of time, so they are scaled by the segment length to suit s in
    // 0..1.
    float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;  // stepped
    float s = (t - k0.time) / dt, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * m1;
}

}  // namespace engine::ui
