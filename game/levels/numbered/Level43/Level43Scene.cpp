// "Level43": the dirty bathtub. The cleaner bottle is tapped first: it
// squirts and goes. Then the scrubber paints foam over the dirt and, with
// the tub covered, hands over to the shower, which rinses the foam and the
// dirt away. The shower is the level's task.
#include "Level43_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kTubAt{0, 1.4f};
constexpr Vector2 kFoamSize{5.6f, 2.6f};
constexpr int kTools = 8;

void BuildLevel43(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 228, 236);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = true}, cam);

    Make("Tiles", level).At(0, 0, 1).Look(Flat({10.8f, 19.2f}, Color::FromBytes(215, 236, 242), -10));
    auto tub = Make("Tub", level).At(kTubAt);
    // The dirt over the tub carries the caption while it is there.
    Make("TubBody", tub).At(0, -0.2f, 0.5f).Look({.size = {6.4f, 3.4f}, .color = Color::FromBytes(250, 250, 252),
                                                  .label = "", .order = -4});
    auto dirty = Make("Dirty", tub).At(0, -0.19f, 0.4f)
                     .Look({.size = kFoamSize, .color = Color::FromBytes(150, 120, 80), .label = "Dirt", .order = -2});
    // The foam waits wiped away until the scrubber lays it over the dirt.
    const Scratch foam = ScratchSurface(tub.transform(), cam, {.name = "Foam", .at = {0, -3, 0}, .size = kFoamSize,
                                                              .color = Color::FromBytes(245, 248, 255), .order = 2,
                                                              .brushWorld = 1.0f, .startsWiped = true});

    auto vimObject = Make("Vim", level).At(-3.2f, -2.4f)
                         .Look({.size = {1.6f, 2.2f}, .color = Color::FromBytes(80, 190, 120), .label = "Cleaner",
                                .order = kTools})
                         .Box();
    auto* vimTouch = vimObject.Add<TouchSpriteRenderer>();
    auto* vim = vimObject.Add<TouchItem2>();  // not one of the level's tasks
    vim->touch = vimTouch;
    vim->clip = eng::AudioClips::Get("pour_water");
    vim->Events.AddListener(*vim, [go = eng::Ref<eng::GameObject>(vimObject.go())] {
        if (go) go->SetActive(false);
    });

    auto scrubObject = Make("Scrubber", level).At(-1.8f, -5.0f)
                           .Look({.size = {2.2f, 1.6f}, .color = Color::FromBytes(250, 200, 60), .label = "Scrubber",
                                  .order = kTools});
    auto* scrub = Tool<Level43_Scrubbing>(scrubObject);
    Works(scrub, foam, "nail_file");
    scrub->trfVim = vimObject.go();

    auto showerObject = Make("Shower", level).At(1.8f, -5.0f)
                            .Look({.size = {1.9f, 1.9f}, .shape = PlaceholderShape::Circle,
                                   .color = Color::FromBytes(150, 160, 175), .label = "Shower", .order = kTools});
    auto* showerTool = Tool<Level43_ShowerTool>(showerObject);
    Works(showerTool, foam, "pour_water");
    showerTool->trfScrubbing = scrubObject.go();
    showerTool->trfWater = Make("Water", showerObject).At(-0.86f, 0, -0.1f).Hidden()
                               .Look(Flat({2.2f, 2.2f}, Color(0.5f, 0.75f, 1, 0.55f), kTools - 1,
                                          PlaceholderShape::Circle)).go();
    auto* shower = showerObject.Add<Level43_Shower>();
    level->itemGames.emplace_back(shower);
    shower->tool = showerTool;
    shower->trfDirty = dirty.go();
    shower->trfVim = vimObject.go();
    shower->trfEffect = Make("Sparkle", level).At(kTubAt.x, kTubAt.y, -0.2f).Hidden()
                            .Look(Flat({2.0f, 2.0f}, Color(1, 1, 0.8f, 0.8f), 9, PlaceholderShape::Circle)).go();
    shower->ClickEvent.AddListener(*shower, [] { LevelScript::Effect(8); });
    showerTool->shower = shower;
    scrub->shower = shower;
}

}  // namespace

void RegisterScenes_Level43() { SceneRegistry::Register("Level43", SceneKind::Numbered, BuildLevel43); }
