// "Level32": decorating the birthday cake. The cherry, the star and the
// candle go onto their spots on the cake, each with a sparkle; then the
// match lights the candle, and it will not strike before all three are on.
//
// Every task is a toolkit item of the scene; Level32_Controller only plays
// the sparkle for the items' event lists.
#include <string>
#include <vector>

#include "Level32_Controller.h"
#include "engine/audio/AudioClips.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/TouchItemRequirmentAndActive.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// One thing to drag: `at` is where it waits and `spot` where it belongs on the cake. `size` serves
// three times, for the picture, its faint copy on the cake and the drop window.
struct Topping {
    const char* name;
    Vector2 at, spot, size;
    PlaceholderShape shape;
    Color color;
};
const Topping kToppings[] = {
    {"Cherry", {-3.4f, -4.6f}, {-1.8f, 0.2f}, {1.6f, 1.6f}, PlaceholderShape::Circle, Color::FromBytes(210, 30, 50)},
    {"Star", {0, -4.6f}, {1.8f, 0.2f}, {1.6f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 200, 40)},
    {"Candle", {3.4f, -4.6f}, {0, 1.1f}, {1.4f, 2.2f}, PlaceholderShape::Rectangle, Color::FromBytes(120, 170, 240)},
};

// Sorting orders, back to front: plate -42, cake -40, icing -39, faint spots -30, match 2,
// toppings 4, flame 8. The toppings have to be made before the match, which needs their touches.
void BuildLevel32(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 235, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* controller = Make("Level32_Controller", level).Add<Level32_Controller>();
    controller->clip = eng::AudioClips::Get("finish_sparkle");

    Caption(level, "Decorate the cake, then light the candle");
    Make("Plate", level).At(0, -2.6f).Look(Flat({8.0f, 0.5f}, Color::FromBytes(230, 230, 235), -42, PlaceholderShape::Ellipse));
    Make("Cake", level).At(0, -1.2f).Look(Flat({7.0f, 2.8f}, Color::FromBytes(240, 170, 190), -40));
    Make("Icing", level).At(0, 0.0f).Look(Flat({7.0f, 0.6f}, Color::FromBytes(255, 250, 250), -39));

    TouchList::Touches toppings;
    for (const Topping& t : kToppings) {
        eng::Transform* spot = Make(std::string(t.name) + "Spot", level).At(t.spot)
                                   .Look(Flat(t.size, Faint(t.color), -30, t.shape));
        // A window of t.size ties the tolerance to the topping: the candle gets 1.4 x 2.2, the
        // cherry 1.6 x 1.6.
        auto* topping = OntoSlot<DragDropNormal>(
            Make(t.name, level).At(t.at).Look({.size = t.size, .shape = t.shape, .color = t.color, .order = 4}), spot,
            {.window = t.size});
        topping->EventDone.AddCall(*controller, &Level32_Controller::PlayFx);
        // Entered in the level's list by hand, as the level is won through it; the touch goes to
        // the match's requirements instead.
        level->itemGames.emplace_back(topping);
        toppings.emplace_back(topping->touch);
    }

    // Placed for a candle already on its spot: centred at 1.1 and 2.2 tall, its top is at 2.2, and
    // the flame, centred at 2.7 and 0.9 tall, begins at 2.25.
    auto flame = Make("Flame", level).At(0, 2.7f).Hidden()
                     .Look(Flat({0.6f, 0.9f}, Color::FromBytes(255, 150, 30), 8, PlaceholderShape::Ellipse));
    auto matchObject = Make("Match", level).At(0, 3.6f)
                           .Look({.size = {2.8f, 1.6f}, .color = Color::FromBytes(200, 120, 70), .label = "Match",
                                  .order = 2})
                           .Box();
    auto* match = Task<TouchItemRequirmentAndActive>(level, matchObject);
    match->touch = TouchOf(match);
    // Assigned after the loop has filled the list; any earlier, the match would lack the toppings
    // not yet made.
    match->requirments = toppings;
    match->trfActive = {flame.go()};
    match->trfHide = {matchObject.go()};
    match->eventDone.AddCall(*controller, &Level32_Controller::PlayFx);

    // Comes last, so that the level's list is complete when it is copied.
    for (const auto& task : level->itemGames) controller->listItemGames.push_back(task);
}

}  // namespace

void RegisterScenes_Level32() { SceneRegistry::Register("Level32", SceneKind::Numbered, BuildLevel32); }
