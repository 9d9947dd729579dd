#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite pieces,
// with clamp, loop or ping-pong outside its keys. A curve with fewer than two keys has
// length 0; one key is a constant.
#include <vector>

namespace engine::ui {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // kept sorted by time
    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);

    static AnimationCurve Constant(float t0, float t1, float v);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
    float length() const;
    float startTime() const { return keys.empty() ? 0 : keys.front().time; }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }
    // Inserts in time order; answers the index.
    int AddKey(Keyframe k);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    // Tangents so each piece is a straight line between its keys.
    void MakeLinear();
};

}  // namespace engine::ui
