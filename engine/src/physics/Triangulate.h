#pragma once
// Polygon helpers shared by the physics and navigation layers.
#include <vector>

#include "engine/Math.h"

namespace engine::geom {

// Twice the signed area: positive for counter-clockwise.
float SignedArea2(const std::vector<Vector2>& poly);
bool IsConvex(const std::vector<Vector2>& poly);
// Drops consecutive points closer than `weld` and collinear points; keeps the order.
std::vector<Vector2> Clean(const std::vector<Vector2>& poly, float weld);
// Ear clipping of a simple polygon (either winding) into counter-clockwise triangles.
std::vector<std::vector<Vector2>> Triangulate(const std::vector<Vector2>& poly);
// Triangulation, then one pass over its diagonals merging the pieces on both sides while
// they stay convex and within maxVerts (Hertel-Mehlhorn). Counter-clockwise pieces.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& poly, int maxVerts);

}  // namespace engine::geom
