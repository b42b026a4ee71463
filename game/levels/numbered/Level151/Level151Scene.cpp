// "Level151": the shelves. Four things of two pieces each wait in a box at
// the bottom; each goes onto its faint outline on the shelves. The box is a
// parent of its own, away from the world's origin, so the items' start
// places are in its space while their places on the shelves are world
// points.
#include <string>
#include <vector>

#include "Level151_DragDrop.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct PieceLook {
    std::string name;
    Vector2 at;  // in the item
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    std::string label = "";  // the piece that carries the thing's name
};
struct Thing {
    std::string name;
    float startX;   // in the box
    Vector2 place;  // world
    Vector2 size;   // the touch box
    std::vector<PieceLook> pieces;
};
const std::vector<Thing> kThings = {
    {"Lamp", -3.3f, {-2.6f, 4.55f}, {1.6f, 2.0f},
     {{"Shade", {0, 0.45f}, {1.6f, 1.0f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 220, 110), "Lamp"},
      {"Stand", {0, -0.5f}, {0.4f, 1.0f}, PlaceholderShape::Rectangle, Color::FromBytes(120, 100, 80)}}},
    {"Clock", -1.1f, {2.6f, 4.55f}, {1.8f, 1.8f},
     {{"Face", {0, 0}, {1.8f, 1.8f}, PlaceholderShape::Circle, Color::FromBytes(245, 245, 235), "Clock"},
      {"Hand", {0, 0.3f}, {0.15f, 0.7f}, PlaceholderShape::Rectangle, Color::FromBytes(40, 40, 50)}}},
    {"Plant", 1.1f, {-2.6f, 1.35f}, {1.6f, 2.0f},
     {{"Leaves", {0, 0.4f}, {1.6f, 1.2f}, PlaceholderShape::Ellipse, Color::FromBytes(80, 180, 90), "Plant"},
      {"Pot", {0, -0.55f}, {1.1f, 0.9f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(200, 110, 70)}}},
    {"Frame", 3.3f, {2.6f, 1.35f}, {1.8f, 1.6f},
     {{"Border", {0, 0}, {1.8f, 1.6f}, PlaceholderShape::Rectangle, Color::FromBytes(150, 90, 50)},
      {"Photo", {0, 0}, {1.4f, 1.2f}, PlaceholderShape::Rectangle, Color::FromBytes(140, 200, 240), "Frame"}}},
};
constexpr Vector2 kBoxAt{0, -4.6f};
constexpr float kShelfY[] = {3.5f, 0.3f};  // each shelf board, under its things

void BuildLevel151(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 226, 206);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    for (size_t s = 0; s < std::size(kShelfY); ++s)
        Make("Shelf" + std::to_string(s + 1), level).At(0, kShelfY[s], 0.5f)
            .Look(Flat({.size = {9.6f, 0.35f}, .shape = PlaceholderShape::Rectangle, .color = Color::FromBytes(160, 110, 70),
                   .order = -3}));
    auto box = Make("Box", level).At(kBoxAt);
    Make("BoxBack", box).At(0, 0.1f, 0.5f).Look(Flat({.size = {10.0f, 2.6f}, .color = Color::FromBytes(200, 160, 110),
                                                  .order = -5}));
    for (const Thing& th : kThings) {
        Make(th.name + "Spot", level).At(th.place.x, th.place.y, 0.45f)
            .Look({.size = th.size, .color = Color(0, 0, 0, 0.15f), .label = th.name, .order = -4});
        auto item = Make(th.name, box).At(th.startX, 0.2f).Box(th.size);
        auto* drag = Task<Level151_DragDrop>(level, item);
        drag->posEnd = {th.place.x, th.place.y, 0};
        for (const PieceLook& p : th.pieces) {
            auto piece = Make(th.name + p.name, item).At(p.at.x, p.at.y, -0.01f * static_cast<float>(drag->renders.size()))
                             .Look({.size = p.size, .shape = p.shape, .color = p.color, .label = p.label, .order = 0});
            drag->renders.emplace_back(piece.sprite());
        }
    }
}

}  // namespace

void RegisterScenes_Level151() { SceneRegistry::Register("Level151", SceneKind::Numbered, BuildLevel151); }
