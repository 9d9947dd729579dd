#pragma once
// A navigation mesh of the map plane, baked with Recast from a walkable rectangle minus
// barrier polygons and queried with Detour. The outline is extruded to a thin slab; Recast's
// y axis is up, so our (x, y) is its (x, z). The mesh keeps `agentRadius` away from
// barriers and from the rectangle's edges.
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float cellSize = 0.25f;        // grid resolution in world units
    float maxEdgeLength = 12.0f;   // world units
    float maxSimplificationError = 1.3f;  // cells
    int minRegionArea = 8;         // cells; smaller islands are dropped
    int mergeRegionArea = 20;      // cells
    int maxNodes = 4096;           // path search budget
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath2D {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector2> corners;  // from the start point to the (reached) end point
    float Length() const;
    void Clear() {
        status = NavMeshPathStatus::PathInvalid;
        corners.clear();
    }
};

class NavMesh2D {
public:
    NavMesh2D();
    ~NavMesh2D();
    NavMesh2D(const NavMesh2D&) = delete;
    NavMesh2D& operator=(const NavMesh2D&) = delete;

    // The most grid cells a bake may use (area over the cell size, squared); each costs
    // some tens of bytes while baking.
    static constexpr double kMaxCells = 1'000'000;

    // Barrier polygons are world-space outlines of either winding, convex or not.
    // Answers false (and leaves the mesh empty) when nothing walkable remains, or when the
    // area is not finite or needs more than kMaxCells; a barrier with a point that is not
    // finite is skipped (logged).
    bool Bake(const Rect& area, const std::vector<std::vector<Vector2>>& barriers,
              const NavMeshBuildSettings& settings = {});
    void Clear();
    bool IsBuilt() const;
    const NavMeshBuildSettings& settings() const { return settings_; }
    const Rect& area() const { return area_; }
    int polygonCount() const;

    // Complete: the path reaches `to`, which may lie off the mesh by the agent radius and two
    // cells (the margin kept from barriers). Partial: it ends at the reachable point closest
    // to `to` (a cut-off region, or `to` deeper inside a barrier). Invalid: `from` or `to` is
    // farther than the radius and four cells from the mesh.
    bool CalculatePath(Vector2 from, Vector2 to, NavMeshPath2D& path) const;
    NavMeshPath2D CalculatePath(Vector2 from, Vector2 to) const;
    bool PathExists(Vector2 from, Vector2 to) const;
    // Nearest point on the mesh within maxDistance of p.
    bool SamplePosition(Vector2 p, float maxDistance, Vector2& hit) const;
    // True when p lies on the mesh (within a hair).
    bool IsOnMesh(Vector2 p) const;
    // Walks from `from` toward `to` along the mesh surface, stopping at walls.
    Vector2 MoveAlongSurface(Vector2 from, Vector2 to) const;

    // The mesh's triangles in world space (debug drawing).
    std::vector<std::vector<Vector2>> Triangles() const;

    // The mesh agents use when they are given none.
    static NavMesh2D* Active();
    static void SetActive(NavMesh2D* mesh);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    Rect area_;
};

}  // namespace engine
