#pragma once
// Maps a point of a surface's local plane to texture coordinates through
// three vertices and their coordinates (barycentric weights: ratios of signed
// areas, so a point outside the triangle gets negative weights and the map
// extends affinely over the whole plane).
#include "engine/math/Vector.h"

namespace RubsheetAsset::Core::Data {

class Triangle {
public:
    Triangle() = default;
    Triangle(const eng::Vector3& v0, const eng::Vector3& v1, const eng::Vector3& v2, eng::Vector2 uv0,
             eng::Vector2 uv1, eng::Vector2 uv2)
        : v0(v0), v1(v1), v2(v2), uv0(uv0), uv1(uv1), uv2(uv2) {}

    // Texture coordinates of a local point (its x and y; z is ignored). A
    // degenerate triangle maps every point to uv0.
    eng::Vector2 GetUV(const eng::Vector3& point) const;

    eng::Vector3 v0, v1, v2;
    eng::Vector2 uv0, uv1, uv2;
};

}  // namespace RubsheetAsset::Core::Data
