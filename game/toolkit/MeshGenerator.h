#pragma once
// Quad meshes for the scratch surface's stamps and measurements.
#include "engine/render/Mesh.h"

namespace RubsheetAsset::Tools {

class MeshGenerator {
public:
    // Four vertices (-offset.x, size.y - offset.y), (size.x - offset.x,
    // size.y - offset.y), (size.x - offset.x, -offset.y), (-offset.x,
    // -offset.y) at z = -offset.z, texture coordinates (0, 1), (1, 1),
    // (1, 0), (0, 0), white, two triangles.
    static eng::MeshPtr GenerateQuad(const eng::Vector3& size, const eng::Vector3& offset) {
        return eng::Mesh::Quad(size, offset);
    }
};

}  // namespace RubsheetAsset::Tools
