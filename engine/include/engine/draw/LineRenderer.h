#pragma once
// A polyline with a width and colours from start to end, optionally closed.
#include <vector>

#include "engine/draw/Drawable.h"

namespace engine::draw {

class LineRenderer : public Drawable {
public:
    std::vector<Vector2> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    bool useWorldSpace = true;  // false: points are in the transform's local space

    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }
    int positionCount() const { return static_cast<int>(points.size()); }

    void Emit(DrawList& list) override;
    // Triangles of a polyline in the points' own space.
    static void Build(const std::vector<Vector2>& points, bool loop, float w0, float w1, Color c0, Color c1,
                      std::vector<Vertex>& out);
};

}  // namespace engine::draw
