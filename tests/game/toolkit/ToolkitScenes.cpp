#include "ToolkitScenes.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/ItemGame.h"
#include "game/kit/LevelKit.h"
#include "game/levels/SceneRegistry.h"
#include "game/toolkit/ExtendedRubsheetManager.h"
#include "game/toolkit/RubsheetManager.h"

namespace toolkit_test {

using namespace RubsheetAsset;
using eng::Vector2;
using eng::Vector3;

void Level950_ProgressLog::Start() {
    meter->OnProgress.Subscribe(*this, &Level950_ProgressLog::OnProgress);
    meter->OnCompleted.Subscribe(*this, &Level950_ProgressLog::OnCompleted);
}

void Level953_ArmTool::Start() {
    card->IsAction = false;
    meter->OnProgress.Subscribe(*this, &Level953_ArmTool::OnProgress);
    StartCoroutine(Arm());
}

eng::Routine Level953_ArmTool::Arm() {
    co_await eng::WaitForSecondsRealtime(1.0f);
    card->SetMode(mode);
    if (mode == Rubsheet::ScratchMode::Restore) card->FillInstantly();
    else card->ClearInstantly();
    meter->UpdateProgress();
    meter->ResetProgress();
    card->IsAction = true;
    armed = true;
}

Vector2 MaskTexel(const Rubsheet& card, Vector2 world) {
    const auto& mask = *card.RenderTexture;
    return {(world.x + kCardHalf) / (2 * kCardHalf) * static_cast<float>(mask.width()),
            (world.y + kCardHalf) / (2 * kCardHalf) * static_cast<float>(mask.height())};
}

int MaskAt(const Rubsheet& card, Vector2 world) {
    Vector2 t = MaskTexel(card, world);
    return card.RenderTexture->Texel(static_cast<int>(std::floor(t.x)), static_cast<int>(std::floor(t.y))).r;
}

namespace {

eng::Texture2DPtr Picture() {
    auto t = eng::Texture2D::Create(kPicture, kPicture);
    t->name = "CardPicture";
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x)
            t->SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 180, 255});
    t->Apply();
    return t;
}

eng::Texture2DPtr SolidBrush(int size) {
    auto t = eng::Texture2D::Create(size, size);
    t->name = "Brush";
    t->Fill(eng::Color(1, 1, 1, 1));
    t->Apply();
    return t;
}

struct CardSettings {
    int brush = 32;
    Rubsheet::Quality quality = Rubsheet::Quality::High;
    Vector3 offset{0, 0, 0};
    bool pinned = false;
    Vector2 brushScale{1, 1};
};

// The level root with one task that never finishes, so the level stays in
// play while the card is scratched.
LevelControl* PlayingLevel(eng::Camera*& cam) {
    using namespace ::kit;
    cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 600}, cam);
    Task<ItemGame>(level, Make("Idle", level).At(-6, 8).Look({.size = {0.5f, 0.5f}}).Box());
    return level;
}

// The card object "Card" with its surface sprite, the card, its meter and
// the progress log; materials made here as a manager would.
Rubsheet* MakeCard(LevelControl* level, eng::Camera* cam, const CardSettings& s) {
    using namespace ::kit;
    auto picture = Picture();
    auto card = Make("Card", level);
    auto* sprite = card.Add<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::Create(picture, {0, 0, kPicture, kPicture}, {0.5f, 0.5f}, kPixelsPerUnit));
    auto surface = eng::Material::Create("Scratch/Surface");
    surface->SetMainTexture(picture);
    sprite->SetSharedMaterial(surface);

    auto* sheet = card.Add<Rubsheet>();
    sheet->MainCamera = cam;
    sheet->Surface = card.transform();
    sheet->RenderTextureQuality = s.quality;
    sheet->ScratchSurface = surface;
    sheet->Eraser = eng::Material::Create("Scratch/Brush");
    sheet->Eraser->SetMainTexture(SolidBrush(s.brush));
    sheet->Progress = eng::Material::Create("Scratch/Progress");
    sheet->BrushScale = s.brushScale;
    sheet->offset = s.offset;
    sheet->SetMode(Rubsheet::ScratchMode::Erase);
    if (s.pinned) sheet->trfInput = Make("Tip", level).At(2, -1).transform();

    auto* meter = card.Add<EraseProgress>();
    meter->Card = sheet;
    card.Add<Level950_ProgressLog>()->meter = meter;
    return sheet;
}

eng::SceneBuilder CardScene(CardSettings s) {
    return [s](eng::Scene&) {
        eng::Camera* cam = nullptr;
        LevelControl* level = PlayingLevel(cam);
        MakeCard(level, cam, s);
    };
}

void BuildRestoreCard(eng::Scene&) {
    eng::Camera* cam = nullptr;
    LevelControl* level = PlayingLevel(cam);
    Rubsheet* card = MakeCard(level, cam, {});
    auto* tool = ::kit::Make("Tool", level).At(6, -6).Add<Level953_ArmTool>();
    tool->card = card;
    tool->meter = card->GetComponent<EraseProgress>();
}

// A card set up by the level manager from its settings, filled at the start.
void BuildFillStartCard(eng::Scene&) {
    using namespace ::kit;
    eng::Camera* cam = nullptr;
    LevelControl* level = PlayingLevel(cam);
    auto picture = Picture();
    auto holder = Make("Scratch", level);
    auto spriteCard = Make("SpriteCard", holder);
    spriteCard.Add<eng::SpriteRenderer>();
    auto* card = holder.Add<Rubsheet>();
    auto* meter = holder.Add<EraseProgress>();
    meter->Card = card;
    holder.Add<Level950_ProgressLog>()->meter = meter;
    auto* manager = holder.Add<RubsheetAssetTalDev::ExtendedRubsheetManager>();
    manager->MainCamera = cam;
    manager->RenderType = RubsheetManager::RubsheetRenderType::SpriteRenderer;
    manager->ScratchSurfaceSprite = eng::Sprite::Create(picture, {0, 0, kPicture, kPicture}, {0.5f, 0.5f}, kPixelsPerUnit);
    manager->EraseTexture = SolidBrush(32);
    manager->Card = card;
    manager->Progress = meter;
    manager->SpriteCard = spriteCard.go();
    manager->startAction = RubsheetAssetTalDev::ExtendedRubsheetManager::StartAction::Fill;
}

}  // namespace

void RegisterToolkitScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto add = [](const char* name, eng::SceneBuilder builder) {
        SceneRegistry::Register(name, SceneKind::TestFixture, std::move(builder));
    };
    add(kEraseCard, CardScene({}));
    add(kOffsetCard, CardScene({.brush = 8, .offset = {0, 2, 0}}));
    add(kPinnedCard, CardScene({.brush = 8, .pinned = true}));
    add(kRestoreCard, BuildRestoreCard);
    add(kLowQualityCard, CardScene({.brush = 8, .quality = Rubsheet::Quality::Low}));
    add(kFillStartCard, BuildFillStartCard);
    add(kHugeBrushCard, CardScene({.brush = 32, .brushScale = {32, 32}}));
}

}  // namespace toolkit_test
