// "Level15": orange juice from the blender. Drop the orange into the jar,
// put the lid on, plug the blender into the wall, press the switch to blend
// and again to finish; then unplug, take the lid off, carry the jar onto
// the cup to pour, and put a straw into the juice.
#include "Level15_Blender.h"
#include "Level15_BlenderSwitch.h"
#include "Level15_Lid.h"
#include "Level15_Orange.h"
#include "Level15_Plug.h"
#include "Level15_Straw.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kJarAt{1.6f, -2.2f};
constexpr Vector2 kJarSize{1.8f, 2.6f};
constexpr Vector2 kLidAt{-3.2f, -1.2f};
constexpr Vector2 kLidOnJar{1.6f, -0.75f};
// Under the tipped jar's spout.
constexpr Vector2 kCupAt{-0.3f, 1.4f};
constexpr Vector2 kCupSize{1.6f, 2.0f};
constexpr Vector2 kSocketAt{4.2f, -1.6f};
const Color kJuice = Color::FromBytes(255, 160, 30);

void BuildLevel15(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(210, 232, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Make("Worktop", level).At(0, -5.9f).Look(Flat({.size = {10.8f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                                             .color = Color::FromBytes(196, 160, 120), .order = -10}));
    Make("Wall", level).At(kSocketAt.x, kSocketAt.y).Look(Flat({.size = {1.4f, 1.8f}, .color = Color::FromBytes(235, 235, 235),
                                                           .order = -8}));
    auto socket = Make("Socket", level).At(kSocketAt).Look({.size = {1.3f, 1.1f}, .color = Color::FromBytes(90, 90, 95),
                                                            .label = "socket", .order = -7});

    // The blender: motor base with its switch, the jar standing on it.
    auto base = Make("BlenderBase", level).At(kJarAt.x, -4.1f)
                    .Look(Flat({.size = {2.6f, 1.3f}, .color = Color::FromBytes(120, 130, 150), .order = -6}));
    auto switchObject = Make("Level15_BlenderSwitch", base).At(0, 0).Box(Vector2{1.1f, 1.0f});
    auto switchOn = Make("SwitchOn", switchObject).Hidden()
                        .Look({.size = {1.0f, 0.8f}, .color = Color::FromBytes(90, 200, 90), .label = "ON", .order = -5});
    auto switchOff = Make("SwitchOff", switchObject)
                         .Look({.size = {1.0f, 0.8f}, .color = Color::FromBytes(210, 70, 60), .label = "OFF", .order = -5});
    auto* switchTouch = switchObject.Add<TouchSpriteRenderer>();
    auto* blenderSwitch = switchObject.Add<Level15_BlenderSwitch>();

    auto jar = Make("Level15_Blender", level).At(kJarAt).Box(kJarSize);
    auto jarLook = Make("JarGlass", jar).Look({.size = kJarSize, .color = Color(0.85f, 0.95f, 1.0f, 0.8f),
                                                .label = "jar", .order = 1});
    // What the jar holds stands in its lower part, under the jar's name.
    auto orangeIn = Make("OrangeInJar", jar).At(0, -0.7f).Hidden()
                        .Look(Flat({.size = {1.1f, 1.1f}, .shape = PlaceholderShape::Circle, .color = kJuice, .order = 2}));
    auto blending = Make("Blending", jar).At(0, -0.75f).Hidden()
                        .Look({.size = {1.5f, 1.0f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(255, 190, 80), .label = "blending", .order = 2});
    auto juiceInJar = Make("JuiceInJar", jar).At(0, -0.75f).Hidden()
                          .Look({.size = {1.6f, 1.0f}, .shape = PlaceholderShape::Rectangle, .color = kJuice,
                                 .label = "juice", .order = 2});
    // The stream, shown while the jar is tipped over the cup: it falls
    // straight down from the spout into the cup, so it is turned against
    // the jar's tilt and placed from the jar's pouring place.
    auto pouring = Make("Pouring", jar).At(-1.76f, 0.59f).Rotate(-Level15_Blender::kPourAngle).Hidden()
                       .Look(Flat({.size = {0.3f, 2.24f}, .shape = PlaceholderShape::Rectangle, .color = kJuice, .order = 3}));
    auto* jarTouch = jar.Add<TouchSpriteRenderer>();
    auto* blender = jar.Add<Level15_Blender>();
    auto jarMouth = Make("JarMouth", level).At(kJarAt.x, kJarAt.y + kJarSize.y / 2 - 0.2f);
    auto lidPlace = Make("LidPlace", level).At(kLidOnJar);

    auto lidObject = Make("Level15_Lid", level).At(kLidAt).Look({.size = {2.0f, 0.7f},
                                                                .color = Color::FromBytes(70, 90, 120),
                                                                .label = "lid", .order = 4}).Box();
    auto* lid = lidObject.Add<Level15_Lid>();
    lid->touch = lidObject.Add<TouchSpriteRenderer>();
    lid->trfDrop = lidPlace.transform();
    lid->posBegin = kLidAt;

    auto cup = Make("Cup", level).At(kCupAt).Look({.size = kCupSize, .color = Color(1, 1, 1, 0.85f), .label = "cup",
                                                   .order = 0});
    // Poured, it fills the cup's lower part, under the cup's name.
    auto juiceInCup = Make("JuiceInCup", cup).At(0, -0.55f).Hidden()
                          .Look(Flat({.size = {1.3f, 0.7f}, .shape = PlaceholderShape::Rectangle, .color = kJuice,
                                 .order = 1}));
    auto strawInCup = Make("StrawInCup", cup).At(0.3f, 0.6f).Hidden()
                          .Look(Flat({.size = {0.25f, 2.2f}, .shape = PlaceholderShape::Rectangle,
                                 .color = Color::FromBytes(230, 60, 120), .order = 2}));

    auto orangeObject = Make("Level15_Orange", level).At(-3.4f, -4.3f)
                            .Look({.size = {1.3f, 1.3f}, .shape = PlaceholderShape::Circle, .color = kJuice,
                                   .label = "orange"})
                            .Box();
    auto* orangeTouch = orangeObject.Add<TouchSpriteRenderer>();
    auto* orange = orangeObject.Add<Level15_Orange>();
    level->itemGames.emplace_back(orange);

    auto plugObject = Make("Level15_Plug", level).At(3.7f, -5.2f)
                          .Look({.size = {0.9f, 0.9f}, .color = Color::FromBytes(40, 40, 45), .label = "plug", .order = 3})
                          .Box(Vector2{1.1f, 1.1f});
    auto plugged = Make("PluggedIn", level).At(kSocketAt).Hidden()
                       .Look({.size = {0.9f, 1.1f}, .color = Color::FromBytes(40, 40, 45), .label = "plug",
                              .order = -6});
    auto* plugTouch = plugObject.Add<TouchSpriteRenderer>();
    // Each place that takes one thing shows it: the plug on the socket, the
    // lid over the jar, the orange inside the jar.
    ShowsWhatItTakes(socket.transform(), *plugObject.go());
    ShowsWhatItTakes(lidPlace.transform(), *lidObject.go());
    ShowsWhatItTakes(jarMouth.transform(), *orangeObject.go(), {0, -0.5f - kJarSize.y / 2 + 0.2f})->SetSortingOrder(2);
    auto* plug = plugObject.Add<Level15_Plug>();

    Make("StrawHolder", level).At(-3.6f, 1.0f).Look({.size = {1.3f, 1.6f}, .color = Color::FromBytes(180, 200, 220),
                                                     .label = "straws", .order = -2});
    Make("StrawsInHolder", level).At(-3.6f, 2.1f).Look(Flat({.size = {0.7f, 1.4f}, .shape = PlaceholderShape::Rectangle,
                                                        .color = Color::FromBytes(230, 60, 120), .order = -3}));
    auto strawObject = Make("Level15_Straw", level).At(-3.6f, 1.6f).Box(Vector2{1.2f, 2.6f});
    auto strawLook = Make("StrawPicture", strawObject).Hidden()
                         .Look(Flat({.size = {0.25f, 2.4f}, .shape = PlaceholderShape::Rectangle,
                                .color = Color::FromBytes(230, 60, 120), .order = 5}));
    // The straw taken from the holder carries its name on a tag, which shows
    // over the holder's straws until it is taken and goes with it.
    Make("StrawTag", strawObject).At(0, 1.15f)
        .Look({.size = {1.3f, 0.6f}, .color = Color::FromBytes(255, 245, 250), .label = "Straw", .order = 6});
    auto* strawTouch = strawObject.Add<TouchSpriteRenderer>();
    auto* straw = strawObject.Add<Level15_Straw>();
    level->itemGames.emplace_back(straw);

    // ---- the scripts' values ----
    orange->touch = orangeTouch;
    orange->render = orangeObject.sprite();
    orange->trfDrop = jarMouth.transform();
    orange->sizeDrop = {1.2f, 1.2f};
    orange->localPositionDrop = {kJarAt.x, kJarAt.y - 0.5f, 0};
    orange->LayerDrag = 10;
    orange->LayerDrop = 2;
    orange->IsDeactive = true;
    orange->IsMoveBegin = true;
    orange->lid = lid;

    plug->touch = plugTouch;
    plug->render = plugObject.sprite();
    plug->trfDrop = socket.transform();
    plug->sizeDrop = {1.1f, 1.1f};
    plug->LayerDrag = 10;
    plug->trfPlug = plugged.transform();
    plug->blenderSwitch = blenderSwitch;

    blenderSwitch->touch = switchTouch;
    blenderSwitch->touchOrange = orangeTouch;
    blenderSwitch->trfSwtichOnOff = {switchOn.transform(), switchOff.transform()};
    blenderSwitch->plug = plug;
    blenderSwitch->blender = blender;
    blenderSwitch->lid = lid;
    blenderSwitch->blendingDuration = 2;

    blender->touch = jarTouch;
    blender->render = jarLook.sprite();
    blender->trfDrop = cup.transform();
    blender->sizeDrop = kJarSize;
    blender->LayerDrag = 10;
    blender->clipWater = eng::AudioClips::Get("pour_water");
    blender->blenderSwitch = blenderSwitch;
    blender->lid = lid;
    blender->plug = plug;
    blender->trfOrange = orangeIn.transform();
    blender->trfWaterOrangeAnim = blending.transform();
    blender->trfWaterOrange = juiceInJar.transform();
    blender->trfWaterOrangeAnim2 = pouring.transform();
    blender->trfWaterOrangeCup = juiceInCup.transform();
    // The jar is carried only once blending is over.
    jarTouch->ActiveFalse();

    straw->touch = strawTouch;
    straw->render = strawLook.sprite();
    straw->trfDrop = cup.transform();
    straw->sizeDrop = {1.2f, 2.6f};
    straw->LayerDrag = 10;
    straw->trfOrange = juiceInCup.transform();
    straw->trfStraw = strawInCup.transform();

    // ---- event lists ----
    orange->EventDone.AddCall(*orangeIn.go(), &eng::GameObject::SetActive, true);
    orange->EventDone.AddCall(*blender, &Level15_Blender::ActionOrange);
}

}  // namespace

void RegisterScenes_Level15() { SceneRegistry::Register("Level15", SceneKind::Numbered, BuildLevel15); }
