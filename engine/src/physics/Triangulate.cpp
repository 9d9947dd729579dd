#include "physics/Triangulate.h"

#include <algorithm>
#include <cmath>

namespace engine::geom {

namespace {
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}
}  // namespace

float SignedArea2(const std::vector<Vector2>& poly) {
    float a = 0;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool IsConvex(const std::vector<Vector2>& poly) {
    size_t n = poly.size();
    if (n < 3) return false;
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]);
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0) sign = c;
        else if ((c > 0) != (sign > 0)) return false;
    }
    return sign != 0;
}

std::vector<Vector2> Clean(const std::vector<Vector2>& poly, float weld) {
    std::vector<Vector2> out;
    for (const Vector2& p : poly) {
        if (!out.empty() && (p - out.back()).SqrMagnitude() < weld * weld) continue;
        out.push_back(p);
    }
    while (out.size() > 1 && (out.front() - out.back()).SqrMagnitude() < weld * weld) out.pop_back();
    // Collinear points make no corner.
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            size_t n = out.size();
            Vector2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            float len = (c - a).Magnitude();
            if (std::fabs(Cross(a, b, c)) <= 1e-6f * std::max(1.0f, len * len)) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return out;
}

std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& input) {
    std::vector<std::vector<Vector2>> tris;
    std::vector<Vector2> poly = input;
    if (poly.size() < 3) return tris;
    if (SignedArea2(poly) < 0) std::reverse(poly.begin(), poly.end());
    std::vector<size_t> idx(poly.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard < input.size() * input.size() + 8) {
        ++guard;
        bool clipped = false;
        size_t n = idx.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = poly[idx[(i + n - 1) % n]], b = poly[idx[i]], c = poly[idx[(i + 1) % n]];
            if (Cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
            bool inside = false;
            for (size_t j = 0; j < n && !inside; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                Vector2 p = poly[idx[j]];
                if (p == a || p == b || p == c) continue;
                inside = InTriangle(p, a, b, c);
            }
            if (inside) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Self-touching or degenerate outline: drop the flattest corner and go on.
            size_t best = 0;
            float bestAbs = INFINITY;
            for (size_t i = 0; i < n; ++i) {
                float c = std::fabs(Cross(poly[idx[(i + n - 1) % n]], poly[idx[i]], poly[idx[(i + 1) % n]]));
                if (c < bestAbs) { bestAbs = c; best = i; }
            }
            idx.erase(idx.begin() + static_cast<long>(best));
        }
    }
    if (idx.size() == 3) {
        Vector2 a = poly[idx[0]], b = poly[idx[1]], c = poly[idx[2]];
        if (Cross(a, b, c) > 1e-9f) tris.push_back({a, b, c});
    }
    return tris;
}

namespace {
// Merge two convex counter-clockwise polygons sharing the edge (p, q); empty if not convex.
std::vector<Vector2> TryMerge(const std::vector<Vector2>& A, const std::vector<Vector2>& B, int maxVerts) {
    size_t na = A.size(), nb = B.size();
    for (size_t i = 0; i < na; ++i) {
        Vector2 p = A[i], q = A[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            if (!(B[j] == q && B[(j + 1) % nb] == p)) continue;
            std::vector<Vector2> m;
            // A from q around to p, then B from p's successor around to q's predecessor.
            for (size_t k = 0; k < na; ++k) m.push_back(A[(i + 1 + k) % na]);
            for (size_t k = 2; k < nb; ++k) m.push_back(B[(j + k) % nb]);
            if (static_cast<int>(m.size()) > maxVerts) return {};
            for (size_t k = 0; k < m.size(); ++k)
                if (Cross(m[k], m[(k + 1) % m.size()], m[(k + 2) % m.size()]) < -1e-9f) return {};
            return m;
        }
    }
    return {};
}
}  // namespace

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& poly, int maxVerts) {
    std::vector<Vector2> p = poly;
    if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVerts) return {p};
    auto pieces = Triangulate(p);
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                auto m = TryMerge(pieces[i], pieces[j], maxVerts);
                if (m.empty()) continue;
                pieces[i] = std::move(m);
                pieces.erase(pieces.begin() + static_cast<long>(j));
                merged = true;
            }
    }
    return pieces;
}

}  // namespace engine::geom
