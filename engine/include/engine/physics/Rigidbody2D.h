#pragma once
// Gives the colliders of its object and children a moving body. Every kind but Static is
// held as a zero-gravity dynamic body placed from the transform each step, so triggers fire
// against static colliders too. Velocity, when set, moves the transform each fixed step.
#include <cstddef>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);

    Vector2 velocity = {};
    float angularVelocity = 0;  // degrees per second

    Vector2 position() const;
    float rotation() const;
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void RefreshColliders();
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    size_t bodySlot_ = static_cast<size_t>(-1);  // in the physics world's list while enabled
};

}  // namespace engine
