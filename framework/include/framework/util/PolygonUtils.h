#pragma once
// Point-in-polygon by ray casting, with the segment tests it needs.
#include <vector>

#include "engine/Math.h"

class PolygonUtils {
public:
    static constexpr float INF = 10000;

    // n < 3 is never inside; a point on an edge counts as inside.
    static bool isInside(const std::vector<engine::Vector2>& polygon, int n, engine::Vector2 p);
    static bool onSegment(engine::Vector2 p, engine::Vector2 q, engine::Vector2 r);
    // 0 collinear, 1 clockwise, 2 counter-clockwise.
    static int orientation(engine::Vector2 p, engine::Vector2 q, engine::Vector2 r);
    static bool doIntersect(engine::Vector2 p1, engine::Vector2 q1, engine::Vector2 p2, engine::Vector2 q2);
};
