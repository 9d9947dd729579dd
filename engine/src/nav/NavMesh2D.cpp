/*
 * Bakes a flat 2D walkable area with Recast and answers path, sampling and sliding queries on it
 * with Detour. 2D points map to x and z, with the floor at height 0. Bake replaces the old mesh,
 * rasterizes the area, cuts out the barriers, shrinks the rest by the agent radius and hands the
 * polygons to Detour. The point queries first snap their input to a polygon through Nearest, which
 * can reuse the polygon remembered from the last move. Without a successful bake they report
 * failure or return the start point.
 */
#include "engine/nav/NavMesh2D.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Log.h"
#include "physics/Triangulate.h"

namespace engine {

namespace {
// Not owned. The destructor clears it when the active mesh goes away, so Active does not dangle.
NavMesh2D* g_active = nullptr;
// A corridor cut off at this length does not end on the goal polygon, so CalculatePath reports it
// as partial.
constexpr int kMaxPolys = 1024;
constexpr int kMaxCorners = 256;
// Bake puts this flag on walkable polygons and the filter demands it; the two must agree or
// queries find nothing.
constexpr unsigned short kWalkFlag = 1;
}  // namespace

// Owns the Detour mesh and its query object. Both are null until a bake succeeds, and IsBuilt
// tests the query because it is created last.
struct NavMesh2D::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    float snap = 1;     // how far off the mesh a start or end point is looked for
    float reach = 1;    // how far off the mesh an end point still counts as reached
    Impl() {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
    }
    ~Impl() { Release(); }
    void Release() {
        // Polygon references mean something only for the mesh that issued them, so hints must not
        // survive into the next bake.
        hints.fill({});
        // The query points into the mesh, so it is freed first.
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
    }
    // Finds the polygon nearest to p within a box of half-size ext and writes the nearest point as
    // x, height, z. On false, ref and out must not be used.
    bool Nearest(Vector2 p, float ext, dtPolyRef& ref, float out[3]) const {
        float c[3] = {p.x, 0, p.y};
        ref = 0;
        // A point on the mesh is answered by the first polygon under it, which a search over
        // a tiny box finds as well as one over the whole snap box: the polygons under the
        // point are in both, in the same order, and on this flat mesh a polygon under the
        // point (height within the climb) is nearer than any polygon beside it.
        if (ext > kTinyExtent) {
            if (OverHint(p, c, ref, out)) return true;
            float tiny[3] = {kTinyExtent, 2, kTinyExtent};
            bool over = false;
            // The point must lie over the polygon and within climb height. If ClimbOf fails it
            // returns -1, which makes the limit negative, so the test fails and the wide search
            // decides.
            if (dtStatusSucceed(query->findNearestPoly(c, tiny, &filter, &ref, out, &over)) && ref != 0 && over &&
                std::fabs(out[1]) <= ClimbOf(ref) * 1.001f + 1e-6f)
                return true;
            ref = 0;
        }
        float e[3] = {ext, 2, ext};
        if (dtStatusFailed(query->findNearestPoly(c, e, &filter, &ref, out))) return false;
        // Detour reports success even when the box holds no polygon; a zero reference is the sign
        // of that.
        return ref != 0;
    }
    // The polygon a moved point ended on, by the point's exact coordinates: a fish starts its
    // next move where its last one ended. Only a guess; OverHint checks it.
    struct Hint {
        uint32_t x = 0, y = 0;
        dtPolyRef ref = 0;
    };
    // Room for a crowd of a few hundred fish without two of them sharing a slot often.
    mutable std::array<Hint, 4096> hints{};
    // Comparing bit patterns demands exactly the same coordinates: even 0.0 and -0.0 count as
    // different.
    static uint32_t Bits(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    }
    Hint& HintSlot(Vector2 p) const {
        uint32_t h = Bits(p.x) * 0x9E3779B1u ^ Bits(p.y) * 0x85EBCA77u;
        // The shift folds high bits into the low ones, since the modulo by 4096 keeps just the low
        // 12. Points that share a slot overwrite each other, which costs a search but not a wrong
        // answer.
        return hints[(h ^ (h >> 15)) % hints.size()];
    }
    void RememberHint(Vector2 p, dtPolyRef ref) const {
        Hint& h = HintSlot(p);
        h = {Bits(p.x), Bits(p.y), ref};
    }
    // The tiny-box answer of Nearest without the search, when the remembered polygon holds the
    // point inside its edges. Polygons of this mesh do not overlap, so any other polygon is at
    // least the edge distance away; the search scores this one by its height beyond the climb,
    // and it wins outright when that score is far below every other polygon's.
    bool OverHint(Vector2 p, const float c[3], dtPolyRef& ref, float out[3]) const {
        const Hint& h = HintSlot(p);
        // A zero reference marks an empty slot. The coordinates are compared because another point
        // may hash to the same slot.
        if (h.ref == 0 || h.x != Bits(p.x) || h.y != Bits(p.y)) return false;
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(mesh->getTileAndPolyByRef(h.ref, &tile, &poly)) || !tile || !tile->header) return false;
        if (poly->getType() != DT_POLYTYPE_GROUND || (poly->flags & filter.getIncludeFlags()) == 0 ||
            (poly->flags & filter.getExcludeFlags()) != 0)
            return false;
        float verts[DT_VERTS_PER_POLYGON * 3];
        float ed[DT_VERTS_PER_POLYGON], et[DT_VERTS_PER_POLYGON];
        const int nv = poly->vertCount;
        for (int i = 0; i < nv; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
        // Returns whether the point is inside and fills ed with the squared distance to each edge.
        if (!dtDistancePtPolyEdgesSqr(c, verts, nv, ed, et)) return false;
        float edgeSq = ed[0];
        for (int i = 1; i < nv; ++i) edgeSq = std::min(edgeSq, ed[i]);
        // The point must be more than twice the tiny extent, 0.002, from the nearest edge. Writing
        // it as a negated comparison also rejects NaN.
        if (!(edgeSq > 4 * kTinyExtent * kTinyExtent)) return false;
        bool over = false;
        if (dtStatusFailed(query->closestPointOnPoly(h.ref, c, out, &over)) || !over) return false;
        const float climb = tile->header->walkableClimb;
        float score = std::fabs(c[1] - out[1]) - climb;
        // Within the climb the score is 0. With a climb of 0.1, a height of 0.05 gives -0.05 and
        // so 0, while 0.3 gives 0.2 squared, 0.04.
        score = score > 0 ? score * score : 0;
        // The margin is a quarter of the squared edge distance: 0.4 from the edge gives 0.16 and a
        // limit of 0.04.
        if (!(score < 0.25f * edgeSq)) return false;
        if (!(std::fabs(out[1]) <= climb * 1.001f + 1e-6f)) return false;  // as Nearest accepts
        ref = h.ref;
        return true;
    }
    static constexpr float kTinyExtent = 1e-3f;
    // The height difference the search still counts as standing on the polygon.
    float ClimbOf(dtPolyRef ref) const {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly)) || !tile || !tile->header) return -1;
        return tile->header->walkableClimb;
    }
};

float NavMeshPath2D::Length() const {
    float d = 0;
    // Starting at 1 makes an empty or one-corner path measure 0.
    for (size_t i = 1; i < corners.size(); ++i) d += Vector2::Distance(corners[i - 1], corners[i]);
    return d;
}

NavMesh2D::NavMesh2D() : impl_(std::make_unique<Impl>()) {}
NavMesh2D::~NavMesh2D() {
    if (g_active == this) g_active = nullptr;
}

NavMesh2D* NavMesh2D::Active() { return g_active; }
void NavMesh2D::SetActive(NavMesh2D* mesh) { g_active = mesh; }

void NavMesh2D::Clear() { impl_->Release(); }
bool NavMesh2D::IsBuilt() const { return impl_->query != nullptr; }

int NavMesh2D::polygonCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh* m = impl_->mesh;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        // Tile slots without a header are empty.
        if (t && t->header) n += t->header->polyCount;
    }
    return n;
}

bool NavMesh2D::Bake(const Rect& area, const std::vector<std::vector<Vector2>>& barriers,
                     const NavMeshBuildSettings& s) {
    // The old mesh goes before the input is checked, so a failed bake leaves nothing built.
    Clear();
    settings_ = s;
    area_ = area;
    // The negated comparisons catch NaN as well as zero and negative values. Infinity passes them
    // and is caught by the next check.
    if (!(area.width > 0) || !(area.height > 0) || !(s.cellSize > 0)) {
        log::Error("NavMesh2D::Bake:: empty area or cell size");
        return false;
    }
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
        !std::isfinite(area.height) || !std::isfinite(s.cellSize) || !std::isfinite(s.agentRadius)) {
        log::Error("NavMesh2D::Bake:: the area, cell size or agent radius is not finite");
        return false;
    }
    // Counted in double so that a huge area cannot overflow before it is refused. 100 x 50 at cell
    // size 0.5 is 200 * 100 = 20000 cells.
    if (double cells = std::ceil(double(area.width) / s.cellSize) * std::ceil(double(area.height) / s.cellSize);
        cells > kMaxCells) {
        log::Error("NavMesh2D::Bake:: {} x {} at cell size {} needs {} cells, more than {}", area.width, area.height,
                   s.cellSize, cells, kMaxCells);
        return false;
    }
    rcContext ctx(false);
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = 0.1f;
    cfg.walkableSlopeAngle = 45;
    cfg.walkableHeight = 2;
    cfg.walkableClimb = 1;
    // Recast takes the radius in whole cells. Rounding up keeps the clearance at least as large as
    // asked: radius 0.5 with cells of 0.2 gives 3 cells, or 0.6.
    cfg.walkableRadius = static_cast<int>(std::ceil(std::max(0.0f, s.agentRadius) / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.minRegionArea = s.minRegionArea;
    cfg.mergeRegionArea = s.mergeRegionArea;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.bmin[0] = area.x;
    // The height range only has to enclose the floor at 0; at 0.1 per step it is ten steps tall.
    cfg.bmin[1] = -0.5f;
    cfg.bmin[2] = area.y;
    cfg.bmax[0] = area.xMax();
    cfg.bmax[1] = 0.5f;
    cfg.bmax[2] = area.yMax();
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    // Failures up to the creation of the Detour data must go through this, or the Recast objects
    // leak.
    auto cleanup = [&] {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    };
    auto fail = [&](const char* step) {
        log::Error("NavMesh2D::Bake:: {} failed", step);
        cleanup();
        return false;
    };

    if (!rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    // The floor: the playable rectangle as a slab at height 0.
    const float verts[12] = {area.x, 0, area.y, area.xMax(), 0, area.y, area.xMax(), 0, area.yMax(),
                             area.x, 0, area.yMax()};
    const int tris[6] = {0, 2, 1, 0, 3, 2};
    // The triangles are marked walkable directly, so no slope test is needed.
    const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *hf, cfg.walkableClimb)) return fail("rasterize");
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return fail("compact heightfield");
    // Barriers cut holes; then the walkable area shrinks by the agent radius.
    for (const auto& poly : barriers) {
        if (!std::all_of(poly.begin(), poly.end(),
                         [](Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); })) {
            log::Error("NavMesh2D::Bake:: a barrier has a point that is not finite; skipped");
            continue;
        }
        auto clean = geom::Clean(poly, 1e-4f);
        // Fewer than three points enclose no area, so there is nothing to cut.
        if (clean.size() < 3) continue;
        // The marking call below accepts convex outlines only, so concave barriers are split
        // first.
        for (const auto& piece : geom::ConvexPieces(clean, 64)) {
            std::vector<float> v;
            for (const Vector2& p : piece) {
                v.push_back(p.x);
                v.push_back(0);
                v.push_back(p.y);
            }
            // The height range -1 to 1 straddles the floor, so the cells under the piece lose
            // their walkable mark.
            rcMarkConvexPolyArea(&ctx, v.data(), static_cast<int>(piece.size()), -1, 1, RC_NULL_AREA, *chf);
        }
    }
    // Erosion measures from non-walkable cells, so it must follow the barrier marking to leave a
    // margin around them too. After it, queries can treat the agent as a point.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erode");
    // Region building reads this distance field, so the order is fixed.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return fail("contours");
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("poly mesh");
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("detail mesh");
    if (pmesh->npolys == 0) {
        log::Error("NavMesh2D::Bake:: nothing walkable");
        cleanup();
        return false;
    }
    // Without these flags the query filter would reject the whole mesh.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Recast counted these in cells, Detour wants world units: a climb of 1 step becomes 0.1, the
    // value ClimbOf later reads back.
    params.walkableHeight = cfg.walkableHeight * cfg.ch;
    params.walkableRadius = cfg.walkableRadius * cfg.cs;
    params.walkableClimb = cfg.walkableClimb * cfg.ch;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("navmesh data");
    // Detour's data block holds its own copy of the polygons, so the Recast objects can go now.
    cleanup();

    impl_->mesh = dtAllocNavMesh();
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // With DT_TILE_FREE_DATA the mesh takes ownership of data once init succeeds; after a
        // failure it is still ours to free.
        dtFree(data);
        impl_->Release();
        log::Error("NavMesh2D::Bake:: navmesh init failed");
        return false;
    }
    impl_->query = dtAllocNavMeshQuery();
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh, std::max(64, s.maxNodes)))) {
        impl_->Release();
        log::Error("NavMesh2D::Bake:: query init failed");
        return false;
    }
    // Radius 0.5 with cells of 0.25 gives a snap of 1.5 and a reach of 1.0. A goal 1.2 off the
    // mesh is therefore found, but its path counts as partial.
    impl_->snap = std::max(0.0f, s.agentRadius) + 4 * s.cellSize;
    impl_->reach = std::max(0.0f, s.agentRadius) + 2 * s.cellSize;
    return true;
}

// Returns true for partial paths as well, so callers that need to arrive must look at path.status.
// On false the path holds no corners.
bool NavMesh2D::CalculatePath(Vector2 from, Vector2 to, NavMeshPath2D& path) const {
    path.Clear();
    if (!IsBuilt()) return false;
    Impl& im = *impl_;
    dtPolyRef startRef, endRef;
    float startPos[3], endPos[3];
    if (!im.Nearest(from, im.snap, startRef, startPos) || !im.Nearest(to, im.snap, endRef, endPos)) return false;
    dtPolyRef polys[kMaxPolys];
    int npolys = 0;
    dtStatus st = im.query->findPath(startRef, endRef, startPos, endPos, &im.filter, polys, &npolys, kMaxPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // Partial covers three cases: Detour says so, the corridor stops short of the goal polygon, or
    // the requested point lies too far from the mesh.
    bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef ||
                   Vector2::Distance(to, {endPos[0], endPos[2]}) > im.reach;
    float target[3] = {endPos[0], endPos[1], endPos[2]};
    // The corridor may end before the goal, so the target is pulled onto its last polygon; the
    // corner search needs an end inside the corridor.
    if (partial) im.query->closestPointOnPoly(polys[npolys - 1], endPos, target, nullptr);
    float straight[kMaxCorners * 3];
    int count = 0;
    // Pulls the corridor tight, leaving the start, the turning corners and the target.
    st = im.query->findStraightPath(startPos, target, polys, npolys, straight, nullptr, nullptr, &count, kMaxCorners);
    if (dtStatusFailed(st) || count == 0) return false;
    for (int i = 0; i < count; ++i) path.corners.push_back({straight[i * 3], straight[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

NavMeshPath2D NavMesh2D::CalculatePath(Vector2 from, Vector2 to) const {
    NavMeshPath2D p;
    CalculatePath(from, to, p);
    return p;
}

bool NavMesh2D::PathExists(Vector2 from, Vector2 to) const {
    NavMeshPath2D p;
    return CalculatePath(from, to, p) && p.status == NavMeshPathStatus::PathComplete;
}

bool NavMesh2D::SamplePosition(Vector2 p, float maxDistance, Vector2& hit) const {
    if (!IsBuilt() || maxDistance < 0) return false;
    dtPolyRef ref;
    float out[3];
    if (!impl_->Nearest(p, maxDistance, ref, out)) return false;
    Vector2 q{out[0], out[2]};
    // The search box reaches further at its corners than along its sides: with a distance of 1 it
    // can return a point 1.41 away. hit is left untouched on failure.
    if (Vector2::Distance(p, q) > maxDistance + 1e-4f) return false;
    hit = q;
    return true;
}

bool NavMesh2D::IsOnMesh(Vector2 p) const {
    Vector2 q;
    // A cell-sized search finds the nearest point, which must then coincide with p to within
    // 0.001.
    return SamplePosition(p, settings_.cellSize, q) && Vector2::Distance(p, q) < 1e-3f;
}

// Slides along walls instead of crossing them. On failure it returns from unchanged, so the caller
// simply stays put.
Vector2 NavMesh2D::MoveAlongSurface(Vector2 from, Vector2 to) const {
    if (!IsBuilt()) return from;
    Impl& im = *impl_;
    dtPolyRef ref;
    float start[3];
    if (!im.Nearest(from, im.snap, ref, start)) return from;
    float end[3] = {to.x, 0, to.y};
    float result[3];
    dtPolyRef visited[64];
    int nvisited = 0;
    if (dtStatusFailed(im.query->moveAlongSurface(ref, start, end, &im.filter, result, visited, &nvisited, 64)))
        return from;
    Vector2 moved{result[0], result[2]};
    // The last visited polygon is normally the one holding the result. Passing the unchanged
    // result as the next start lets Nearest skip its search.
    if (nvisited > 0) im.RememberHint(moved, visited[nvisited - 1]);
    return moved;
}

std::vector<std::vector<Vector2>> NavMesh2D::Triangles() const {
    std::vector<std::vector<Vector2>> out;
    if (!impl_->mesh) return out;
    const dtNavMesh* m = impl_->mesh;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (!t || !t->header) continue;
        for (int p = 0; p < t->header->polyCount; ++p) {
            const dtPoly& poly = t->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            auto v = [&](int k) {
                const float* f = &t->verts[poly.verts[k] * 3];
                return Vector2{f[0], f[2]};
            };
            // Navmesh polygons are convex, so a fan from corner 0 covers them: a quad gives 0-1-2
            // and 0-2-3.
            for (int k = 2; k < poly.vertCount; ++k) out.push_back({v(0), v(k - 1), v(k)});
        }
    }
    return out;
}

}  // namespace engine
