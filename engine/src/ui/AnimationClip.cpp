/*
 * Evaluates animation curves at a given time and writes the values into game objects. A clip walks
 * its tracks in order, resolves each path from the root and lets the track set its one property,
 * so of two tracks on the same property the later wins.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A curve with fewer than two keys is a constant and adds no length, wherever its key lies.
float AnimationTrack::length() const {
    float l = 0;
    for (auto& c : curves)
        if (c.keys.size() >= 2) l = std::max(l, c.endTime());
    return l;
}

void AnimationTrack::Apply(GameObject* go, float t) const {
    if (!go || curves.empty()) return;
    // An index past the end reuses the last curve, so a single Scale curve drives both x and y.
    // The empty check above keeps size() - 1 from wrapping around.
    auto v = [&](size_t i) { return curves[std::min(i, curves.size() - 1)].Evaluate(t); };
    switch (property) {
        case Property::Position:
            if (auto* rt = RectTransform::Of(go)) {
                Vector2 p = rt->anchoredPosition();
                p.x = v(0);
                // With one curve only x is animated, and y keeps its current value.
                if (curves.size() > 1) p.y = v(1);
                rt->SetAnchoredPosition(p);
            } else {
                Vector3 p = go->transform().localPosition();
                p.x = v(0);
                if (curves.size() > 1) p.y = v(1);
                go->transform().SetLocalPosition(p);
            }
            break;
        case Property::Scale: {
            Vector3 s = go->transform().localScale();
            s.x = v(0);
            s.y = v(1);
            go->transform().SetLocalScale(s);
            break;
        }
        case Property::Rotation:
            go->transform().SetLocalRotation(v(0));
            break;
        case Property::Alpha:
            // A CanvasGroup takes precedence; the graphic's own alpha changes only when there is
            // none.
            if (auto* g = go->GetComponent<CanvasGroup>())
                g->alpha = mathf::Clamp01(v(0));
            else if (auto* gr = go->GetComponent<Graphic>())
                gr->color.a = mathf::Clamp01(v(0));
            break;
        case Property::Color:
            if (auto* gr = go->GetComponent<Graphic>()) {
                gr->color.r = v(0);
                if (curves.size() > 1) gr->color.g = v(1);
                if (curves.size() > 2) gr->color.b = v(2);
                if (curves.size() > 3) gr->color.a = v(3);
            }
            break;
        case Property::FillAmount:
            if (auto* img = go->GetComponent<Image>()) img->SetFillAmount(v(0));
            break;
        case Property::Active: {
            // Curves give floats, so 0.5 is the switch point: 0.49 is off and 0.5 is on. SetActive
            // is called only on a change.
            bool on = v(0) >= 0.5f;
            if (go->activeSelf() != on) go->SetActive(on);
            break;
        }
    }
}

AnimationTrack& AnimationClip::AddTrack(std::string path, AnimationTrack::Property p, std::vector<AnimationCurve> curves) {
    tracks.push_back({std::move(path), p, std::move(curves)});
    return tracks.back();
}

float AnimationClip::length() const {
    float l = 0;
    for (auto& t : tracks) l = std::max(l, t.length());
    return l;
}

// An empty path means the root itself, and null means nothing was found, which Apply skips.
GameObject* AnimationClip::ResolvePath(GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

// Paths are resolved anew on every sample, so no pointer is kept to a child that may be destroyed
// in between.
void AnimationClip::Sample(GameObject* root, float time) const {
    for (auto& t : tracks) t.Apply(ResolvePath(root, t.path), time);
}

}  // namespace engine::ui
