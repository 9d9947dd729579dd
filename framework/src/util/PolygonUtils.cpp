/*
 * Decides whether a point lies in a polygon by casting a horizontal ray from it towards x = INF
 * and counting the edges it meets, an odd count meaning inside. The crossing test rests on the
 * turn direction of point triples.
 */
#include "framework/util/PolygonUtils.h"

#include <algorithm>

using engine::Vector2;

// Checks only the bounding box of p and r, so q must already be known to lie on their line.
bool PolygonUtils::onSegment(Vector2 p, Vector2 q, Vector2 r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

// Returns 0 for collinear points, 1 for a clockwise turn and 2 for a counter-clockwise one, with y
// up: (0,0), (1,0), (1,1) gives val = -1 and so 2.
int PolygonUtils::orientation(Vector2 p, Vector2 q, Vector2 r) {
    float val = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (val == 0) return 0;
    return val > 0 ? 1 : 2;
}

bool PolygonUtils::doIntersect(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
    int o1 = orientation(p1, q1, p2), o2 = orientation(p1, q1, q2);
    int o3 = orientation(p2, q2, p1), o4 = orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && onSegment(p1, p2, q1)) return true;
    if (o2 == 0 && onSegment(p1, q2, q1)) return true;
    if (o3 == 0 && onSegment(p2, p1, q2)) return true;
    if (o4 == 0 && onSegment(p2, q1, q2)) return true;
    return false;
}

bool PolygonUtils::isInside(const std::vector<Vector2>& polygon, int n, Vector2 p) {
    // Keeps the edge walk within the vector when n exceeds its size.
    n = std::min<int>(n, static_cast<int>(polygon.size()));
    if (n < 3) return false;
    Vector2 extreme{INF, p.y};
    int count = 0, i = 0;
    do {
        int next = (i + 1) % n;
        const Vector2& a = polygon[static_cast<size_t>(i)];
        const Vector2& b = polygon[static_cast<size_t>(next)];
        if (doIntersect(a, b, p, extreme)) {
            if (orientation(a, p, b) == 0) return onSegment(a, p, b);
            ++count;
        }
        i = next;
    } while (i != 0);
    return count % 2 == 1;
}
