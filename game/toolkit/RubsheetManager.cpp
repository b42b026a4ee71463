/*
 * Awake prepares the card in a fixed order: camera, then materials, then the card object that is
 * shown. It mostly fills gaps, so a camera or material the card already holds is kept, while brush
 * scale and mode are written every time. The materials must exist before an object is selected,
 * because the chosen renderer is handed the card's surface material.
 */
#include "game/toolkit/RubsheetManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/toolkit/EraseProgress.h"

namespace RubsheetAsset {

void RubsheetManager::SetEraseTexture(const eng::TexturePtr& texture) {
    if (eraserMaterial) eraserMaterial->SetMainTexture(texture);
}

void RubsheetManager::ResetRubsheet() {
    if (Card) Card->ResetRenderTexture();
}

void RubsheetManager::Awake() {
    if (!Card) {
        eng::Log::Error("Rubsheet is null!");
        return;
    }
    // The card's own camera wins, then this manager's, and the main camera is the last resort.
    if (!Card->MainCamera) Card->MainCamera = MainCamera ? MainCamera.get() : eng::Camera::main();
    ConfigureMaterials();
    SelectCardObject(true);
}

void RubsheetManager::ConfigureMaterials() {
    Rubsheet& card = *Card;
    // The sprite's texture goes only onto a surface made here; a material the card brought keeps
    // its own picture.
    if (!card.ScratchSurface) {
        card.ScratchSurface = eng::Material::Create(MaskShader);
        if (ScratchSurfaceSprite) card.ScratchSurface->SetMainTexture(ScratchSurfaceSprite->texture());
    }
    if (!card.Eraser) {
        // When the card brings its own eraser this member stays null, and SetEraseTexture then
        // changes nothing.
        eraserMaterial = eng::Material::Create(BrushShader);
        eraserMaterial->SetMainTexture(EraseTexture);
        card.Eraser = eraserMaterial;
    }
    card.BrushScale = EraseTextureScale;
    card.SetMode(Mode);
    if (!card.Progress)
        card.Progress = eng::Material::Create(ScratchSurfaceSpriteHasAlpha ? MaskProgressCutOffShader : MaskProgressShader);
}

void RubsheetManager::SelectCardObject(bool report) {
    Rubsheet& card = *Card;
    eng::GameObject* chosen = nullptr;
    switch (RenderType) {
        case RubsheetRenderType::MeshRenderer: chosen = MeshCard.get(); break;
        case RubsheetRenderType::SpriteRenderer: chosen = SpriteCard.get(); break;
        case RubsheetRenderType::CanvasRenderer: chosen = ImageCard.get(); break;
    }
    // If the object for RenderType is not set, nothing matches and the other card objects are
    // switched off as well, leaving the card's Surface as it was.
    for (eng::GameObject* each : {MeshCard.get(), SpriteCard.get(), ImageCard.get()})
        if (each) each->SetActive(each == chosen);
    if (!chosen) return;
    card.Surface = chosen->transform();
    auto missing = [&](const char* kind) {
        if (report) eng::Log::Error(std::string("Can't find ") + kind + " component on " + chosen->name);
    };
    switch (RenderType) {
        case RubsheetRenderType::MeshRenderer:
            // The renderer gets the same material object the card holds, so a mask set later on
            // ScratchSurface reaches what is shown.
            if (auto* r = chosen->GetComponent<eng::MeshRenderer>()) r->SetSharedMaterial(card.ScratchSurface);
            else missing("MeshRenderer");
            break;
        case RubsheetRenderType::SpriteRenderer:
            if (auto* r = chosen->GetComponent<eng::SpriteRenderer>()) {
                r->SetSprite(ScratchSurfaceSprite);
                r->SetSharedMaterial(card.ScratchSurface);
            } else {
                missing("SpriteRenderer");
            }
            break;
        case RubsheetRenderType::CanvasRenderer:
            if (auto* image = chosen->GetComponent<eng::Image>()) {
                image->sprite = ScratchSurfaceSprite;
                image->material = card.ScratchSurface;
            } else {
                missing("Image");
            }
            break;
    }
}

}  // namespace RubsheetAsset
