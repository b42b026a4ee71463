// "Level97": basketball. Swipe anywhere on the screen: the resting ball is
// thrown the way the swipe went. It flies away from the viewer, shrinking,
// and scores when it falls through the hoop; the basket then moves to a new
// random place. A throw ends when the ball lands on the far floor ("Back"):
// it fades out and is ready again at the bottom. Five baskets win.
// The hoop moves within x -2.42..2.42, y 4.1..6, clear of the HUD's top bar.
#include "engine/audio/AudioClips.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level97/Level97_Ball.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kHoopStart{0, 5.0f};
constexpr float kRimHalf = 0.8f;     // the rim's two ends, either side of the hoop
constexpr float kRimRadius = 0.1f;
constexpr float kBallRadius = 0.6f;
constexpr float kFloorY = 2.4f;      // the far floor the ball lands on

const Color kOrange = Color::FromBytes(235, 120, 40);
const Color kRed = Color::FromBytes(210, 50, 40);
const Color kBoard = Color(1, 1, 1, 0.85f);

void BuildLevel97(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(70, 90, 130);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    // The court: the far floor ends a throw; the near floor is where the
    // ball rests.
    Make("Back", level).At(0, kFloorY).Look(Flat({10.8f, 0.3f}, Color::FromBytes(150, 100, 60), -20)).Box(Vector2{30, 0.3f});
    Make("FarFloor", level).At(0, (kFloorY - 7.6f) / 2).Look(Flat({10.8f, kFloorY + 7.6f}, Color::FromBytes(200, 150, 95), -30));
    Make("Caption", level).At(0, -1.4f)
        .Look({.size = {7.0f, 1.3f}, .color = Color(1, 1, 1, 0.6f), .label = "Swipe up to throw the ball into the hoop", .order = -25});

    // The basket: board, rim ends that the ball bounces off ("Collision"),
    // the hoop's trigger, and the net's front, drawn over a falling ball.
    auto hoop = Make("Basket", level).At(kHoopStart);
    Make("Board", hoop).At(0, 1.0f).Look(Flat({2.8f, 1.8f}, kBoard, -10));
    Make("BoardMark", hoop).At(0, 0.55f).Look(Flat({1.0f, 0.8f}, Color(0.85f, 0.2f, 0.15f, 0.5f), -9));
    Make("NetBack", hoop).At(0, -0.4f).Look(Flat({1.5f, 0.8f}, Color(1, 1, 1, 0.35f), -8));
    Make("Rim", hoop).Look(Flat({2 * kRimHalf + 0.2f, 0.14f}, kRed, 3));
    for (float side : {-1.0f, 1.0f})
        Make("Collision", hoop).At(side * kRimHalf, 0).Look(Flat({0.2f, 0.2f}, kRed, 3, PlaceholderShape::Circle)).Circle(kRimRadius);
    auto ring = Make("Hoop", hoop).At(0, -0.35f).Box(Vector2{1.2f, 0.3f}).Trigger();
    // The hoop's name stands on the board above it, clear of the board's mark.
    Make("HoopName", ring).At(0, 1.95f)
        .Look({.size = {1.6f, 0.5f}, .color = Color(1, 1, 1, 0.75f), .label = "Hoop", .order = -9});
    auto netFront = Make("NetFront", hoop).At(0, -0.45f).Hidden()
                        .Look(Flat({1.4f, 0.7f}, Color(1, 1, 1, 0.55f), 4, PlaceholderShape::RoundedRectangle));
    auto cheer = Make("Cheer", hoop).At(0, -1.5f).Hidden()
                     .Look({.size = {2.6f, 0.8f}, .color = Color::FromBytes(255, 220, 90), .label = "Basket!", .order = 6});
    auto burst = Make("BasketEffect", hoop).At(0, -0.3f, -1);
    auto* effect = burst.Add<eng::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.5f;
    effect->startLifetime = 0.6f;
    effect->startSpeed = 4;
    effect->startSize = 0.25f;
    effect->startColor = Color::FromBytes(255, 230, 120);
    effect->rateOverTime = 0;
    effect->bursts = {{0, 30}};
    effect->fadeOut = true;

    // The basket hangs from a rope that follows it.
    auto rope = Make("Rope", level);
    auto* line = rope.Add<eng::LineRenderer>();
    line->SetPositions({{0, 7.4f, 0}, {kHoopStart.x, kHoopStart.y + 1.9f, 0}});
    line->startWidth = line->endWidth = 0.06f;
    line->startColor = line->endColor = Color(0.9f, 0.9f, 0.9f, 0.8f);
    line->SetSortingOrder(-11);
    auto ropeEnd = Make("RopeEnd", hoop).At(0, 1.9f);
    auto* ropeScript = rope.Add<Level97_Rope>();
    ropeScript->line = line;
    ropeScript->trfEnd = ropeEnd.transform();
    auto* mover = Make("BasketMover", level).Add<Level97_Basket>();
    mover->trfBasket = hoop.transform();

    // The baskets still needed.
    Make("CountPlaque", level).At(3.6f, 1.0f).Look(Flat({1.4f, 1.0f}, Color(0, 0, 0, 0.35f), -5));
    auto count = Make("Count", level).At(3.6f, 1.0f);
    auto* text = count.Add<eng::TextMesh>();
    text->text = "5";
    text->fontSize = 8;
    text->color = Color::white();

    auto ballObject = Make("Ball", level).At(0, Level97_Ball::kRestY)
                          .Look(Flat({2 * kBallRadius, 2 * kBallRadius}, kOrange, 5, PlaceholderShape::Circle))
                          .Circle(kBallRadius).Body();
    auto* body = ballObject.go()->GetComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetCollisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
    auto* circle = ballObject.go()->GetComponent<eng::CircleCollider2D>();
    circle->SetBounciness(0.5f);
    circle->SetEnabled(false);  // off while it rests and on its way up

    auto* ball = ballObject.Add<Level97_Ball>();
    level->itemGames.emplace_back(ball);
    ball->Power = 16;
    ball->SpeedScale = 0.45f;
    ball->GravityScale = 1;
    ball->cam = cam;
    ball->txtCount = text;
    ball->basket = mover;
    ball->trfBack = netFront.transform();
    ball->effect = effect;
    ball->trfEffect = cheer.transform();
    ball->trfBasket = hoop.transform();
    ball->clipThrow = eng::AudioClips::Get("pick_object_soft");
    ball->clipCollsion = eng::AudioClips::Get("put_object");
    ball->clipCollect = eng::AudioClips::Get("finish_sparkle");
}

}  // namespace

void RegisterScenes_Level97() { SceneRegistry::Register("Level97", SceneKind::Numbered, BuildLevel97); }
