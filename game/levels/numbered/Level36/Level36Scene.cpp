// "Level36": Santa's sack. The three presents go into the sack and his hat
// onto his head; Santa cheers at each one. Every task is a toolkit item of
// the scene; Level36_Santa only plays his cheer for the items' events.
#include <memory>
#include <string>

#include "Level36_Santa.h"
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

// Holds only names and lengths: a 2 s idle and a 1.5 s cheer. The names come from Level36_Santa's
// own constants, so the script and the skeleton can't drift apart.
std::shared_ptr<eng::SkeletonData> SantaSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Santa";
    data->AddAnimation(Level36_Santa::kIdle, 2.0f);
    data->AddAnimation(Level36_Santa::kCheer, 1.5f);
    return data;
}

// What differs between the presents. Size, label and target are the same for all and are set in
// the loop below.
struct Present {
    const char* name;
    Vector2 at;
    Color color;
};
// A row added here becomes another task of the level, since the loop enlists each present it
// makes.
const Present kPresents[] = {
    {"PresentRed", {-3.4f, -4.8f}, Color::FromBytes(220, 60, 60)},
    {"PresentGreen", {-0.6f, -4.8f}, Color::FromBytes(60, 170, 90)},
    {"PresentBlue", {2.0f, -4.8f}, Color::FromBytes(70, 120, 220)},
};

void BuildLevel36(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(40, 60, 110);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);

    Caption(level, "Presents in the sack, hat on Santa");
    Make("Snow", level).At(0, -6.8f).Look(Flat({11.4f, 6.0f}, Color::FromBytes(240, 245, 255), -60));

    auto santaObject = Make("Santa", level).At(-2.3f, 0.6f);
    auto* skeleton = santaObject.Add<eng::SkeletonAnimation>(SantaSkeleton());
    skeleton->animationName = Level36_Santa::kIdle;
    skeleton->loop = true;
    auto* look = santaObject.Add<eng::SkeletonPlaceholder>();
    look->size = {3.2f, 4.2f};
    // The chain runs from Level36_Santa to SpineAnim to the skeleton, and each is given the one
    // below it. Idle is named on both the skeleton and SpineAnim, so the two start out in
    // agreement.
    auto* anim = santaObject.Add<SpineAnim>();
    anim->bone = skeleton;
    anim->NameAnimation = Level36_Santa::kIdle;
    // The name tag is an object of its own, 2.9 units below Santa's centre.
    Make("SantaTag", level).At(-2.3f, -2.3f).Look({.size = {2.4f, 1.6f}, .color = Color(1, 1, 1, 0.8f),
                                                   .label = "Santa", .order = -5});
    auto* santa = santaObject.Add<Level36_Santa>();
    santa->anim = anim;

    const Color hatColor = Color::FromBytes(230, 40, 50);
    // The marker takes the hat's size and a faint form of its colour, and the accepting window is
    // the same 2.2 by 1.6.
    eng::Transform* hatSpot = Make("HatSpot", level).At(-2.3f, 3.4f)
                                  .Look(Flat({2.2f, 1.6f}, Faint(hatColor), 1, PlaceholderShape::RoundedRectangle));
    auto* hat = OntoSlot<DragDropNormal>(
        Make("Hat", level).At(3.4f, 2.6f).Look({.size = {2.2f, 1.6f}, .color = hatColor, .label = "Hat", .order = 6}),
        hatSpot, {.window = {2.2f, 1.6f}});
    // Only plays the reaction. The hat counts towards the win through itemGames on the next line.
    hat->EventDone.AddCall(*santa, &Level36_Santa::Call);
    level->itemGames.emplace_back(hat);

    Make("Sack", level).At(2.6f, -1.6f).Look({.size = {3.2f, 3.4f}, .shape = PlaceholderShape::Ellipse,
                                               .color = Color::FromBytes(150, 100, 60), .label = "Sack", .order = -10});
    // An object with no look of its own, 0.4 above the sack's centre. All three presents aim at
    // it, and each is accepted in a 2.8 by 2.8 window.
    eng::Transform* sackMouth = Make("SackMouth", level).At(2.6f, -1.2f);
    for (const Present& p : kPresents) {
        auto* present = OntoSlot<DragDropNormal>(
            Make(p.name, level).At(p.at).Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                                               .color = p.color, .label = "Gift", .order = 4}),
            sackMouth, {.window = {2.8f, 2.8f}});
        // The presents share one target point, so without this they would pile up in front of the
        // sack.
        present->IsDeactive = true;  // gone into the sack
        present->EventDone.AddCall(*santa, &Level36_Santa::Call);
        // With the hat this makes four tasks, and nothing here sets an order among them.
        level->itemGames.emplace_back(present);
    }
}

}  // namespace

// The builder is handed over as a function under the scene's name, so nothing is built at
// registration.
void RegisterScenes_Level36() { SceneRegistry::Register("Level36", SceneKind::Numbered, BuildLevel36); }
