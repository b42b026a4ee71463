#pragma once
// The drawing side of a scratch card: creates the mask and stamps the brush
// into it through a command buffer, a single stamp with one reused quad, a
// stroke as one mesh of quads in one draw.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace RubsheetAsset {
class Rubsheet;
}

namespace RubsheetAsset::Core {

class RubsheetRenderer {
public:
    static constexpr const char* MaskTexProperty = "_MaskTex";
    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* SourceTexProperty = "_SourceTex";

    explicit RubsheetRenderer(Rubsheet* card);

    // The mask was changed since the flag was last cleared.
    bool IsScratched = false;

    // A new mask of the picture's size divided by the card's quality; it
    // becomes the card's RenderTexture and its materials' mask.
    void CreateRenderTexture();
    void FillRenderTextureWithColor(const eng::Color& color);
    void ScratchHole(eng::Vector2 position);
    // Returns false when the stroke is shorter than one quality step and so
    // holds no stamp (nothing is drawn).
    bool ScratchLine(eng::Vector2 start, eng::Vector2 end);
    void SetImageSize(eng::Vector2 size) { imageSize = size; }
    void Release();

    // Stamps along a stroke from a to b: the truncated length in image
    // pixels, integer-divided by the quality value.
    static int StampCount(eng::Vector2 a, eng::Vector2 b, int quality);

    Rubsheet* rubsheet;
    eng::MeshPtr meshHole;
    eng::MeshPtr meshLine;
    eng::CommandBuffer commandBuffer{"RubsheetRenderer"};
    eng::RenderTexturePtr rti;
    eng::Bounds localBounds;
    eng::Vector2 imageSize{0, 0};

private:
    // The brush's rectangle around an image position, in mask units; false
    // when it does not reach the picture (or there is no brush).
    bool BrushRect(eng::Vector2 position, eng::Rect& out) const;
    void Draw(const eng::MeshPtr& mesh);

    std::vector<eng::Vector3> lineVertices_;
    std::vector<eng::Vector2> lineUVs_;
    std::vector<int> lineTriangles_;
    std::vector<eng::Color> lineColors_;
};

}  // namespace RubsheetAsset::Core
