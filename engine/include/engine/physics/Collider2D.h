#pragma once
// Base of the 2D colliders. A collider lives in the physics world while it is enabled and
// its object is active; its layer is the object's layer. Without a Rigidbody2D on the
// object or a parent it is static. Fixtures don't scale: a change of the shape or of the
// object's scale rebuilds them at the next step.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

// One convex piece of a collider in body space (scale applied), as handed to the world.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Circle;
    Vector2 center;              // circle
    float radius = 0;            // circle
    std::vector<Vector2> points; // polygon (convex, counter-clockwise, 3..8) or chain
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The enabled Rigidbody2D on this object or the nearest parent, or nothing.
    Rigidbody2D* attachedRigidbody() const;
    int layer() const { return gameObject()->layer(); }
    // In the physics world right now.
    bool isRegistered() const { return proxy_ != nullptr; }

    // World-space test against the collider's current shape.
    bool OverlapPoint(Vector2 worldPoint) const;
    // World axis-aligned bounds of the shape (empty when not in the world).
    Rect bounds() const;

    // Rebuild the fixtures at the next step (size or shape changed).
    void MarkShapeDirty();

    // The collider's pieces in body space for the given object scale.
    std::vector<ColliderShape> BuildShapes(Vector2 scale) const;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Appends the collider's pieces in local space scaled by `scale`, offset included.
    virtual void AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const = 0;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    bool isTrigger_ = false;
    Vector2 offset_{};
    void* proxy_ = nullptr;  // the world's record of this collider
};

}  // namespace engine
