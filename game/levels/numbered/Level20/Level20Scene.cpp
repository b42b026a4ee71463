// "Level20": the garden clean-up. Flick both worms off the lawn, trim the
// bush's three twigs with the scissors, open the tap on the wall, then
// spray the muddy patio clean with the hose. The gnome is not to be moved.
#include <memory>
#include <string>

#include "Level20_Water.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Index 0 and 1 are the two worms the scissors check, so a third entry here would be a task the
// scissors do not wait for.
constexpr Vector2 kWorms[] = {{-2.6f, 0.4f}, {1.2f, -0.9f}};
constexpr Vector2 kTwigs[] = {{-3.4f, 4.4f}, {-2.4f, 5.1f}, {-1.4f, 4.4f}};
constexpr Vector2 kScissorsAt{2.4f, 4.2f};
// The centre of the patio. With the size below it covers x -4.7 to -1.5 and y -4.7 to -2.5, all in
// the left half, while the nozzle starts in the right half.
constexpr Vector2 kPatioAt{-3.1f, -3.6f};
constexpr Vector2 kPatio{3.2f, 2.2f};
constexpr Vector2 kNozzleAt{2.6f, -3.6f};
// Parent point of the tap and its water. The wall is placed from it as well: 3.4 + 0.6 and -0.6 +
// 1.2 put its centre at (4.0, 0.6), so all three move together when this changes.
constexpr Vector2 kTapPost{3.4f, -0.6f};

// Holds two named clips and their lengths in seconds. The names must match the strings given to
// animIdle and animAction below, since Pose plays clips by name. Each call makes new data, so the
// worms share none.
std::shared_ptr<eng::SkeletonData> WormSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Worm";
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Wriggle", 0.5f);
    return data;
}

// The order of the sections matters: the scissors take the worms' touches, the tap takes the
// scissors' touch, and both tap and hose take the patio's sheet, so each must exist before it is
// handed on. Handlers are hooked later, in each component's Start.
void BuildLevel20(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(190, 225, 245);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = true}, cam);

    Make("Lawn", level).At(0, -1.0f, 5).Look(Flat({10.8f, 12.0f}, Color::FromBytes(120, 190, 90), -20));
    Make("Bush", level).At(-2.4f, 3.6f, 4).Look(Flat({3.6f, 2.2f}, Color::FromBytes(60, 140, 60), -10,
                                                      PlaceholderShape::Ellipse));
    Make("Wall", level).At(kTapPost.x + 0.6f, kTapPost.y + 1.2f, 4)
        .Look(Flat({1.6f, 3.6f}, Color::FromBytes(200, 170, 140), -12));

    // ---- the worms ----
    std::vector<TouchSpriteRenderer*> wormTouches;
    for (size_t i = 0; i < std::size(kWorms); ++i) {
        const std::string name = "Worm" + std::to_string(i + 1);
        // The touch box is larger than the worm's 1.4 x 0.5 picture, which makes it easier to
        // grab. Box and task sit on the root and the picture on a child, so a pose can shift the
        // picture without disturbing the drag.
        auto object = Make(name, level).At(kWorms[i].x, kWorms[i].y, 1).Box(Vector2{1.6f, 1.0f});
        auto* worm = Task<Level20_Worm>(level, object);
        worm->touch = TouchOf(worm);
        auto body = Make(name + "Body", object);
        auto* skeleton = body.Add<eng::SkeletonAnimation>(WormSkeleton());
        // Set here because Level20_Worm::Start plays no clip; the worm idles from the beginning
        // and changes on its first press.
        skeleton->animationName = "Idle";
        skeleton->loop = true;
        auto* look = body.Add<eng::SkeletonPlaceholder>();
        look->size = {1.4f, 0.5f};
        look->label = "Worm";
        look->color = Color::FromBytes(230, 140, 150);
        auto* spine = body.Add<SpineAnim>();
        spine->bone = skeleton;
        worm->anim = spine;
        worm->animIdle = "Idle";
        worm->animAction = "Wriggle";
        worm->posAction = {0, 0.1f, 0};
        wormTouches.push_back(worm->touch.get());
    }

    // ---- the scissors and the twigs ----
    auto scissorsObject = Make("Scissors", level).At(kScissorsAt.x, kScissorsAt.y, 0.5f).Box(Vector2{1.4f, 1.8f});
    auto* scissors = Task<Level20_Scissors>(level, scissorsObject);
    scissors->touch = TouchOf(scissors);
    // The drawing has its own child object, so a cut can hide it while the root, which carries the
    // task and its delayed call, stays active.
    auto picture = Make("ScissorsPicture", scissorsObject);
    scissors->render1 = Make("BladeLeft", picture).At(-0.2f, 0.2f).Rotate(12)
                            .Look(Flat({0.3f, 1.6f}, Color::FromBytes(170, 175, 185), 1)).sprite();
    scissors->render2 = Make("BladeRight", picture).At(0.2f, 0.2f).Rotate(-12)
                            .Look(Flat({0.3f, 1.6f}, Color::FromBytes(150, 155, 165), 1)).sprite();
    Make("Handles", picture).At(0, -0.7f)
        .Look({.size = {1.6f, 0.6f}, .color = Color::FromBytes(220, 60, 60), .label = "Scissors", .order = 2});
    scissors->trfScissor = picture.go();
    constexpr Vector2 kBlades{0, 0.8f};
    // The point a cut is measured from. With the scissors at rest at (2.4, 4.2) it lies at (2.4,
    // 5.0).
    scissors->trfCenter = Make("ScissorsTip", scissorsObject).At(kBlades).transform();
    // They cut at their blades, above the finger: while held, a mark shows where.
    ActingPointMark::Add(*scissorsObject.go(), kBlades);
    // This effect and the leaves hang on the level, not on the scissors, so they stay at the twig
    // while the scissors are hidden and glide home. OnUp sets their x and y and keeps the z given
    // here.
    scissors->trfScissorAnim = Make("Snip", level).At(0, 0, 0.3f).Hidden()
                                   .Look(Flat({1.2f, 1.2f}, Color(1, 1, 1, 0.7f), 6, PlaceholderShape::Circle)).go();
    scissors->trfLeaf = Make("Leaves", level).At(0, 0, 0.3f).Hidden()
                            .Look(Flat({1.0f, 0.6f}, Color::FromBytes(90, 170, 70), 6, PlaceholderShape::Ellipse)).go();
    // The scissors erase an entry for each twig cut and are done when the list is empty, so a
    // position added to kTwigs becomes one more twig to cut without other changes.
    for (size_t i = 0; i < std::size(kTwigs); ++i)
        scissors->trfBrushs.emplace_back(Make("Twig" + std::to_string(i + 1), level)
                                             .At(kTwigs[i].x, kTwigs[i].y, 3)
                                             .Look(Flat({0.25f, 1.2f}, Color::FromBytes(110, 80, 40), -5))
                                             .transform());
    scissors->touchWorm1 = wormTouches[0];
    scissors->touchWorm2 = wormTouches[1];

    // ---- the patio: dirt under a clean surface the hose paints back ----
    auto dirt = Make("Mud", level).At(kPatioAt.x, kPatioAt.y, 3)
                    .Look({.size = kPatio, .color = Color::FromBytes(120, 90, 60), .label = "Mud", .order = -6});
    // Same place and size as the mud, but drawn one order above it (-5 over -6), so what the hose
    // paints back covers the mud. The tap and the hose both work on this one sheet: the tap sets
    // its IsAction, the hose reads it.
    kit::Scratch patio = kit::ScratchSurface(level->transform(), cam, {.name = "Patio", .at = {kPatioAt.x, kPatioAt.y, 2.9f},
                                                          .size = kPatio, .color = Color::FromBytes(215, 210, 200),
                                                          .order = -5, .brushWorld = 1.2f, .captioned = false,
                                                          .gateClosed = true});

    // ---- the tap ----
    auto post = Make("TapPost", level).At(kTapPost.x, kTapPost.y, 2);
    // A child of the post, so kOpenAt is measured from the post. The tap stands there from the
    // start, and opening it mirrors the picture without moving it sideways or up.
    auto tapObject = Make("Tap", post).At(Level20_Voinuoc::kOpenAt.x, Level20_Voinuoc::kOpenAt.y)
                         .Look({.size = {1.6f, 1.4f}, .color = Color::FromBytes(160, 160, 175), .label = "Tap",
                                .order = 1})
                         .Box();
    auto* tap = Task<Level20_Voinuoc>(level, tapObject);
    tap->touch = TouchOf(tap);
    tap->touchScissors = scissors->touch;
    tap->rubsheet = patio.sheet;
    // Hangs on the post rather than on the tap: opening gives the tap an x scale of -1, which
    // would mirror the water's 0.11 offset as well.
    tap->trfWater = Make("RunningWater", post).At(0.11f, 1.0f, -0.01f).Hidden()
                        .Look(Flat({0.25f, 0.9f}, Color(0.5f, 0.75f, 1, 0.8f), 2)).go();

    // ---- the hose ----
    auto nozzleObject = Make("Nozzle", level).At(kNozzleAt.x, kNozzleAt.y, 0.4f)
                            .Look({.size = {1.0f, 0.6f}, .color = Color::FromBytes(60, 150, 70), .label = "Hose", .order = 3})
                            .Box(Vector2{1.2f, 1.0f});
    auto* hose = Task<Level20_Water>(level, nozzleObject);
    hose->touch = TouchOf(hose);
    hose->rubsheet = patio.sheet;
    hose->eraseProgress = patio.meter;
    hose->trfScrath = dirt.go();
    // The nozzle's order of 3 is repeated as a plain number in Level20_Water::OnUp, so change both
    // together.
    hose->render = nozzleObject.sprite();
    auto* rope = nozzleObject.Add<Level20_RopeShow>();
    // This offset and the spray's are those for a nozzle left of x 0. The nozzle starts at x 2.6,
    // so the first Update mirrors them to -0.45 and 1.65.
    rope->trfEnd = Make("HoseEnd", nozzleObject).At(0.45f, 0, 0.01f)
                       .Look(Flat({0.5f, 0.3f}, Color::FromBytes(40, 110, 50), 2)).transform();
    // The nozzle itself is the point whose world x decides which way the hose faces.
    rope->trfEnd1 = nozzleObject.transform();
    rope->trfEnd2 = Make("Spray", nozzleObject).At(-1.65f, -0.9f, -0.01f)
                        .Look(Flat({0.9f, 0.4f}, Color(0.6f, 0.8f, 1, 0.6f), 4, PlaceholderShape::Ellipse))
                        .transform();
    rope->rubsheet = patio.sheet;
    rope->render = hose->render;

    // ---- the gnome ----
    auto gnomeObject = Make("Gnome", level).At(0.6f, 2.4f, 1)
                           .Look({.size = {1.2f, 1.8f}, .color = Color::FromBytes(200, 80, 80), .label = "Gnome",
                                  .order = 1})
                           .Box();
    // Added without the level, unlike the tasks above: the gnome has no finished state and does
    // not call Done.
    auto* gnome = Tool<Level20_ReduceLive>(gnomeObject);
    gnome->touch = TouchOf(gnome);
    gnome->render = gnomeObject.sprite();
}

}  // namespace

void RegisterScenes_Level20() { SceneRegistry::Register("Level20", SceneKind::Numbered, BuildLevel20); }
