/*
 * Describes 2D shapes and turns them into coloured triangle meshes. The factory functions and With
 * setters fill in a Shape; BuildShapeMesh traces its edge, cuts the inside into triangles, colours
 * the vertices through EvaluateFill and adds the outline band last. ShapeCache::Get finds finished
 * meshes by Hash and then operator==, so both have to agree on what makes two shapes equal. The
 * geometry counts on counter-clockwise loops, because ear clipping, the convexity test and the
 * inward stroke all depend on which side of an edge is the inside.
 */
#include "engine/draw/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine::draw {

// ---- descriptions ----

namespace {
// Both fill colours get c, so a blend between them is still c until a gradient is set.
Shape Make(ShapeKind k, Vector2 size, Color c) {
    Shape s;
    s.kind = k;
    s.size = size;
    s.fill.color = c;
    s.fill.color2 = c;
    return s;
}
}  // namespace

Shape Shape::Circle(float d, Color c) { return Make(ShapeKind::Circle, {d, d}, c); }
Shape Shape::Ellipse(Vector2 size, Color c) { return Make(ShapeKind::Ellipse, size, c); }
Shape Shape::Triangle(Vector2 size, Color c) { return Make(ShapeKind::Triangle, size, c); }
Shape Shape::Rectangle(Vector2 size, Color c) { return Make(ShapeKind::Rectangle, size, c); }
Shape Shape::RoundedRectangle(Vector2 size, float r, Color c) {
    Shape s = Make(ShapeKind::RoundedRectangle, size, c);
    s.cornerRadius = r;
    return s;
}
Shape Shape::RegularPolygon(int sides, Vector2 size, Color c) {
    Shape s = Make(ShapeKind::RegularPolygon, size, c);
    s.sides = sides;
    return s;
}
Shape Shape::Polygon(std::vector<Vector2> pts, Color c) {
    // The size is only filler here: edge and bounds come from the points.
    Shape s = Make(ShapeKind::Polygon, {1, 1}, c);
    s.points = std::move(pts);
    return s;
}
Shape Shape::Ring(float outer, float inner, Color c, float start, float sweep) {
    Shape s = Make(ShapeKind::Ring, {outer, outer}, c);
    s.innerDiameter = inner;
    s.startAngle = start;
    s.sweep = sweep;
    return s;
}
Shape Shape::Capsule(Vector2 size, Color c) { return Make(ShapeKind::Capsule, size, c); }

Shape& Shape::WithLinearGradient(Color from, Color to, float angle) {
    fill.kind = FillKind::Linear;
    fill.color = from;
    fill.color2 = to;
    fill.angle = angle;
    return *this;
}
Shape& Shape::WithRadialGradient(Color centre, Color edge, float radius, Vector2 c) {
    fill.kind = FillKind::Radial;
    fill.color = centre;
    fill.color2 = edge;
    fill.radius = radius;
    fill.center = c;
    return *this;
}
Shape& Shape::WithOutline(Color c, float width) {
    outlineColor = c;
    outlineWidth = width;
    return *this;
}

namespace {
// Folds bytes one by one into a running 64-bit value, xor then multiply, in the manner of FNV-1a.
// The result depends on the order of the calls.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // The two zeros compare equal in operator== but have different bits, and equal shapes must get
    // equal hashes.
    void F(float v) {
        if (v == 0) v = 0;  // -0 and 0 alike
        Bytes(&v, sizeof v);
    }
    void C(Color c) { F(c.r); F(c.g); F(c.b); F(c.a); }
};
}  // namespace

// Hashes field by field, because the raw bytes of the struct would take in padding and the address
// of the points, which differ between equal shapes.
uint64_t Shape::Hash() const {
    Hasher h;
    uint8_t k = static_cast<uint8_t>(kind), fk = static_cast<uint8_t>(fill.kind);
    h.Bytes(&k, 1);
    h.F(size.x); h.F(size.y); h.F(cornerRadius);
    h.Bytes(&sides, sizeof sides);
    for (auto p : points) { h.F(p.x); h.F(p.y); }
    h.F(innerDiameter); h.F(startAngle); h.F(sweep);
    h.Bytes(&segments, sizeof segments);
    h.Bytes(&fk, 1);
    h.C(fill.color); h.C(fill.color2); h.F(fill.angle); h.F(fill.center.x); h.F(fill.center.y); h.F(fill.radius);
    h.C(outlineColor); h.F(outlineWidth);
    return h.h;
}

// The hash only picks a bucket; this decides whether a cached mesh is reused. A new field that
// changes the mesh must be compared here, or Get hands back the mesh of another shape.
bool Shape::operator==(const Shape& o) const {
    return kind == o.kind && size == o.size && cornerRadius == o.cornerRadius && sides == o.sides &&
           points == o.points && innerDiameter == o.innerDiameter && startAngle == o.startAngle &&
           sweep == o.sweep && segments == o.segments && fill.kind == o.fill.kind && fill.color == o.fill.color &&
           fill.color2 == o.fill.color2 && fill.angle == o.fill.angle && fill.center == o.fill.center &&
           fill.radius == o.fill.radius && outlineColor == o.outlineColor && outlineWidth == o.outlineWidth;
}

// ---- geometry ----

namespace {

using Loop = std::vector<Vector2>;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise loop: the unit square gives 1, and -1 when walked
// the other way.
float SignedArea(const Loop& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a / 2;
}

// Segment counts of 2 or less mean the default.
int CircleSegments(const Shape& s, int def) { return s.segments > 2 ? s.segments : def; }

// Angles are in degrees and both ends are included, so steps of 3 give 4 points. The steps must be
// above 0.
void Arc(Loop& out, Vector2 c, Vector2 r, float a0, float a1, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
        out.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
}

// The first point is not repeated at the end; users of a loop close it by wrapping the index.
void EllipseLoop(Loop& out, Vector2 r, int n) {
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({r.x * std::cos(a), r.y * std::sin(a)});
    }
}

void RoundedLoop(Loop& out, Vector2 size, float radius, int perCorner) {
    float hx = size.x / 2, hy = size.y / 2;
    // The radius can't pass half the shorter side: a 4 by 2 box with radius 5 gets 1.
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    if (r <= 0) {
        out = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        return;
    }
    // Corners go bottom right, top right, top left, bottom left, which is counter-clockwise. The
    // straight sides are simply the gaps between one arc's end and the next one's start.
    Arc(out, {hx - r, -hy + r}, {r, r}, -90, 0, perCorner);
    Arc(out, {hx - r, hy - r}, {r, r}, 0, 90, perCorner);
    Arc(out, {-hx + r, hy - r}, {r, r}, 90, 180, perCorner);
    Arc(out, {-hx + r, -hy + r}, {r, r}, 180, 270, perCorner);
    // Drop the duplicates where a straight side has zero length.
    Loop clean;
    for (auto p : out)
        if (clean.empty() || (p - clean.back()).SqrMagnitude() > 1e-12f) clean.push_back(p);
    // The loop closes on itself, so the last point is checked against the first as well.
    if (clean.size() > 1 && (clean.front() - clean.back()).SqrMagnitude() <= 1e-12f) clean.pop_back();
    out = std::move(clean);
}

// The outer edge, counter-clockwise, of every kind but the ring.
Loop Outline(const Shape& s) {
    Loop p;
    Vector2 h = s.size / 2;
    switch (s.kind) {
        case ShapeKind::Circle: EllipseLoop(p, {h.x, h.x}, CircleSegments(s, 48)); break;
        case ShapeKind::Ellipse: EllipseLoop(p, h, CircleSegments(s, 48)); break;
        case ShapeKind::Triangle:
            if (s.points.size() == 3) p = s.points;
            else p = {{-h.x, -h.y}, {h.x, -h.y}, {0, h.y}};
            break;
        case ShapeKind::Rectangle: p = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}; break;
        case ShapeKind::RoundedRectangle:
            // The segment count is for a whole circle, so each corner takes a quarter of it: 32
            // gives 8 steps, with 2 as the least.
            RoundedLoop(p, s.size, s.cornerRadius, std::max(2, CircleSegments(s, 32) / 4));
            break;
        case ShapeKind::Capsule:
            // A capsule is a rounded rectangle with the largest radius that fits, so two corner
            // arcs meet to form each round end.
            RoundedLoop(p, s.size, std::min(h.x, h.y), std::max(2, CircleSegments(s, 32) / 2));
            break;
        case ShapeKind::RegularPolygon: {
            int n = std::max(3, s.sides);
            for (int i = 0; i < n; ++i) {
                // Starting at a quarter turn puts the first corner at the top.
                float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
                p.push_back({h.x * std::cos(a), h.y * std::sin(a)});
            }
            break;
        }
        case ShapeKind::Polygon: p = s.points; break;
        case ShapeKind::Ring: break;
    }
    // Points given by the caller may run clockwise; they are turned round here, since the steps
    // that follow take the inside to be on the left.
    if (p.size() >= 3 && SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

// Circles and rings use size.x for both sides, as their edges do. A ring gets the box of its whole
// circle even when its sweep is partial.
engine::Rect Bounds(const Shape& s) {
    if (s.kind == ShapeKind::Polygon || (s.kind == ShapeKind::Triangle && s.points.size() == 3)) {
        if (s.points.empty()) return {};
        float x0 = s.points[0].x, x1 = x0, y0 = s.points[0].y, y1 = y0;
        for (auto q : s.points) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Vector2 size = s.kind == ShapeKind::Circle || s.kind == ShapeKind::Ring ? Vector2{s.size.x, s.size.x} : s.size;
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so EarClip won't cut an
// ear whose border touches another corner.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon: index triples.
std::vector<int> EarClip(const Loop& p) {
    std::vector<int> out, idx;
    int n = static_cast<int>(p.size());
    if (n < 3) return out;
    for (int i = 0; i < n; ++i) idx.push_back(i);
    int guard = 0;
    // Each pass cuts off one corner or leaves the loop, so guard is just a backstop. A corner can
    // go when it turns left and no other remaining corner lies in its triangle.
    while (idx.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        int m = static_cast<int>(idx.size());
        for (int i = 0; i < m; ++i) {
            int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            Vector2 a = p[ia], b = p[ib], c = p[ic];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex or flat
            bool empty = true;
            for (int j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(p[j], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: fall back to a fan of what is left
    }
    // Normally three indices are left and this adds the last triangle, for n - 2 in all. After an
    // early break it fans whatever remains.
    for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    return out;
}

// Appends unshared triangles to m, three vertices each. It holds references, so the shape and the
// mesh must outlive it.
struct Builder {
    const Shape& s;
    ShapeMesh& m;
    void Tri(Vector2 a, Vector2 b, Vector2 c) {
        m.vertices.push_back({a, EvaluateFill(s, a), {}});
        m.vertices.push_back({b, EvaluateFill(s, b), {}});
        m.vertices.push_back({c, EvaluateFill(s, c), {}});
    }
    void SolidTri(Vector2 a, Vector2 b, Vector2 c, Color col) {
        m.vertices.push_back({a, col, {}});
        m.vertices.push_back({b, col, {}});
        m.vertices.push_back({c, col, {}});
    }
    // A band inside a closed loop that has the material on its left.
    void Stroke(const Loop& p, float w, Color col) {
        size_t n = p.size();
        if (n < 2 || w <= 0) return;
        Loop inner(n);
        for (size_t i = 0; i < n; ++i) {
            Vector2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            Vector2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
            Vector2 n0{-e0.y, e0.x}, n1{-e1.y, e1.x};
            Vector2 miter = (n0 + n1).Normalized();
            float d = Vector2::Dot(miter, n1);
            // At a square corner d is about 0.71, so a width of 1 moves the inner corner 1.41
            // along the diagonal, which is 1 from both sides. Sharp corners are capped at 4
            // widths.
            float len = d > 0.25f ? w / d : w * 4;
            inner[i] = cur + miter * len;
        }
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            // Two triangles per edge fill the strip between the loop and its inner copy.
            // Neighbouring strips share the inner corner, so there is no gap between them.
            SolidTri(p[i], p[j], inner[j], col);
            SolidTri(p[i], inner[j], inner[i], col);
        }
    }
};

// Subdivides each edge so a radial fill has colours along the sides too.
Loop Subdivide(const Loop& p, int parts) {
    // Original corners are kept, since k = 0 is the start of each edge: a triangle in 4 parts
    // gives 12 points.
    Loop out;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        for (int k = 0; k < parts; ++k) out.push_back(Vector2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(parts)));
    }
    return out;
}

}  // namespace

Color EvaluateFill(const Shape& s, Vector2 p) {
    const Fill& f = s.fill;
    switch (f.kind) {
        case FillKind::Solid: return f.color;
        case FillKind::Linear: {
            // The gradient spans the bounding box's corners as seen along its direction, so both
            // end colours fall on the box at any angle. With a 2 by 1 box round the origin and
            // angle 0, lo is -1 and hi is 1, and a point at x = 0.5 gets t = 0.75.
            engine::Rect b = Bounds(s);
            Vector2 d{std::cos(f.angle * kDeg2Rad), std::sin(f.angle * kDeg2Rad)};
            float lo = 0, hi = 0;
            bool first = true;
            for (Vector2 c : {Vector2{b.xMin(), b.yMin()}, Vector2{b.xMax(), b.yMin()}, Vector2{b.xMax(), b.yMax()},
                              Vector2{b.xMin(), b.yMax()}}) {
                float v = Vector2::Dot(c, d);
                lo = first ? v : std::min(lo, v);
                hi = first ? v : std::max(hi, v);
                first = false;
            }
            float t = hi > lo ? (Vector2::Dot(p, d) - lo) / (hi - lo) : 0;
            return Color::Lerp(f.color, f.color2, t);
        }
        case FillKind::Radial: {
            engine::Rect b = Bounds(s);
            // Without a radius of its own the fill reaches half the longer side: a 4 by 2 box
            // gives 2, and a point 1 away from the centre gets t = 0.5.
            float r = f.radius > 0 ? f.radius : std::max(b.width, b.height) / 2;
            float t = r > 0 ? (p - f.center).Magnitude() / r : 0;
            return Color::Lerp(f.color, f.color2, t);
        }
    }
    return f.color;
}

// Adds up the triangles as they are, so an outline lying over the fill is counted on top of it.
float ShapeMesh::Area() const {
    float a = 0;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        a += std::fabs(Cross(vertices[i + 1].pos - vertices[i].pos, vertices[i + 2].pos - vertices[i].pos)) / 2;
    return a;
}

// The fill goes in first and the outline after it, so triangles drawn in order put the band on
// top. A shape with fewer than three edge points gives a mesh with bounds but no vertices.
ShapeMesh BuildShapeMesh(const Shape& s) {
    ShapeMesh m;
    m.bounds = Bounds(s);
    Builder b{s, m};
    if (s.kind == ShapeKind::Ring) {
        float ro = s.size.x / 2, ri = std::clamp(s.innerDiameter / 2, 0.0f, ro);
        float sweep = std::clamp(s.sweep, -360.0f, 360.0f);
        bool full = std::fabs(sweep) >= 360;
        // Steps shrink with the sweep to keep the curve equally fine: 48 segments over 90 degrees
        // make 12.
        int steps = std::max(3, static_cast<int>(std::ceil(CircleSegments(s, 48) * std::fabs(sweep) / 360)));
        float a0 = s.startAngle, a1 = s.startAngle + sweep;
        // A negative sweep is drawn from its far end, so the arcs still run counter-clockwise:
        // start 0 and sweep -90 become -90 to 0.
        if (sweep < 0) std::swap(a0, a1);
        Loop outer, inner;
        Arc(outer, {0, 0}, {ro, ro}, a0, a1, steps);
        Arc(inner, {0, 0}, {ri, ri}, a0, a1, steps);
        for (int i = 0; i < steps; ++i) {
            if (ri > 0) {
                b.Tri(outer[i], outer[i + 1], inner[i + 1]);
                b.Tri(outer[i], inner[i + 1], inner[i]);
            } else {
                // Without a hole the inner points all sit at the centre, so one triangle per step
                // is enough.
                b.Tri({0, 0}, outer[i], outer[i + 1]);
            }
        }
        if (s.outlineWidth > 0) {
            if (full) {
                // Arc repeats the first point at the end of a full turn. Left in, it would make an
                // edge of almost no length, with no usable direction for Stroke.
                outer.pop_back();
                b.Stroke(outer, s.outlineWidth, s.outlineColor);
                if (ri > 0) {
                    inner.pop_back();
                    // Run clockwise, the hole's edge has the ring on its left, so the band grows
                    // into the material and not into the hole.
                    std::reverse(inner.begin(), inner.end());
                    b.Stroke(inner, s.outlineWidth, s.outlineColor);
                }
            } else {
                // A partial ring is stroked as one closed loop: out along the outer arc and back
                // along the inner one, which takes in the two straight ends. With no hole the
                // centre point closes it like a slice of pie.
                Loop loop = outer;
                if (ri > 0) loop.insert(loop.end(), inner.rbegin(), inner.rend());
                else loop.push_back({0, 0});
                b.Stroke(loop, s.outlineWidth, s.outlineColor);
            }
        }
        return m;
    }

    Loop p = Outline(s);
    if (p.size() < 3) return m;
    bool convex = s.kind != ShapeKind::Polygon;
    if (s.kind == ShapeKind::Polygon) {
        convex = true;
        // One right turn is enough to need ear clipping. The other kinds skip this test and are
        // taken as convex.
        for (size_t i = 0, n = p.size(); i < n; ++i)
            if (Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) convex = false;
    }
    if (!convex) {
        auto idx = EarClip(p);
        for (size_t i = 0; i + 2 < idx.size(); i += 3) b.Tri(p[idx[i]], p[idx[i + 1]], p[idx[i + 2]]);
    } else if (s.fill.kind == FillKind::Radial) {
        // A fan from the centre, so the centre colour sits at a vertex.
        Loop q = p.size() <= 8 ? Subdivide(p, 4) : p;
        Vector2 c = s.fill.center;
        bool inside = true;
        for (size_t i = 0, n = q.size(); i < n; ++i)
            if (Cross(q[(i + 1) % n] - q[i], c - q[i]) < 0) inside = false;
        // A centre outside the shape would make the fan spill over the edge, so the mean of the
        // edge points becomes the hub. The colours are still measured from the fill's own centre.
        if (!inside) {
            c = {};
            for (auto v : q) c += v;
            c = c / static_cast<float>(q.size());
        }
        for (size_t i = 0, n = q.size(); i < n; ++i) b.Tri(c, q[i], q[(i + 1) % n]);
    } else {
        // A fan from the first corner will do, because solid and linear fills change evenly across
        // a triangle and need no vertex inside.
        for (size_t i = 1; i + 1 < p.size(); ++i) b.Tri(p[0], p[i], p[i + 1]);
    }
    if (s.outlineWidth > 0) b.Stroke(p, s.outlineWidth, s.outlineColor);
    return m;
}

// ---- cache ----

namespace {
// Each hash leads to a list, as different shapes may share one. The count and bytes must change
// together with the map.
struct Cache {
    std::unordered_map<uint64_t, std::vector<std::pair<Shape, std::shared_ptr<const ShapeMesh>>>> map;
    size_t count = 0;
    size_t bytes = 0;
};
// Built on first use, so it doesn't depend on the order in which globals are set up.
Cache& TheCache() {
    static Cache c;
    return c;
}
constexpr size_t kMaxCachedShapes = 8192;
// Animated shapes make a new mesh every frame; their vertices bound the table.
constexpr size_t kMaxCachedBytes = 8u << 20;
}  // namespace

std::shared_ptr<const ShapeMesh> ShapeCache::Get(const Shape& shape) {
    auto& c = TheCache();
    uint64_t h = shape.Hash();
    auto& bucket = c.map[h];
    for (auto& [s, mesh] : bucket)
        if (s == shape) return mesh;
    auto mesh = std::make_shared<const ShapeMesh>(BuildShapeMesh(shape));
    // Capacity is counted, not size, since that is the memory the mesh really holds.
    const size_t bytes = sizeof(ShapeMesh) + mesh->vertices.capacity() * sizeof(Vertex);
    // A full table is emptied at once instead of dropping single entries. A mesh bigger than the
    // byte limit is still stored, alone, until the next miss.
    if (c.count >= kMaxCachedShapes || c.bytes + bytes > kMaxCachedBytes) {
        // Holders keep their meshes alive; only the lookup table starts over.
        c.map.clear();
        c.count = 0;
        c.bytes = 0;
    }
    // Looked up again by hash, because the clear above may have destroyed the list that bucket
    // refers to.
    c.map[h].emplace_back(shape, mesh);
    ++c.count;
    c.bytes += bytes;
    return mesh;
}

size_t ShapeCache::Size() { return TheCache().count; }
size_t ShapeCache::Bytes() { return TheCache().bytes; }
void ShapeCache::Clear() {
    TheCache().map.clear();
    TheCache().count = 0;
    TheCache().bytes = 0;
}

}  // namespace engine::draw
