/*
 * Turns a point into one weight per vertex and blends the three texture coordinates with them.
 */
#include "game/toolkit/Triangle.h"

#include <cmath>

namespace RubsheetAsset::Core::Data {

namespace {
float SignedArea(const eng::Vector3& a, const eng::Vector3& b, const eng::Vector3& c) {
    return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}
}  // namespace

eng::Vector2 Triangle::GetUV(const eng::Vector3& point) const {
    float whole = SignedArea(v0, v1, v2);
    if (std::fabs(whole) < 1e-12f) return uv0;
    // For vertices (0,0), (1,0), (0,1) and point (0.25,0.5) the weights are 0.25, 0.25 and 0.5.
    // Either winding works, since the signs cancel in the division.
    float w0 = SignedArea(point, v1, v2) / whole;
    float w1 = SignedArea(v0, point, v2) / whole;
    float w2 = SignedArea(v0, v1, point) / whole;
    return {uv0.x * w0 + uv1.x * w1 + uv2.x * w2, uv0.y * w0 + uv1.y * w1 + uv2.y * w2};
}

}  // namespace RubsheetAsset::Core::Data
