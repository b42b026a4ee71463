// "Level22": a room with both windows open and the wind blowing through.
// Tap each window to shut it; once both are shut the wind stops. The wind
// blew the shirt and the scarf out of the wardrobe: put each back on its
// hook, and the wardrobe closes, tidy.
//
// Every task is a toolkit item of the scene; the level's own scripts only
// react to them.
#include <string>
#include <vector>

#include "Level22_AllPhase.h"
#include "Level22_Audio.h"
#include "Level22_SoundNameDefine.h"
#include "Level22_Wind.h"
#include "Level22_Window.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/TouchItem1.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Color kSky = Color::FromBytes(150, 200, 240), kShutter = Color::FromBytes(120, 160, 200),
            kWood = Color::FromBytes(160, 105, 65);

struct Window {
    const char* name;
    float x;
};
// Mirrored about the middle. An open shutter reaches 1.95 + 0.45 = 2.4 from its window's centre,
// so at 2.7 the two inner shutters stay 0.6 apart.
const Window kWindows[] = {{"WindowLeft", -2.7f}, {"WindowRight", 2.7f}};
constexpr float kWindowY = 2.4f;

struct Cloth {
    const char* name;
    const char* label;
    // Both are in the level's coordinates; the hook is converted to the wardrobe's own when it is
    // built.
    Vector2 at, hook;
    Color color;
};
const Cloth kClothes[] = {
    {"Shirt", "Shirt", {-3.6f, -1.0f}, {-1.1f, -3.2f}, Color::FromBytes(230, 90, 80)},
    {"Scarf", "Scarf", {3.6f, -1.0f}, {1.1f, -3.2f}, Color::FromBytes(120, 90, 200)},
};

void BuildLevel22(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 230, 215);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* room = Make("Level22_AllPhase", level).Add<Level22_AllPhase>();
    auto* wind = Make("Level22_Wind", level).Add<Level22_Wind>();
    // Set by hand, so it has to be kept equal to the number of entries in kWindows.
    wind->windowCount = 2;

    Caption(level, "Shut the windows, hang up the clothes");

    // The wind: streaks across the room and its ambient sound.
    auto windObject = Make("Wind", level);
    // The streaks hang under the object that also carries the looping sound, so room->trfWind
    // gives the room one handle on both. The x alternates between -1.0 and -0.2 while y falls by
    // 0.4 a streak.
    for (int i = 0; i < 4; ++i)
        Make("Gust" + std::to_string(i + 1), windObject).At(-1.0f + 0.8f * static_cast<float>(i % 2), 0.75f - 0.4f * static_cast<float>(i))
            .Look(Flat({3.4f, 0.12f}, Color(1, 1, 1, 0.8f), 20));
    auto* audio = windObject.Add<Level22_Audio>();
    audio->audio = LoopSound(windObject.go(), Level22_SoundNameDefine::Wind, true);
    room->trfWind = windObject.go();

    for (const Window& w : kWindows) {
        const std::string n = w.name;
        Make(n + "Frame", level).At(w.x, kWindowY).Look(Flat({3.4f, 3.4f}, kWood, -30));
        Make(n + "Sky", level).At(w.x, kWindowY).Look(Flat({3.0f, 3.0f}, kSky, -29));
        // An empty parent for both shutters, so hiding this one object clears the pair. The draw
        // orders build up from the frame at -30 through sky, shutters and shut window to the
        // tappable pane at -26.
        auto open = Make(n + "Open", level).At(w.x, kWindowY);
        Make(n + "ShutterL", open).At(-1.95f, 0).Look(Flat({0.9f, 3.0f}, kShutter, -28));
        Make(n + "ShutterR", open).At(1.95f, 0).Look(Flat({0.9f, 3.0f}, kShutter, -28));
        auto shut = Make(n + "Shut", level).At(w.x, kWindowY).Hidden()
                        .Look(Flat({3.0f, 3.0f}, kShutter, -27));
        auto pane = Make(n, level).At(w.x, kWindowY)
                        .Look({.size = {3.0f, 3.0f}, .color = Color(1, 1, 1, 0.25f), .label = "Tap to shut", .order = -26})
                        .Box();
        auto* closer = Task<TouchItem1>(level, pane);
        closer->touch = TouchOf(closer);
        closer->trfHide = {open.go()};
        closer->trfActive = {shut.go()};
        // Both windows make this same call, so the first comes while the other window is still
        // open. The room also gets the open parts of both in trfWindown below.
        closer->eventDone.AddCall(*room, &Level22_AllPhase::DisableWind);
        auto* handler = pane.Add<Level22_Window>();
        // Shares the closer's bridge, so one tap serves both the item that swaps the shutters and
        // the script tied to the wind.
        handler->touch = closer->touch;
        handler->wind = wind;
        room->trfWindown.emplace_back(open.go());
    }

    // The wardrobe, open with two empty hooks; shut and tidy at the end.
    auto wardrobeOpen = Make("WardrobeOpen", level).At(0, -3.0f)
                            .Look(Flat({4.8f, 4.4f}, Color::FromBytes(110, 70, 45), -20));
    // Same place and size as the open wardrobe, but at order 12, above the clothes at 6, so once
    // shown it covers whatever is still drawn there.
    auto wardrobeShut = Make("WardrobeShut", level).At(0, -3.0f).Hidden()
                            .Look({.size = {4.8f, 4.4f}, .shape = PlaceholderShape::Rectangle, .color = kWood,
                                   .label = "Tidy!", .order = 12});
    Make("Rail", wardrobeOpen).At(0, 1.5f).Look(Flat({4.2f, 0.15f}, Color::FromBytes(200, 200, 200), -19));
    for (const Cloth& c : kClothes) {
        // The wardrobe stands at y -3, so adding 3 turns the level's height into its local one:
        // -3.2 becomes -0.2. The hook is built first because the cloth needs its transform as the
        // slot.
        eng::Transform* hook = Make(std::string(c.name) + "Hook", wardrobeOpen).At(c.hook.x, c.hook.y + 3.0f)
                                   .Look(Flat({1.8f, 2.2f}, Faint(c.color), -18));
        auto* cloth = OntoSlot<DragDropNormal>(
            Make(c.name, level).At(c.at).Look({.size = {1.8f, 2.2f}, .color = c.color, .label = c.label, .order = 6}),
            hook, {.window = {1.8f, 2.2f}});
        // Called once per garment, so the first call comes with the other still to be hung;
        // trfBangcanhan gives the room the bridges of both.
        cloth->EventDone.AddCall(*room, &Level22_AllPhase::ActiveWardobe);
        level->itemGames.emplace_back(cloth);
        room->trfBangcanhan.emplace_back(cloth->touch);
        // The clothes are children of the level, not of the wardrobe, so hiding the open wardrobe
        // would leave them hanging in the air. The rail and hooks are its children and need no
        // entry.
        room->trfHideWardobe.emplace_back(cloth->gameObject());
    }
    room->trfHideWardobe.emplace_back(wardrobeOpen.go());
    room->trfActveWardobe = {wardrobeShut.go()};
}

}  // namespace

void RegisterScenes_Level22() { SceneRegistry::Register("Level22", SceneKind::Numbered, BuildLevel22); }
