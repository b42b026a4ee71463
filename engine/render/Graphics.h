#pragma once
// Drawing into render textures, now. A command buffer records commands
// (target, clear, view, mesh draws) and runs them when executed; drawing
// happens on the CPU at once, so the result is readable right after.
//
// The view maps a world rectangle onto the whole target; by default it is
// the unit square (0..1 on both axes), the "orthographic projection over
// the unit square" that mask drawing uses.
//
// What a mesh draw does depends on its material's shader:
//   "Scratch/Brush"          every quad of the mesh is a brush stamp of the
//                            material's main texture (its alpha), blended
//                            by int "_BlendOpValue" (0 add, 2 reverse-
//                            subtract), clamped to 0..1; a stroke's quads
//                            land as one draw
//   "Scratch/Progress"       writes the mean of "_MainTex".r (the mask)
//                            into the covered texels: (m, m, m, 1), rounded
//                            to bytes as an 8-bit target stores it
//   "Scratch/ProgressCutOff" the same with the mean over the texels where
//                            "_SourceTex" alpha is at least float "_Cutoff"
//   any other                textured triangles shaded by the material's
//                            effect, alpha-blended
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace eng {

class CommandBuffer;
namespace Graphics {
void ExecuteCommandBuffer(const CommandBuffer& buffer);
}

class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string n) : name(std::move(n)) {}

    std::string name;

    // Empties the recorded commands.
    void Clear() { commands_.clear(); }
    void SetRenderTarget(RenderTexturePtr target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color);
    void SetViewProjection(const Rect& view);
    // Identity placement: mesh vertices are in view units.
    void DrawMesh(MeshPtr mesh, MaterialPtr material);
    // Drops the commands and what they hold.
    void Release() { commands_.clear(); }
    std::size_t commandCount() const { return commands_.size(); }

private:
    friend struct GraphicsAccess;
    friend void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer);
    enum class Op { Target, ClearColor, View, Draw };
    struct Command {
        Op op;
        RenderTexturePtr target;
        Color color;
        Rect view;
        MeshPtr mesh;
        MaterialPtr material;
    };
    std::vector<Command> commands_;
};

namespace Graphics {

// Runs the buffer's commands in order. Draws before a target is set go to
// RenderTexture::active(); with none they do nothing.
void ExecuteCommandBuffer(const CommandBuffer& buffer);
// One mesh draw into `target` (see above for what the material decides).
void DrawMesh(RenderTexture& target, const Mesh& mesh, const Material& material, const Rect& view = {0, 0, 1, 1});
// Copies `source` over the whole target (scaled when the sizes differ).
void Blit(const Texture& source, RenderTexture& target);

}  // namespace Graphics
}  // namespace eng
