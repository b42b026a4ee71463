/*
 * Turns the mesh held by an object's MeshFilter into a draw item and into bounds. The renderer
 * looks the filter up on every call and keeps no mesh itself, so a swapped mesh takes effect at
 * the next call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"

namespace eng {

// A mesh that is already set is returned without a copy, so edits made through it show in every
// filter that shares it.
const MeshPtr& MeshFilter::mesh() {
    if (!mesh_) mesh_ = Mesh::Create();
    return mesh_;
}

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    return f && f->sharedMesh() ? f->sharedMesh()->bounds() : Bounds();
}

Bounds MeshRenderer::bounds() const {
    float z = 0;
    Affine2D m = WorldPlacement(*transform(), &z);
    return WorldBounds(m, z, localBounds());
}

void MeshRenderer::Collect(RenderList& list) const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh()) return;
    DrawItem item = NewItem(DrawKind::Mesh);
    const Mesh& mesh = *f->sharedMesh();
    // The item holds a bare pointer, so the mesh has to outlive the list's use of it.
    item.mesh = &mesh;
    Bounds b = mesh.bounds();
    item.localRect = Rect(b.min().x, b.min().y, b.size().x, b.size().y);
    item.color = color * item.color;
    if (const Texture* t = item.material->mainTexture().get()) {
        item.texture = t;
        item.textureVersion = t->version();
    }
    item.maskInteraction = maskInteraction;
    list.AddWorld(item);
}

}  // namespace eng
