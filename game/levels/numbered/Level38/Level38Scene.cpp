// "Level38": the flower bed. Pull the three weeds with a tap each, then
// plant the two flowers, each in either free hole. Every task is a toolkit
// item of the scene; the butterfly's Level38_Animation does nothing.
#include <string>
#include <vector>

#include "Level38_Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropAnyTarget.h"
#include "game/toolkit/TouchItem.h"
#include "game/toolkit/TransformTargetDrop.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Vector2 kWeeds[] = {{-3.2f, 0.4f}, {0, 1.2f}, {3.2f, 0.4f}};
// Each hole is drawn 1.8 wide, so they cover x -2.7 to -0.9 and 0.9 to 2.7.
const float kHoleXs[] = {-1.8f, 1.8f};
constexpr float kHoleY = -2.2f;
// One flower is made for each colour. Keep at least as many entries in kHoleXs, since a flower
// needs a free hole.
const Color kFlowerColors[] = {Color::FromBytes(240, 90, 150), Color::FromBytes(250, 200, 50)};

// Makes five tasks, three weeds and two flowers. The holes and the butterfly get their components
// through a plain Add and are not tasks.
void BuildLevel38(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(175, 220, 250);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);

    Caption(level, "Pull the weeds, plant the flowers");
    // The bed reaches from y -4.6 to 1.8, so the weeds and holes are centred on it while the
    // flowers wait below at y -5.4. Order -40 keeps it behind them.
    Make("Bed", level).At(0, -1.4f).Look(Flat({10.4f, 6.4f}, Color::FromBytes(130, 90, 60), -40));
    Make("Butterfly", level).At(3.6f, 3.4f)
        .Look(Flat({1.2f, 0.9f}, Color::FromBytes(250, 150, 40), 10, PlaceholderShape::Ellipse))
        .Add<Level38_Animation>();

    for (size_t i = 0; i < std::size(kWeeds); ++i) {
        auto object = Make("Weed" + std::to_string(i + 1), level).At(kWeeds[i])
                          .Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(90, 140, 50), .label = "Weed", .order = 3})
                          .Box();
        auto* weed = Task<TouchItem>(level, object);
        weed->touch = TouchOf(weed);
    }

    // Filled before the flowers are made, because each flower is given the whole list and may go
    // into either hole.
    std::vector<eng::Ref<TransformTargetDrop>> holes;
    for (size_t i = 0; i < std::size(kHoleXs); ++i) {
        auto hole = Make("Hole" + std::to_string(i + 1), level).At(kHoleXs[i], kHoleY)
                        .Look({.size = {1.8f, 1.8f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(80, 55, 35), .label = "Hole", .order = 2});
        holes.emplace_back(hole.Add<TransformTargetDrop>());
    }
    for (size_t i = 0; i < std::size(kFlowerColors); ++i) {
        // Gives x -1.6 for the first flower and 1.6 for the second.
        auto object = Make("Flower" + std::to_string(i + 1), level).At(-1.6f + 3.2f * static_cast<float>(i), -5.4f)
                          .Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle, .color = kFlowerColors[i],
                                 .label = "Flower", .order = 4})
                          .Box();
        auto* flower = Task<DragDropAnyTarget>(level, object);
        flower->touch = TouchOf(flower);
        flower->render = object.sprite();
        flower->listTransTargetDrops = holes;
        flower->UpdateReferences();
        // Set after UpdateReferences, so 1 by 1 is the size that stays, whatever that call leaves
        // in the field.
        flower->sizeDrop = {1.0f, 1.0f};
        // Higher than the orders given to the objects above, of which the butterfly's 10 is the
        // highest.
        flower->LayerDrag = 20;
    }
}

}  // namespace

void RegisterScenes_Level38() { SceneRegistry::Register("Level38", SceneKind::Numbered, BuildLevel38); }
