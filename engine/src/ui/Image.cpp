/*
 * Turns an image's shape, type and fill settings into triangles. PopulateMesh first fits the rect
 * to the aspect ratio, then emits a plain quad, nine slices, a fan over the outline polygon, or a
 * partly filled outline. Linear fills clip the polygon with a half plane, while radial fills build
 * a rim around the centre from the start angle. The fans, the clipping and the ray test all rely
 * on Outline returning a convex polygon.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr int kCornerSegments = 6;
constexpr int kEllipseSegments = 48;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon where dot(p, n) <= d.
std::vector<Vector2> ClipHalfPlane(const std::vector<Vector2>& poly, Vector2 n, float d) {
    std::vector<Vector2> out;
    size_t count = poly.size();
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % count];
        float da = Vector2::Dot(a, n) - d, db = Vector2::Dot(b, n) - d;
        if (da <= 0) out.push_back(a);
        // Adds the point where an edge crosses the line: da -1 and db 3 put it a quarter of the
        // way from a to b. The strict tests keep a vertex lying on the line from being added
        // twice.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Where a ray from c in direction dir leaves a convex polygon around c.
Vector2 RayExit(const std::vector<Vector2>& poly, Vector2 c, Vector2 dir) {
    float best = 0;
    size_t count = poly.size();
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = poly[i] - c, b = poly[(i + 1) % count] - c;
        Vector2 e = b - a;
        float den = Cross(dir, e);
        // An edge parallel to the ray has no single crossing and would divide by almost zero.
        if (std::fabs(den) < 1e-9f) continue;
        float t = Cross(a, e) / den;       // along the ray
        float s = Cross(a, dir) / den;     // along the edge
        // The slack on s lets a ray through a corner still hit an edge despite rounding. With no
        // hit at all, best stays 0 and the result is c itself.
        if (t >= 0 && s >= -1e-5f && s <= 1 + 1e-5f) best = std::max(best, t);
    }
    return c + dir * best;
}

float Wrap360(float a) {
    // fmod keeps the sign, so -90 needs the added turn to become 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

Rect Image::DrawnRect(const Rect& r) const {
    if (!preserveAspect || aspectRatio <= 0 || r.width <= 0 || r.height <= 0) return r;
    float cur = r.width / r.height;
    if (cur > aspectRatio) {
        // The rect is too wide, so the height stays and the width is centred: 200x100 at ratio 1
        // becomes 100x100, moved in by 50.
        float w = r.height * aspectRatio;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspectRatio;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

std::vector<Vector2> Image::Outline(const Rect& r) const {
    std::vector<Vector2> pts;
    // A Sliced rectangle without a texture has no slices to draw, so a corner radius rounds its
    // outline instead.
    bool rounded = shape == ImageShape::RoundedRectangle ||
                   (type == ImageType::Sliced && textureId == 0 && shape == ImageShape::Rectangle && cornerRadius > 0);
    if (shape == ImageShape::Ellipse) {
        Vector2 c = r.center();
        for (int i = 0; i < kEllipseSegments; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / kEllipseSegments;
            pts.push_back({c.x + std::cos(a) * r.width / 2, c.y + std::sin(a) * r.height / 2});
        }
        return pts;
    }
    // Limited to half of each side so that the corner arcs cannot overlap.
    float rad = std::min({cornerRadius, r.width / 2, r.height / 2});
    if (!rounded || rad <= 0) {
        return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    }
    // Counter-clockwise from the lower right, matching arcs that start at -90, 0, 90 and 180
    // degrees. The straight sides come from joining the end of one arc to the start of the next.
    const Vector2 centres[4] = {{r.xMax() - rad, r.yMin() + rad},
                                {r.xMax() - rad, r.yMax() - rad},
                                {r.xMin() + rad, r.yMax() - rad},
                                {r.xMin() + rad, r.yMin() + rad}};
    for (int k = 0; k < 4; ++k) {
        float start = -90.0f + 90.0f * static_cast<float>(k);
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a = (start + 90.0f * static_cast<float>(i) / kCornerSegments) * kDeg2Rad;
            pts.push_back({centres[k].x + std::cos(a) * rad, centres[k].y + std::sin(a) * rad});
        }
    }
    return pts;
}

void Image::PopulateMesh(std::vector<draw::Vertex>& out, const Rect& rect, Color c) const {
    Rect r = DrawnRect(rect);
    if (r.width <= 0 || r.height <= 0) return;
    auto uv = [&](Vector2 p) {
        float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        return Vector2{uvRect.x + fx * uvRect.width, uvRect.y + (1 - fy) * uvRect.height};
    };
    auto tri = [&](Vector2 a, Vector2 b, Vector2 d) {
        out.push_back({a, c, uv(a)});
        out.push_back({b, c, uv(b)});
        out.push_back({d, c, uv(d)});
    };
    bool filled = type == ImageType::Filled;
    if (filled && fillAmount <= 0) return;
    // A full fill is drawn as a whole shape. Its type is still Filled, so it passes both branches
    // below and reaches the outline fan.
    if (filled && fillAmount >= 1) filled = false;

    if (!filled && shape == ImageShape::Rectangle && type == ImageType::Simple) {
        Graphic::PopulateMesh(out, r, c);
        // The base call appends six vertices with uvs over 0..1, which are remapped here to
        // uvRect. Counting back from the end leaves vertices already in out untouched.
        for (size_t i = out.size() - 6; i < out.size(); ++i) out[i].uv = uv(out[i].pos);
        return;
    }
    if (!filled && type == ImageType::Sliced && textureId != 0) {
        // Nine slices: borders keep their size, the middle stretches.
        float xs[4] = {r.xMin(), r.xMin() + border[0], r.xMax() - border[2], r.xMax()};
        float ys[4] = {r.yMin(), r.yMin() + border[1], r.yMax() - border[3], r.yMax()};
        float us[4] = {0, uvBorder[0], 1 - uvBorder[2], 1};
        float vs[4] = {1, 1 - uvBorder[1], uvBorder[3], 0};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                // Skips strips with no area, such as a zero border or a middle squeezed out by
                // borders larger than the rect.
                if (xs[xi + 1] <= xs[xi] || ys[yi + 1] <= ys[yi]) continue;
                auto v = [&](int a, int b) {
                    return draw::Vertex{{xs[a], ys[b]}, c,
                                        {uvRect.x + us[a] * uvRect.width, uvRect.y + vs[b] * uvRect.height}};
                };
                draw::Vertex bl = v(xi, yi), br = v(xi + 1, yi), tr = v(xi + 1, yi + 1), tl = v(xi, yi + 1);
                out.insert(out.end(), {tl, tr, br, tl, br, bl});
            }
        return;
    }

    std::vector<Vector2> poly = Outline(r);
    if (!filled) {
        for (size_t i = 1; i + 1 < poly.size(); ++i) tri(poly[0], poly[i], poly[i + 1]);
        return;
    }
    float f = mathf::Clamp01(fillAmount);
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // Origin 1 keeps the right part. The condition x >= limit is negated to -x <= -limit
            // to fit the form ClipHalfPlane tests.
            poly = fillOrigin == 1 ? ClipHalfPlane(poly, {-1, 0}, -(r.xMax() - r.width * f))
                                   : ClipHalfPlane(poly, {1, 0}, r.xMin() + r.width * f);
            for (size_t i = 1; i + 1 < poly.size(); ++i) tri(poly[0], poly[i], poly[i + 1]);
            return;
        case FillMethod::Vertical:
            poly = fillOrigin == 1 ? ClipHalfPlane(poly, {0, -1}, -(r.yMax() - r.height * f))
                                   : ClipHalfPlane(poly, {0, 1}, r.yMin() + r.height * f);
            for (size_t i = 1; i + 1 < poly.size(); ++i) tri(poly[0], poly[i], poly[i + 1]);
            return;
        case FillMethod::Radial360: {
            // Origins 0 to 3 start at the bottom, right, top and left.
            static const float starts[4] = {-90, 0, 90, 180};
            float start = starts[std::clamp(fillOrigin, 0, 3)];
            float sweep = 360 * f;
            float dirSign = fillClockwise ? -1.0f : 1.0f;
            Vector2 ctr = r.center();
            // Offsets of the outline's corners from the start, in the sweep direction.
            std::vector<std::pair<float, Vector2>> inside;
            for (Vector2 p : poly) {
                float a = std::atan2(p.y - ctr.y, p.x - ctr.x) * kRad2Deg;
                float d = Wrap360((a - start) * dirSign);
                // Corners at either end of the sweep are left out because at() supplies those two
                // points itself.
                if (d > 1e-4f && d < sweep - 1e-4f) inside.push_back({d, p});
            }
            // The outline's own order may start elsewhere or run the other way, and the fan needs
            // its rim points in sweep order.
            std::sort(inside.begin(), inside.end(), [](auto& x, auto& y) { return x.first < y.first; });
            auto at = [&](float d) {
                float a = (start + d * dirSign) * kDeg2Rad;
                return RayExit(poly, ctr, {std::cos(a), std::sin(a)});
            };
            // A quarter fill of a square, clockwise from the top, sweeps 90 degrees: the rim is
            // the top middle, the upper right corner and the right middle, giving two triangles.
            std::vector<Vector2> rim;
            rim.push_back(at(0));
            for (auto& e : inside) rim.push_back(e.second);
            rim.push_back(at(sweep));
            for (size_t i = 0; i + 1 < rim.size(); ++i) tri(ctr, rim[i], rim[i + 1]);
            return;
        }
    }
}

}  // namespace engine::ui
