#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    // The radius scales by the larger of the object's |scale x| and |scale y|.
    void AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
