// Level 108: pack the holiday bag. Six items lie tilted on the floor; each
// goes onto its marked spot in the open suitcase and is a task of its own.
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level108/Level108_AllPhase.h"
#include "game/levels/numbered/Level108/Level108_DragDrop.h"

namespace {

struct Item {
    const char* name;
    eng::Vector2 size;
    eng::Vector2 spot;   // its place in the suitcase (local to the room)
    eng::Vector2 start;  // where it lies on the floor
    float angle;         // how it lies
    int layer;           // drawn order once packed
};

// The suitcase fills the upper half (x -4.2..4.2, y 0..6.4); the floor
// below it holds the items, clear of the HUD's corner buttons and the
// banner's band.
const std::vector<Item> kItems = {
    {"Towel", {3.2f, 1.5f}, {-2.1f, 4.9f}, {-2.9f, -2.6f}, 20, 1},
    {"Shirt", {2.6f, 2.2f}, {2.0f, 4.6f}, {2.7f, -2.4f}, -25, 1},
    {"Sunglasses", {2.2f, 0.9f}, {-0.3f, 2.8f}, {0.2f, -4.4f}, -40, 2},
    {"Camera", {1.8f, 1.3f}, {-2.6f, 1.6f}, {-2.6f, -4.7f}, 35, 2},
    {"Bottle", {1.2f, 2.0f}, {2.9f, 1.7f}, {2.9f, -4.8f}, 60, 2},
    {"Passport", {1.7f, 1.3f}, {0.6f, 1.0f}, {0.3f, -6.6f}, -15, 2},
};

void BuildLevel108(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = eng::Color::FromBytes(214, 190, 160);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    Controller<Level108_AllPhase>(level);

    auto room = Make("Room", level);
    Make("Floor", room).At(0, -4.8f).Look(Flat({.size = {10.8f, 9.6f}, .shape = eng::PlaceholderShape::Rectangle,
                                           .color = eng::Color::FromBytes(176, 140, 104), .order = -10}));
    auto suitcase = Make("Suitcase", room).At(0, 3.2f).Look(
        {.size = {8.4f, 6.4f}, .color = eng::Color::FromBytes(70, 110, 160), .label = "", .order = -8});
    Make("SuitcaseInside", suitcase).Look(
        Flat({.size = {7.9f, 5.9f}, .color = eng::Color::FromBytes(226, 232, 240), .order = -7}));
    // The case's caption on a tag at its top edge, clear of what goes in.
    Make("SuitcaseTag", suitcase).At(0, 2.95f).Look(
        {.size = {2.6f, 0.62f}, .color = eng::Color::FromBytes(70, 110, 160), .label = "Suitcase", .order = -6});

    for (const Item& item : kItems) {
        const std::string name = item.name;
        auto spot = Make(name + "Spot", room).At(item.spot).Look(
            {.size = item.size, .color = eng::Color(0.75f, 0.8f, 0.86f, 1), .label = name, .order = -6});
        auto* drag = Task<Level108_DragDrop>(
            level, Make(name, room).At(item.start).Rotate(item.angle).Look({.size = item.size}).Box());
        ShowsWhatItTakes(spot.transform(), *drag->gameObject());
        drag->posDrop = {item.spot.x, item.spot.y, 0};
        drag->LayerDrop = item.layer;
    }
}

}  // namespace

void RegisterScenes_Level108() { SceneRegistry::Register("Level108", SceneKind::Numbered, BuildLevel108); }
