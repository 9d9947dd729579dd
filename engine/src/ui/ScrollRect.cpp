/*
 * Moves a content rect inside a view rect by drag, wheel or normalized position. CalculateOffset
 * is the shared limit check: it returns the correction that brings a proposed move back in bounds,
 * and each movement type applies it differently. Drag handlers place the content from the
 * pointer's total travel. LateUpdate then springs or glides it after release, measures velocity
 * during a drag, and reports changes of position. Bounds are compared in the view's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Compresses an overshoot so that it approaches viewSize but never reaches it: 100 past the edge
// of a 200 view yields about 43.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(over) * 0.55f / viewSize) + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(const Vector2& v, int a) { return a == 0 ? v.x : v.y; }
}  // namespace

// Damped spring step toward target. The velocity is both input and output, so the caller must keep
// it between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Polynomial approximation of exp(-x), which stays stable for large time steps.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step has reached or passed the target; stopping there prevents oscillation.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    auto corners = c->GetWorldCorners();
    // Inverted start values let the first corner set all four limits.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        Vector2 p = v->transform().InverseTransformPoint(Vector3{w.x, w.y, 0});
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Returns the amount to add to delta so that the content covers the view again. For a view of 0 to
// 200 and content of 0 to 500, a delta of +30 gives -30. An axis that is switched off gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 off{};
    RectTransform* c = content.Get();
    if (!c || movementType == MovementType::Unrestricted) return off;
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 mn{cb.x, cb.y}, mx{cb.xMax(), cb.yMax()};
    Vector2 pv = c->pivot();
    // Content smaller than the view is treated as view-sized around its pivot.
    if (cb.width < vb.width) {
        // The slack is split by the pivot: with pivot 0 it all goes on the right, so narrow
        // content rests at the left edge.
        float ex = vb.width - cb.width;
        mn.x -= ex * pv.x;
        mx.x += ex * (1 - pv.x);
    }
    if (cb.height < vb.height) {
        float ex = vb.height - cb.height;
        mn.y -= ex * pv.y;
        mx.y += ex * (1 - pv.y);
    }
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        if (mn.x > vb.xMin()) off.x = vb.xMin() - mn.x;
        else if (mx.x < vb.xMax()) off.x = vb.xMax() - mx.x;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < vb.yMax()) off.y = vb.yMax() - mx.y;
        else if (mn.y > vb.yMin()) off.y = vb.yMin() - mn.y;
    }
    return off;
}

// A switched-off axis keeps its current position, so callers may compute both axes freely.
void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    c->SetAnchoredPosition(p);
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 n;
    // Content that fits has no hidden length to divide by, so the result is just 0 or 1. Otherwise
    // content 500 wide in a 200 view, scrolled by 150, gives 0.5.
    if (cb.width <= vb.width + 1e-3f) n.x = vb.x > cb.x + 1e-3f ? 1.0f : 0.0f;
    else n.x = (vb.x - cb.x) / (cb.width - vb.width);
    if (cb.height <= vb.height + 1e-3f) n.y = vb.y > cb.y + 1e-3f ? 1.0f : 0.0f;
    else n.y = (vb.y - cb.y) / (cb.height - vb.height);
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    SetHorizontalNormalizedPosition(n.x);
    SetVerticalNormalizedPosition(n.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = cb.width - vb.width;
    // Inverse of normalizedPosition: with the view at 0, x 0.5 and 300 hidden, the content's left
    // edge belongs at -150. The shift is measured in view space and added to the anchored
    // position, so both must share one scale.
    float wantMin = vb.x - x * hidden;
    Vector2 p = c->anchoredPosition();
    p.x += wantMin - cb.x;
    c->SetAnchoredPosition(p);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = cb.height - vb.height;
    float wantMin = vb.y - y * hidden;
    Vector2 p = c->anchoredPosition();
    p.y += wantMin - cb.y;
    c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // Pressing stops a running glide even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (e.button != 0 || !v || !c) return;
    pointerStart_ = v->ScreenToLocal(e.position);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!dragging_ || e.button != 0 || !v || !c) return;
    // Measured from the drag's start, so rubber-band corrections do not build up from event to
    // event.
    Vector2 pos = contentStart_ + (v->ScreenToLocal(e.position) - pointerStart_);
    Vector2 offset = CalculateOffset(pos - c->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        // The offset has already pulled the content back to the edge; this returns part of the
        // overshoot. At 100 beyond a 200 view, about 43 remains visible.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // The velocity is kept, as LateUpdate uses it for the glide.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 d = e.scrollDelta;
    // A list that scrolls on one axis also accepts the other wheel direction when that is the
    // stronger one.
    if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    Vector2 pos = c->anchoredPosition();
    pos.x -= d.x * scrollSensitivity;
    pos.y -= d.y * scrollSensitivity;
    // Elastic content may overshoot here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Without a previous position, the first LateUpdate after enabling reports no change.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 pos = c->anchoredPosition();
        // Axes are handled separately, so one can spring back while the other glides.
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0) {
                float speed = Axis(velocity_, a);
                Axis(pos, a) = SmoothDamp(AxisOf(pos, a), AxisOf(pos, a) + AxisOf(offset, a), speed, elasticity, dt);
                // Speeds below 1 become 0, so the motion comes to an end instead of fading
                // forever.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity_, a) = speed;
            } else if (inertia) {
                float& v = Axis(velocity_, a);
                // Raising the rate to dt makes the decay independent of frame rate: a rate of 0.25
                // halves the speed in half a second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(pos, a) += v * dt;
            } else {
                Axis(velocity_, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    Vector2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        Vector2 nv = (now - prevPosition_) / dt;
        // Blends toward the latest speed, about a sixth per frame at 60 frames per second, so one
        // uneven frame does not decide the glide.
        velocity_ = Vector2::Lerp(velocity_, nv, dt * 10);
    }
    // Comparing with the previous run also catches moves made outside the drag handlers, such as
    // SetNormalizedPosition.
    if (hasPrev_ && now != prevPosition_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = now;
    hasPrev_ = true;
}

}  // namespace engine::ui
