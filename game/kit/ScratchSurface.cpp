/*
 * Builds a rubbing surface as a layer object with one card under it, and keeps the brush textures
 * such cards share. The card's sheet, meter and manager are pointed at each other here, and sheet,
 * meter and layer are returned for a tool to use. Brushes stay in a map keyed by texel size until
 * teardown empties it.
 */
#include "game/kit/ScratchSurface.h"

#include <map>

#include "engine/core/Teardown.h"
#include "engine/kit/SceneKit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/RubsheetManager.h"

namespace kit {

namespace {
std::map<int, eng::Texture2DPtr> brushes;
const int brushesTeardown = eng::AtTeardown([] { brushes.clear(); });
}  // namespace

eng::Texture2DPtr SquareBrush(int texels) {
    // Indexing adds an empty entry for a new size, and the reference lets the assignment below
    // fill it in place.
    eng::Texture2DPtr& brush = brushes[texels];
    if (!brush) {
        brush = eng::Texture2D::Create(texels, texels);
        brush->name = "SquareBrush" + std::to_string(texels);
        brush->Fill(eng::Color::white());
        brush->Apply();
    }
    return brush;
}

Scratch ScratchSurface(eng::Transform* parent, eng::Camera* cam, const ScratchCard& c) {
    using eng::kit::Make;
    auto layer = Make(c.name + "Layer", parent).At(c.at.x, c.at.y, c.at.z);
    auto card = Make(c.name, layer);
    card.Add<eng::SpriteRenderer>()->SetSortingOrder(c.order);
    auto* sheet = card.Add<RubsheetAsset::Rubsheet>();
    sheet->offset = c.tip;
    if (c.gateClosed) sheet->IsAction = false;
    auto* meter = card.Add<RubsheetAsset::EraseProgress>();
    meter->Card = sheet;
    auto* manager = card.Add<RubsheetAsset::RubsheetManager>();
    manager->MainCamera = cam;
    manager->RenderType = RubsheetAsset::RubsheetManager::RubsheetRenderType::SpriteRenderer;
    const bool captioned = c.captioned && !c.startsWiped;
    manager->ScratchSurfaceSprite = eng::Placeholder::MakeSprite(captioned ? c.name : "", c.size, c.shape, c.color);
    manager->EraseTexture = SquareBrush(c.brushTexels);
    if (c.brushWorld > 0) {
        // With a sprite 400 texels wide on a card 4 units wide there are 100 texels per unit, so a
        // 1-unit brush of 64 texels gets 100 / 64 = 1.5625. Only the width is measured, so size.x
        // must not be zero.
        const float texelsPerUnit = static_cast<float>(manager->ScratchSurfaceSprite->texture()->width()) / c.size.x;
        const float scale = c.brushWorld * texelsPerUnit / static_cast<float>(c.brushTexels);
        manager->EraseTextureScale = {scale, scale};
    } else {
        manager->EraseTextureScale = c.brushScale;
    }
    manager->Card = sheet;
    manager->Progress = meter;
    manager->SpriteCard = card.go();
    return {sheet, meter, layer.go()};
}

}  // namespace kit
