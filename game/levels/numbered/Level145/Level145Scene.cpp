// "Level145": the kitten's corner over two screens, each with a scroll
// tray at the bottom. The room starts faded and scratched; first the toys
// go onto their spots (ball, toy mouse, yarn, bell), then the kitten's
// things (bowl, fish, milk, cushion, bed; the tray scrolls to the fifth).
// At the end the room comes to colour, the scratches go, and the mother
// cat lies on a new carpet.
#include <string>
#include <vector>

#include "Level145_AllPhase.h"
#include "Level145_DragDrop.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level144/Level144_TrayKit.h"

namespace {

using namespace kit;
using eng::Color;
using TrayKit::Piece;

const std::vector<Piece> kToys = {
    {"Ball", {-3.4f, 4.4f}, {1.3f, 1.3f}, Color::FromBytes(240, 90, 90)},
    {"ToyMouse", {3.4f, 4.4f}, {1.6f, 1.0f}, Color::FromBytes(170, 170, 190)},
    {"Yarn", {-3.4f, 1.4f}, {1.4f, 1.4f}, Color::FromBytes(240, 140, 210)},
    {"Bell", {3.4f, 1.4f}, {1.0f, 1.2f}, Color::FromBytes(250, 210, 60)},
};
const std::vector<Piece> kThings = {
    {"Bowl", {-3.2f, -2.0f}, {1.8f, 1.0f}, Color::FromBytes(90, 150, 230)},
    {"Fish", {-3.2f, -0.6f}, {1.8f, 1.0f}, Color::FromBytes(120, 200, 220)},
    {"Milk", {3.4f, -1.6f}, {1.0f, 1.8f}, Color::FromBytes(245, 245, 250)},
    {"Cushion", {0, 1.4f}, {2.2f, 1.2f}, Color::FromBytes(240, 170, 90)},
    {"Bed", {0, 4.3f}, {3.0f, 1.6f}, Color::FromBytes(150, 110, 200)},
};
const TrayKit::ScreenLook kLook = {.trayY = -4.7f, .bar = Color::FromBytes(214, 200, 186),
                                   .spot = Color(1, 1, 1, 0.45f), .guide = Color::FromBytes(255, 236, 110)};
const Color kFaded = Color(0.62f, 0.62f, 0.66f, 1);

Level144_DragDrop* AddDrag(eng::GameObject* item) { return item->AddComponent<Level145_DragDrop>(); }

void BuildLevel145(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(232, 226, 214);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    // The room: faded at first; it holds the placed pictures and the final
    // picture, and sinks at the end.
    auto room = Make("Level145_AllPhase", level);
    auto* phases = room.Add<Level145_AllPhase>();
    level->itemGames.emplace_back(phases);
    auto wall = Make("Wall", room).At(0, 2.6f, 0.6f).Look(Flat({.size = {10.8f, 7.0f}, .shape = eng::PlaceholderShape::Rectangle,
                                                          .color = Color::FromBytes(250, 236, 200), .order = -8}));
    auto floor = Make("Floor", room).At(0, -1.4f, 0.6f).Look(Flat({.size = {10.8f, 2.6f}, .shape = eng::PlaceholderShape::Rectangle,
                                                             .color = Color::FromBytes(200, 150, 100), .order = -8}));
    auto window = Make("Window", room).At(0, 4.6f, 0.5f).Look(Flat({.size = {2.6f, 2.0f}, .shape = eng::PlaceholderShape::Rectangle,
                                                              .color = Color::FromBytes(150, 210, 250), .order = -7}));
    auto kitten = Make("Kitten", room).At(0, -0.4f, 0.3f).Look({.size = {1.8f, 1.4f}, .shape = eng::PlaceholderShape::Ellipse,
                                                               .color = Color::FromBytes(250, 170, 80), .label = "Kitten", .order = 2});
    for (eng::SpriteRenderer* r : {wall.sprite(), floor.sprite(), window.sprite(), kitten.sprite()}) {
        r->SetColor(kFaded);
        phases->renders.emplace_back(r);
    }
    auto scratch = Make("Scratch", room).At(1.6f, 2.8f, 0.4f).Look({.size = {1.8f, 1.4f}, .color = Color(0.4f, 0.3f, 0.25f, 0.5f),
                                                                  .label = "Scratch", .order = -6});
    auto carpet = Make("Carpet", room).At(0, -3.2f, 0.35f).Hidden()
                      .Look(Flat({.size = {7.0f, 1.6f}, .shape = eng::PlaceholderShape::Ellipse,
                             .color = Color::FromBytes(220, 80, 90), .order = -5}));
    auto mom = Make("Mom", room).At(1.8f, -3.0f, 0.3f).Hidden()
                   .Look({.size = {2.6f, 1.8f}, .shape = eng::PlaceholderShape::Ellipse,
                          .color = Color::FromBytes(240, 150, 60), .label = "Mother cat", .order = 2});

    eng::Transform* toys = TrayKit::MakeScreen(level->transform(), "ScreenToys", "Give the kitten its toys",
                                                 kToys, room, true, kLook, AddDrag);
    eng::Transform* things = TrayKit::MakeScreen(level->transform(), "ScreenThings", "Now its bowl, food and bed",
                                                   kThings, room, false, kLook, AddDrag);

    phases->trfPhases = {toys, things};
    phases->trfMom = mom.transform();
    phases->trfCarpet = carpet.transform();
    phases->trfScratch = scratch.transform();
}

}  // namespace

void RegisterScenes_Level145() { SceneRegistry::Register("Level145", SceneKind::Numbered, BuildLevel145); }
