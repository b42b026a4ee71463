// "Level153": the claw. A rope hangs from the winch at the top and swings;
// a tap anywhere below the HUD shoots the claw. Stones, gold and diamonds
// lie in the mine below; three diamonds brought up win.
#include <memory>
#include <string>

#include "Level153_Rope.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/LevelScript.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// One thing lying in the mine. The radius sizes both the picture and the collider, so the claw
// stops where the drawn edge is.
struct Catch {
    const char* kind;  // the name the claw reads
    Vector2 at;
    float radius;
};
// Every diamond can be reached in a straight line from the winch.
const Catch kCatches[] = {
    {"diamond", {-3.3f, -5.0f}, 0.55f}, {"diamond", {0.9f, -6.2f}, 0.55f}, {"diamond", {3.9f, -3.2f}, 0.55f},
    {"gold", {-0.8f, -1.0f}, 0.7f},     {"gold", {3.8f, 0.6f}, 0.7f},      {"gold", {-1.4f, -4.2f}, 0.6f},
    {"stone", {-2.4f, 2.0f}, 0.6f},     {"stone", {-3.6f, 1.0f}, 0.7f},    {"stone", {2.0f, -4.8f}, 0.6f},
    {"stone", {-4.3f, -1.8f}, 0.6f},
};
// Shared by the winch picture and the rope's pivot, so the rope always hangs from the winch.
constexpr Vector2 kPivot{0, 5.2f};

// Any kind other than diamond and gold gets the grey of a stone.
Color CatchColor(const std::string& kind) {
    if (kind == "diamond") return Color::FromBytes(120, 230, 255);
    if (kind == "gold") return Color::FromBytes(250, 200, 40);
    return Color::FromBytes(130, 120, 110);
}

// What a catch reads as: "diamond" is too long for a diamond's circle.
std::string Caption(const std::string& kind) { return kind == "diamond" ? "gem" : kind; }

// The animation names must match the ones Level153_Rope plays: "Idle" when the claw is home, the
// other three when it reaches a catch of that kind.
std::shared_ptr<eng::SkeletonData> MinerSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Miner";
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Rock", 0.8f);
    data->AddAnimation("Gold", 0.8f);
    data->AddAnimation("Diamond", 0.8f);
    return data;
}

// Builds the scenery first, then the catches, the rope with its claw, the miner and the counter,
// and last hands the rope script its references, which it does not look up itself.
void BuildLevel153(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(150, 200, 235);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    // Centred at -2.4 and 14.4 tall, the mine spans y -9.6 to 4.8; the ground strip, one order
    // higher, covers its top edge.
    Make("Mine", level).At(0, -2.4f).Look(Flat({.size = {10.8f, 14.4f}, .shape = PlaceholderShape::Rectangle,
                                          .color = Color::FromBytes(132, 92, 60), .order = -10}));
    Make("Ground", level).At(0, 4.6f).Look(Flat({.size = {10.8f, 0.3f}, .shape = PlaceholderShape::Rectangle,
                                           .color = Color::FromBytes(96, 64, 40), .order = -9}));
    Make("Winch", level).At(kPivot).Look(Flat({.size = {1.4f, 0.9f}, .color = Color::FromBytes(90, 90, 100),
                                         .order = 3}));
    Make("TapHint", level).At(0, -8.2f).Look({.size = {4.4f, 1.0f}, .color = Color(1, 1, 1, 0.3f),
                                             .label = "Tap to drop the claw", .order = -8});

    // Each object is named after its kind, because the claw tells catches apart by name alone;
    // several sharing a name is fine. The circle collider is what the claw's ray meets.
    auto catches = Make("Catches", level);
    for (const Catch& c : kCatches)
        Make(c.kind, catches).At(c.at).Look({.size = {c.radius * 2, c.radius * 2},
                                              .shape = std::string(c.kind) == "stone" ? PlaceholderShape::Ellipse
                                                                                      : PlaceholderShape::Circle,
                                              .color = CatchColor(c.kind), .label = Caption(c.kind), .order = 0})
            .Circle(c.radius);

    // The rope: the pivot swings, the claw travels, the picture stretches.
    auto pivot = Make("Level153_Rope", level).At(kPivot);
    auto* rope = pivot.Add<Level153_Rope>();
    // The rope is the one task added to the level here, so bringing up the diamonds is what
    // completes it.
    level->itemGames.emplace_back(rope);
    // The line below is 0.04 tall and centred at -0.02, so its top edge stays on the pivot
    // whatever the y scale. Here the scale is 1.871 * 25 = 46.775, and 0.04 * 46.775 gives a rope
    // 1.871 long, just down to the claw's centre.
    auto ropePicture = Make("RopePicture", pivot).Scale(Vector2{1, Level153_Rope::kRest * 25});
    Make("RopeLine", ropePicture).At(0, -0.02f).Look(Flat({.size = {0.12f, 0.04f}, .shape = PlaceholderShape::Rectangle,
                                                      .color = Color::FromBytes(60, 50, 40), .order = 1}));
    // A child of the pivot, so it swings along without code of its own, and it starts exactly at
    // the rest distance the rope script brings it back to.
    auto claw = Make("Claw", pivot).At(0, -Level153_Rope::kRest)
                    .Look(Flat({.size = {1.0f, 0.7f}, .color = Color::FromBytes(70, 70, 80), .order = 2}));
    // The rope script measures its stretch to this point, 0.3 above the claw's centre, so the
    // moving rope ends at the claw's top.
    auto clawTop = Make("ClawTop", claw).At(0, 0.3f);

    auto miner = Make("Miner", level).At(3.4f, 5.2f);
    auto* skeleton = miner.Add<eng::SkeletonAnimation>(MinerSkeleton());
    skeleton->animationName = "Idle";
    skeleton->loop = true;
    auto* minerLook = miner.Add<eng::SkeletonPlaceholder>();
    minerLook->size = {2.0f, 1.6f};
    minerLook->color = Color::FromBytes(255, 196, 120);
    auto* minerAnim = miner.Add<SpineAnim>();
    minerAnim->bone = skeleton;

    Make("CounterBack", level).At(-3.4f, 5.2f).Look(Flat({.size = {2.4f, 1.1f}, .color = Color::FromBytes(40, 60, 90),
                                                     .order = 1}));
    // The starting text has to agree with kOf and kDiamondsToWin in the rope script, which
    // rewrites it only when a diamond comes home.
    const kit::Counter counter =
        kit::MakeCounter(level->transform(), {-3.4f, 5.2f}, "0/3", Color::FromBytes(140, 235, 255));

    auto* audio = pivot.Add<eng::AudioSource>();
    // 0.6 * 110 is 66 degrees a second, so one sweep from -55 to 55 takes about 1.7 seconds.
    rope->speedRotate = 0.6f;
    rope->speedMove = 9;
    // Hauling a stone over 6 units takes 2 seconds, gold or a diamond 1.2, so a stone costs more
    // of the countdown.
    rope->speedStone = 3;
    rope->speedGold = 5;
    // Needed for any shot: without it GoOut and ComeBack return at once and the claw would never
    // come home to swing again.
    rope->trfCenter = claw.transform();
    rope->trfCenter2 = clawTop.transform();
    rope->trfRope = ropePicture.transform();
    rope->anim = minerAnim;
    rope->txt = counter.txt;
    rope->canvas = counter.canvas;
    rope->source = audio;
    // The rope and crack clips play on the source above, one replacing the other; the three catch
    // clips go through LevelScript::Effect and can sound over them.
    rope->clipRope = eng::AudioClips::Get("pour_water");
    rope->clipCrack = eng::AudioClips::Get("put_object");
    rope->clipGold = eng::AudioClips::Get("soft_chime");
    rope->clipDiamond = eng::AudioClips::Get("finish_sparkle");
    rope->clipRock = eng::AudioClips::Get("put_object_soft");
}

}  // namespace

void RegisterScenes_Level153() { SceneRegistry::Register("Level153", SceneKind::Numbered, BuildLevel153); }
