// "Level48": the rabbit's lunch. The three carrots and the lettuce go into
// its bowl; when the last is in and the level is won, the rabbit cheers.
// Every task is a toolkit item of the scene; Level48_Rabit only cheers, on
// the level's win event list.
#include <memory>
#include <string>

#include "Level48_Rabit.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/core/SpineAnim.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropNormal.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Holds just a name and two timed clips, idle at 2 s and cheer at 1.5 s. The clip names come from
// Level48_Rabit's constants, so what it asks to play matches what is defined here. The cheer must
// stay within the level's TimeDone of 2; at 1.5 s it leaves half a second of idle.
std::shared_ptr<eng::SkeletonData> RabbitSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Rabbit";
    data->AddAnimation(Level48_Rabit::kIdle, 2.0f);
    data->AddAnimation(Level48_Rabit::kCheer, 1.5f);
    return data;
}

struct Food {
    const char* name;
    const char* label;
    Vector2 at;
    PlaceholderShape shape;
    Color color;
};
// One row per task. The foods stand in a shallow arc, the outer two 0.6 lower than the inner two.
// They have no target of their own, since the bowl takes them all.
const Food kFood[] = {
    {"Carrot1", "Carrot", {-3.6f, 2.0f}, PlaceholderShape::Ellipse, Color::FromBytes(245, 140, 40)},
    {"Carrot2", "Carrot", {-1.2f, 2.6f}, PlaceholderShape::Ellipse, Color::FromBytes(245, 140, 40)},
    {"Carrot3", "Carrot", {1.2f, 2.6f}, PlaceholderShape::Ellipse, Color::FromBytes(245, 140, 40)},
    {"Lettuce", "Lettuce", {3.6f, 2.0f}, PlaceholderShape::Circle, Color::FromBytes(120, 200, 80)},
};

void BuildLevel48(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 235, 190);
    Face();
    // The win popup waits for one run of the rabbit's cheer.
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 2, .IsReduceLive = false}, cam);

    Caption(level, "Fill the rabbit's bowl");
    Make("Grass", level).At(0, -4.6f).Look(Flat({11.4f, 6.0f}, Color::FromBytes(110, 180, 80), -60));

    auto rabbitObject = Make("Rabbit", level).At(-2.0f, -2.6f);
    auto* skeleton = rabbitObject.Add<eng::SkeletonAnimation>(RabbitSkeleton());
    skeleton->animationName = Level48_Rabit::kIdle;
    skeleton->loop = true;
    auto* look = rabbitObject.Add<eng::SkeletonPlaceholder>();
    look->size = {2.6f, 3.4f};
    // The chain is built from the inside out: the skeleton first, then the SpineAnim that drives
    // it, then the rabbit that plays through the SpineAnim. Call does nothing if the rabbit's anim
    // is left unset.
    auto* anim = rabbitObject.Add<SpineAnim>();
    anim->bone = skeleton;
    auto* rabbit = rabbitObject.Add<Level48_Rabit>();
    rabbit->anim = anim;
    Make("RabbitTag", level).At(-2.0f, -5.2f).Look({.size = {2.6f, 1.6f}, .color = Color(1, 1, 1, 0.8f),
                                                    .label = "Rabbit", .order = -5});
    // Bound to the level's event and not to a single food's, so it does not matter which food goes
    // in last.
    level->EventDone.AddCall(*rabbit, &Level48_Rabit::Call);

    Make("Bowl", level).At(2.4f, -2.8f).Look({.size = {3.2f, 2.0f}, .shape = PlaceholderShape::Ellipse,
                                               .color = Color::FromBytes(90, 140, 210), .label = "Bowl", .order = -10});
    // An unseen point 0.2 above the bowl's centre, shared as the slot of all four foods. The drop
    // window below, 3.0 by 2.0, is close to the bowl's own 3.2 by 2.0, so changing the bowl's size
    // or place means changing these too.
    eng::Transform* bowl = Make("BowlSpot", level).At(2.4f, -2.6f);
    for (const Food& f : kFood) {
        auto* food = OntoSlot<DragDropNormal>(
            Make(f.name, level).At(f.at).Look({.size = {1.6f, 1.6f}, .shape = f.shape, .color = f.color,
                                               .label = f.label, .order = 4}),
            bowl, {.window = {3.0f, 2.0f}});
        food->IsDeactive = true;  // eaten up into the bowl
        // Makes the food count towards the win; one left out here could stay on the grass and the
        // level would still end.
        level->itemGames.emplace_back(food);
    }
}

}  // namespace

void RegisterScenes_Level48() { SceneRegistry::Register("Level48", SceneKind::Numbered, BuildLevel48); }
