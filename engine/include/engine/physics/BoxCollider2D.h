/*
 * Stores a local-space size, one unit square by default, from which AppendShapes supplies the
 * collider's scaled pieces.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s);

protected:
    void AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
