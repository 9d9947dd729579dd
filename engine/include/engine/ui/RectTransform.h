#pragma once
// The rectangle of a UI element, laid out from its parent's rectangle by anchors, pivot,
// anchored position and size delta. Units are canvas units (the reference resolution);
// y points up. The element's Transform carries the pivot position within the parent
// (local position), and its local scale and rotation.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class Mask;
class RectMask2D;

class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    // The rect transform of an object, or nothing.
    static RectTransform* Of(const GameObject* go);
    static RectTransform* Of(const Transform* t) { return t ? Of(t->gameObject()) : nullptr; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // One-call setup: anchors, pivot, position and size.
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
    // Fills the parent (anchors 0..1, zero offsets).
    void Stretch();

    // Rectangle relative to the pivot, in this element's local space (canvas units).
    Rect rect() const;
    Vector2 size() const { Rect r = rect(); return {r.width, r.height}; }
    // Pivot position within the parent's local space.
    Vector2 LocalPositionInParent() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in screen pixels (y up, origin bottom-left): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Screen rectangle in pixels with the top-left origin (the bounds of the world corners).
    Rect GetScreenRect() const;
    // Screen point (pixels, top-left origin) to this element's local space (relative to pivot).
    Vector2 ScreenToLocal(Vector2 screenTopLeft) const;
    bool ContainsScreenPoint(Vector2 screenTopLeft) const;

    // Copies anchors, pivot, anchored position and size delta from another rect transform.
    void CopyFrom(const RectTransform& other);

    // Laid out from the parent's rect; normally done by the UI system each frame.
    void LayoutFrom(const Rect& parentRect);
    // The rect the last layout gave, without looking anything up (what rect() answers right
    // after LayoutFrom).
    const Rect& laidOutRect() const { return rect_; }
    // Parent rect transform, or nothing (a canvas root or an element outside UI).
    RectTransform* parentRect() const;
    Canvas* rootCanvas() const;

    // Sibling UI components, refreshed when the object's component list changes.
    struct Parts {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        LayoutElement* layoutElement = nullptr;
        ContentSizeFitter* fitter = nullptr;
        Mask* mask = nullptr;
        RectMask2D* rectMask = nullptr;
    };
    const Parts& parts() const;

    // Bumped on every change to any rect transform; cached rects compare against it.
    static uint64_t LayoutVersion() { return version_; }
    static void BumpLayoutVersion() { ++version_; }

private:
    void Changed();
    void ApplyToTransform(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};

    mutable Rect rect_{};
    mutable Vector2 parentSize_{};
    mutable uint64_t cachedVersion_ = 0;
    mutable const Transform* cachedParent_ = nullptr;

    mutable Parts parts_{};
    mutable size_t partsCount_ = SIZE_MAX;
    mutable const Component* partsBack_ = nullptr;

    static inline uint64_t version_ = 1;
};

}  // namespace engine::ui
