/*
 * Turns a list of points into a band of separate triangles, two per segment, with width and colour
 * blended along its length. Emit brings points and widths into world space where needed, and Build
 * appends the vertices to the command.
 */
#include "engine/draw/LineRenderer.h"

#include <cmath>

namespace engine::draw {

void LineRenderer::Build(const std::vector<Vector2>& pts, bool loop, float w0, float w1, Color c0, Color c1,
                         std::vector<Vertex>& out) {
    size_t n = pts.size();
    if (n < 2) return;
    size_t segs = loop ? n : n - 1;
    // Length along the line, for width and colour.
    std::vector<float> along(n + 1, 0);
    // The extra last entry is the way back to the first point. Points (0,0), (3,0), (3,4) give 0,
    // 3, 7, 12: the total is 7 for an open line and 12 for a loop.
    for (size_t i = 1; i <= n; ++i) along[i] = along[i - 1] + (pts[i % n] - pts[i - 1]).Magnitude();
    float total = loop ? along[n] : along[n - 1];
    // When all points coincide the total is 0, so the index fraction stands in for a division by
    // zero.
    auto tAt = [&](size_t i) { return total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(segs); };
    // Mitred offsets at each point.
    auto offsetAt = [&](size_t i, float half) {
        Vector2 prev, next;
        bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
        if (hasPrev) prev = (pts[i] - pts[(i + n - 1) % n]).Normalized();
        if (hasNext) next = (pts[(i + 1) % n] - pts[i]).Normalized();
        if (!hasPrev) prev = next;
        if (!hasNext) next = prev;
        Vector2 n0{-prev.y, prev.x}, n1{-next.y, next.x};
        Vector2 miter = (n0 + n1).Normalized();
        // The two normals cancel out where the line doubles straight back on itself.
        if (miter.SqrMagnitude() == 0) miter = n1;
        float d = Vector2::Dot(miter, n1);
        // Dividing by d keeps the band's edges half a width from both segments: a right angle has
        // d of about 0.71, so len is 1.41 times half. Very sharp corners are capped at 4 times
        // half so they don't grow long spikes.
        float len = d > 0.25f ? half / d : half * 4;
        return miter * len;
    };
    for (size_t s = 0; s < segs; ++s) {
        size_t i = s, j = (s + 1) % n;
        float ta = tAt(s), tb = tAt(s + 1);
        float wa = mathf::LerpUnclamped(w0, w1, ta) / 2, wb = mathf::LerpUnclamped(w0, w1, tb) / 2;
        Color ca = Color::Lerp(c0, c1, ta), cb = Color::Lerp(c0, c1, tb);
        Vector2 oa = offsetAt(i, wa), ob = offsetAt(j, wb);
        Vector2 a0 = pts[i] + oa, a1 = pts[i] - oa, b0 = pts[j] + ob, b1 = pts[j] - ob;
        out.push_back({a0, ca, {}});
        out.push_back({a1, ca, {}});
        out.push_back({b1, cb, {}});
        out.push_back({a0, ca, {}});
        out.push_back({b1, cb, {}});
        out.push_back({b0, cb, {}});
    }
}

void LineRenderer::Emit(DrawList& list) {
    if (points.size() < 2) return;
    Command& c = AddCommand(list);
    if (useWorldSpace) {
        Build(points, loop, startWidth, endWidth, startColor, endColor, c.vertices);
        return;
    }
    const Transform::Matrix& m = transform().WorldMatrix();
    std::vector<Vector2> world;
    world.reserve(points.size());
    for (auto p : points) world.push_back({m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty});
    // The root of the determinant is one mean scale for both axes: 4 by 1 gives 2. A mirrored
    // transform has a negative determinant, hence fabs.
    float k = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));  // widths follow the transform's scale
    Build(world, loop, startWidth * k, endWidth * k, startColor, endColor, c.vertices);
}

}  // namespace engine::draw
