#pragma once
// Run-time meshes: vertices, texture coordinates, triangles (three vertex
// indices each) and vertex colours. Meshes are shared by std::shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

class Mesh {
public:
    std::string name;

    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Setting the vertices recomputes the bounds.
    void SetVertices(std::vector<Vector3> v);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv);
    const std::vector<int>& triangles() const { return triangles_; }
    // Indices outside the vertices are refused (a console line; the
    // triangles stay as they were), as a device would refuse the draw.
    bool SetTriangles(std::vector<int> t);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> c);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Empties every array.
    void Clear();

    // Grows with every change, for caches.
    uint64_t version() const { return version_; }

    // A quad of four vertices (-offset.x, size.y - offset.y),
    // (size.x - offset.x, size.y - offset.y), (size.x - offset.x, -offset.y),
    // (-offset.x, -offset.y) at z = -offset.z, uv (0, 1), (1, 1), (1, 0),
    // (0, 0), white, two triangles.
    static std::shared_ptr<Mesh> Quad(const Vector3& size, const Vector3& offset);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::vector<Color> colors_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
