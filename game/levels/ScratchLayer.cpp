/*
 * Gives tools the steps for handing a scratch surface from one to the next, and builds those
 * surfaces. A surface is a card whose parent is its layer, so placing and hiding go through the
 * sheet's parent. The helpers that take a sheet do nothing when it is null, so a tool with no
 * surface can still call them.
 */
#include "game/levels/ScratchLayer.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/RubsheetManager.h"

namespace ScratchLayer {

void SetUp(Rubsheet* sheet, eng::Vector2 brush, eng::Vector3 tip) {
    if (!sheet) return;
    sheet->BrushScale = brush;
    sheet->offset = tip;
}

// The mode is set before the sheet is filled or cleared, and the meter is optional.
void Arm(Rubsheet* sheet, Meter* meter, Rubsheet::ScratchMode mode, bool filled) {
    if (!sheet) return;
    sheet->SetMode(mode);
    if (filled)
        sheet->FillInstantly();
    else
        sheet->ClearInstantly();
    if (meter) {
        // Measuring has to follow the fill or clear above, or the meter would read the coverage
        // the previous tool left.
        meter->UpdateProgress();
        meter->ResetProgress();
    }
}

void PlaceLayer(Rubsheet* sheet, eng::Vector3 local) {
    if (!sheet) return;
    if (eng::Transform* layer = sheet->transform()->parent()) layer->SetLocalPosition(local);
}

void HideLayer(Rubsheet* sheet) {
    if (!sheet) return;
    // Hiding the parent takes the card and its scripts out of play along with it.
    if (eng::Transform* layer = sheet->transform()->parent()) layer->gameObject()->SetActive(false);
}

void Sound(eng::AudioSource* source, bool on) {
    if (!source || !GameConfig::Data.VolumeSound) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

eng::Texture2DPtr SquareBrush(int texels) {
    // Created on the first call and kept between calls, so equal sizes share one texture.
    static std::map<int, eng::Texture2DPtr> brushes;
    eng::Texture2DPtr& brush = brushes[texels];
    if (!brush) {
        brush = eng::Texture2D::Create(texels, texels);
        brush->name = "SquareBrush" + std::to_string(texels);
        brush->Fill(eng::Color::white());
        brush->Apply();
    }
    return brush;
}

Surface Make(eng::kit::ObjectBuilder& parent, eng::Camera* cam, const std::string& name, eng::Vector3 layerAt,
             eng::Vector2 size, eng::Color color, int order, const eng::Texture2DPtr& brushTexture,
             eng::Vector2 brush, eng::Vector3 tip) {
    using eng::kit::Make;
    // Make is the kit's object maker here: the using-declaration above hides this function's own
    // name inside the body.
    auto layer = Make(name + "Layer", parent).At(layerAt.x, layerAt.y, layerAt.z);
    auto card = Make(name, layer);
    card.Add<eng::SpriteRenderer>()->SetSortingOrder(order);
    auto* sheet = card.Add<Rubsheet>();
    sheet->IsAction = false;
    sheet->offset = tip;
    auto* meter = card.Add<Meter>();
    meter->Card = sheet;
    auto* manager = card.Add<RubsheetAsset::RubsheetManager>();
    manager->MainCamera = cam;
    manager->RenderType = RubsheetAsset::RubsheetManager::RubsheetRenderType::SpriteRenderer;
    // The empty caption keeps words off the card, whose name is used for the object alone.
    manager->ScratchSurfaceSprite = eng::Placeholder::MakeSprite("", size, eng::PlaceholderShape::Rectangle, color);
    manager->EraseTexture = brushTexture;
    // The scale is passed on as given, with no conversion from world units, so its effect depends
    // on the texture sizes.
    manager->EraseTextureScale = brush;
    manager->Card = sheet;
    manager->Progress = meter;
    manager->SpriteCard = card.go();
    return {sheet, meter, layer.go()};
}

}  // namespace ScratchLayer
