#pragma once
// A mesh filter holds the mesh of its object; a mesh renderer draws that
// mesh with its material at the object's placement.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;
    // The mesh shared with other filters.
    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr m) { mesh_ = std::move(m); }
    // This filter's mesh; a new empty one is made on first use when none
    // is set.
    const MeshPtr& mesh();
    void SetMesh(MeshPtr m) { mesh_ = std::move(m); }

private:
    MeshPtr mesh_;
};

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    // Multiplies the vertex colours.
    Color color = Color::white();
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Bounds localBounds() const override;
    Bounds bounds() const override;
    void Collect(RenderList& list) const override;
};

}  // namespace eng
