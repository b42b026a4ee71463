// "Level130": the shelf and the faded painting. First put the vase, the
// books and the clock on their spots on the shelf; then a brush slides in,
// and painting over the faded picture brings its colours back. When at
// most a twentieth of it is still bare the brush leaves and the room
// shines.
// The screen is 10.8 x 19.2 world units (540 x 960); everything the player
// touches stays between the HUD at the top and the corner buttons.
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level130/Level130_AllPhase.h"
#include "game/levels/numbered/Level130/Level130_Brush.h"
#include "game/levels/numbered/Level130/Level130_DragDrop.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kPaintingSize{6.0f, 3.6f};
constexpr float kBrushWidth = 1.2f;      // what one stroke covers on the picture
constexpr float kOffScreen = 14.5f;      // where the brush waits
constexpr float kPaintingWaits = 30.0f;  // the picture stays out of sight until the brush arms it
constexpr float kShelfY = -2.4f;

struct Item {
    const char* name;
    Vector2 start, place, size;
    Color color;
};
const Item kItems[] = {
    {"Vase", {-3.0f, -4.6f}, {-3.0f, -1.55f}, {1.3f, 1.5f}, Color::FromBytes(90, 160, 220)},
    {"Books", {0.0f, -4.6f}, {0.0f, -1.6f}, {1.8f, 1.4f}, Color::FromBytes(200, 90, 80)},
    {"Clock", {3.0f, -4.6f}, {3.0f, -1.6f}, {1.4f, 1.4f}, Color::FromBytes(240, 190, 70)},
};

void BuildLevel130(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 222, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Make("Level130_AllPhase", level).Add<Level130_AllPhase>();
    level->itemGames.emplace_back(phase);

    // ---- the wall with the faded painting ----
    auto room = Make("Room", level);
    Make("Frame", room).At(0, Level130_Brush::kSurfacePlace.y)
        .Look(Flat({.size = kPaintingSize + Vector2{0.6f, 0.6f}, .shape = PlaceholderShape::Rectangle,
               .color = Color::FromBytes(130, 90, 50), .order = -6}));
    auto faded = Make("FadedPainting", room).At(0, Level130_Brush::kSurfacePlace.y)
                     .Look({.size = kPaintingSize, .shape = PlaceholderShape::Rectangle,
                            .color = Color::FromBytes(205, 200, 190), .label = "faded picture", .order = -5});
    // The picture shown through its mask: wiped bare when the brush arms it,
    // painted back where the brush goes.
    // No caption: it would show over the faded picture while this one is bare.
    kit::Scratch painting = kit::ScratchSurface(room, cam,
                                          {.name = "Painting", .at = {0, kPaintingWaits, 0}, .size = kPaintingSize,
                                           .color = Color::FromBytes(250, 120, 60), .order = -4,
                                           .brushWorld = kBrushWidth, .captioned = false});
    auto shine = Make("Outro", room).At(0, -4.6f).Hidden()
                     .Look({.size = {6.0f, 1.2f}, .color = Color::FromBytes(255, 240, 150), .label = "Good as new!", .order = 4});

    // ---- the shelf and its three loose items ----
    Make("Shelf", room).At(0, kShelfY)
        .Look(Flat({.size = {9.6f, 0.35f}, .shape = PlaceholderShape::Rectangle, .color = Color::FromBytes(140, 95, 55),
               .order = -7}));
    for (const Item& item : kItems) {
        const std::string n = item.name;
        Make(n + "Spot", room).At(item.place)
            .Look(Flat({.size = item.size, .color = Faint(item.color), .order = -6}));
        auto object = Make(n, room).At(item.start).Look({.size = item.size, .color = item.color}).Box();
        auto* touch = object.Add<TouchSpriteRenderer>();
        object.Add<Level130_DragDrop>()->posDrop = {item.place.x, item.place.y, 0};
        phase->touchDragDrop.emplace_back(touch);
    }

    // ---- the brush, waiting off to the right ----
    auto brushObject = Make("Brush", level).At(kOffScreen, Level130_Brush::kRest.y)
                           .Look({.size = {0.9f, 2.2f}, .color = Color::FromBytes(170, 120, 80), .label = "Brush", .order = 8})
                           .Box();
    Make("Bristles", brushObject).At(0, 1.25f)
        .Look(Flat({.size = {1.0f, 0.5f}, .shape = PlaceholderShape::RoundedRectangle, .color = Color::FromBytes(250, 120, 60),
               .order = 9}));
    brushObject.Add<TouchSpriteRenderer>();
    auto* brush = brushObject.Add<Level130_Brush>();
    kit::Works(brush, painting, "pour_water");
    brush->trfHide = faded.transform();
    brush->trfOutro = shine.transform();
    brush->clipHappy = eng::AudioClips::Get("finish_sparkle");
    phase->trfBrush = brushObject.transform();
}

}  // namespace

void RegisterScenes_Level130() { SceneRegistry::Register("Level130", SceneKind::Numbered, BuildLevel130); }
