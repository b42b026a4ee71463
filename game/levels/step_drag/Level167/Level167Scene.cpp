// "Level167": the flower in a vase. A tap on the tap lets the water run
// (once; it keeps running); the vase goes under the tap, then the flower
// goes into the vase, which wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level167/OffwaterLvl167.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kTapAt{-0.8f, 3.6f};
constexpr Vector2 kUnderTap{0, 0.4f};
const Color kVase = Color::FromBytes(110, 170, 210);

void BuildLevel167(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(225, 235, 225), 60);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Fill the vase, then the flower", .order = -5});
    Make("Sink", s.level).At(0, -0.6f).Look(Flat({6.0f, 1.0f}, Color::FromBytes(235, 235, 240), 0));

    auto tap = Make("Tap", s.level).At(kTapAt)
                   .Look({.size = {2.4f, 1.2f}, .color = Color::FromBytes(170, 175, 185), .label = "Tap", .order = 4}).Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* water = tap.Add<OffwaterLvl167>();
    water->item = Make("Water", s.level).At(0, 2.0f).Hidden()
                      .Look(Flat({0.4f, 2.4f}, Color::FromBytes(90, 160, 230), 3)).go();

    // Step 1: the vase under the tap.
    ItemStep* fill = step_kit::AddStep(s, "StepVase");
    auto* under = Make("UnderTap", s.level).At(kUnderTap).Add<ItemTargetBox>();
    auto vaseOn = Make("VaseOn", s.level).At(kUnderTap).Hidden()
                      .Look({.size = {1.4f, 2.0f}, .color = kVase, .label = "Vase", .order = 6});
    step_kit::DropItem(fill, s, "Vase", {-3.2f, -4.4f}, {.size = {1.4f, 2.0f}, .color = kVase, .label = "Vase", .order = 8}, under,
                       0.8f, vaseOn.go());

    // Step 2: the flower into it.
    ItemStep* flower = step_kit::AddStep(s, "StepFlower");
    auto* mouth = Make("VaseMouth", s.level).At(kUnderTap + Vector2{0, 1.6f}).Add<ItemTargetBox>();
    auto flowerOn = Make("FlowerOn", s.level).At(kUnderTap + Vector2{0, 1.6f}).Hidden()
                        .Look(Flat({1.2f, 1.2f}, Color::FromBytes(240, 120, 170), 7, PlaceholderShape::Circle));
    step_kit::DropItem(flower, s, "Flower", {3.2f, -4.4f},
                       {.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(240, 120, 170),
                        .label = "Rose", .order = 8},
                       mouth, 0.8f, flowerOn.go());
}

}  // namespace

void RegisterScenes_Level167() { SceneRegistry::Register("Level167", SceneKind::StepDrag, BuildLevel167); }
