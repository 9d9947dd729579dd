/*
 * Keeps the point list from which AppendShapes supplies the collider's scaled pieces.
 */
#pragma once
// An open line of segments through local-space points.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(points_.size()); }
    // The line stays open, so the default two points give 1 edge; the guard makes an empty list 0,
    // not -1.
    int edgeCount() const { return points_.size() > 1 ? static_cast<int>(points_.size()) - 1 : 0; }

protected:
    void AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
