// "Level75": lacing a shoe. The lace is tied at the top of the shoe; the
// player drags its tip and holds it over each eyelet in turn, zigzag from
// the top left down to the bottom right or the same way back up, to thread
// it. Letting go with every eyelet threaded in one of the two orders laces
// the shoe: it drops away and the laced one comes in, and the level is won.
// Letting go any earlier or in a wrong order takes the lace back out,
// eyelet by eyelet. Holding the tip on the eyelet threaded last (after
// moving off it) pulls that one out.
// The screen is 10.8 x 19.2 world units; the tip and every eyelet stay
// between the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level75/Rope.h"
#include "game/levels/step_drag/Level75/RopeDrag.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kShoeY = 0.18f;        // where a shoe stands (the laced one comes in to it)
constexpr float kNextShoeY = 20.0f;    // the laced shoe waits above the screen
const Color kLace = Color::FromBytes(250, 250, 250);
const Color kEyelet = Color::FromBytes(70, 60, 55);

// The eyelets from the top, zigzag left and right: the first accepted
// order; the second is the same backwards.
const Vector2 kEyelets[] = {{-1.1f, 2.4f}, {1.1f, 1.45f}, {-1.1f, 0.5f}, {1.1f, -0.45f}, {-1.1f, -1.4f}, {1.1f, -2.35f}};
constexpr Vector2 kLaceEnd{0, 3.3f};   // the tied end, at the top of the tongue
constexpr Vector2 kTipHome{0, -4.9f};  // from the shoe's middle
const Vector2 kHeelLoop[] = {{2.4f, 3.0f}, {2.9f, 3.7f}, {3.3f, 3.0f}};

eng::LineRenderer* Cord(eng::GameObject* object, Color color, int order) {
    auto* line = object->AddComponent<eng::LineRenderer>();
    line->startColor = line->endColor = color;
    line->SetSortingOrder(order);
    return line;
}

void BuildLevel75(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(200, 225, 235), 90);
    LevelControl* level = s.level;
    ItemStep* step = step_kit::AddStep(s, "StepLace");

    Make("Caption", level).At(0, 5.6f)
        .Look({.size = {7.6f, 1.6f}, .color = Color(1, 1, 1, 0.6f), .label = "Hold the lace tip on each eyelet in turn", .order = -5});

    auto shoe = Make("Shoe", level).At(0, kShoeY);
    Make("ShoeBody", shoe).Look(Flat({.size = {6.4f, 7.6f}, .color = Color::FromBytes(150, 95, 60), .order = 0}));
    Make("ShoeTongue", shoe).At(0, 0.3f).Look(Flat({.size = {2.0f, 6.2f}, .color = Color::FromBytes(190, 130, 85), .order = 1}));
    Make("ShoeSole", shoe).At(0, -3.9f).Look(Flat({.size = {6.8f, 0.5f}, .color = Color::FromBytes(60, 50, 45), .order = 1}));

    // The heel's pull loop: a cord through three fixed anchors.
    auto loop = Make("HeelLoop", shoe);
    auto* heel = loop.Add<Rope>();
    for (size_t i = 0; i < std::size(kHeelLoop); ++i)
        heel->points.emplace_back(Make("HeelLoop" + std::to_string(i), shoe).At(kHeelLoop[i]).go());
    Cord(loop.go(), Color::FromBytes(230, 80, 70), 2);

    auto laceObject = Make("Lace", shoe);
    auto* lace = laceObject.Add<RopeDrag>();
    lace->itemStep = step;
    lace->lineRender = Cord(laceObject.go(), kLace, 5);
    lace->shose_0 = shoe.go();
    lace->points.emplace_back(Make("LaceEnd", shoe).At(kLaceEnd)
                                  .Look(Flat({.size = {0.5f, 0.5f}, .shape = PlaceholderShape::Circle, .color = kLace, .order = 6}))
                                  .Add<ItemRopeShose>());
    for (size_t i = 0; i < std::size(kEyelets); ++i) {
        auto* eyelet = Make("Eyelet" + std::to_string(i + 1), shoe).At(kEyelets[i])
                           .Look(Flat({.size = {0.6f, 0.6f}, .shape = PlaceholderShape::Circle, .color = kEyelet, .order = 3}))
                           .Add<ItemRopeShose>();
        lace->itemRopeShoses.emplace_back(eyelet);
    }
    for (auto it = lace->itemRopeShoses.rbegin(); it != lace->itemRopeShoses.rend(); ++it) lace->itemRopeShoses_1.push_back(*it);
    // Rings round the two eyelets a lacing may start at, gone at the first threading.
    for (const char* start : {"Eyelet1", "Eyelet6"}) {
        const Vector2 at = start == std::string("Eyelet1") ? kEyelets[0] : kEyelets[std::size(kEyelets) - 1];
        lace->toturials.emplace_back(Make(std::string(start) + "Ring", shoe).At(at)
                                         .Look(Flat({.size = {1.2f, 1.2f}, .shape = PlaceholderShape::Circle,
                                                     .color = Color(1, 0.9f, 0.3f, 0.55f), .order = 2}))
                                         .go());
    }

    auto tipObject = Make("LaceTip", shoe).At(kTipHome)
                         .Look({.size = {1.1f, 1.1f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(240, 200, 60),
                                .label = "Tip", .order = 8})
                         .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* tip = tipObject.Add<ItemDrag_Lvl75>();
    tip->itemStep = step;
    tip->rope = lace;
    lace->pointStart = tipObject.go();
    lace->node = Make("LaceNode", tipObject).go();
    step->itemDrag_Veks.emplace_back(tip);

    auto laced = Make("LacedShoe", level).At(0, kNextShoeY);
    Make("LacedBody", laced).Look(Flat({.size = {6.4f, 7.6f}, .color = Color::FromBytes(150, 95, 60), .order = 0}));
    Make("LacedTongue", laced).At(0, 0.3f)
        .Look({.size = {2.0f, 6.2f}, .color = Color::FromBytes(190, 130, 85), .label = "Laced", .order = 1});
    Make("LacedBow", laced).At(0, 3.4f).Look(Flat({.size = {2.4f, 0.9f}, .shape = PlaceholderShape::Circle, .color = kLace, .order = 2}));
    lace->shose_1 = laced.go();
}

}  // namespace

void RegisterScenes_Level75() { SceneRegistry::Register("Level75", SceneKind::StepDrag, BuildLevel75); }
