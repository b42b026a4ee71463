// "Level67": the untidy room. The toys on the floor are put away with a tap
// each, which brings the mop in for the muddy floor; opening the curtain
// brings the sponge in for the smeared window. Each cleaner is a task and
// reports 1.5 s after its dirt is gone; so is each tap.
#include <string>
#include <vector>

#include "Level67_Cleaner.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr int kTools = 8;

// A tap that puts something away: it hides and tells its cleaner.
struct Tidy {
    const char* name;
    Vector2 at;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    int cleaner;  // index into kCleaners
};
// A cleaner, the dirt it erases and where it works once it is in.
struct Clean {
    const char* name;
    const char* dirt;
    Vector2 dirtAt;
    Vector2 dirtSize;
    Color dirtColor;
    Vector2 at;      // where it rests once in view
    float waitX;     // local x it waits at, out of view
    Vector2 size;
    Color color;
    const char* loop;
};

const Clean kCleaners[] = {
    {"Mop", "Mud", {0, -3.0f}, {5.6f, 2.2f}, Color::FromBytes(120, 85, 50), {0, -5.5f}, 14.5f, {1.6f, 1.6f},
     Color::FromBytes(90, 170, 220), "pour_water"},
    {"Sponge", "Smear", {0, 3.7f}, {4.6f, 2.6f}, Color::FromBytes(150, 145, 120), {0, 0.9f}, -14.5f, {1.4f, 1.2f},
     Color::FromBytes(250, 220, 70), "nail_file"},
};
const Tidy kTidies[] = {
    {"Ball", {-3.4f, -0.4f}, {1.8f, 1.8f}, PlaceholderShape::Circle, Color::FromBytes(230, 80, 80), 0},
    {"Book", {3.4f, -0.4f}, {2.0f, 1.5f}, PlaceholderShape::Rectangle, Color::FromBytes(80, 120, 210), 0},
    // A sheer curtain: the window and its smear read through it.
    {"Curtain", {0, 3.7f}, {5.0f, 3.0f}, PlaceholderShape::Rectangle, Color::FromBytes(200, 90, 150, 130), 1},
};

void BuildLevel67(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 226, 206);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f, .IsReduceLive = true}, cam);

    Make("Floor", level).At(0, -4.6f, 1).Look(Flat({10.8f, 8.0f}, Color::FromBytes(205, 180, 140), -10));
    Make("Window", level).At(0, 3.7f, 0.5f).Look({.size = {4.8f, 2.8f}, .color = Color::FromBytes(190, 230, 250),
                                                  .label = "Clear sky", .order = -5});

    std::vector<Level67_Cleaner*> cleaners;
    for (const Clean& c : kCleaners) {
        const Scratch dirt = ScratchSurface(level->transform(), cam, {.name = c.dirt, .at = {c.dirtAt.x, c.dirtAt.y, 0},
                                                         .size = c.dirtSize, .color = c.dirtColor, .order = 2,
                                                         .brushWorld = 1.2f});
        auto object = Make(c.name, level).At(c.at).Look({.size = c.size, .color = c.color, .label = c.name,
                                                          .order = kTools});
        auto* tool = Tool<Level67_CleanerTool>(object, c.waitX);
        Works(tool, dirt, c.loop);
        auto* cleaner = object.Add<Level67_Cleaner>();
        level->itemGames.emplace_back(cleaner);
        tool->cleaner = cleaner;
        cleaner->SetTool(tool);
        cleaner->render = object.sprite();
        cleaner->trfScrath = dirt.layer->transform();
        cleaner->clip = eng::AudioClips::Get("soft_chime");
        const std::string shine = std::string(c.dirt) + "Shine";
        // A faint flash, and the word under the cleaned place's middle, so
        // neither hides what the place says.
        cleaner->trfEffect = Make(shine + "Sparkle", level).At(c.dirtAt.x, c.dirtAt.y, -0.2f).Hidden()
                                 .Look(Flat({1.6f, 1.6f}, Color(1, 1, 0.8f, 0.5f), 9, PlaceholderShape::Circle))
                                 .transform();
        cleaner->anims.emplace_back(Make(shine, level).At(c.dirtAt.x, c.dirtAt.y - 1.0f, -0.1f).Hidden()
                                        .Look({.size = {2.8f, 0.8f}, .color = Color(1, 1, 1, 0.6f),
                                               .label = "Sparkling!", .order = 3})
                                        .transform());
        cleaners.push_back(cleaner);
    }

    for (const Tidy& t : kTidies) {
        auto object = Make(t.name, level).At(t.at).Look({.size = t.size, .shape = t.shape, .color = t.color,
                                                         .label = t.name, .order = 4}).Box();
        auto* touch = object.Add<TouchSpriteRenderer>();
        auto* tap = object.Add<TouchItem2>();
        level->itemGames.emplace_back(tap);
        tap->touch = touch;
        tap->clip = eng::AudioClips::Get("put_object_soft");
        Level67_Cleaner* cleaner = cleaners[static_cast<size_t>(t.cleaner)];
        cleaner->touchRequirment.emplace_back(touch);
        tap->Events.AddListener(*cleaner, [c = eng::Ref<Level67_Cleaner>(cleaner), tr = eng::Ref<TouchSpriteRenderer>(touch),
                                           go = eng::Ref<eng::GameObject>(object.go())] {
            if (go) go->SetActive(false);
            if (c) c->OnShow(tr.get());
        });
    }
}

}  // namespace

void RegisterScenes_Level67() { SceneRegistry::Register("Level67", SceneKind::Numbered, BuildLevel67); }
