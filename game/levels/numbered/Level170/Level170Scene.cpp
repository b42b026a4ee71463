// "Level170": the charge-jump duck. Islands run from x -5.5 to 58.7 over pits
// lined with spikes; the duck only jumps, charged by holding the finger
// anywhere and let go. A bomb sits on one island, two flags along the way
// are checkpoints, and the flag at the end wins. The camera follows the
// duck; the bar at the top shows how far along it is.
#include <memory>
#include <string>

#include "Level170_Duck.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Placeholder.h"
#include "game/core/CameraView.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Island {
    float x, width;
};
// Islands 4.5 apart over pits 1.5 wide, tops at y 0: each gap is a little
// less than a full charge's jump. The fifth holds the bomb on its right
// side, so the sixth stands nearer to it.
constexpr Island kIslands[] = {{-3.0f, 5.0f}, {2.5f, 3}, {7.0f, 3},  {11.5f, 3}, {16.0f, 3},
                               {20.5f, 3},     {24.2f, 3}, {28.7f, 3}, {33.2f, 3}, {37.7f, 3},
                               {42.2f, 3},     {46.7f, 3}, {51.2f, 3}, {56.45f, 4.5f}};
constexpr float kBoomX = 21.7f;
constexpr float kCheckPoints[] = {24.2f, 46.7f};
constexpr float kHoldX = 57.0f;
constexpr float kPitY = -1.6f;                // the spikes along the pits' floor
constexpr float kGrip = 6;                    // friction: the duck lands and stays
constexpr eng::Vector3 kCameraOffset{2.5f, 1.2f, -10};

void BuildLevel170(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(170, 215, 245);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 150, .TimeDone = 1.5f}, cam);

    auto course = Make("Course", level);
    for (size_t i = 0; i < std::size(kIslands); ++i) {
        const Island& is = kIslands[i];
        auto island = Make("Island" + std::to_string(i + 1), course).At(is.x, -4.0f)
                          .Layer(Level170_Duck::kGround)
                          .Look(Flat({is.width, 8.0f}, Color::FromBytes(120, 180, 80), -5))
                          .Box();
        island.go()->GetComponent<eng::Collider2D>()->SetFriction(kGrip);
    }
    // One strip of spikes under the whole course: only the pits reach it.
    auto spikes = Make("Spikes", course).At(27, kPitY - 0.3f).Tag("Spike")
                      .Look(Flat({66.0f, 0.6f}, Color::FromBytes(200, 60, 60), -6, PlaceholderShape::Rectangle))
                      .Box().Trigger();
    // Each pit names the spikes on its floor.
    for (size_t i = 0; i + 1 < std::size(kIslands); ++i) {
        const float left = kIslands[i].x + kIslands[i].width / 2, right = kIslands[i + 1].x - kIslands[i + 1].width / 2;
        Make("SpikesName" + std::to_string(i + 1), spikes).At((left + right) / 2 - 27, 0.65f)
            .Look({.size = {1.4f, 0.5f}, .color = Color(1, 1, 1, 0.75f), .label = "Spikes", .order = -4});
    }
    Make("Boom", course).At(kBoomX, 0.35f).Tag("Boom")
        .Look({.size = {0.7f, 0.7f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(40, 40, 45),
               .label = "Boom", .order = -3})
        .Box().Trigger();
    for (size_t c = 0; c < std::size(kCheckPoints); ++c) {
        auto pole = Make("CheckPoint" + std::to_string(c + 1), course).At(kCheckPoints[c], 1.0f).Tag("CheckPoint")
                        .Look(Flat({0.3f, 2.0f}, Color::FromBytes(80, 130, 230), -4))
                        .Box().Trigger();
        // The pole is too thin for its word: its flag carries it.
        NameTag(pole, "Checkpoint", {0, 1.3f}, -4, {2.6f, 0.5f});
    }
    Make("Hold", course).At(kHoldX, 1.2f).Tag("Hold")
        .Look({.size = {1.2f, 2.4f}, .color = Color::FromBytes(250, 90, 80), .label = "Goal", .order = -4})
        .Box().Trigger();

    // The duck: a solid body, and a foot trigger that tells it stands.
    auto duckObject = Make("Duck", level).At(-2, 1.5f).Box(Vector2{0.9f, 0.9f}).Body();
    auto* foot = duckObject.go()->AddComponent<eng::BoxCollider2D>();
    foot->SetSize({0.7f, 0.3f});
    foot->SetOffset({0, -0.5f});
    foot->SetIsTrigger(true);
    auto* solid = duckObject.go()->GetComponent<eng::BoxCollider2D>();
    solid->SetFriction(kGrip);
    auto* body = duckObject.go()->GetComponent<eng::Rigidbody2D>();
    body->SetConstraints(eng::RigidbodyConstraints2D::FreezeRotation);
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Duck";
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Fly", 0.6f);
    data->AddAnimation("Die", 0.8f);
    auto* skeleton = duckObject.Add<eng::SkeletonAnimation>(data);
    skeleton->animationName = "Idle";
    skeleton->loop = true;
    auto* look = duckObject.Add<eng::SkeletonPlaceholder>();
    look->size = {1.0f, 1.0f};
    look->color = Color::FromBytes(255, 220, 60);
    auto* spine = duckObject.Add<SpineAnim>();
    spine->bone = skeleton;

    // The charge bar above the duck.
    auto charge = Make("PowerJump", duckObject).At(0, 1.0f).Hidden();
    Make("PowerJumpFrame", charge).Look(Flat({2.2f, 0.56f}, Color::FromBytes(60, 60, 70), 10));
    auto fillObject = Make("PowerJumpFill", charge).At(-Level170_Duck::kBarWidth / 2, 0);
    auto* fill = fillObject.Add<eng::SpriteRenderer>();
    const eng::SpritePtr base = eng::Placeholder::MakeSprite("", {1, Level170_Duck::kBarHeight},
                                                             PlaceholderShape::Rectangle, Color::FromBytes(250, 120, 40));
    fill->SetSprite(eng::Sprite::Create(base->texture(), base->rect(), {0, 0.5f}, base->pixelsPerUnit()));
    fill->SetDrawMode(eng::SpriteDrawMode::Sliced);
    fill->SetSize({0, Level170_Duck::kBarHeight});
    fill->SetSortingOrder(11);

    auto* duck = duckObject.Add<Level170_Duck>();
    level->itemGames.emplace_back(duck);
    duck->rid = body;
    duck->trfCollision = solid;
    duck->trfPowerJump = charge.transform();
    duck->renderPowerJump = fill;
    duck->anim = spine;
    duck->clipJump = eng::AudioClips::Get("pick_object");
    duck->clipHitLand = eng::AudioClips::Get("put_object_soft");
    duck->clipDie = eng::AudioClips::Get("put_object");

    // The camera follows; the bar and the tip ride with it.
    auto* view = cam->gameObject()->AddComponent<CameraView>();
    view->Offset = kCameraOffset;
    view->IsFollow = true;
    cam->transform()->SetPosition({-2 + kCameraOffset.x, 1.5f + kCameraOffset.y, kCameraOffset.z});
    duck->view = view;
    const RunBar::Parts bar = RunBar::Make(cam->transform(), {0, 6.7f});
    bar.fill->transform()->parent()->SetLocalPosition({0, 6.7f, 10});
    duck->renderProgress = bar.fill;
    duck->trfIcon = bar.icon;
    duck->go = Make("Tip", cam->transform()).At(0, -5.6f, 10)
                   .Look({.size = {6.4f, 0.8f}, .color = Color(1, 1, 1, 0.6f),
                          .label = "Hold to charge, let go to jump", .order = 5})
                   .go();
}

}  // namespace

void RegisterScenes_Level170() { SceneRegistry::Register("Level170", SceneKind::Numbered, BuildLevel170); }
