// "Level107": the lamp. The ceiling lamp's bulb is broken and the switch
// on: switch it off, unscrew the old bulb by dragging sideways over it
// (left lowers it), throw the broken bulb into the bin, put the new bulb
// from the shelf under the socket, screw it in (drag right), and switch on.
// The lit room gives way to the second screen, where the paper wipes the
// smudged mirror clean.
#include <string>
#include <vector>

#include "Level107_AllPhase.h"
#include "Level107_Light.h"
#include "Level107_Light1.h"
#include "Level107_LightBrokenDrag.h"
#include "Level107_LightDrag.h"
#include "Level107_Paper.h"
#include "Level107_Switch.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/EraseProgress.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using RubsheetAsset::Rubsheet;

constexpr Vector2 kBulbSize{1.2f, 1.6f};
constexpr float kWaiting = 14.5f;  // the second screen waits to the right
constexpr Vector2 kMirrorAt{0, 1.2f};
constexpr Vector2 kSmudgeSize{4.6f, 4.48f};
// The second screen is drawn over the first.
constexpr int kOverRoom = 20;

// A bulb's turning frames: the thread mark steps round as it turns.
std::vector<eng::SpritePtr> TurningFrames(const std::string& name, Color glass) {
    const char* marks[] = {"|", "/", "-", "\\"};
    std::vector<eng::SpritePtr> frames;
    for (const char* mark : marks)
        frames.push_back(eng::Placeholder::MakeSprite(name + " " + mark, kBulbSize, PlaceholderShape::Ellipse, glass));
    return frames;
}

eng::AudioSource* Loop(eng::GameObject* object, const char* clip, float volume) {
    eng::AudioSource* source = kit::LoopSound(object, clip, /*playsAtStart=*/true);
    source->volume = volume;
    return source;
}

void BuildLevel107(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(70, 70, 96);
    EmojiControl* face = FaceAt({-4.3f, 5.7f});
    face->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(kOverRoom + 20);
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Make("Level107_AllPhase", level).Add<Level107_AllPhase>();
    level->itemGames.emplace_back(phase);

    // ---- the dark room with the ceiling lamp ----
    auto room = Make("Room", level);
    Make("Wall", room).At(0, 0).Look(Flat({.size = {10.8f, 19.2f}, .shape = PlaceholderShape::Rectangle,
                                      .color = Color::FromBytes(84, 84, 110), .order = -20}));
    Make("Cord", room).At(0, 5.6f).Look(Flat({.size = {0.12f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                                         .color = Color::FromBytes(30, 30, 30), .order = -6}));
    Make("Socket", room).At(0, 4.55f).Look({.size = {1.7f, 0.9f}, .color = Color::FromBytes(60, 60, 60),
                                            .label = "Socket", .order = 2});
    auto sparks = Make("Sparks", room).At(1.1f, 4.9f).Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle,
                                                            .color = Color::FromBytes(255, 140, 40), .label = "zap!",
                                                            .order = 3});
    auto bin = Make("Bin", room).At(-3.768f, 0.3f).Look({.size = {1.8f, 2.4f}, .color = Color::FromBytes(90, 110, 100),
                                                          .order = -2});
    auto binMouth = Make("BinMouth", bin).At(0, 1.393f);
    Make("Shelf", room).At(3.82f, -1.5f).Look(Flat({.size = {2.4f, 0.4f}, .shape = PlaceholderShape::Rectangle,
                                               .color = Color::FromBytes(150, 110, 70), .order = -4}));

    // The switch starts on, sparking; it is wide enough for its caption.
    auto switchObject = Make("Switch", room).At(3.6f, 2.8f)
                            .Look({.size = {1.3f, 1.6f}, .color = Color::FromBytes(230, 230, 230), .order = 1}).Box();
    switchObject.Add<TouchSpriteRenderer>();
    auto* wallSwitch = switchObject.Add<Level107_Switch>();
    wallSwitch->sprOnOff = {
        eng::Placeholder::MakeSprite("Switch ON", {1.3f, 1.6f}, PlaceholderShape::RoundedRectangle,
                                     Color::FromBytes(250, 230, 120)),
        eng::Placeholder::MakeSprite("Switch OFF", {1.3f, 1.6f}, PlaceholderShape::RoundedRectangle,
                                     Color::FromBytes(200, 200, 210)),
    };
    switchObject.sprite()->SetSprite(wallSwitch->sprOnOff[0]);
    wallSwitch->trfEffect = sparks.transform();
    wallSwitch->source = Loop(switchObject, "cook_sizzle", 1);
    wallSwitch->clip = eng::AudioClips::Get("button_click");

    // The old bulb, screwed in.
    auto oldBulb = Make("OldBulb", room).At(0, Level107_Screwing::kIn)
                       .Look({.size = kBulbSize, .shape = PlaceholderShape::Ellipse,
                              .color = Color::FromBytes(120, 120, 120)}).Box();
    oldBulb.Add<TouchSpriteRenderer>();
    auto* old = oldBulb.Add<Level107_Light1>();
    old->sprAnim = TurningFrames("Old", Color::FromBytes(120, 120, 120));
    oldBulb.sprite()->SetSprite(old->sprAnim[0]);
    old->switch107 = wallSwitch;
    old->source = Loop(oldBulb, "nail_file", 0);

    auto brokenBulb = Make("BrokenBulb", room).At(0, Level107_Screwing::kOut).Hidden()
                          .Look({.size = kBulbSize, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(110, 100, 100), .label = "Broken", .order = 1}).Box();
    brokenBulb.Add<TouchSpriteRenderer>();
    brokenBulb.Add<Level107_LightBrokenDrag>()->trfDrop = binMouth.transform();
    old->trfBroken = brokenBulb.transform();

    // The new bulb, lying on the shelf; its collider is large enough to
    // grab at the shelf's scale, and its picture wide enough that its
    // caption reads there.
    auto newBulb = Make("NewBulb", room).At(Level107_LightDrag::kShelfX, Level107_LightDrag::kShelfY).Rotate(180)
                       .Scale(Level107_LightDrag::kShelfScale)
                       .Look({.size = {1.7f, kBulbSize.y}, .shape = PlaceholderShape::Ellipse,
                              .color = Color::FromBytes(250, 250, 235), .label = "New", .order = -3})
                       .Box(Vector2{2.4f, 2.4f});
    newBulb.Add<TouchSpriteRenderer>();
    auto* loose = newBulb.Add<Level107_LightDrag>();
    loose->level107_Switch = wallSwitch;

    // The new bulb in the socket, loose until screwed in; its glow ends in
    // the next step.
    auto light = Make("NewLight", room).At(0, Level107_Screwing::kOut).Hidden()
                     .Look({.size = kBulbSize, .shape = PlaceholderShape::Ellipse,
                            .color = Color::FromBytes(250, 250, 235)}).Box();
    light.Add<TouchSpriteRenderer>();
    auto* glow = light.Add<eng::Animator>();
    auto* bulb = light.Add<Level107_Light>();
    bulb->sprAnim = TurningFrames("New", Color::FromBytes(250, 250, 235));
    light.sprite()->SetSprite(bulb->sprAnim[0]);
    glow->AddState("glow", 1.0f).AddEvent(0.95f, [bulb] { bulb->OnNextStep(); });
    glow->SetEnabled(false);
    bulb->anim = glow;
    bulb->switch107 = wallSwitch;
    bulb->source = Loop(light, "nail_file", 0);
    bulb->clip = eng::AudioClips::Get("finish_sparkle");
    loose->trfLight = light.transform();
    wallSwitch->light = bulb;

    auto lit = Make("LitBulb", room).At(0, Level107_Screwing::kIn).Hidden()
                   .Look(Flat({.size = kBulbSize, .shape = PlaceholderShape::Ellipse,
                          .color = Color::FromBytes(255, 240, 120), .order = 1}));
    auto halo = Make("Halo", room).At(0, 2.2f).Hidden()
                    .Look(Flat({.size = {7.0f, 7.0f}, .shape = PlaceholderShape::Circle,
                           .color = Color(1.0f, 0.95f, 0.6f, 0.35f), .order = -10}));
    bulb->trfActives = {lit.transform(), halo.transform()};

    // ---- the second screen: the smudged mirror ----
    auto mirrorScreen = Make("Phase2", level).At(kWaiting, 0);
    phase->trfPhase2 = mirrorScreen.transform();
    Make("Bathroom", mirrorScreen).Look(Flat({.size = {10.8f, 19.2f}, .shape = PlaceholderShape::Rectangle,
                                         .color = Color::FromBytes(200, 226, 236), .order = kOverRoom}));
    Make("Mirror", mirrorScreen).At(kMirrorAt).Look({.size = {5.2f, 5.1f}, .color = Color::FromBytes(235, 248, 255),
                                                     .label = "Shiny!", .order = kOverRoom + 1});
    Rubsheet* smudge = ScratchSurface(mirrorScreen, cam,
                                      {.name = "Smudge", .at = {kMirrorAt.x, kMirrorAt.y, 0}, .size = kSmudgeSize,
                                       .color = Color::FromBytes(150, 140, 110), .order = kOverRoom + 2,
                                       .brushWorld = 1.2f})
                           .sheet;
    auto paperObject = Make("Paper", mirrorScreen).At(0, -4.5f)
                           .Look({.size = {1.6f, 1.6f}, .color = Color::FromBytes(255, 255, 255), .order = kOverRoom + 5})
                           .Box();
    paperObject.Add<TouchSpriteRenderer>();
    auto* paper = paperObject.Add<Level107_Paper>();
    paper->rubsheet = smudge;
    paper->eraseProgress = smudge->GetComponent<RubsheetAsset::EraseProgress>();
    paper->source = kit::LoopSound(paperObject, "pour_water");  // it plays while the paper is held
    paper->source->volume = 0;

    // The scripts never report the level's task: the clean mirror does.
    paper->EventDone.AddCall(static_cast<ItemGame&>(*phase), &ItemGame::Done);
}

}  // namespace

void RegisterScenes_Level107() { SceneRegistry::Register("Level107", SceneKind::Numbered, BuildLevel107); }
