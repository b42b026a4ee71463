#pragma once
// Splitting a simple polygon into convex pieces small enough for the physics
// library (at most eight vertices each).
#include <vector>

#include "engine/math/Vector.h"

namespace eng::detail {

using Polygon2 = std::vector<Vector2>;

// Signed area: positive for counter-clockwise winding.
float SignedArea(const Polygon2& poly);

// Convex pieces, each counter-clockwise with 3 to maxVertices vertices, that
// together cover the polygon. Either winding is accepted; repeated and
// collinear points are removed first. A degenerate or self-crossing outline
// yields the pieces that could be cut from it (possibly none).
std::vector<Polygon2> ConvexPieces(const Polygon2& outline, int maxVertices = 8);

}  // namespace eng::detail
