// "Level148": tidy the desk. The organiser has three compartments, for
// pencils, erasers and paints, with two free places each; the six things lie
// on the desk below. Any free place of the right compartment takes a thing,
// a taken place takes no other. When the desk is tidy the note asking for it
// comes down and the drawing behind it shows.
#include <string>
#include <vector>

#include "Level148_AllPhase.h"
#include "Level148_DragDrop.h"
#include "engine/audio/AudioClips.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Compartment {
    const char* name;  // the category, as its places read
    float x;           // local to the desk
    Color color;
};
const Compartment kCompartments[] = {
    {"Pencil", -3.0f, Color::FromBytes(240, 190, 50)},
    {"Eraser", 0.0f, Color::FromBytes(240, 130, 170)},
    {"Paint", 3.0f, Color::FromBytes(150, 100, 220)},
};
constexpr float kPlaceY[] = {2.3f, -0.1f};
constexpr float kOrganiserY = 1.3f;

struct Thing {
    const char* name;
    int compartment;  // its category
    Vector2 start;
    Vector2 size;
    const char* label;
};
const Thing kThings[] = {
    {"PaintTube", 2, {-3.4f, -3.7f}, {1.2f, 1.7f}, "Tube"},
    {"RedPencil", 0, {0.0f, -3.7f}, {2.0f, 1.0f}, "Pencil"},
    {"PinkEraser", 1, {3.4f, -3.7f}, {1.4f, 1.1f}, "Eraser"},
    {"WhiteEraser", 1, {-3.4f, -5.2f}, {1.4f, 1.1f}, "Eraser"},
    {"PaintPot", 2, {0.0f, -5.2f}, {1.4f, 1.5f}, "Pot"},
    {"BluePencil", 0, {3.4f, -5.2f}, {2.0f, 1.0f}, "Pencil"},
};

void BuildLevel148(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(176, 128, 88);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 2.5f, .IsReduceLive = false}, cam);
    auto* desk = Controller<Level148_AllPhase>(level);

    // The things and the places share this parent: places are in its space.
    auto top = Make("Desk", level);
    Make("Organiser", top).At(0, kOrganiserY).Look(Flat({.size = {9.6f, 5.8f}, .color = Color::FromBytes(110, 74, 48),
                                                   .order = -12}));
    for (const Compartment& c : kCompartments) {
        const std::string n = c.name;
        Make(n + "Compartment", top).At(c.x, kOrganiserY).Look(Flat({.size = {2.8f, 5.4f}, .color = Color(c.color.r, c.color.g, c.color.b, 0.5f),
                                                                 .order = -11}));
        Level138_Position places;
        for (size_t s = 0; s < std::size(kPlaceY); ++s) {
            Make(n + "Place" + std::to_string(s + 1), top).At(c.x, kPlaceY[s])
                .Look({.size = {2.3f, 1.9f}, .color = Color(1, 1, 1, 0.55f), .label = n, .order = -5});
            places.pos.push_back({c.x, kPlaceY[s], 0});
        }
        desk->pos.push_back(places);
    }

    for (const Thing& thing : kThings) {
        auto object = Make(thing.name, top).At(thing.start)
                          .Look({.size = thing.size, .color = kCompartments[thing.compartment].color, .label = thing.label})
                          .Box();
        Task<Level148_DragDrop>(level, object)->Index = thing.compartment;
    }

    // The note asking for a tidy desk; the drawing waits behind it.
    auto paper = Make("Paper", level).At(0, 5.3f).Look({.size = {8.4f, 1.4f}, .color = Color::FromBytes(252, 248, 220),
                                                       .label = "Tidy the desk!", .order = -4});
    auto drawing = Make("Drawing", level).At(0, 5.3f).Hidden()
                       .Look({.size = {8.4f, 1.4f}, .color = Color::FromBytes(140, 210, 255), .label = "All tidy!",
                              .order = -4});
    Make("Sun", drawing).At(3.4f, 0).Look(Flat({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle,
                                          .color = Color::FromBytes(255, 220, 60), .order = -3}));
    desk->trfPaper = paper.transform();
    desk->trfAnim = drawing.transform();
    desk->clip = eng::AudioClips::Get("finish_sparkle");

    level->EventDone.AddCall(*desk, &Level148_AllPhase::Outro);
}

}  // namespace

void RegisterScenes_Level148() { SceneRegistry::Register("Level148", SceneKind::Numbered, BuildLevel148); }
