#pragma once
// Scrolls a content rect inside a viewport by dragging (and the wheel), with inertia
// after release and an elastic (or clamped) edge. Time is unscaled.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class RectTransform;

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // defaults to this element
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;  // canvas units per wheel step
    Event<void(Vector2)> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0..1 per axis: 0 left / bottom, 1 right / top.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    RectTransform* viewRect() const;
    // Content rect in the viewport's local space, and the viewport's rect.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content sits outside the allowed range after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetContentPosition(Vector2 p);
    bool dragging_ = false;
    Vector2 velocity_{};
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
};

// A critically damped approach to a target (the usual smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine::ui
