// "Level53": the grimy shelf. The vase is lifted off with a tap; then the
// spray covers the grime with cleaner and the feather duster wipes it all
// away, which wins the level. Either tool pressed too early goes home with a
// wrong action.
#include "Level53_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kGrimeSize{4.4f, 2.4f};
constexpr int kTools = 8;
constexpr float kSwayAngle = 12, kSwayTime = 0.25f;  // the duster's feathers at work

void BuildLevel53(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(232, 222, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = true}, cam);

    // The level's one task: the clean shelf, reported when the duster is done.
    auto shelfObject = Make("Shelf", level).At(Level53_Wash::kLayerAt.x, Level53_Wash::kLayerAt.y, 0.6f)
                           .Look({.size = {5.6f, 3.2f}, .color = Color::FromBytes(190, 140, 90), .label = "",
                                  .order = -4});
    auto* shelf = shelfObject.Add<ItemGame>();
    level->itemGames.emplace_back(shelf);
    auto dirty = Make("Dirty", level).At(Level53_Wash::kLayerAt.x, Level53_Wash::kLayerAt.y, 0.5f)
                     .Look({.size = kGrimeSize, .color = Color::FromBytes(110, 100, 80), .label = "Grime", .order = -2});
    // The cleaner waits wiped away below the shelf until the spray lays it over.
    const Scratch grime = ScratchSurface(level->transform(), cam, {.name = "Grime", .at = {0, -3, 0},
                                                                  .size = kGrimeSize,
                                                                  .color = Color::FromBytes(170, 220, 250),
                                                                  .order = 2, .brushWorld = 2.4f,
                                                                  .startsWiped = true});

    auto vaseObject = Make("Vase", level).At(-3.2f, -1.6f)
                          .Look({.size = {1.6f, 2.2f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(120, 90, 200), .label = "Vase", .order = kTools})
                          .Box();
    auto* vaseTouch = vaseObject.Add<TouchSpriteRenderer>();
    auto* vase = vaseObject.Add<TouchItem2>();  // not one of the level's tasks
    vase->touch = vaseTouch;
    vase->clip = eng::AudioClips::Get("pick_object_soft");
    vase->Events.AddListener(*vase, [go = eng::Ref<eng::GameObject>(vaseObject.go())] {
        if (go) go->SetActive(false);
    });

    auto sprayObject = Make("Spray", level).At(-1.8f, -4.8f)
                           .Look({.size = {1.6f, 2.0f}, .color = Color::FromBytes(80, 170, 230), .label = "Spray",
                                  .order = kTools});
    auto* spray = Tool<Level53_Wash>(sprayObject);
    Works(spray, grime, "pour_water");
    spray->trfScrath = grime.layer->transform();
    spray->trfDirty = dirty.go();
    spray->touchRequirment = {vaseTouch};
    spray->trfSpray = Make("SprayCloud", sprayObject).At(-1.01f, 1.26f, -0.1f).Hidden()
                          .Look(Flat({1.6f, 1.6f}, Color(0.7f, 0.9f, 1, 0.6f), kTools - 1,
                                     PlaceholderShape::Circle)).go();

    auto dusterObject = Make("Duster", level).At(1.8f, -4.8f)
                            .Look({.size = {1.8f, 2.0f}, .color = Color::FromBytes(240, 130, 160), .label = "Duster",
                                   .order = kTools});
    auto* duster = Tool<Level53_FeatherDuster>(dusterObject);
    Works(duster, grime, "nail_file");
    duster->trfScrath = grime.layer->transform();
    duster->touchRequirment = {sprayObject.go()->GetComponent<TouchSpriteRenderer>()};
    duster->trfEffect = Make("Sparkle", level).At(Level53_Wash::kLayerAt.x, Level53_Wash::kLayerAt.y, -0.2f)
                            .Hidden()
                            .Look(Flat({2.0f, 2.0f}, Color(1, 1, 0.8f, 0.8f), 9, PlaceholderShape::Circle)).go();
    // At work the duster sways its feathers to and fro; at rest it stands straight.
    eng::Transform* dusterT = dusterObject.transform();
    auto* sway = dusterObject.Add<eng::Animator>();
    sway->AddBool("Action");
    sway->AddState("Idle", 1.0f, true).AddEvent(0.0f, [dusterT] {
        eng::Tween::LocalRotateTo(*dusterT, {0, 0, 0}, kSwayTime / 2);
    });
    sway->AddState("Action", 2 * kSwayTime, true)
        .AddEvent(0.0f, [dusterT] { eng::Tween::LocalRotateTo(*dusterT, {0, 0, kSwayAngle}, kSwayTime); })
        .AddEvent(kSwayTime, [dusterT] { eng::Tween::LocalRotateTo(*dusterT, {0, 0, -kSwayAngle}, kSwayTime); });
    sway->AddTransition("Idle", "Action").Bool("Action", true);
    sway->AddTransition("Action", "Idle").Bool("Action", false);
    duster->anim = sway;
    spray->wiper = duster;
    duster->Event.AddCall(*shelf, &ItemGame::Done);
}

}  // namespace

void RegisterScenes_Level53() { SceneRegistry::Register("Level53", SceneKind::Numbered, BuildLevel53); }
