// "Level124": pool. Press on the white ball and pull back: the cue follows
// the finger behind it, the view widens with the pull and the aim line
// shows where the ball will meet the first ball or cushion. Let go to
// strike. Each numbered ball that drops into one of the six pockets is a
// task; the last one wins the level.
// The screen is 10.8 x 19.2 world units (540 x 960); the table keeps clear
// of the HUD at the top.
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level124/Level124_Ball.h"
#include "game/levels/numbered/Level124/Level124_BallMain.h"
#include "game/levels/numbered/Level124/Level124_Shadow.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr int kTableLayer = 9;  // cushions and object balls: what the aim stops at
// The table's lower pockets stay clear of the HUD's corner buttons.
constexpr Vector2 kFeltAt{0, 0.35f};
constexpr Vector2 kFeltSize{9.2f, 11.5f};
constexpr float kCushion = 0.4f;
constexpr float kBallRadius = 0.4f;
constexpr float kPocketRadius = 0.55f;

const Color kFelt = Color::FromBytes(30, 120, 80);
const Color kRail = Color::FromBytes(110, 66, 36);

eng::Rigidbody2D* RollingBody(ObjectBuilder& ball) {
    auto* body = ball.go()->GetComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetDrag(0.7f);
    body->SetAngularDrag(2);
    body->SetCollisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
    ball.go()->GetComponent<eng::CircleCollider2D>()->SetBounciness(0.9f);
    return body;
}

void Shadow(ObjectBuilder& ball) {
    auto shadow = Make(ball.go()->name + "Shadow", ball)
                      .Look(Flat({2 * kBallRadius, 2 * kBallRadius}, Color(0, 0, 0, 0.35f), 2, PlaceholderShape::Circle));
    shadow.Add<Level124_Shadow>();
}

void BuildLevel124(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(60, 40, 30);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1, .IsReduceLive = false}, cam);

    // ---- the table ----
    auto table = Make("Table", level);
    Make("Felt", table).At(kFeltAt).Look(Flat(kFeltSize, kFelt, 0));
    const float left = kFeltAt.x - kFeltSize.x / 2, right = kFeltAt.x + kFeltSize.x / 2;
    const float bottom = kFeltAt.y - kFeltSize.y / 2, top = kFeltAt.y + kFeltSize.y / 2;
    struct Rail {
        const char* name;
        Vector2 at, size;
    };
    const Rail rails[] = {
        {"CushionLeft", {left - kCushion / 2, kFeltAt.y}, {kCushion, kFeltSize.y + 2 * kCushion}},
        {"CushionRight", {right + kCushion / 2, kFeltAt.y}, {kCushion, kFeltSize.y + 2 * kCushion}},
        {"CushionBottom", {kFeltAt.x, bottom - kCushion / 2}, {kFeltSize.x + 2 * kCushion, kCushion}},
        {"CushionTop", {kFeltAt.x, top + kCushion / 2}, {kFeltSize.x + 2 * kCushion, kCushion}},
    };
    for (const Rail& rail : rails) {
        auto cushion = Make(rail.name, table).At(rail.at).Layer(kTableLayer).Look(Flat(rail.size, kRail, 1)).Box();
        cushion.go()->GetComponent<eng::BoxCollider2D>()->SetBounciness(0.8f);
    }
    const float inset = 0.15f;
    const Vector2 pockets[] = {
        {left + inset, top - inset}, {right - inset, top - inset}, {left - 0.1f, kFeltAt.y},
        {right + 0.1f, kFeltAt.y},   {left + inset, bottom + inset}, {right - inset, bottom + inset},
    };
    int n = 0;
    for (Vector2 p : pockets) {
        auto pocket = Make("Pocket" + std::to_string(++n), table).At(p).Tag("Hold")
            .Look(Flat({2 * kPocketRadius, 2 * kPocketRadius}, Color::FromBytes(15, 15, 15), 1, PlaceholderShape::Circle))
            .Circle(kPocketRadius).Trigger();
        // Too small for its word: the name lies on the felt beside it,
        // inward from the side and the end of the table.
        NameTag(pocket, "Pocket", {p.x < 0 ? 0.5f : -0.5f, p.y > kFeltAt.y + 1 ? -0.85f : 0.85f}, 1);
    }

    // ---- the object balls, each a task ----
    struct Numbered {
        Vector2 at;
        Color color;
    };
    const Numbered balls[] = {
        {{-2.0f, 2.0f}, Color::FromBytes(240, 200, 40)},
        {{2.0f, 1.0f}, Color::FromBytes(40, 90, 220)},
        {{0.0f, 3.8f}, Color::FromBytes(220, 50, 50)},
    };
    n = 0;
    for (const Numbered& b : balls) {
        const std::string id = std::to_string(++n);
        auto ball = Make("Ball" + id, table).At(b.at).Tag("Ball").Layer(kTableLayer)
                        .Look({.size = {2 * kBallRadius, 2 * kBallRadius}, .shape = PlaceholderShape::Circle,
                               .color = b.color, .label = id, .order = 3})
                        .Circle(kBallRadius).Body();
        RollingBody(ball);
        Shadow(ball);
        auto* task = ball.Add<Level124_Ball>();
        task->clipHitBall = eng::AudioClips::Get("put_object");
        task->clipHitTable = eng::AudioClips::Get("pick_object_soft");
        task->clipHitHole = eng::AudioClips::Get("finish_sparkle");
        level->itemGames.emplace_back(task);
    }

    // ---- the cue ball with its stick, aim line and contact marker ----
    auto cue = Make("CueBall", table).At(0, -4.0f).Tag("Ball")
                   .Look({.size = {2 * kBallRadius, 2 * kBallRadius}, .shape = PlaceholderShape::Circle,
                          .color = Color::white(), .label = "Cue", .order = 3})
                   .Circle(kBallRadius).Body();
    auto* cueBody = RollingBody(cue);
    Shadow(cue);
    auto stick = Make("Stick", cue).At(0, Level124_BallMain::kStickRest).Hidden();
    auto* stickSprite = stick.Add<eng::SpriteRenderer>();
    eng::SpritePtr wood = eng::Placeholder::MakeSprite("", {0.2f, 5.0f}, PlaceholderShape::RoundedRectangle,
                                                       Color::FromBytes(222, 184, 120));
    // The cue's tip is its top end, at the stick's place.
    stickSprite->SetSprite(eng::Sprite::Create(wood->texture(), wood->rect(), {0.5f, 1.0f}, wood->pixelsPerUnit()));
    stickSprite->SetSortingOrder(6);
    auto line = Make("AimLine", cue).At(0, Level124_BallMain::kLineStart).Hidden();
    auto* lineSprite = line.Add<eng::SpriteRenderer>();
    eng::SpritePtr dash = eng::Placeholder::MakeSprite("", {0.2f, 1.0f}, PlaceholderShape::Rectangle, Color::white());
    lineSprite->SetSprite(eng::Sprite::Create(dash->texture(), dash->rect(), {0.5f, 0.0f}, dash->pixelsPerUnit()));
    lineSprite->SetDrawMode(eng::SpriteDrawMode::Sliced);
    lineSprite->SetSize({Level124_BallMain::kLineWidth, 0});
    lineSprite->SetSortingOrder(4);
    auto marker = Make("Contact", table).Hidden()
                      .Look(Flat({2 * Level124_BallMain::kCastRadius, 2 * Level124_BallMain::kCastRadius},
                                  Color(1, 1, 1, 0.45f), 5, PlaceholderShape::Circle));
    auto tut = Make("Tut", table).At(0, -5.4f)
                   .Look({.size = {5.6f, 0.8f}, .color = Color(0, 0, 0, 0.4f), .label = "Pull back from the white ball",
                          .order = 7});

    auto* main = cue.Add<Level124_BallMain>();
    main->cam = cam;
    main->rid = cueBody;
    main->force = 5;
    main->limitVelocity = 0.05f;
    main->maxDistance = 3;
    main->deltaScaleCamera = 0.3f;
    main->trfStick = stick.transform();
    main->trfStick2 = line.transform();
    main->trfStick3 = marker.transform();
    main->trfTut = tut.transform();
    main->layer = 1 << kTableLayer;
    main->clipHitBall = eng::AudioClips::Get("put_object");
    main->clipHitTable = eng::AudioClips::Get("pick_object_soft");
    main->clipHit = eng::AudioClips::Get("pick_object");
}

}  // namespace

void RegisterScenes_Level124() { SceneRegistry::Register("Level124", SceneKind::Numbered, BuildLevel124); }
