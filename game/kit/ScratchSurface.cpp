#include "game/kit/ScratchSurface.h"

#include "engine/kit/SceneKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/RubsheetManager.h"

namespace kit {

namespace {
constexpr int kBrushTexels = 64;

eng::Texture2DPtr Brush() {
    static eng::Texture2DPtr brush = [] {
        auto t = eng::Texture2D::Create(kBrushTexels, kBrushTexels);
        t->name = "ScratchBrush";
        t->Fill(eng::Color::white());
        t->Apply();
        return t;
    }();
    return brush;
}
}  // namespace

RubsheetAsset::Rubsheet* ScratchSurface(eng::Transform* parent, eng::Camera* cam, const std::string& name,
                                        eng::Vector2 at, eng::Vector2 size, eng::Color color, int order,
                                        float brushWorld, bool startsWiped) {
    using eng::kit::Make;
    auto layer = Make(name + "Layer", parent).At(at);
    auto card = Make(name, layer);
    card.Add<eng::SpriteRenderer>()->SetSortingOrder(order);
    auto* sheet = card.Add<RubsheetAsset::Rubsheet>();
    auto* meter = card.Add<RubsheetAsset::EraseProgress>();
    meter->Card = sheet;
    auto* manager = card.Add<RubsheetAsset::RubsheetManager>();
    manager->MainCamera = cam;
    manager->RenderType = RubsheetAsset::RubsheetManager::RubsheetRenderType::SpriteRenderer;
    manager->ScratchSurfaceSprite =
        eng::Placeholder::MakeSprite(startsWiped ? "" : name, size, eng::PlaceholderShape::Rectangle, color);
    manager->EraseTexture = Brush();
    const float texelsPerUnit = static_cast<float>(manager->ScratchSurfaceSprite->texture()->width()) / size.x;
    const float scale = brushWorld * texelsPerUnit / static_cast<float>(kBrushTexels);
    manager->EraseTextureScale = {scale, scale};
    manager->Card = sheet;
    manager->Progress = meter;
    manager->SpriteCard = card.go();
    return sheet;
}

}  // namespace kit
