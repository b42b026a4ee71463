#pragma once
// The part of a picture a radial fill shows, as a fan: the first point is
// the centre the fill turns about, the rest run along the picture's edge
// from where the fill starts to where it has reached. Points are 0..1 over
// the picture (x to the right, y up).
//
// Where the fill starts (the Image's fillOrigin), turning clockwise:
//   Radial360 about the centre: 0 bottom, 1 right, 2 top, 3 left;
//   Radial180 about the middle of an edge: 0 bottom edge (from the left),
//     1 left edge (from the top), 2 top edge (from the right), 3 right
//     edge (from the bottom);
//   Radial90 about a corner: 0 bottom-left (from the top), 1 top-left
//     (from the right), 2 top-right (from the bottom), 3 bottom-right (from
//     the left).
// Counter-clockwise fills start from the other end of the same sweep (for
// Radial360 the same point) and turn the other way.
#include <vector>

#include "engine/math/Vector.h"

namespace eng {

enum class RadialKind { Radial90, Radial180, Radial360 };

// Empty when nothing shows (amount 0 or less).
std::vector<Vector2> RadialFillFan(RadialKind kind, int origin, bool clockwise, float amount);

}  // namespace eng
