/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Pointer input becomes a fraction of the track and then a value, which Set clamps, stores and
 * draws before it tells listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // The limits are ordered first because std::clamp needs low <= high, and min_ may be the
    // larger one.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction may have changed: 5 is 0.5 of
    // 0 to 10 but 0.25 of 0 to 20. The visuals are therefore updated here as well.
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool w) {
    whole_ = w;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (mathf::Approximately(min_, max_)) return 0;
    return mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(mathf::Lerp(min_, max_, n)); }

void Slider::Set(float v, bool notify) {
    float nv = Clamp(v);
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float n = normalizedValue();
    auto setAxis = [&](Vector2 v, float x) {
        if (axis == 0) v.x = x; else v.y = x;
        return v;
    };
    if (RectTransform* f = fillRect.Get()) {
        Vector2 amin = f->anchorMin(), amax = f->anchorMax();
        // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the anchors of the other
        // axis stay as they were.
        amin = setAxis(amin, reverse ? 1 - n : 0);
        amax = setAxis(amax, reverse ? 1 : n);
        f->SetAnchors(amin, amax);
    }
    if (RectTransform* h = handleRect.Get()) {
        float a = reverse ? 1 - n : n;
        h->SetAnchors(setAxis(h->anchorMin(), a), setAxis(h->anchorMax(), a));
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's parent is the preferred track, then the fill's parent, then the slider's own
    // rectangle.
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    Rect r = area->rect();
    Vector2 local = area->ScreenToLocal(e.position);
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    // Subtracting the rectangle's origin gives the distance from its edge: local x 25 in a
    // 100-wide rectangle starting at -50 is 0.75, or 0.25 when reversed.
    float t = vertical ? (local.y - r.y) / len : (local.x - r.x) / len;
    t = mathf::Clamp01(t);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != 0 || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace engine::ui
