// "SPCLV17": the tea table. The cloth goes on the table first; the teapot,
// the cup and the cake only once it lies there, and the candle only on the
// cake. Every item is a task of its own, so the level is won by the last
// one placed; each release is met with the love or the angry face.
// Everything sits under the untransformed "Room", so the items' world
// targets are also their local places.
#include <string>
#include <vector>

#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV17/SPCLevel9_DragDrop.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Item {
    const char* name;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    Vector2 start;
    float angle;  // how it lies before it is picked up
    Vector2 target;
    int layer;                  // sorting order once placed
    std::vector<int> after;  // items (by index) that must lie first
};

const Item kItems[] = {
    {"Tablecloth", {6.0f, 1.6f}, PlaceholderShape::Rectangle, Color::FromBytes(235, 120, 150), {0.0f, -3.0f}, 8,
     {0.0f, -0.3f}, 1, {}},
    {"Teapot", {1.8f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(80, 150, 210), {-3.3f, -4.85f}, 350,
     {-2.2f, 1.3f}, 3, {0}},
    {"Cup", {1.6f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(245, 245, 250), {-1.1f, -5.8f}, 20,
     {0.0f, 1.3f}, 3, {0}},
    {"Cake", {1.8f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 200, 120), {1.1f, -5.8f}, 340,
     {2.2f, 1.3f}, 3, {0}},
    {"Candle", {1.6f, 1.6f}, PlaceholderShape::Rectangle, Color::FromBytes(250, 90, 80), {3.3f, -4.85f}, 15,
     {2.2f, 2.9f}, 4, {3}},
};

void BuildSPCLV17(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(245, 232, 210);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);

    auto room = Make("Room", level);
    special::Caption(room, "Caption", "Lay the tea table");
    Make("Table", room).At(0, -0.6f).Look(Flat({.size = {7.6f, 0.6f}, .color = Color::FromBytes(150, 100, 60),
                                              .order = -6}));
    Make("TableLeg1", room).At(-3.2f, -1.9f).Look(Flat({.size = {0.4f, 2.0f}, .color = Color::FromBytes(120, 80, 50),
                                                     .order = -7}));
    Make("TableLeg2", room).At(3.2f, -1.9f).Look(Flat({.size = {0.4f, 2.0f}, .color = Color::FromBytes(120, 80, 50),
                                                    .order = -7}));

    std::vector<TouchSpriteRenderer*> touches;
    std::vector<SPCLevel9_DragDrop*> items;
    for (const Item& it : kItems) {
        const std::string n = it.name;
        // Where it goes: its outline in a faint shade of its colour.
        Make(n + "Spot", room).At(it.target)
            .Look(special::Outline(it.size, it.shape, it.color));
        auto* item = Task<SPCLevel9_DragDrop>(
            level, Make(n, room).At(it.start).Rotate(it.angle)
                       .Look({.size = it.size, .shape = it.shape, .color = it.color, .label = n}).Box());
        item->posDrop = {it.target.x, it.target.y, 0};
        item->LayerDrop = it.layer;
        touches.push_back(TouchOf(item));
        items.push_back(item);
    }
    for (size_t i = 0; i < std::size(kItems); ++i)
        for (int r : kItems[i].after) items[i]->touchRequirments.emplace_back(touches[static_cast<size_t>(r)]);
}

}  // namespace

void RegisterScenes_SPCLV17() { special::RegisterSpecial(17, BuildSPCLV17); }
