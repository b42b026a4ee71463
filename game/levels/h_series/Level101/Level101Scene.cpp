// "Level101": the toy shelf. Each toy goes back into its own outline on the
// shelf; the outlines show the toy's shape and colour. With every toy in
// its place the level is won.
#include <string>

#include "Level101_DragDropItem_H.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// A toy lies at order 1, is held at 10 and rests at 2, so the held toy draws over the others and a
// placed one over those still lying about.
constexpr int kStartOrder = 1;
constexpr int kDropOrder = 2;
constexpr int kDragOrder = 10;
constexpr float kPlaceAlpha = 0.6f;

// The size and shape serve both the toy and its outline, so the two match once the toy has settled
// on its place.
struct Toy {
    const char* name;
    PlaceholderShape shape;
    Vector2 size;
    Vector2 place;  // world
    Vector2 start;  // world
    Color color;
};
const Toy kToys[] = {
    {"Ball", PlaceholderShape::Circle, {1.3f, 1.3f}, {-2.4f, 3.4f}, {1.8f, -4.4f}, Color::FromBytes(215, 70, 60)},
    {"Block", PlaceholderShape::Rectangle, {1.4f, 1.4f}, {-0.8f, 3.4f}, {-2.6f, -2.0f}, Color::FromBytes(60, 110, 200)},
    {"Egg", PlaceholderShape::Ellipse, {1.1f, 1.5f}, {0.8f, 3.4f}, {-1.2f, -4.8f}, Color::FromBytes(235, 190, 50)},
    {"Book", PlaceholderShape::RoundedRectangle, {1.2f, 1.6f}, {2.4f, 3.4f}, {2.8f, -1.8f}, Color::FromBytes(70, 160, 90)},
};

void BuildLevel101(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 228, 214);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    // Centred at y 3.4 and 2.4 high, the shelf spans 2.2 to 4.6, so the board at 2.2 lies along
    // its lower edge. Orders -10, -9 and -8 stack shelf, board and outlines behind the toys.
    Make("Shelf", level).At(0, 3.4f)
        .Look(Flat({6.6f, 2.4f}, Color::FromBytes(170, 130, 90), -10, PlaceholderShape::RoundedRectangle));
    Make("ShelfBoard", level).At(0, 2.2f)
        .Look(Flat({6.8f, 0.25f}, Color::FromBytes(120, 85, 55), -9));

    auto toys = Make("Toys", level);
    for (const Toy& t : kToys) {
        const std::string name = t.name;
        // Strong enough that its colour reads on the wooden shelf.
        auto place = Make(name + "Place", level).At(t.place)
                         .Look(Flat(t.size, Faint(t.color, kPlaceAlpha), -8, t.shape));
        auto object = Make(name, toys).At(t.start)
                          .Look({.size = t.size, .shape = t.shape, .color = t.color, .label = name, .order = kStartOrder})
                          .Box();
        auto* toy = object.Add<Level101_DragDropItem_H>();
        level->itemGames.emplace_back(toy);
        toy->trfDrop = place.transform();
        toy->render = object.sprite();
        // Looked up after Box() has given the object its collider; the toy switches it off once
        // placed.
        toy->col = object.go()->GetComponent<eng::Collider2D>();
        toy->LayerDrop = kDropOrder;
        toy->LayerDrag = kDragOrder;
        // Both axes must fit: the Ball, due at (-2.4, 3.4), is taken at (-1.9, 3.0), off by 0.5
        // and 0.4, but not at (-1.6, 3.4), off by 0.8 in x.
        toy->distanceX = 0.6f;
        toy->distanceY = 0.6f;
    }
}

}  // namespace

void RegisterScenes_Level101() { SceneRegistry::Register("Level101", SceneKind::HSeries, BuildLevel101); }
