/*
 * Turns anchors, pivot, anchored position and size delta into a local rect and a transform
 * position. Setters store a value and raise version_ if it differs; rect() does the work later,
 * when the version or the parent no longer matches the cached one, and moves the transform as a
 * side effect. A canvas with no parent rect takes its size from the screen instead. Screen and
 * world queries call rect() up the parent chain first, because they read transforms.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

// Matches the exact type, which is what makes the static_cast valid; a component marked for
// destruction counts as absent.
RectTransform* RectTransform::Of(const GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (typeid(*c) == typeid(RectTransform) && !c->IsDestroyMarked()) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

void RectTransform::Changed() { ++version_; }

// The return leaves the enclosing setter, so storing an equal value keeps the cached rect. It
// expands to several statements and must be the whole body of a function.
#define ENGINE_RT_SET(field, v)  \
    if (field == v) return;      \
    field = v;                   \
    Changed()

void RectTransform::SetAnchorMin(Vector2 v) { ENGINE_RT_SET(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vector2 v) { ENGINE_RT_SET(anchorMax_, v); }
void RectTransform::SetPivot(Vector2 v) { ENGINE_RT_SET(pivot_, v); }
void RectTransform::SetAnchoredPosition(Vector2 v) { ENGINE_RT_SET(anchoredPosition_, v); }
void RectTransform::SetSizeDelta(Vector2 v) { ENGINE_RT_SET(sizeDelta_, v); }
#undef ENGINE_RT_SET

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::Set(Vector2 aMin, Vector2 aMax, Vector2 pv, Vector2 pos, Vector2 size) {
    SetAnchorMin(aMin);
    SetAnchorMax(aMax);
    SetPivot(pv);
    SetAnchoredPosition(pos);
    SetSizeDelta(size);
}

void RectTransform::Stretch() { Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// Offsets are the rect's corners measured from the anchors. Position 10, size delta 100 and pivot
// 0.5 give a minimum of -40 and a maximum of 60.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the minimum corner and leaves the maximum where it was. From offsets -40 and 60 with pivot
// 0.5, setting -20 shrinks the size from 100 to 80 and shifts the position from 10 to 20, so the
// maximum stays 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 o = v - offsetMin();
    SetSizeDelta(sizeDelta_ - o);
    SetAnchoredPosition(anchoredPosition_ + Vector2{o.x * (1 - pivot_.x), o.y * (1 - pivot_.y)});
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 o = v - offsetMax();
    SetSizeDelta(sizeDelta_ + o);
    SetAnchoredPosition(anchoredPosition_ + Vector2{o.x * pivot_.x, o.y * pivot_.y});
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? Of(p->gameObject()) : nullptr;
}

// Walks to the top without stopping at the first hit, so the outermost canvas wins. A canvas on
// this object counts too.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

// Keeps the first live component of each kind, so repeated lookups avoid the dynamic_cast scan.
// The component count and the last pointer act as the cache key.
const RectTransform::Parts& RectTransform::parts() const {
    auto& comps = gameObject()->components();
    const Component* back = comps.empty() ? nullptr : comps.back().get();
    // A part marked for destruction stays until the end-of-frame flush shrinks the list.
    if (comps.size() != partsCount_ || back != partsBack_) {
        parts_ = {};
        for (auto& c : comps) {
            Component* p = c.get();
            if (p->IsDestroyMarked()) continue;
            if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(p);
            if (!parts_.canvas) parts_.canvas = dynamic_cast<Canvas*>(p);
            if (!parts_.group) parts_.group = dynamic_cast<CanvasGroup*>(p);
            if (!parts_.layoutGroup) parts_.layoutGroup = dynamic_cast<LayoutGroup*>(p);
            if (!parts_.layoutElement) parts_.layoutElement = dynamic_cast<LayoutElement*>(p);
            if (!parts_.fitter) parts_.fitter = dynamic_cast<ContentSizeFitter*>(p);
            if (!parts_.mask) parts_.mask = dynamic_cast<Mask*>(p);
            if (!parts_.rectMask) parts_.rectMask = dynamic_cast<RectMask2D*>(p);
        }
        partsCount_ = comps.size();
        partsBack_ = back;
    }
    return parts_;
}

Rect RectTransform::rect() const {
    const Transform* parent = transform().parent();
    Canvas* canvas = parts().canvas;
    RectTransform* p = nullptr;
    // The parent is looked up here only if there is a canvas, which keeps the cached path below
    // free of that search.
    if (canvas && !(p = parentRect())) {
        // A root canvas covers the screen; its transform maps canvas units to pixels.
        float s = canvas->scaleFactor();
        Vector2 screen = Canvas::ScreenSize();
        // A 1920x1080 screen at factor 2 gives a 960x540 rect starting at (-480, -270), placed at
        // pixel (960, 540). The factor is a divisor, so it must not be zero.
        Vector2 size = screen / s;
        Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
        auto& tr = gameObject()->transform();
        Vector3 pos{screen.x / 2, screen.y / 2, tr.localPosition().z};
        if (tr.localPosition() != pos) tr.SetLocalPosition(pos);
        Vector3 sc{s, s, 1};
        if (tr.localScale() != sc) tr.SetLocalScale(sc);
        // A new screen size or factor counts as a change, just as a setter call does.
        if (!(r == rect_)) {
            rect_ = r;
            ++version_;
        }
        cachedVersion_ = version_;
        cachedParent_ = parent;
        return rect_;
    }
    if (cachedVersion_ == version_ && cachedParent_ == parent) return rect_;
    if (!canvas) p = parentRect();
    // Recurses upward as far as needed. With no parent rect the anchors span nothing, so the size
    // is sizeDelta_ alone.
    Rect pr = p ? p->rect() : Rect{};
    const_cast<RectTransform*>(this)->LayoutFrom(pr);
    return rect_;
}

// Recomputes without consulting the cache, from the parent rect it is handed, then stamps the
// cache so that rect() can reuse the result.
void RectTransform::LayoutFrom(const Rect& pr) {
    // Anchors 0 to 1 in an 800 wide parent with size delta -20 give 780.
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // The pivot is the local origin: width 780 with pivot 0.5 runs from -390 to 390.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    parentSize_ = {pr.width, pr.height};
    ApplyToTransform(pr);
    cachedVersion_ = version_;
    cachedParent_ = transform().parent();
}

// Uses the same formula as ApplyToTransform but leaves this transform alone; the two must stay in
// step.
Vector2 RectTransform::LocalPositionInParent() const {
    RectTransform* p = parentRect();
    Rect pr = p ? p->rect() : Rect{};
    float ax = mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {pr.x + pr.width * ax + anchoredPosition_.x, pr.y + pr.height * ay + anchoredPosition_.y};
}

void RectTransform::ApplyToTransform(const Rect& pr) const {
    // The reference point lies between the anchors at the pivot's fraction. For a parent from -400
    // to 400, anchors 0 and 1 and pivot 0.5 put it at 0, and the anchored position is added to
    // that.
    float ax = mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y);
    auto& tr = gameObject()->transform();
    Vector3 cur = tr.localPosition();
    Vector3 pos{pr.x + pr.width * ax + anchoredPosition_.x, pr.y + pr.height * ay + anchoredPosition_.y, cur.z};
    if (pos != cur) tr.SetLocalPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* p = parentRect();
    Rect pr = p ? p->rect() : Rect{};
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

// Collapses both anchors of one axis onto the edge, which makes the size delta the size itself;
// the other axis keeps its values.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
    float pv = axis ? pivot_.y : pivot_.x;
    // Top and Right are the far ends, so their inset counts backwards: inset 10, size 40 and pivot
    // 0.5 give -10 - 20 = -30.
    float pos = end ? -inset - size * (1 - pv) : inset + size * pv;
    if (axis == 0) {
        amin.x = amax.x = a;
        sd.x = size;
        ap.x = pos;
    } else {
        amin.y = amax.y = a;
        sd.y = size;
        ap.y = pos;
    }
    SetAnchorMin(amin);
    SetAnchorMax(amax);
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

namespace {
// Brings the transforms of this element and its ancestors up to date with their rects.
void SyncChain(const RectTransform& rt) {
    // Ancestors go first, since a world position depends on their transforms.
    if (RectTransform* p = rt.parentRect()) SyncChain(*p);
    (void)rt.rect();
}
}  // namespace

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    SyncChain(*this);
    Rect r = rect();
    auto& tr = transform();
    // The order is bottom left, top left, top right, bottom right.
    return {Vector2(tr.TransformPoint(Vector3{r.xMin(), r.yMin(), 0})),
            Vector2(tr.TransformPoint(Vector3{r.xMin(), r.yMax(), 0})),
            Vector2(tr.TransformPoint(Vector3{r.xMax(), r.yMax(), 0})),
            Vector2(tr.TransformPoint(Vector3{r.xMax(), r.yMin(), 0}))};
}

Rect RectTransform::GetScreenRect() const {
    auto c = GetWorldCorners();
    float h = Canvas::ScreenSize().y;
    // Taking extremes over all corners gives the enclosing box even when the rect is rotated or
    // flipped.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // World y points up and screen y down, so the top edge becomes h - y1: 1000 on a 1080 high
    // screen gives 80.
    return {x0, h - y1, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenToLocal(Vector2 s) const {
    SyncChain(*this);
    float h = Canvas::ScreenSize().y;
    return transform().InverseTransformPoint(Vector3{s.x, h - s.y, 0});
}

// Tests in local space, so a rotated or scaled rect is hit by its real shape.
bool RectTransform::ContainsScreenPoint(Vector2 s) const { return rect().Contains(ScreenToLocal(s)); }

void RectTransform::CopyFrom(const RectTransform& o) {
    Set(o.anchorMin_, o.anchorMax_, o.pivot_, o.anchoredPosition_, o.sizeDelta_);
}

}  // namespace engine::ui
