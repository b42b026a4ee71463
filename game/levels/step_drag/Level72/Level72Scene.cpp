// "Level72": watering the plant. The player tips the jug over the pot; too
// much water runs out and a puddle spreads over the floor (it grows, then
// sinks in). The wet patches it leaves are mopped one after another, from
// left to right, with the mop's head. The last patch wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level72/Level72_loangnuoc.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Color kWater = Color::FromBytes(90, 160, 230);
constexpr Vector2 kPotAt{0, 2.4f};
constexpr Vector2 kPuddleAt{0, -1.2f};
const Vector2 kWet[] = {{-2.6f, -1.4f}, {0, -0.8f}, {2.6f, -1.4f}};  // mopped left to right
constexpr Vector2 kPatch{2.0f, 1.4f};
constexpr float kMopHead = 1.2f;  // the head below the mop's middle

void BuildLevel72(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(230, 220, 200), 90);
    LevelControl* level = s.level;

    Make("Caption", level).At(0, 6.4f)
        .Look({.size = {7.6f, 1.0f}, .color = Color(1, 1, 1, 0.6f), .label = "Water the plant", .order = -5});
    Make("Floor", level).At(0, -1.2f).Look(Flat({10.8f, 3.6f}, Color::FromBytes(200, 180, 150), -2));
    auto pot = Make("Pot", level).At(kPotAt)
                   .Look({.size = {2.2f, 2.0f}, .color = Color::FromBytes(190, 100, 60), .label = "Pot", .order = 1});
    Make("Plant", pot).At(0, 2.0f).Look(Flat({1.6f, 2.0f}, Color::FromBytes(70, 160, 80), 0, PlaceholderShape::Circle));

    // Step 1: the jug over the pot; the puddle spreads and leaves wet patches.
    ItemStep* water = step_kit::AddStep(s, "StepWater");
    auto* potBox = Make("PotTop", pot).At(0, 1.4f).Add<ItemTargetBox>();
    auto jugObject = Make("Jug", level).At(-3.2f, -4.6f)
                         .Look({.size = {1.6f, 1.8f}, .color = kWater, .label = "Jug", .order = 8})
                         .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* jug = jugObject.Add<ItemDrag_VEk_Array>();
    jug->itemStep = water;
    jug->radius = 1.0f;
    jug->isReturnPoint = true;
    jug->itemTargetBoxes = {potBox};
    ShowsWhatItTakes(potBox->transform(), *jugObject.go());
    auto puddle = Make("Puddle", level).At(kPuddleAt).Hidden()
                      .Look(Flat({8.0f, 2.6f}, Color(kWater.r, kWater.g, kWater.b, 0.8f), 2, PlaceholderShape::Circle));
    puddle.Add<Level72_loangnuoc>();
    water->itemShows.emplace_back(puddle.go());
    water->itemDrag_Veks.emplace_back(jug);

    // Step 2: the mop over each wet patch in turn.
    ItemStep* mop = step_kit::AddStep(s, "StepMop");
    auto mopObject = Make("Mop", level).At(3.2f, -4.2f)
                         .Look({.size = {1.0f, 2.6f}, .color = Color::FromBytes(160, 120, 80), .label = "Mop", .order = 8})
                         .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* mopper = mopObject.Add<ItemDrag_Vek_StepByStep>();
    mopper->itemStep = mop;
    mopper->isReturnPoint = true;
    mopper->Point = Make("MopHead", mopObject).At(0, -kMopHead).Look(Flat({1.4f, 0.4f}, Color::FromBytes(240, 240, 230), 9)).go();
    for (size_t i = 0; i < std::size(kWet); ++i) {
        auto patch = Make("Wet" + std::to_string(i + 1), level).At(kWet[i]).Hidden()
                         .Look({.size = kPatch, .shape = PlaceholderShape::Circle, .color = Faint(kWater, 0.6f),
                                .label = std::to_string(i + 1), .order = 3});
        water->itemShows.emplace_back(patch.go());
        auto* box = Make("Wet" + std::to_string(i + 1) + "Box", level).At(kWet[i]).Add<ItemTargetBox>();
        box->size = kPatch;
        box->ObjHides = {patch.go()};
        mopper->itemTargetBoxes.emplace_back(box);
    }
    mop->itemDrag_Veks.emplace_back(mopper);
}

}  // namespace

void RegisterScenes_Level72() { SceneRegistry::Register("Level72", SceneKind::StepDrag, BuildLevel72); }
