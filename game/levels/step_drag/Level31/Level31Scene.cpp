// "Level31": the puppy's party. The music box goes onto the table, and the
// puppy starts dancing (and keeps dancing); then the party hat goes onto
// its head, which wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <memory>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level31/AnimSpine_Lv160.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;

constexpr const char* kSit = "sit";
constexpr const char* kDance = "dance";

void BuildLevel31(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(250, 220, 230), 60);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Music for the puppy, then its hat", .order = -5});

    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Puppy";
    data->AddAnimation(kSit, 2.0f);
    data->AddAnimation(kDance, 0.8f);
    auto puppyObject = Make("Puppy", s.level).At(1.2f, 1.0f);
    auto* skeleton = puppyObject.Add<eng::SkeletonAnimation>(data);
    skeleton->animationName = kSit;
    skeleton->loop = true;
    auto* look = puppyObject.Add<eng::SkeletonPlaceholder>();
    look->size = {3.0f, 3.4f};
    look->color = Color::FromBytes(200, 150, 100);
    auto* dancer = puppyObject.Add<AnimSpine_Lv160>();
    dancer->skeletonAnimation = skeleton;
    dancer->anim = kDance;

    // Step 1: the music box onto the table starts the dance.
    ItemStep* music = step_kit::AddStep(s, "StepMusic");
    Make("Table", s.level).At(-2.6f, -0.6f).Look(Flat({3.2f, 0.5f}, Color::FromBytes(150, 100, 60), 0));
    auto* tableTop = Make("TableTop", s.level).At(-2.6f, 0.3f).Add<ItemTargetBox>();
    auto playing = Make("MusicBoxOn", s.level).At(-2.6f, 0.3f).Hidden()
                       .Look({.size = {1.6f, 1.2f}, .color = Color::FromBytes(120, 90, 200), .label = "Music", .order = 6});
    step_kit::DropItem(music, s, "MusicBox", {-3.2f, -4.6f},
                       {.size = {1.6f, 1.2f}, .color = Color::FromBytes(120, 90, 200), .label = "Music", .order = 8}, tableTop, 0.8f,
                       playing.go());
    music->EventDones.emplace_back().AddCall(*dancer, &AnimSpine_Lv160::OnAction);

    // Step 2: the hat onto the puppy.
    ItemStep* hat = step_kit::AddStep(s, "StepHat");
    auto* head = Make("PuppyHead", s.level).At(1.2f, 3.4f).Add<ItemTargetBox>();
    auto worn = Make("HatOn", s.level).At(1.2f, 3.4f).Hidden()
                    .Look(Flat({1.4f, 1.4f}, Color::FromBytes(240, 90, 60), 6, PlaceholderShape::Circle));
    step_kit::DropItem(hat, s, "Hat", {3.2f, -4.6f},
                       {.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(240, 90, 60),
                        .label = "Hat", .order = 8},
                       head, 0.8f, worn.go());
}

}  // namespace

void RegisterScenes_Level31() { SceneRegistry::Register("Level31", SceneKind::StepDrag, BuildLevel31); }
