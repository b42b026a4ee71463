// "Level131": sort and sweep. Six things lie about the room; after a
// moment the bin (right) and the clothes basket (left) come in at the
// bottom, and each thing is dragged into its own one. Then both leave and
// the broom sweeps the dust off the floor.
#include <string>

#include "Level131_AllPhase.h"
#include "Level131_Broom.h"
#include "Level131_DragDrop.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/EraseProgress.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// The containers sit at the bottom, in the zones the items are tested
// against; they wait off screen until the intro.
constexpr float kContainerY = -5.3f;
constexpr float kWaitingX = 9.0f;
constexpr Vector2 kContainerSize{2.9f, 2.4f};
constexpr Vector2 kItemSize{1.4f, 1.2f};
constexpr Vector2 kDustSize{5.0f, 2.4f};

struct Item {
    const char* name;
    Vector2 start;
    bool trash;
    float offsetX;  // its place across the container
    Color color;
};
const Item kItems[] = {
    {"Can", {-3.3f, 3.6f}, true, -0.6f, Color::FromBytes(200, 60, 60)},
    {"Shirt", {-0.4f, 4.6f}, false, -0.6f, Color::FromBytes(90, 140, 230)},
    {"Peel", {3.2f, 3.4f}, true, 0.0f, Color::FromBytes(245, 210, 60)},
    {"Sock", {-2.6f, 0.8f}, false, 0.0f, Color::FromBytes(160, 110, 210)},
    {"Paper", {1.4f, 1.2f}, true, 0.6f, Color::FromBytes(235, 235, 225)},
    {"Pants", {3.3f, -1.4f}, false, 0.6f, Color::FromBytes(70, 90, 150)},
};

void BuildLevel131(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 226, 210);
    FaceAt({-4.3f, 5.7f});
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Make("Level131_AllPhase", level).Add<Level131_AllPhase>();
    level->itemGames.emplace_back(phase);

    // The room: wall and floor.
    Make("Wall", level).At(0, 3.2f).Look(Flat({.size = {10.8f, 12.8f}, .shape = PlaceholderShape::Rectangle,
                                          .color = Color::FromBytes(236, 226, 210), .order = -20}));
    Make("Floor", level).At(0, -6.4f).Look(Flat({.size = {10.8f, 6.4f}, .shape = PlaceholderShape::Rectangle,
                                            .color = Color::FromBytes(200, 170, 130), .order = -19}));
    Scratch dust = ScratchSurface(level->transform(), cam,
                                  {.name = "Dust", .at = Level131_Broom::kFloorAt, .size = kDustSize,
                                   .color = Color::FromBytes(140, 120, 95), .order = -8, .brushWorld = 1.0f});

    auto trash = Make("TRASH", level).At(kWaitingX, kContainerY)
                     .Look({.size = kContainerSize, .color = Color::FromBytes(90, 110, 100), .label = "Bin", .order = -2});
    auto clothes = Make("CLOTHES", level).At(-kWaitingX, kContainerY)
                       .Look({.size = kContainerSize, .color = Color::FromBytes(200, 150, 110), .label = "Clothes",
                              .order = -2});
    phase->trfTrash = trash.transform();
    phase->trfClothes = clothes.transform();

    for (const Item& item : kItems) {
        auto object = Make(item.name, level).At(item.start).Look({.size = kItemSize, .color = item.color}).Box();
        object.go()->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);  // freed by the intro
        auto* touch = object.Add<TouchSpriteRenderer>();
        auto* drag = object.Add<Level131_DragDrop>();
        drag->posBegin = {item.start.x, item.start.y, 0};
        const float home = item.trash ? Level131_AllPhase::kTrashX : Level131_AllPhase::kClothesX;
        drag->posEnd = {home + item.offsetX, kContainerY + 0.1f, 0};
        drag->trfParent = item.trash ? trash.transform() : clothes.transform();
        phase->touchs.emplace_back(touch);
    }

    // The broom waits to the right of its rest point.
    auto broom = Make("Broom", level).At(Level131_AllPhase::kAwayX, -5)
                     .Look({.size = {1.3f, 2.8f}, .color = Color::FromBytes(170, 120, 60), .order = 6}).Box();
    broom.Add<TouchSpriteRenderer>();
    auto* sweep = broom.Add<eng::Animator>();
    sweep->AddState("sweep", 0.4f, true);
    sweep->SetEnabled(false);
    auto* broomScript = broom.Add<Level131_Broom>();
    Works(broomScript, dust, "nail_file");
    broomScript->anim = sweep;
    phase->trfBroom = broom.transform();

    auto clean = Make("CleanRoom", level).At(0, 0.5f).Hidden()
                     .Look({.size = {6.0f, 2.0f}, .color = Color::FromBytes(120, 210, 150), .label = "All tidy!", .order = 10});
    phase->trfClean = clean.transform();
    phase->clipAngry = eng::AudioClips::Get("level_lose");
    phase->clipHappy = eng::AudioClips::Get("finish_sparkle");
}

}  // namespace

void RegisterScenes_Level131() { SceneRegistry::Register("Level131", SceneKind::Numbered, BuildLevel131); }
