/*
 * Stores mesh arrays and counts a version up on each replacement, so caches can tell that
 * something moved. Vertices have to be set before triangles, because the indices are checked
 * against the vertices present at that moment; texture coordinates and colours are taken without a
 * length check.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace eng {

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    ++version_;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

// Both checks come before the move, so a refused list leaves the triangles and the version as they
// were. An empty list passes and removes the triangles.
bool Mesh::SetTriangles(std::vector<int> t) {
    for (int i : t)
        if (i < 0 || i >= static_cast<int>(vertices_.size())) {
            Log::Error("Mesh.SetTriangles: an index refers to a vertex out of bounds");
            return false;
        }
    if (t.size() % 3 != 0) {
        Log::Error("Mesh.SetTriangles: the index count is not a multiple of 3");
        return false;
    }
    triangles_ = std::move(t);
    ++version_;
    return true;
}

void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& p : vertices_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    colors_.clear();
    bounds_ = Bounds();
    ++version_;
}

std::shared_ptr<Mesh> Mesh::Quad(const Vector3& size, const Vector3& offset) {
    auto m = Create();
    // The offset is the pivot measured from the lower left corner: size (2, 1) with offset (1,
    // 0.5) spans x -1..1 and y -0.5..0.5.
    float z = -offset.z;
    m->SetVertices({{-offset.x, size.y - offset.y, z},
                    {size.x - offset.x, size.y - offset.y, z},
                    {size.x - offset.x, -offset.y, z},
                    {-offset.x, -offset.y, z}});
    m->SetUVs({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    m->SetColors({Color::white(), Color::white(), Color::white(), Color::white()});
    m->SetTriangles({0, 1, 2, 2, 3, 0});
    return m;
}

}  // namespace eng
