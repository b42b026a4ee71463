// "Level46": the TV that will not come on. Plug its cable into the wall
// socket and stand the aerial on top, then tap the TV: it comes on with its
// picture. Tapped before both are done it stays dark.
//
// Every task is a toolkit item of the scene; Level46_ControlTVTouch only
// shows the picture once the TV has been turned on.
#include <string>

#include "Level46_ControlTVTouch.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/TouchItemRequirmentAndActive.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;

void BuildLevel46(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(235, 225, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* tv = Make("Level46_ControlTVTouch", level).Add<Level46_ControlTVTouch>();

    Caption(level, "Plug in, add the aerial, turn it on");
    Make("Cabinet", level).At(-0.8f, -3.0f).Look(Flat({6.4f, 1.6f}, Color::FromBytes(150, 100, 60), -40));

    // The TV and its picture.
    auto screenObject = Make("TV", level).At(-0.8f, 0.2f)
                            .Look({.size = {5.6f, 4.0f}, .shape = PlaceholderShape::Rectangle,
                                   .color = Color::FromBytes(40, 40, 45), .label = "Tap to turn on", .order = -20})
                            .Box();
    auto picture = Make("TVPicture", level).At(-0.8f, 0.2f).Hidden()
                       .Look({.size = {5.2f, 3.6f}, .shape = PlaceholderShape::Rectangle,
                              .color = Color::FromBytes(90, 190, 240), .label = "Cartoons!", .order = -10});

    // The aerial onto the TV's top, the plug into the socket.
    const Color aerialColor = Color::FromBytes(170, 170, 180), plugColor = Color::FromBytes(240, 240, 240);
    eng::Transform* aerialSpot = Make("AerialSpot", level).At(-0.8f, 3.1f)
                                     .Look(Flat({2.4f, 1.6f}, Faint(aerialColor), -25));
    auto* aerial = OntoSlot<DragDropNormal>(
        Make("Aerial", level).At(3.4f, -4.9f).Look({.size = {2.4f, 1.6f}, .color = aerialColor, .label = "Aerial", .order = 5}),
        aerialSpot, {.window = {2.4f, 1.6f}});
    Make("Socket", level).At(3.8f, 0.8f).Look({.size = {1.8f, 1.8f}, .shape = PlaceholderShape::Rectangle,
                                                 .color = Color::FromBytes(250, 250, 250), .label = "Socket", .order = -30});
    eng::Transform* socketSpot = Make("SocketSpot", level).At(3.8f, 0.8f)
                                     .Look(Flat({1.6f, 1.6f}, Faint(plugColor), -29));
    auto* plug = OntoSlot<DragDropNormal>(
        Make("Plug", level).At(-3.2f, -4.9f).Look({.size = {1.6f, 1.6f}, .color = plugColor, .label = "Plug", .order = 5}),
        socketSpot, {.window = {1.6f, 1.6f}});
    Make("Cable", level).At(-3.2f, -3.8f).Look(Flat({0.15f, 1.0f}, Color::FromBytes(60, 60, 60), 4));
    level->itemGames.emplace_back(aerial);
    level->itemGames.emplace_back(plug);

    auto* power = Task<TouchItemRequirmentAndActive>(level, screenObject);
    power->touch = TouchOf(power);
    power->requirments = {aerial->touch, plug->touch};
    power->eventDone.AddCall(*tv, &Level46_ControlTVTouch::CheckTV);
    // The scene checks the picture after every step; only the TV's own turns it on.
    aerial->EventDone.AddCall(*tv, &Level46_ControlTVTouch::CheckTV);
    plug->EventDone.AddCall(*tv, &Level46_ControlTVTouch::CheckTV);

    tv->touchTV = power->touch;
    tv->trfEffectTV = picture.transform();
}

}  // namespace

void RegisterScenes_Level46() { SceneRegistry::Register("Level46", SceneKind::Numbered, BuildLevel46); }
