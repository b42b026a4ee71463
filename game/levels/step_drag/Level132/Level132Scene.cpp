// "Level132": clearing the floor. The ball and the car go into the toy
// box; full, it swells and then drops away out of sight (one move on the
// level's count). Then the book goes back onto the shelf, which wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/Movers.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBoxAt{-1.4f, 0.4f};
constexpr Vector2 kShelfAt{2.4f, 3.8f};

void BuildLevel132(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(235, 225, 210), 60);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Toys in the box, then the book", .order = -5});

    // Step 1: the toys into the box, which swells and drops away.
    ItemStep* toys = step_kit::AddStep(s, "StepToys");
    auto box = Make("ToyBox", s.level).At(kBoxAt)
                   .Look({.size = {3.2f, 2.2f}, .color = Color::FromBytes(200, 120, 70), .label = "Toys", .order = 1});
    auto* swell = box.Add<Item_Scale_2>();
    swell->scale = {1.15f, 1.15f, 1};
    swell->timeDelay = 0.2f;
    auto* drop = box.Add<Item_Mopve_Lv132>();
    drop->time = 0.6f;
    drop->timeDelay = 0;
    swell->EventDones.emplace_back().AddCall(*drop, &Item_Mopve_Lv132::OnMove);
    toys->EventDones.emplace_back().AddCall(*swell, &Item_Scale_2::OnScale);
    const struct {
        const char* name;
        Vector2 rest, inBox;
        PlaceholderShape shape;
        Color color;
    } kToys[] = {{"Ball", {-3.2f, -4.4f}, {-0.7f, 0.6f}, PlaceholderShape::Circle, Color::FromBytes(230, 70, 70)},
                 {"Car", {0, -4.6f}, {0.7f, 0.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(70, 120, 220)}};
    for (const auto& t : kToys) {
        const std::string n = t.name;
        auto* spot = Make(n + "Spot", box).At(t.inBox).Add<ItemTargetBox>();
        auto in = Make(n + "InBox", box).At(t.inBox).Hidden().Look(Flat({1.1f, 1.1f}, t.color, 3, t.shape));
        step_kit::DropItem(toys, s, n, t.rest, {.size = {1.4f, 1.4f}, .shape = t.shape, .color = t.color, .label = t.name, .order = 8},
                           spot, 0.8f, in.go());
    }

    // Step 2: the book onto the shelf.
    ItemStep* book = step_kit::AddStep(s, "StepBook");
    Make("Shelf", s.level).At(kShelfAt + Vector2{0, -1.0f}).Look(Flat({3.6f, 0.4f}, Color::FromBytes(140, 100, 60), 0));
    auto* gap = Make("ShelfGap", s.level).At(kShelfAt).Add<ItemTargetBox>();
    auto shelved = Make("BookOn", s.level).At(kShelfAt).Hidden().Look(Flat({1.2f, 1.6f}, Color::FromBytes(90, 160, 90), 3));
    step_kit::DropItem(book, s, "Book", {3.2f, -4.4f},
                       {.size = {1.2f, 1.6f}, .color = Color::FromBytes(90, 160, 90), .label = "Book", .order = 8}, gap, 0.8f,
                       shelved.go());
}

}  // namespace

void RegisterScenes_Level132() { SceneRegistry::Register("Level132", SceneKind::StepDrag, BuildLevel132); }
