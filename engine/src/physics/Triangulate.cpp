#include "physics/Triangulate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

namespace {
using Tri = std::array<int, 3>;

// Ear clipping of a counter-clockwise outline into index triangles. The walk goes on from
// the last clipped corner instead of starting over, so a clip costs one emptiness test in
// the usual case: quadratic in the worst case, not cubic.
std::vector<Tri> EarClipIndices(const std::vector<Vector2>& poly) {
    std::vector<Tri> tris;
    const int n = static_cast<int>(poly.size());
    if (n < 3) return tris;
    tris.reserve(static_cast<size_t>(n - 2));
    std::vector<int> prev(static_cast<size_t>(n)), next(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        prev[static_cast<size_t>(i)] = (i + n - 1) % n;
        next[static_cast<size_t>(i)] = (i + 1) % n;
    }
    auto P = [&](int i) { return poly[static_cast<size_t>(i)]; };
    auto isEar = [&](int b) {
        int a = prev[static_cast<size_t>(b)], c = next[static_cast<size_t>(b)];
        Vector2 pa = P(a), pb = P(b), pc = P(c);
        if (Cross(pa, pb, pc) <= 1e-9f) return false;  // reflex or flat corner
        for (int j = next[static_cast<size_t>(c)]; j != a; j = next[static_cast<size_t>(j)]) {
            Vector2 q = P(j);
            if (q == pa || q == pb || q == pc) continue;
            // Only a corner that is not convex can stand inside an ear.
            if (Cross(P(prev[static_cast<size_t>(j)]), q, P(next[static_cast<size_t>(j)])) > 1e-9f) continue;
            if (InTriangle(q, pa, pb, pc)) return false;
        }
        return true;
    };
    int remaining = n;
    int cur = 0;
    int sinceClip = 0;
    while (remaining > 3) {
        if (isEar(cur)) {
            int a = prev[static_cast<size_t>(cur)], c = next[static_cast<size_t>(cur)];
            tris.push_back({a, cur, c});
            next[static_cast<size_t>(a)] = c;
            prev[static_cast<size_t>(c)] = a;
            --remaining;
            cur = a;  // the neighbours' corners changed; look at them first
            sinceClip = 0;
            continue;
        }
        if (++sinceClip < remaining) {
            cur = next[static_cast<size_t>(cur)];
            continue;
        }
        // A full turn without an ear: a self-touching or degenerate outline. Drop the
        // flattest corner and go on.
        int best = cur;
        float bestAbs = INFINITY;
        int v = cur;
        for (int k = 0; k < remaining; ++k, v = next[static_cast<size_t>(v)]) {
            float c = std::fabs(Cross(P(prev[static_cast<size_t>(v)]), P(v), P(next[static_cast<size_t>(v)])));
            if (c < bestAbs) {
                bestAbs = c;
                best = v;
            }
        }
        int a = prev[static_cast<size_t>(best)], c = next[static_cast<size_t>(best)];
        next[static_cast<size_t>(a)] = c;
        prev[static_cast<size_t>(c)] = a;
        --remaining;
        cur = a;
        sinceClip = 0;
    }
    int a = prev[static_cast<size_t>(cur)], c = next[static_cast<size_t>(cur)];
    if (Cross(P(a), P(cur), P(c)) > 1e-9f) tris.push_back({a, cur, c});
    return tris;
}

std::vector<Vector2> CounterClockwise(const std::vector<Vector2>& poly) {
    std::vector<Vector2> p = poly;
    if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}
}  // namespace

std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& input) {
    std::vector<std::vector<Vector2>> tris;
    if (input.size() < 3) return tris;
    std::vector<Vector2> poly = CounterClockwise(input);
    for (const Tri& t : EarClipIndices(poly))
        tris.push_back({poly[static_cast<size_t>(t[0])], poly[static_cast<size_t>(t[1])],
                        poly[static_cast<size_t>(t[2])]});
    return tris;
}

// Hertel-Mehlhorn: every diagonal of the triangulation is looked at once, and the two pieces
// on its sides are merged when the result stays convex and within maxVerts. Pieces are
// index loops, so a merge touches only the two pieces: O(n log n + n * maxVerts) in all.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& poly, int maxVerts) {
    std::vector<Vector2> p = CounterClockwise(poly);
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVerts) return {p};
    std::vector<Tri> tris = EarClipIndices(p);
    std::vector<std::vector<int>> pieces;
    pieces.reserve(tris.size());
    for (const Tri& t : tris) pieces.push_back({t[0], t[1], t[2]});

    // Diagonals: edges that two triangles share, in a fixed order.
    struct Edge {
        uint64_t key;
        int tri;
    };
    std::vector<Edge> edges;
    edges.reserve(tris.size() * 3);
    for (size_t t = 0; t < tris.size(); ++t)
        for (int k = 0; k < 3; ++k) {
            auto u = static_cast<uint32_t>(tris[t][static_cast<size_t>(k)]);
            auto v = static_cast<uint32_t>(tris[t][static_cast<size_t>((k + 1) % 3)]);
            uint64_t key = (uint64_t{std::min(u, v)} << 32) | std::max(u, v);
            edges.push_back({key, static_cast<int>(t)});
        }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.key != b.key ? a.key < b.key : a.tri < b.tri; });

    std::vector<int> owner(pieces.size());
    for (size_t i = 0; i < owner.size(); ++i) owner[i] = static_cast<int>(i);
    auto find = [&](int t) {
        while (owner[static_cast<size_t>(t)] != t) {
            owner[static_cast<size_t>(t)] = owner[static_cast<size_t>(owner[static_cast<size_t>(t)])];
            t = owner[static_cast<size_t>(t)];
        }
        return t;
    };
    auto at = [&](int i) { return p[static_cast<size_t>(i)]; };
    // Position of the directed edge (u, v) in the loop, or -1.
    auto edgeAt = [](const std::vector<int>& loop, int u, int v) {
        size_t m = loop.size();
        for (size_t i = 0; i < m; ++i)
            if (loop[i] == u && loop[(i + 1) % m] == v) return static_cast<long>(i);
        return -1L;
    };

    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        if (edges[e].key != edges[e + 1].key) continue;
        int pa = find(edges[e].tri), pb = find(edges[e + 1].tri);
        if (pa == pb) continue;
        auto& A = pieces[static_cast<size_t>(pa)];
        auto& B = pieces[static_cast<size_t>(pb)];
        if (static_cast<int>(A.size() + B.size()) - 2 > maxVerts) continue;
        int u = static_cast<int>(edges[e].key >> 32), v = static_cast<int>(edges[e].key & 0xffffffffu);
        long i = edgeAt(A, u, v);
        if (i < 0) {
            std::swap(u, v);
            i = edgeAt(A, u, v);
        }
        long j = edgeAt(B, v, u);
        if (i < 0 || j < 0) continue;
        size_t na = A.size(), nb = B.size();
        size_t ia = static_cast<size_t>(i), jb = static_cast<size_t>(j);
        // The corners at u and v are the only ones that change.
        int beforeU = A[(ia + na - 1) % na], afterU = B[(jb + 2) % nb];
        int beforeV = B[(jb + nb - 1) % nb], afterV = A[(ia + 2) % na];
        if (Cross(at(beforeU), at(u), at(afterU)) < -1e-9f) continue;
        if (Cross(at(beforeV), at(v), at(afterV)) < -1e-9f) continue;
        // A from v around to u, then B from after u around to before v.
        std::vector<int> m;
        m.reserve(na + nb - 2);
        for (size_t k = 0; k < na; ++k) m.push_back(A[(ia + 1 + k) % na]);
        for (size_t k = 2; k < nb; ++k) m.push_back(B[(jb + k) % nb]);
        A = std::move(m);
        B.clear();
        owner[static_cast<size_t>(pb)] = pa;
    }

    std::vector<std::vector<Vector2>> out;
    for (const auto& loop : pieces) {
        if (loop.empty()) continue;
        std::vector<Vector2> piece;
        piece.reserve(loop.size());
        for (int i : loop) piece.push_back(at(i));
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace engine::geom
