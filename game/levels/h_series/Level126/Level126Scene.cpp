// "Level126": the bookshelf. Each book goes back into its own gap on the
// shelf (the gap shows the book's colour) and stands there; a book let go
// elsewhere goes back to where it lay. The last book on the shelf wins the
// level at once.
#include <string>

#include "Level126_DragDropObject_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kShelfY = 2.6f;
constexpr Vector2 kBookSize{1.0f, 2.0f};
constexpr int kStartOrder = 1;
constexpr int kDropOrder = 2;
constexpr int kDragOrder = 10;
// A gap shows its book's colour strongly enough to read on the wood.
constexpr float kGapAlpha = 0.6f;

struct Book {
    const char* name;
    float x;       // its gap on the shelf
    Vector2 start;  // world, where it lies
    float angle;
    Color color;
};
const Book kBooks[] = {
    {"BookRed", -1.8f, {-2.6f, -2.6f}, 80, Color::FromBytes(200, 60, 60)},
    {"BookBlue", -0.6f, {0.2f, -4.4f}, -75, Color::FromBytes(60, 100, 190)},
    {"BookGreen", 0.6f, {2.8f, -2.2f}, 95, Color::FromBytes(60, 150, 80)},
    {"BookYellow", 1.8f, {-1.4f, -5.3f}, 70, Color::FromBytes(230, 180, 40)},
};

void BuildLevel126(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(238, 230, 218);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Make("Shelf", level).At(0, kShelfY).Look(Flat({5.4f, 2.8f}, Color::FromBytes(165, 120, 80), -10));
    Make("ShelfBoard", level).At(0, kShelfY - 1.2f).Look(Flat({5.8f, 0.3f}, Color::FromBytes(110, 75, 45), -9));

    auto books = Make("Books", level);
    for (const Book& b : kBooks) {
        const std::string name = b.name;
        // The gap takes the drop a little above where the book then stands.
        auto gap = Make(name + "Gap", level).At(b.x, kShelfY + 0.1f)
                       .Look(Flat(kBookSize, Faint(b.color, kGapAlpha), -8));
        auto rest = Make(name + "Rest", level).At(b.x, kShelfY - 0.05f);
        auto object = Make(name, books).At(b.start).Rotate(b.angle)
                          .Look({.size = kBookSize, .shape = PlaceholderShape::Rectangle, .color = b.color,
                                 .label = "Book", .order = kStartOrder})
                          .Box(Vector2{1.4f, 2.0f});
        auto* book = Task<Level126_DragDropObject_H>(level, object);
        book->SceneValues(object.sprite(), kDropOrder, kDragOrder, {0.5f, 0.7f});
        book->trfDrop = gap.transform();
        book->trueTrf = rest.transform();
    }
}

}  // namespace

void RegisterScenes_Level126() { SceneRegistry::Register("Level126", SceneKind::HSeries, BuildLevel126); }
