// "Level171": red light, green light. The walker stands in the middle of
// the street; holding the finger anywhere scrolls the street past it. The
// guard at the top turns away, then its red cone blinks in and it watches:
// a walker seen walking is caught, stunned and loses 20 s. Hedges along
// the street hide the walker from the cone as they pass in front of it.
// The end of the street, 75 units on, wins.
#include <memory>
#include <string>

#include "Level171_Capu.h"
#include "game/levels/numbered/common/RunCourse.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kStreet = 80;       // the background's length, from x -4
constexpr float kWalkerY = -3.2f;
constexpr float kHedgeY = 1.0f;     // between the guard's eye and the walker
// Hedges by their x on the street: the walker passes behind each.
constexpr float kHedges[] = {14, 29, 44, 59};
constexpr float kSpeed = 5;

std::shared_ptr<eng::SkeletonData> Skeleton(const char* name) {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = name;
    return data;
}

void BuildLevel171(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(180, 215, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f}, cam);

    // The street scrolls; everything on it moves with it.
    auto street = Make("Background", level);
    const float middle = -4 + kStreet / 2;
    Make("Road", street).At(middle, kWalkerY - 0.8f, 2).Look(Flat({kStreet, 3.0f}, Color::FromBytes(150, 150, 155), -10));
    Make("Grass", street).At(middle, -7.3f, 2).Look(Flat({kStreet, 4.6f}, Color::FromBytes(110, 180, 90), -10));
    for (int i = 0; i * 6 < kStreet; ++i)
        Make("Stripe" + std::to_string(i + 1), street).At(-2 + 6.0f * static_cast<float>(i), kWalkerY - 1.4f, 2)
            .Look(Flat({2.0f, 0.2f}, Color::white(), -9));
    for (size_t h = 0; h < std::size(kHedges); ++h)
        Make("Hedge" + std::to_string(h + 1), street).At(kHedges[h], kHedgeY)
            .Look(Flat({2.6f, 1.6f}, Color::FromBytes(60, 140, 60), -6, PlaceholderShape::RoundedRectangle))
            .Box();
    Make("Finish", street).At(-Level171_Capu::kEnd, kWalkerY)
        .Look({.size = {1.6f, 3.2f}, .color = Color::FromBytes(250, 250, 250), .label = "Finish", .order = -8});

    // The walker, its body on layer 6, and its animations.
    auto walkerObject = Make("Capu", level).At(0, kWalkerY);
    auto walkerData = Skeleton("Capu");
    walkerData->AddAnimation("Idle", 1.0f);
    walkerData->AddAnimation("Walk", 0.6f);
    walkerData->AddAnimation("Stun", 0.8f);
    auto* walkerSkeleton = walkerObject.Add<eng::SkeletonAnimation>(walkerData);
    walkerSkeleton->animationName = "Idle";
    walkerSkeleton->loop = true;
    auto* walkerLook = walkerObject.Add<eng::SkeletonPlaceholder>();
    walkerLook->size = {1.2f, 1.8f};
    walkerLook->label = "Walker";
    walkerLook->color = Color::FromBytes(200, 150, 100);
    auto* walkerAnim = walkerObject.Add<SpineAnim>();
    walkerAnim->bone = walkerSkeleton;
    auto bodyObject = Make("CapuBody", walkerObject).Layer(Level171_FieldOfView::kLayer).Box(Vector2{1.2f, 1.8f});
    auto* body = walkerObject.Add<Level171_Body>();
    body->anim = walkerAnim;
    body->body = bodyObject.go()->GetComponent<eng::Collider2D>();

    auto* walker = walkerObject.Add<Level171_Capu>();
    level->itemGames.emplace_back(walker);
    walker->anim = walkerAnim;
    walker->trfBG = street.transform();
    walker->speed = kSpeed;
    walker->mat = walkerLook->material();
    walker->trf = walkerObject.transform();
    walker->clip = eng::AudioClips::Get("put_object");
    const RunBar::Parts bar = RunBar::Make(level->transform(), {0, 6.7f});
    walker->renderProgress = bar.fill;
    walker->trfIcon = bar.icon;

    Make("HoldCaption", level).At(0, -5.9f)
        .Look({.size = {4.6f, 0.7f}, .color = Color(1, 1, 1, 0.4f), .label = "Hold to walk", .order = -5});

    // The guard: its catch raises "Hit" twice, once in each of its two
    // animations.
    auto guardObject = Make("TungTung", level).At(0, 5.6f);
    auto guardData = Skeleton("TungTung");
    guardData->AddAnimation("Lose", 1.0f);
    guardData->AddAnimation("Idle", 1.0f);
    guardData->AddAnimation("Action", 1.0f).AddEvent("Hit", 0.3f);
    guardData->AddAnimation("Win", 1.2f).AddEvent("Hit", 0.3f);
    auto* guardSkeleton = guardObject.Add<eng::SkeletonAnimation>(guardData);
    guardSkeleton->animationName = "Lose";
    guardSkeleton->loop = true;
    auto* guardLook = guardObject.Add<eng::SkeletonPlaceholder>();
    guardLook->size = {1.4f, 1.2f};
    guardLook->label = "Guard";
    guardLook->color = Color::FromBytes(160, 110, 70);
    auto* guardAnim = guardObject.Add<SpineAnim>();
    guardAnim->bone = guardSkeleton;
    auto* guard = guardObject.Add<Level171_TungTung>();
    guard->anim = guardAnim;
    guard->capu = walker;
    guard->timeSwitchState = 5;

    // The cone at the world origin, drawn with the face's layer.
    auto coneObject = Make("FieldOfView", level);
    coneObject.Add<eng::MeshFilter>();
    auto* coneRenderer = coneObject.Add<eng::MeshRenderer>();
    auto* cone = coneObject.Add<Level171_FieldOfView>();
    cone->startingAngle = -60;
    cone->mat = coneRenderer->material();
    cone->mat->SetColor("_Color", Color(1, 0, 0, 0));
    cone->tungtung = guard;
    guard->fieldOfView = cone;
}

}  // namespace

void RegisterScenes_Level171() { SceneRegistry::Register("Level171", SceneKind::Numbered, BuildLevel171); }
