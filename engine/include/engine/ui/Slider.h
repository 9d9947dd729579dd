/*
 * Presses and drags arrive as pointer events, while code sets the value through SetValue or
 * SetValueWithoutNotify. Those two setters share the private Set and differ just in the notify
 * flag they pass. The range starts as 0 to 1 with the value at 0, and UpdateVisuals is public so
 * the rects can be brought in line on request.
 */
#pragma once
// A value between min and max set by dragging along the slider; the fill rect and the
// handle rect follow the value.
#include "engine/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<void(float)> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool w);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Opts this pointer out of the drag threshold before a drag begins, so an adjustment of a few
    // pixels still counts as dragging.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

    void UpdateVisuals();

protected:
    // Waits for Start, so rects assigned after the component was created are placed too.
    void Start() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateDrag(const PointerEventData& e);
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace engine::ui
