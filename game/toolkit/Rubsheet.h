#pragma once
// A scratch card: a picture shown through a mask held in a render texture.
// While the pointer is held over the card, a brush is stamped into the mask
// along the pointer's path: in Erase mode the stamps take the picture away,
// in Restore mode they paint it back. The card reads the pointer itself
// every frame; a tool only opens the gate IsAction while it is held, and may
// move the scratch point to its tip (offset) or pin it to a transform
// (trfInput).
//
// The mask holds, per texel, how much of the picture is scratched away
// (0 shown, 1 removed); EraseProgress measures its mean.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/toolkit/Triangle.h"

namespace eng {
class Camera;
class MeshFilter;
class Renderer;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace RubsheetAsset {

namespace Core {
class RubsheetInput;
class RubsheetRenderer;
}  // namespace Core

class Rubsheet : public eng::Component {
public:
    enum class ScratchMode { Erase = 0, Restore = 1 };
    // Divides the picture's pixel size to give the mask's, and a stroke's
    // length to give its number of stamps.
    enum class Quality { Low = 4, Medium = 2, High = 1 };

    static constexpr const char* BlendOpShaderParam = "_BlendOpValue";
    static constexpr const char* SourceTexProperty = "_SourceTex";

    Rubsheet();
    // Copies the scene values; the copy sets itself up on its own first frame.
    Rubsheet(const Rubsheet& other);
    ~Rubsheet() override;

    // ---- scene values ----
    eng::Ref<eng::Camera> MainCamera;
    eng::Ref<eng::Transform> Surface;
    Quality RenderTextureQuality = Quality::High;
    eng::MaterialPtr Eraser;          // brush: its main texture, int "_BlendOpValue"
    eng::MaterialPtr Progress;        // measured by EraseProgress
    eng::MaterialPtr ScratchSurface;  // picture as main texture, mask as "_MaskTex"
    eng::RenderTexturePtr RenderTexture;  // the mask
    eng::Vector2 BrushScale{1, 1};
    bool InputEnabled = true;   // the pointer is sampled only while set
    eng::Vector3 offset{0, 0, 0};  // added to the pointer's world point

    // ---- state ----
    ScratchMode _mode = ScratchMode::Erase;
    std::unique_ptr<Core::RubsheetRenderer> cardRenderer;
    std::unique_ptr<Core::RubsheetInput> cardInput;
    Core::Data::Triangle triangle;
    eng::Ref<eng::SpriteRenderer> surfaceSpriteRenderer;
    eng::Ref<eng::MeshFilter> surfaceMeshFilter;
    eng::Ref<eng::Renderer> surfaceRenderer;
    eng::Ref<eng::RectTransform> surfaceRectTransform;
    eng::Vector2 boundsSize{0, 0};  // the picture's size in world units
    eng::Vector2 imageSize{0, 0};   // the picture's size in image pixels
    bool isCanvasOverlay = false;
    bool isFirstFrame = true;  // the next update clears the mask
    int lastFrameId = -1;
    eng::Color col{1, 1, 1, 1};
    bool IsAction = true;  // stamps are drawn only while set
    eng::Ref<eng::Transform> trfInput;  // when set, the scratch point

    // ---- operations ----
    ScratchMode Mode() const { return _mode; }
    // Stores the mode and, with a brush material, its blend: add for Erase,
    // reverse-subtract for Restore.
    void SetMode(ScratchMode mode);
    bool IsScratching() const;
    bool IsScratched() const;
    void SetIsScratched(bool value);
    void FillInstantly();   // everything scratched away
    void ClearInstantly();  // nothing scratched
    void Clear();           // cleared at the next update
    void ResetRenderTexture();
    void ScratchHole(eng::Vector2 position);
    void ScratchLine(eng::Vector2 start, eng::Vector2 end);
    // A readable copy of the mask, owned by the handle returned: the card
    // keeps nothing of it.
    std::shared_ptr<eng::Texture2D> GetScratchTexture() const;
    void SetScratchTexture(const eng::TexturePtr& texture);

    // Set-up: measures the surface, makes the input, the renderer with a new
    // mask, and the triangle. Runs on the first frame; managers run it again.
    void Init();

    // The position mapper: a screen position to image pixels.
    eng::Vector2 GetScratchPosition(eng::Vector2 screenPosition);

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void Update() override;
    void OnDestroy() override;

private:
    void MeasureSurface();
    void BindInput();
    void OnScratchStart();
    void OnScratchHole(eng::Vector2 position);
    void OnScratchLine(eng::Vector2 start, eng::Vector2 end);
};

}  // namespace RubsheetAsset
