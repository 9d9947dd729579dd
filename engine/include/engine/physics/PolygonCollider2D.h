#pragma once
// A collider made of one or more closed point paths in local space. Paths may be concave;
// the world splits them into convex pieces.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    // Local-space points of path i; empty when i is out of range.
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    // Path 0.
    std::vector<Vector2> points() const { return GetPath(0); }
    void SetPoints(std::vector<Vector2> points);
    int GetTotalPointCount() const;

protected:
    void AppendShapes(std::vector<ColliderShape>& out, Vector2 scale) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
