// "Level146": the egg box. Every egg dropped into the box fills its next
// free cup, left to right; the box takes four. Half a second after the last
// egg the face shows love and a sparkle shows; 1.5 s later the level is won.
#include <string>

#include "Level146_DragDropItem_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBoxAt{0, 2.2f};
constexpr Vector2 kEggSize{1.1f, 1.4f};
// Sets the number of cups and of kEggs entries alike, so each egg finds a free cup.
constexpr int kCups = 4;
constexpr int kStartOrder = 1;
constexpr int kDropOrder = 2;
constexpr int kDragOrder = 10;
const Color kEgg = Color::FromBytes(245, 235, 210);

// Where the eggs lie, and how they are turned.
struct Egg {
    Vector2 start;
    float angle;
};
const Egg kEggs[kCups] = {{{-2.6f, -2.4f}, 30}, {{2.6f, -2.4f}, 45}, {{-1.4f, -4.8f}, -35}, {{1.4f, -4.8f}, 15}};

void BuildLevel146(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(222, 236, 226);
    EmojiControl* face = Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    auto box = Make("EggBox", level).At(kBoxAt)
                   .Look({.size = {6.4f, 2.6f}, .shape = PlaceholderShape::RoundedRectangle,
                          .color = Color::FromBytes(190, 160, 120), .label = "", .order = -10});
    std::vector<eng::Ref<Level146_Target_H>> cups;
    for (int i = 0; i < kCups; ++i) {
        // The cups stand 1.5 apart and centred on the box: x is -2.25, -0.75, 0.75 and 2.25.
        auto cup = Make("Cup" + std::to_string(i + 1), level).At(kBoxAt.x - 2.25f + 1.5f * i, kBoxAt.y)
                       .Look(Flat(kEggSize, kEgg, kDropOrder, PlaceholderShape::Ellipse));
        // The cup's own sprite is off until an egg lands, so this child is what shows an empty
        // cup. At order -9 it lies over the box at -10 and under the eggs, and it is 0.2 larger
        // than an egg each way, so a rim stays visible.
        Make("Cup" + std::to_string(i + 1) + "Hollow", cup)
            .Look(Flat({1.3f, 1.6f}, Color::FromBytes(150, 120, 85), -9, PlaceholderShape::Ellipse));
        cups.emplace_back(cup.Add<Level146_Target_H>());
    }
    // Order 4 puts the glow over the landed eggs at 2.
    auto sparkle = Make("Sparkle", level).At(kBoxAt)
                       .Look(Flat({7.0f, 3.4f}, Color(1, 1, 0.7f, 0.45f), 4, PlaceholderShape::Ellipse));

    auto* outro = Controller<Level146_Outro_H>(level);
    outro->vfxDone = sparkle.go();
    outro->emoji = face;

    auto eggs = Make("Eggs", level);
    int n = 0;
    for (const Egg& e : kEggs) {
        auto object = Make("Egg" + std::to_string(++n), eggs).At(e.start).Rotate(e.angle)
                          .Look({.size = kEggSize, .shape = PlaceholderShape::Ellipse, .color = kEgg, .label = "Egg",
                                 .order = kStartOrder})
                          .Box(Vector2{1.2f, 1.4f});
        auto* egg = Task<Level146_DragDropItem_H>(level, object);
        // The reach is half the box's 6.4 by 2.6, so an egg let go with its middle over the box
        // counts as a hit.
        egg->SceneValues(object.sprite(), kDropOrder, kDragOrder, {3.2f, 1.3f});
        // Each egg holds the whole list; which cup it gets depends on the order of the drops, not
        // on the egg.
        egg->dropTargets = cups;
        egg->trfDrop = box.transform();
        egg->level146_Outro_H = outro;
        outro->itemGames.emplace_back(egg);
    }
}

}  // namespace

void RegisterScenes_Level146() { SceneRegistry::Register("Level146", SceneKind::HSeries, BuildLevel146); }
