#pragma once
// Configures a scratch card from its settings when created: the surface,
// brush and progress materials (made from shaders when the card has none),
// the brush scale, the starting mode, the camera, and which of three card
// objects (a mesh, a sprite or a UI image) is live.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "game/toolkit/Rubsheet.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace RubsheetAsset {

class EraseProgress;

class RubsheetManager : public eng::Component {
public:
    enum class RubsheetRenderType { MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2 };

    eng::Ref<eng::Camera> MainCamera;
    RubsheetRenderType RenderType = RubsheetRenderType::MeshRenderer;
    eng::SpritePtr ScratchSurfaceSprite;
    bool ScratchSurfaceSpriteHasAlpha = false;  // selects the cut-off progress shader
    float MaskProgressCutOffValue = 0.33f;
    eng::TexturePtr EraseTexture;
    eng::Vector2 EraseTextureScale{1, 1};
    bool InputEnabled = true;  // not passed on to the card
    eng::Ref<Rubsheet> Card;
    Rubsheet::ScratchMode Mode = Rubsheet::ScratchMode::Erase;
    eng::Ref<EraseProgress> Progress;
    eng::Ref<eng::GameObject> MeshCard, SpriteCard, ImageCard;
    eng::ShaderPtr MaskShader = eng::Shader::Find("Scratch/Surface");
    eng::ShaderPtr BrushShader = eng::Shader::Find("Scratch/Brush");
    eng::ShaderPtr MaskProgressShader = eng::Shader::Find("Scratch/Progress");
    eng::ShaderPtr MaskProgressCutOffShader = eng::Shader::Find("Scratch/ProgressCutOff");

    // Makes `texture` the brush of the material this manager made.
    void SetEraseTexture(const eng::TexturePtr& texture);
    void ResetRubsheet();

    void Awake() override;

protected:
    // Steps shared with the level variant: materials, scale and mode, then
    // the live card object (`report` logs what the chosen object lacks).
    void ConfigureMaterials();
    void SelectCardObject(bool report);

    eng::MaterialPtr eraserMaterial;
};

}  // namespace RubsheetAsset
