// "Level133": drying the puppy. The towel's corner is passed over the three
// wet patches on its coat; the puppy shakes, jumps and then wags on, and a
// heart shows. Then the bow goes onto its head (the spot rides the head's
// bone); the puppy jumps once more and a second heart takes the first's
// place, which wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level133/AnimSpine_Lv133.h"
#include "game/levels/step_drag/Level133/ItemDrag_Items_Lvl133.h"
#include "game/levels/step_drag/common/ItemDrag_Targets_Lv133.h"
#include "game/levels/step_drag/common/FrameSequences.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kPuppyAt{0, 1.2f};
constexpr Vector2 kHead{0, 1.9f};  // the head bone, from the puppy's middle
const Vector2 kWet[] = {{-1.0f, 0.4f}, {1.0f, 1.0f}, {0.3f, -0.9f}};
constexpr float kTowelTip = 1.0f;
const Color kBow = Color::FromBytes(230, 60, 120);

std::shared_ptr<eng::SkeletonData> PuppySkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Puppy";
    data->AddBone("root", "", 0, 0);
    data->AddBone("head", "root", kHead.x, kHead.y);
    for (const auto& [name, length] : {std::pair{"sit", 2.0f}, {"shake", 0.6f}, {"jump", 0.5f}, {"wag", 1.0f}})
        data->AddAnimation(name, length);
    return data;
}

void BuildLevel133(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(225, 240, 230), 60);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Dry the puppy, then its bow", .order = -5});

    auto puppyObject = Make("Puppy", s.level).At(kPuppyAt);
    auto* skeleton = puppyObject.Add<eng::SkeletonAnimation>(PuppySkeleton());
    skeleton->animationName = "sit";
    skeleton->loop = true;
    auto* look = puppyObject.Add<eng::SkeletonPlaceholder>();
    look->size = {4.0f, 4.4f};
    look->color = Color::FromBytes(210, 170, 120);
    auto* moves = puppyObject.Add<AnimSpine_Lv133>();
    moves->skeletonAnimation = skeleton;
    moves->timeDelay = 0.2f;
    moves->action = {"shake", "jump"};
    moves->stepAnimItems.resize(1);
    moves->anim = "wag";
    moves->isLvSp2 = true;
    // Each finished sequence shows the next heart alone.
    auto* hearts = Make("Hearts", s.level).Add<Active_Object_Sp2>();
    for (int i = 0; i < 2; ++i)
        hearts->items.emplace_back(Make("Heart" + std::to_string(i + 1), s.level).At(-3.4f + 1.2f * i, 4.4f).Hidden()
                                       .Look(Flat({1.0f, 1.0f}, Color::FromBytes(240, 80, 100), 6, PlaceholderShape::Circle)).go());
    moves->EventDones.emplace_back().AddCall(*hearts, &Active_Object_Sp2::OnActive);

    // Step 1: the towel over each wet patch.
    ItemStep* dry = step_kit::AddStep(s, "StepDry");
    auto towelObject = Make("Towel", s.level).At(-3.2f, -4.4f)
                           .Look({.size = {1.4f, 1.8f}, .color = Color::FromBytes(120, 170, 230), .label = "Towel", .order = 8})
                           .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* towel = towelObject.Add<ItemDrag_Targets_Lv133>();
    towel->itemStep = dry;
    towel->radius = 0.5f;
    towel->Point = Make("TowelTip", towelObject).At(0, kTowelTip).go();
    for (size_t i = 0; i < std::size(kWet); ++i) {
        const std::string n = "Wet" + std::to_string(i + 1);
        auto mark = Make(n + "Mark", puppyObject).At(kWet[i])
                        .Look(Flat({1.0f, 0.8f}, Color::FromBytes(90, 130, 200), 3, PlaceholderShape::Circle));
        auto* target = Make(n, puppyObject).At(kWet[i]).Add<ItemTarget_Lv133>();
        target->ObjHides = {mark.go()};
        towel->itemTarget_Lv133s.emplace_back(target);
    }
    dry->itemDrag_Veks.emplace_back(towel);
    dry->EventDones.emplace_back().AddCall(*moves, &AnimSpine_Lv133::OnAnim);

    // Step 2: the bow onto the head, whose spot follows the head's bone.
    ItemStep* dress = step_kit::AddStep(s, "StepBow");
    auto headSpot = Make("HeadSpot", s.level).At(kPuppyAt + kHead);
    auto* bones = Make("PuppyBones", s.level).Add<Bone_Lv133>();
    bones->skeletonAnimation = skeleton;
    bones->ObjBones = {Make("PuppyRoot", s.level).go(), headSpot.go()};
    auto worn = Make("BowOn", headSpot).Hidden().Look(Flat({1.4f, 0.8f}, kBow, 7));
    auto* place = Make("BowPlace", headSpot).Add<ItemTarget_Lv133>();
    place->ObjActives = {worn.go()};
    auto bowObject = Make("Bow", s.level).At(3.2f, -4.4f)
                         .Look({.size = {1.6f, 1.0f}, .color = kBow, .label = "Bow", .order = 8})
                         .Box().Body(eng::RigidbodyType2D::Kinematic);
    ShowsWhatItTakes(headSpot.transform(), *bowObject.go());
    auto* bow = bowObject.Add<ItemDrag_Items_Lvl133>();
    bow->itemStep = dress;
    bow->radius = 0.6f;
    bow->itemTarget_Lv133s = {place};
    dress->itemDrag_Veks.emplace_back(bow);
    dress->EventDones.emplace_back().AddCall(*moves, &AnimSpine_Lv133::OnAnim);
}

}  // namespace

void RegisterScenes_Level133() { SceneRegistry::Register("Level133", SceneKind::StepDrag, BuildLevel133); }
