// "Level73": the balloon pump. Pump the handle down to blow up the balloon
// on the pump; a full balloon is taken and hung on the board at the place
// of its colour (the place lights up while its balloon is held). A balloon
// let go elsewhere floats up and waits. All three on the board win.
#include <string>

#include "Level73_Pitton.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kPumpX = -3.0f;
constexpr Vector2 kSeat{-0.4f, -2.4f};  // the balloon's centre on the pump
// Shared by the balloons and their outlines on the board, so a full balloon at scale 1 covers its
// outline exactly.
constexpr Vector2 kBalloon{1.6f, 2.0f};
// The board spans x 0.4 to 5.0 and y -1.7 to 4.5. The places below are world positions, not
// offsets from it, so moving the board means moving them too.
constexpr Vector2 kBoardAt{2.7f, 1.4f};

struct Balloon {
    const char* name;
    TypeBallonColor color;
    Color look;
    Vector2 place;  // on the board
};
// The order here is the order of pumping: the rows are queued as they stand and the pump takes
// from the front, so blue comes first and yellow last.
const Balloon kBalloons[] = {
    {"Blue", TypeBallonColor::Blue, Color::FromBytes(80, 140, 240), {1.6f, 2.9f}},
    {"Pink", TypeBallonColor::Pink, Color::FromBytes(245, 120, 180), {3.8f, 2.9f}},
    {"Yellow", TypeBallonColor::Yellow, Color::FromBytes(250, 210, 60), {2.7f, -0.1f}},
};


void BuildLevel73(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(215, 235, 250);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    Make("Board", level).At(kBoardAt.x, kBoardAt.y, 2)
        .Look(Flat({4.6f, 6.2f}, Color::FromBytes(190, 150, 110), -5));
    Make("PumpBody", level).At(kPumpX, -4.3f, 1)
        .Look({.size = {1.4f, 3.4f}, .color = Color::FromBytes(200, 60, 60), .label = "Pump", .order = -1});
    // Centred halfway between pump and seat, at x -1.7; with its width of 2.6 it reaches exactly
    // from -3.0 to -0.4. Moving either end needs a new width.
    Make("Hose", level).At((kPumpX + kSeat.x) / 2, -4.9f, 1.2f)
        .Look(Flat({2.6f, 0.25f}, Color::FromBytes(60, 60, 60), -2));
    // Its top, at y -3.3, just overlaps the bottom of a full balloon at -3.4.
    Make("Nozzle", level).At(kSeat.x, -4.1f, 1.1f).Look(Flat({0.4f, 1.6f}, Color::FromBytes(60, 60, 60), -2));

    // The handle starts at the top of its stroke. Its box is 1.2 high against a drawn 0.7, so a
    // press 0.25 above or below the bar still takes it.
    auto handle = Make("Handle", level).At(kPumpX, Level73_Pitton::kTop)
                      .Look({.size = {2.4f, 0.7f}, .color = Color::FromBytes(90, 90, 100), .order = 1})
                      .Box(Vector2{2.4f, 1.2f});
    // A child of the handle, so it moves along. Its lower end runs from y -2.987 to -5.987 over
    // the stroke and stays within the body, which spans -2.6 to -6.0.
    Make("HandleRod", handle).At(0, -1.6f, 0.01f).Look(Flat({0.25f, 2.8f}, Color::FromBytes(150, 150, 160), 0));
    auto* pump = handle.Add<Level73_Pitton>();
    // This must sit on the handle itself, since the pump moves the transform of its touch.
    pump->touch = handle.Add<TouchSpriteRenderer>();
    pump->clip = eng::AudioClips::Get("pour_water");

    for (const Balloon& b : kBalloons) {
        const std::string name = b.name;
        // What the player sees on the board: where each colour goes.
        Make(name + "Outline", level).At(b.place.x, b.place.y, 1.5f)
            .Look(Flat(kBalloon, Faint(b.look, 0.6f), -4, PlaceholderShape::Ellipse));
        auto shadow = Make(name + "Shadow", level).At(b.place.x, b.place.y, 1.4f).Hidden()
                          .Look(Flat({kBalloon.x + 0.3f, kBalloon.y + 0.3f}, Faint(b.look, 0.7f), -3,
                                     PlaceholderShape::Ellipse));
        // The slot is the colour's enum value: 0 for blue, 2 for pink, 4 for yellow. Slots 1 and 3
        // stay empty, which ShowShadow allows for.
        pump->trfShadows[static_cast<size_t>(b.color)] = shadow.go();
        auto place = Make(name + "Place", level).At(b.place.x, b.place.y, 1.3f).Hidden()
                         .Look(Flat({0.3f, 0.3f}, Color::FromBytes(90, 60, 40), 4, PlaceholderShape::Circle));
        // The last branch takes every colour that is not blue or pink, so a green or purple row
        // would need its own branch to match the list the pump searches.
        auto& places = b.color == TypeBallonColor::Blue   ? pump->posBlues
                       : b.color == TypeBallonColor::Pink ? pump->posPinks
                                                          : pump->posYellows;
        places.emplace_back(place.transform());

        // Parented to the level rather than to the balloon, so it keeps its full length while the
        // balloon is still scaled down.
        auto ribbon = Make(name + "Ribbon", level).At(kSeat.x, kSeat.y - 1.3f, 0.6f).Hidden()
                          .Look(Flat({0.12f, 1.0f}, Color::FromBytes(120, 120, 120), 2));
        // Ribbons and balloons are queued in step, one of each per row, because the pump takes one
        // from the front of both at a time.
        pump->trfChildBallons.emplace_back(ribbon.go());
        auto object = Make(name + "Balloon", level).At(kSeat.x, kSeat.y, 0.5f).Hidden()
                          .Look({.size = kBalloon, .shape = PlaceholderShape::Ellipse, .color = b.look,
                                 .label = "Balloon", .order = 3})
                          .Box();
        auto* balloon = Task<Level73_Ballon>(level, object);
        balloon->color = b.color;
        // The balloon needs the pump to call up its successor, light its hint and find its place.
        balloon->pitton = pump;
        balloon->trfChild = ribbon.sprite();
        pump->trfBallons.emplace_back(balloon);
    }
}

}  // namespace

void RegisterScenes_Level73() { SceneRegistry::Register("Level73", SceneKind::Numbered, BuildLevel73); }
