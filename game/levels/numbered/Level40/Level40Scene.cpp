// "Level40": the storm-battered shed. Two broken windows are boarded up,
// each board nailed by the hammer where it is let go on a window; the
// water bottle waters the two drooping plants in front, one per pour.
// Both windows mended and both plants watered win.
#include <string>

#include "Level40_Hammer.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Centres of the two places. They are 3.8 apart and a drop counts within 1.0 either side, so the
// areas run from x -2.9 to -0.9 and from 0.9 to 2.9 and never overlap.
constexpr Vector2 kWindows[] = {{-1.9f, 3.4f}, {1.9f, 3.4f}};
constexpr Vector2 kWindow{2.2f, 1.8f};
constexpr Vector2 kBoards[] = {{1.4f, -4.6f}, {3.6f, -4.6f}};
constexpr Vector2 kPlants[] = {{-3.4f, -1.2f}, {-0.6f, -1.2f}};
constexpr Vector2 kBottleHome{-3.0f, -4.4f};

void BuildLevel40(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(190, 215, 235);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    Make("Shed", level).At(0, 2.8f, 4).Look(Flat({8.4f, 5.6f}, Color::FromBytes(170, 120, 80), -10));
    Make("Lawn", level).At(0, -4.2f, 4).Look(Flat({10.8f, 7.6f}, Color::FromBytes(120, 185, 95), -10));

    // A plain component, not a Task: the boards do the reporting, and this list only decides
    // whether a drop counts.
    auto* places = Make("Windows", level).Add<Level40_MultiPosition>();
    places->hixBox = {1.0f, 0.9f};
    for (size_t i = 0; i < std::size(kWindows); ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 w = kWindows[i];
        // Check uses one index for both lists, so a window's broken and boarded objects must be
        // added in the same round. They share a position, which makes the swap look like a change
        // in place.
        places->trfOn.emplace_back(Make("Broken" + n, level).At(w.x, w.y, 3)
                                       .Look(Flat(kWindow, Color::FromBytes(50, 60, 80), -8)).go());
        places->trfOff.emplace_back(Make("Boarded" + n, level).At(w.x, w.y, 3).Hidden()
                                        .Look(Flat(kWindow, Color::FromBytes(215, 180, 120), -8)).go());
    }

    // The hammer: it waits shown at load, then hides itself until a board is nailed.
    auto hammerObject = Make("Hammer", level).At(0, 0, -1);
    // SetPosition puts the hammer's origin on the window centre, so head and grip are offset up
    // and to the right: for the window at (1.9, 3.4) the head shows at (2.8, 4.3).
    Make("HammerHead", hammerObject).At(0.9f, 0.9f).Rotate(-30)
        .Look(Flat({1.1f, 0.5f}, Color::FromBytes(90, 90, 100), 8));
    Make("HammerGrip", hammerObject).At(1.4f, 0.3f).Rotate(-30)
        .Look(Flat({0.25f, 1.4f}, Color::FromBytes(150, 100, 60), 7));
    auto* swing = hammerObject.Add<eng::Animator>();
    swing->AddState("idle", 1.0f, true);
    // SetPosition plays this state by name and hides the object after the same kStroke, so name
    // and length must stay in step with it.
    swing->AddState("actionHammer", Level40_Hammer::kStroke).AddEvent(0.4f, "PlayFx").Then("idle");
    auto* hammerSound = hammerObject.Add<AnimationEventTrigger>();
    auto* hammer = hammerObject.Add<Level40_Hammer>();
    hammer->anim = swing;
    hammer->animEvent = hammerSound;

    // One board per window: a nailed board uses up a place, so a surplus board could never report.
    for (size_t i = 0; i < std::size(kBoards); ++i) {
        // Order 0 is also what Lower sets on release; another value here would last only until the
        // first drag.
        auto object = Make("Board" + std::to_string(i + 1), level).At(kBoards[i].x, kBoards[i].y, 1)
                          .Look({.size = {2.0f, 1.4f}, .color = Color::FromBytes(215, 180, 120), .label = "Board", .order = 0})
                          .Box();
        auto* board = Task<Level40_Windown>(level, object);
        board->touch = TouchOf(board);
        board->multiPosition = places;
        board->clip = eng::AudioClips::Get("button_click");
    }

    auto bottleObject = Make("Bottle", level).At(kBottleHome.x, kBottleHome.y, 1)
                            .Look({.size = {1.0f, 1.8f}, .color = Color::FromBytes(110, 170, 230), .order = 0})
                            .Box(Vector2{1.2f, 1.8f});
    auto* bottle = Task<Level40_BinhNuoc>(level, bottleObject);
    bottle->touch = TouchOf(bottle);
    // Its length sets how long the bottle pours, so swapping the sound changes the pace.
    bottle->clipPut = eng::AudioClips::Get("pour_water");
    // A child of the bottle, so it moves and tilts with it during the pour.
    bottle->trfWater = Make("Stream", bottleObject).At(-0.9f, 0.6f, -0.01f).Hidden()
                           .Look(Flat({0.3f, 1.4f}, Color(0.5f, 0.75f, 1, 0.8f), 3)).go();
    for (size_t i = 0; i < std::size(kPlants); ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 p = kPlants[i];
        // Paired by index with the watered object, as with the windows.
        bottle->trfOn.emplace_back(Make("Dry" + n, level).At(p.x, p.y, 2)
                                       .Look(Flat({1.4f, 1.4f}, Color::FromBytes(170, 150, 80), -5,
                                                   PlaceholderShape::Circle))
                                       .go());
        bottle->trfOff.emplace_back(Make("Watered" + n, level).At(p.x, p.y, 2).Hidden()
                                        .Look(Flat({1.4f, 1.4f}, Color::FromBytes(60, 170, 70), -5,
                                                   PlaceholderShape::Circle))
                                        .go());
    }
}

}  // namespace

void RegisterScenes_Level40() { SceneRegistry::Register("Level40", SceneKind::Numbered, BuildLevel40); }
