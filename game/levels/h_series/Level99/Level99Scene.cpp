// "Level99": the sort row. Five numbered blocks stand in a row out of
// order; drag a block onto its neighbour and the two change places. With
// 1 to 5 in order from the left, each over its own number, the level is
// won.
#include <string>

#include "Level99_DragDropSort_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kRowY = -0.6f;
constexpr float kStep = 1.8f;
constexpr Vector2 kBlock{1.4f, 1.4f};
constexpr int kDragOrder = 10;

struct Block {
    int startSlot;  // where it stands at the start; its number - 1 is its right slot
    Color color;
};
// No block starts on its own slot, so no single release can sort the row.
const Block kBlocks[] = {
    {3, Color::FromBytes(235, 105, 95)},
    {4, Color::FromBytes(245, 170, 70)},
    {1, Color::FromBytes(235, 215, 80)},
    {0, Color::FromBytes(110, 195, 110)},
    {2, Color::FromBytes(95, 150, 230)},
};
constexpr int kCount = static_cast<int>(std::size(kBlocks));

float SlotX(int slot) { return (slot - (kCount - 1) / 2.0f) * kStep; }

void BuildLevel99(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 225, 245);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Caption(level, "Swap neighbours: 1 to 5");
    Make("Shelf", level).At(0, kRowY - 1.0f).Look(Flat({9.8f, 0.3f}, Color::FromBytes(150, 110, 80), -10));
    auto* sort = Controller<Level99_TrackTruePos_H>(level);

    auto row = Make("Row", level);
    for (int i = 0; i < kCount; ++i) {
        const Block& b = kBlocks[i];
        const std::string number = std::to_string(i + 1);
        auto slot = Make("Slot" + number, level).At(SlotX(i), kRowY)
                        .Look(Flat(kBlock + Vector2{0.15f, 0.15f}, Faint(b.color), -8));
        // Each slot's number under the shelf, in its block's colour.
        Make("Slot" + number + "Number", slot).At(0, -1.6f)
            .Look({.size = {0.9f, 0.9f}, .color = Faint(b.color, 0.6f), .label = number, .order = -8});
        auto object = Make("Block" + number, row).At(SlotX(b.startSlot), kRowY)
                          .Look({.size = kBlock, .color = b.color, .label = number, .order = 1})
                          .Box();
        object.Add<TouchSpriteRenderer>();
        auto* item = object.Add<Level99_DragDropSort_H>();
        item->UpdateReference();
        item->_trueTrf = slot.transform();
        item->trackTruePos = sort;
        item->LayerDrag = kDragOrder;
        sort->items.emplace_back(item);
    }
}

}  // namespace

void RegisterScenes_Level99() { SceneRegistry::Register("Level99", SceneKind::HSeries, BuildLevel99); }
