#pragma once
// A named set of tracks, each animating one property of the object at a child path
// (empty: the animated object itself). Length is the longest track.
#include <string>
#include <vector>

#include "engine/ui/AnimationCurve.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class AnimationWrap { Once, Loop, PingPong, ClampForever };

struct AnimationTrack {
    // Position: x, y (anchored position on UI, else local position). Scale: x, y (one
    // curve scales both). Rotation: degrees. Alpha: canvas group alpha, else the graphic's.
    // Color: r, g, b[, a] of the graphic. FillAmount: the image's. Active: on at >= 0.5.
    enum class Property { Position, Scale, Rotation, Alpha, Color, FillAmount, Active };
    std::string path;
    Property property = Property::Position;
    std::vector<AnimationCurve> curves;

    float length() const;
    void Apply(GameObject* target, float time) const;
};

class AnimationClip {
public:
    std::string name;
    std::vector<AnimationTrack> tracks;
    AnimationWrap wrapMode = AnimationWrap::Once;

    AnimationClip() = default;
    explicit AnimationClip(std::string n) : name(std::move(n)) {}

    AnimationTrack& AddTrack(std::string path, AnimationTrack::Property p, std::vector<AnimationCurve> curves);
    float length() const;
    // Poses the tracks' targets under root at a time.
    void Sample(GameObject* root, float time) const;
    static GameObject* ResolvePath(GameObject* root, const std::string& path);
};

}  // namespace engine::ui
