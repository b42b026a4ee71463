/*
 * Builds the small levels that the scratch card and drag tests start by name, and supplies the
 * helpers that read their results. RegisterScratchScenes gives SceneRegistry a builder for each
 * name and must run before a level is started. The card scenes take their camera and level root
 * from PlayingLevel, and most then call MakeCard, which wires a card to its meter and a progress
 * log. Builders only create and connect objects; components that listen to others subscribe in
 * Start, when the connections are in place. MaskTexel and MaskAt assume an unrotated card centred
 * on the world origin.
 */
#include "ScratchScenes.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/DragDropAnyTarget.h"
#include "game/toolkit/DragDropDecorLife.h"
#include "game/toolkit/DragDropItem.h"
#include "game/toolkit/DragDropScratch.h"
#include "game/toolkit/ExtendedRubsheetManager.h"
#include "game/toolkit/TransformTargetDrop.h"
#include "game/toolkit/RubsheetManager.h"

namespace toolkit_test {

using namespace RubsheetAsset;
using eng::Vector2;
using eng::Vector3;

// Subscribes here because the builder assigns `meter` only after the component has been added. It
// must be set before the first frame.
void Level950_ProgressLog::Start() {
    meter->OnProgress.Subscribe(*this, &Level950_ProgressLog::OnProgress);
    meter->OnCompleted.Subscribe(*this, &Level950_ProgressLog::OnCompleted);
}

// The gate is closed before the wait begins, so pointer input during that second draws nothing.
void Level953_ArmTool::Start() {
    card->IsAction = false;
    meter->OnProgress.Subscribe(*this, &Level953_ArmTool::OnProgress);
    StartCoroutine(Arm());
}

// The order matters. The mode is set before the mask is prepared, the mask is measured before the
// meter is reset, and the gate opens last so that no stroke can mix with the preparation. `armed`
// tells the tests that all of it is done.
eng::Routine Level953_ArmTool::Arm() {
    co_await eng::WaitForSecondsRealtime(1.0f);
    card->SetMode(mode);
    if (mode == Rubsheet::ScratchMode::Restore) card->FillInstantly();
    else card->ClearInstantly();
    // Measured at once, so listeners hear the starting value, 1 after a fill. That is also the
    // value at which a meter completes and stops measuring, so the reset that follows lets later
    // strokes be measured.
    meter->UpdateProgress();
    meter->ResetProgress();
    card->IsAction = true;
    armed = true;
}

// Scales by the mask's own size, so it also works for a mask smaller than the picture. On a card
// reaching from -4 to 4 with a mask 256 wide, x = 2 gives 6 / 8 * 256 = 192.
Vector2 MaskTexel(const Rubsheet& card, Vector2 world) {
    const auto& mask = *card.RenderTexture;
    return {(world.x + kCardHalf) / (2 * kCardHalf) * static_cast<float>(mask.width()),
            (world.y + kCardHalf) / (2 * kCardHalf) * static_cast<float>(mask.height())};
}

// Returns the red channel, from 0 for untouched to 255 for fully scratched. The card's right and
// top edges map to one past the last texel, so callers pass points just inside them, such as 3.99.
int MaskAt(const Rubsheet& card, Vector2 world) {
    Vector2 t = MaskTexel(card, world);
    return card.RenderTexture->Texel(static_cast<int>(std::floor(t.x)), static_cast<int>(std::floor(t.y))).r;
}

namespace {

// Red holds the column and green the row, so a colour seen on screen tells which texel it came
// from. World (2, 1) lies over column 192 and row 160 and shows as (192, 160, 180).
eng::Texture2DPtr Picture() {
    auto t = eng::Texture2D::Create(kPicture, kPicture);
    t->name = "CardPicture";
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x)
            t->SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 180, 255});
    t->Apply();
    return t;
}

// Opaque white right up to the edge. With no soft border, a stamped texel goes straight to full
// and the tests can compare with 0 and 255.
eng::Texture2DPtr SolidBrush(int size) {
    auto t = eng::Texture2D::Create(size, size);
    t->name = "Brush";
    t->Fill(eng::Color(1, 1, 1, 1));
    t->Apply();
    return t;
}

}  // namespace

// The card object "Card" with its surface sprite, the card, its meter and
// the progress log; materials made here as a manager would.
Rubsheet* MakeCard(LevelControl* level, eng::Camera* cam, const CardSettings& s) {
    using namespace ::kit;
    auto picture = Picture();
    auto card = Make("Card", level);
    auto* sprite = card.Add<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::Create(picture, {0, 0, kPicture, kPicture}, {0.5f, 0.5f}, kPixelsPerUnit));
    // This one material goes to both the sprite and the card, so the mask that the card sets on it
    // is the mask the sprite is drawn with.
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
    // Made without textures. The card puts its mask and the picture on it during its own set-up.
    sheet->Progress = eng::Material::Create("Scratch/Progress");
    sheet->BrushScale = s.brushScale;
    sheet->offset = s.offset;
    sheet->SetMode(Rubsheet::ScratchMode::Erase);
    // With trfInput set, the card stamps at this object and not under the pointer. Only the pinned
    // scene asks for it.
    if (s.pinned) sheet->trfInput = Make("Tip", level).At(2, -1).transform();

    auto* meter = card.Add<EraseProgress>();
    meter->Card = sheet;
    card.Add<Level950_ProgressLog>()->meter = meter;
    return sheet;
}

namespace {

// The level root with one task that never finishes, so the level stays in
// play while the card is scratched.
LevelControl* PlayingLevel(eng::Camera*& cam, bool idleTask = true, bool reduceLive = false) {
    using namespace ::kit;
    // Handed back through the reference, because the builders need the same camera for the card.
    cam = GameCamera();
    Face();
    // The long play time keeps the level clock from running out while a test steps through its
    // frames.
    LevelControl* level = LevelRoot({.TimePlay = 600, .IsReduceLive = reduceLive}, cam);
    if (idleTask) Task<ItemGame>(level, Make("Idle", level).At(-6, 8).Look({.size = {0.5f, 0.5f}}).Box());
    return level;
}

// The settings are captured by value. The builder is stored in the registry and runs long after
// the argument passed in here is gone.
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
    // Placed at (6, -6), off the card, whose edges are 4 units from the centre.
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
    // Only the bare card is added. Its materials, surface and brush are left empty for the manager
    // to fill in, which is what this scene is there to try.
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
    // The sprite card is the only card object given, in keeping with the render type chosen above.
    manager->SpriteCard = spriteCard.go();
    manager->startAction = RubsheetAssetTalDev::ExtendedRubsheetManager::StartAction::Fill;
}

// A scrubbing tool "Sponge" below the erase card, clean at 0.9: it hides
// "Dirt" and shows "Sparkle" when done. With `locked`, the bridge "Lid"
// must be switched off first.
eng::SceneBuilder ScratchToolScene(bool locked) {
    return [locked](eng::Scene&) {
        using namespace ::kit;
        eng::Camera* cam = nullptr;
        // No idle task here, so the sponge is the level's only task. The locked variant also turns
        // on IsReduceLive.
        LevelControl* level = PlayingLevel(cam, false, locked);
        Rubsheet* card = MakeCard(level, cam, {});
        auto* tool = Task<DragDropScratch>(level, Make("Sponge", level).At(5, -6).Look({.size = {1, 1}, .order = 5}).Box());
        tool->touch = TouchOf(tool);
        tool->rubsheet = card;
        tool->eraseProgress = card->GetComponent<EraseProgress>();
        tool->progressClean = 0.9f;
        // Dry is visible and wet is hidden at the start. Both are children of the sponge, so they
        // travel with it.
        tool->trfBegin = Make("SpongeDry", tool).go();
        tool->trfDrag = Make("SpongeWet", tool).Hidden().go();
        tool->trfScrath = Make("Dirt", level).At(0, 0, 1).go();
        tool->trfEffect = Make("Sparkle", level).Hidden().go();
        auto* counter = Make("Counter", level).Add<Level958_Counter>();
        // Counts how often the tool reports that it is done, so a test can tell one report from
        // several.
        tool->EventClean.AddCall(*counter, &Level958_Counter::Done);
        if (locked) {
            auto lid = Make("Lid", level).At(-5, -6).Look({.size = {1, 1}}).Box();
            tool->touchRequirment.emplace_back(lid.Add<TouchSpriteRenderer>());
        }
    };
}

// Two overlapping slots "SlotA" (order 5, upright) and "SlotB" (order 6,
// at 30 degrees) half a unit apart; three items that may land in either.
void BuildAnyTarget(eng::Scene&) {
    using namespace ::kit;
    eng::Camera* cam = nullptr;
    LevelControl* level = PlayingLevel(cam, false);
    auto* counter = Make("Counter", level).Add<Level958_Counter>();
    auto slotA = Make("SlotA", level).At(0, 2).Look({.size = {1, 1}, .order = 5});
    auto slotB = Make("SlotB", level).At(0.5f, 2).Rotate(30).Look({.size = {1, 1}, .order = 6});
    auto* a = slotA.Add<TransformTargetDrop>();
    auto* b = slotB.Add<TransformTargetDrop>();
    for (int i = 0; i < 3; ++i) {
        // The items start at x = -3, 0 and 3, turned by 90 degrees. Neither slot has that angle,
        // so a test can see whether an item took over the rotation of the slot it landed in.
        auto item = Make("Item" + std::to_string(i + 1), level).At(-3.0f + 3.0f * static_cast<float>(i), -5).Rotate(90)
                        .Look({.size = {1, 1}, .order = 2}).Box();
        auto* drag = Task<DragDropAnyTarget>(level, item);
        drag->render = item.sprite();
        drag->touch = TouchOf(drag);
        drag->listTransTargetDrops = {a, b};
        // Called after the renderer, the touch and the slot list have been assigned, so that it
        // finds them all.
        drag->UpdateReferences();
        drag->LayerDrag = 20;
        drag->onDoneEvent.AddCall(*counter, &Level958_Counter::Done);
        drag->onFailEvent.AddCall(*counter, &Level958_Counter::Fail);
    }
    // A fourth task keeps the level open once the two slots are full.
    Task<ItemGame>(level, Make("Idle", level).At(-6, 8).Look({.size = {0.5f, 0.5f}}).Box());
}

// "Plug" (DragDropItem) with a tall target "Socket" (1 x 4) behind the
// bridge "Switch"; a win lights "Bulb" and wakes the bridge "Lamp".
// "Star" (DragDropDecorLife) snaps onto (3, 3).
void BuildDropItems(eng::Scene&) {
    using namespace ::kit;
    eng::Camera* cam = nullptr;
    LevelControl* level = PlayingLevel(cam);
    auto socket = Make("Socket", level).At(0, 0);
    auto sw = Make("Switch", level).At(-5, 6).Look({.size = {1, 1}}).Box();
    auto* swTouch = sw.Add<TouchSpriteRenderer>();
    // Letting go of the switch turns it off, which is the condition the plug below waits for.
    swTouch->eventOnMouseUp.Subscribe(*swTouch, &TouchSpriteRenderer::ActiveFalse);
    auto lamp = Make("Lamp", level).At(5, 6).Look({.size = {1, 1}}).Box();
    auto* lampTouch = lamp.Add<TouchSpriteRenderer>();
    // Starts disabled, so that being enabled later can only come from the plug's win.
    lampTouch->SetEnabled(false);
    auto plugObject = Make("Plug", level).At(-3, -6).Look({.size = {1, 1}, .order = 1}).Box();
    plugObject.Add<TouchSpriteRenderer>();
    auto* plug = plugObject.Add<DragDropItem>();
    plug->touch = TouchOf(plug);
    plug->render = plugObject.sprite();
    plug->trfDrop = socket.transform();
    plug->sizeDrop = {1, 4};
    plug->LayerDrop = 7;
    plug->LayerDrag = 9;
    plug->localPositionDrop = {0, 0};
    plug->touchRequirment = swTouch;
    plug->touchActive = {lampTouch};
    plug->sprOn = Make("Bulb", level).Hidden().go();

    auto* star = Task<DragDropDecorLife>(level, Make("Star", level).At(3, -6).Look({.size = {1, 1}}).Box());
    star->posEnd = {3, 3, 0};
    star->Layer = 4;
    // The hidden shadow sits at (3, 3), the same place as the star's end position.
    star->trfShadow = Make("StarShadow", level).At(3, 3).Hidden().go();
}

}  // namespace

// Can be called from every fixture. The flag makes sure each name is registered just once per
// process.
void RegisterScratchScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto add = [](const char* name, eng::SceneBuilder builder) {
        SceneRegistry::Register(name, SceneKind::TestFixture, std::move(builder));
    };
    add(kEraseCard, CardScene({}));
    // The 8-pixel brush leaves a stamp a quarter of a unit wide, so tests can tell the stamped
    // place from the pointer's place.
    add(kOffsetCard, CardScene({.brush = 8, .offset = {0, 2, 0}}));
    add(kPinnedCard, CardScene({.brush = 8, .pinned = true}));
    add(kRestoreCard, BuildRestoreCard);
    add(kLowQualityCard, CardScene({.brush = 8, .quality = Rubsheet::Quality::Low}));
    add(kFillStartCard, BuildFillStartCard);
    add(kHugeBrushCard, CardScene({.brush = 32, .brushScale = {32, 32}}));
    // One builder serves both scratch tool scenes, and the flag decides whether the lid is part of
    // the level.
    add(kScratchTool, ScratchToolScene(false));
    add(kScratchToolLocked, ScratchToolScene(true));
    add(kAnyTarget, BuildAnyTarget);
    add(kDropItems, BuildDropItems);
}

}  // namespace toolkit_test
