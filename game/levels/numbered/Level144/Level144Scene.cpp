// "Level144": the baby's morning over two screens, each with a scroll tray
// at the bottom. First the baby is dressed (hat, bib, two socks), then the
// nursery is got ready (bottle, teddy, rattle, pillow, blanket; the tray
// scrolls to the fifth). Each item is dragged out of the tray onto its grey
// spot; then the mother comes for her baby.
#include <string>
#include <vector>

#include "Level144_AllPhase.h"
#include "Level144_DragDrop.h"
#include "Level144_TrayKit.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::Vector2;

using TrayKit::Piece;
// Screen 1: on the baby. Its placed pictures stay on the baby.
const std::vector<Piece> kDress = {
    {"Hat", {0, 4.45f}, {1.8f, 1.0f}, Color::FromBytes(240, 110, 120)},
    {"Bib", {0, 2.3f}, {1.4f, 1.2f}, Color::FromBytes(120, 190, 240)},
    {"SockLeft", {-0.75f, 0.2f}, {1.0f, 1.0f}, Color::FromBytes(250, 200, 80)},
    {"SockRight", {0.75f, 0.2f}, {1.0f, 1.0f}, Color::FromBytes(250, 200, 80)},
};
// Screen 2: around the room. Its placed pictures stay in the room.
const std::vector<Piece> kRoom = {
    {"Bottle", {-3.5f, 4.2f}, {1.2f, 1.8f}, Color::FromBytes(230, 240, 250)},
    {"Teddy", {3.5f, 4.2f}, {1.8f, 1.8f}, Color::FromBytes(180, 120, 70)},
    {"Rattle", {-3.5f, 0.8f}, {1.4f, 1.4f}, Color::FromBytes(250, 160, 60)},
    {"Pillow", {3.5f, 0.8f}, {2.0f, 1.2f}, Color::FromBytes(200, 170, 240)},
    {"Blanket", {0, -2.3f}, {3.2f, 1.2f}, Color::FromBytes(110, 200, 150)},
};
const TrayKit::ScreenLook kLook = {.trayY = -4.7f, .bar = Color::FromBytes(236, 214, 178),
                                   .spot = Color(0, 0, 0, 0.22f), .guide = Color::FromBytes(255, 236, 110)};

Level144_DragDrop* AddDrag(eng::GameObject* item) { return item->AddComponent<Level144_DragDrop>(); }

void BuildLevel144(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 228, 236);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    // The final picture: the room, the mat with the baby, and the mother who
    // comes for the baby at the end.
    auto final = Make("Level144_AllPhase", level);
    auto* phases = final.Add<Level144_AllPhase>();
    level->itemGames.emplace_back(phases);
    auto room = Make("Room", final);
    auto base = Make("Base", final).At(0, 1.4f, 0.4f)
                    .Look(Flat({.size = {6.2f, 5.6f}, .color = Color::FromBytes(255, 250, 240), .order = -3}));
    auto baby = Make("Baby", final);
    Make("BabyBody", baby).At(0, 1.6f, 0.3f).Look(Flat({.size = {2.2f, 2.8f}, .shape = eng::PlaceholderShape::Ellipse,
                                                    .color = Color::FromBytes(255, 214, 186), .order = 0}));
    Make("BabyHead", baby).At(0, 3.7f, 0.3f).Look({.size = {1.7f, 1.7f}, .shape = eng::PlaceholderShape::Circle,
                                                    .color = Color::FromBytes(255, 214, 186), .label = "Baby", .order = 0});
    auto mother = Make("Mother", final).At(0, 2.4f, 0.3f).Hidden();
    mother.Look({.size = {3.6f, 6.2f}, .shape = eng::PlaceholderShape::Ellipse, .color = Color::FromBytes(236, 130, 160),
                 .label = "Mother and baby", .order = 2});

    eng::Transform* dress = TrayKit::MakeScreen(level->transform(), "ScreenDress", "Dress the baby",
                                                  kDress, baby, true, kLook, AddDrag);
    eng::Transform* nursery = TrayKit::MakeScreen(level->transform(), "ScreenRoom", "Get the room ready",
                                                    kRoom, room, false, kLook, AddDrag);

    phases->trfPhases = {dress, nursery};
    phases->trfMother = mother.transform();
    phases->trfBaby = baby.transform();
    phases->trfBase = base.transform();
}

}  // namespace

void RegisterScenes_Level144() { SceneRegistry::Register("Level144", SceneKind::Numbered, BuildLevel144); }
