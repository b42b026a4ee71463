// "Level120": mini-golf over two holes. Press anywhere, pull back from the
// ball and let go: the ball flies the other way, as far as the aim line is
// long. The first hole is a straight putt; when its ball drops, that
// course slides away and the second one, with a wall across the middle,
// slides in, its ball taking over. The second ball's drop wins the level.
// The screen is 10.8 x 19.2 world units (540 x 960); the course keeps clear
// of the HUD at the top and the corner buttons.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level120/Level120_Golf.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr int kWallLayer = 8;          // what the aim line stops at
constexpr float kWaiting = -14.5f;     // the second course waits on the left
constexpr Vector2 kCourseAt{0, -0.2f};
constexpr Vector2 kCourseSize{9.0f, 12.4f};
constexpr float kWall = 0.3f;
constexpr float kBallRadius = 0.25f;
constexpr float kCupRadius = 0.35f;

const Color kGrass = Color::FromBytes(92, 170, 88);
const Color kFringe = Color::FromBytes(60, 120, 62);
const Color kTimber = Color::FromBytes(150, 100, 60);

void Wall(ObjectBuilder& course, const std::string& name, Vector2 at, Vector2 size) {
    auto wall = Make(name, course).At(at).Layer(kWallLayer).Look(Flat(size, kTimber, -8)).Box();
    wall.go()->GetComponent<eng::BoxCollider2D>()->SetBounciness(0.6f);
}

// A course: its grass, four walls round it, the cup (a trigger tagged
// "Hold") with its flag, and the ball with its aim point, aim line, bounce
// marker and the resting glow.
struct Course {
    ObjectBuilder root;
    Level120_Golf* ball;
};

Course MakeCourse(LevelControl* level, eng::Camera* cam, int n, float x, Vector2 cup, Vector2 tee) {
    const std::string id = std::to_string(n);
    auto root = Make("Hole" + id, level).At(x, 0);
    Make("Grass" + id, root).At(kCourseAt).Look(Flat(kCourseSize + Vector2{0.8f, 0.8f}, kFringe, -12));
    Make("Green" + id, root).At(kCourseAt).Look(Flat(kCourseSize, kGrass, -11));
    const float left = kCourseAt.x - kCourseSize.x / 2, right = kCourseAt.x + kCourseSize.x / 2;
    const float bottom = kCourseAt.y - kCourseSize.y / 2, top = kCourseAt.y + kCourseSize.y / 2;
    Wall(root, "WallLeft" + id, {left, kCourseAt.y}, {kWall, kCourseSize.y});
    Wall(root, "WallRight" + id, {right, kCourseAt.y}, {kWall, kCourseSize.y});
    Wall(root, "WallBottom" + id, {kCourseAt.x, bottom}, {kCourseSize.x, kWall});
    Wall(root, "WallTop" + id, {kCourseAt.x, top}, {kCourseSize.x, kWall});

    auto cupObject = Make("Cup" + id, root).At(cup).Tag("Hold")
        .Look(Flat({2 * kCupRadius + 0.1f, 2 * kCupRadius + 0.1f}, Color::FromBytes(30, 40, 30), -9, PlaceholderShape::Circle))
        .Circle(kCupRadius).Trigger();
    // The flag stands in the cup and names it.
    Make("Flag" + id, cupObject).At(0.8f, 0.9f)
        .Look({.size = {1.6f, 0.6f}, .shape = PlaceholderShape::Rectangle, .color = Color::FromBytes(230, 60, 60),
               .label = "Hole " + id, .order = -7});

    auto ballObject = Make("Ball" + id, root).At(tee)
                          .Look(Flat({2 * kBallRadius, 2 * kBallRadius}, Color::white(), -5, PlaceholderShape::Circle))
                          .Circle(kBallRadius).Body();
    auto* body = ballObject.go()->GetComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetDrag(1.5f);
    body->SetFreezeRotation(true);
    body->SetCollisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
    ballObject.go()->GetComponent<eng::CircleCollider2D>()->SetBounciness(0.6f);

    // The glow round a resting ball: shown by the animator's resting clip.
    auto glow = Make("Glow" + id, ballObject).Look(Flat({1.1f, 1.1f}, Color(1, 1, 1, 0.35f), -6, PlaceholderShape::Circle));
    auto* anim = glow.Add<eng::Animator>();
    eng::SpriteRenderer* glowSprite = glow.sprite();
    anim->AddState("idleShow", 1.0f, true).AddEvent(0.01f, [glowSprite] { glowSprite->SetEnabled(true); });
    anim->AddState("hideShow", 0.2f).AddEvent(0.01f, [glowSprite] { glowSprite->SetEnabled(false); });
    anim->AddTrigger("OnShow");
    anim->AddTrigger("OnHide");
    anim->AddAnyStateTransition("idleShow").Trigger("OnShow");
    anim->AddAnyStateTransition("hideShow").Trigger("OnHide");

    auto stick = Make("Stick" + id, ballObject).At(0, Level120_Golf::kStickRest).Hidden()
                     .Look(Flat({0.3f, 0.3f}, Color::FromBytes(255, 230, 80), -3, PlaceholderShape::Circle));
    // The aim line grows from its foot along its up axis.
    auto lineObject = Make("AimLine" + id, ballObject).At(0, Level120_Golf::kLineStart).Hidden();
    auto* line = lineObject.Add<eng::SpriteRenderer>();
    eng::SpritePtr dash = eng::Placeholder::MakeSprite("", {0.2f, 1.0f}, PlaceholderShape::Rectangle, Color::white());
    line->SetSprite(eng::Sprite::Create(dash->texture(), dash->rect(), {0.5f, 0.0f}, dash->pixelsPerUnit()));
    line->SetDrawMode(eng::SpriteDrawMode::Sliced);
    line->SetSize({Level120_Golf::kLineWidth, 0});
    line->SetSortingOrder(-4);
    auto marker = Make("Marker" + id, ballObject).Hidden()
                      .Look(Flat({.size = {0.25f, 0.6f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(255, 230, 80),
                             .order = -3}));

    auto* golf = ballObject.Add<Level120_Golf>();
    golf->cam = cam;
    golf->rid = body;
    golf->force = 6;
    golf->limitVelocity = 0.05f;
    golf->limitVelocityInHold = 4;
    golf->maxDistance = 3;
    golf->trfStick = stick.transform();
    golf->trfStick2 = line;
    golf->trfStick3 = marker.transform();
    golf->layerHit = 1 << kWallLayer;
    golf->anim = anim;
    golf->trfHole = root.transform();
    golf->clipHit = eng::AudioClips::Get("pick_object_soft");
    golf->clipHole = eng::AudioClips::Get("finish_sparkle");
    golf->clipWall = eng::AudioClips::Get("put_object");
    return {root, golf};
}

void BuildLevel120(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(120, 190, 230);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);

    eng::Canvas* canvas = MakeCanvas("Canvas", {.sortingOrder = 4, .scaleWithScreen = true});
    canvas->gameObject()->AddComponent<eng::GraphicRaycaster>()->SetEnabled(false);  // shows, catches nothing
    eng::Text* holeText = MakeText(Root(canvas), "HoleText", "Hole 1 of 2",
                                   {.pos = {0, -196}, .size = {400, 50}, .anchor = {0.5f, 1}}, 34, Color::white());

    Course first = MakeCourse(level, cam, 1, 0, {0, 4.0f}, {0, -4.0f});
    Course second = MakeCourse(level, cam, 2, kWaiting, {2.4f, 4.2f}, {-2.4f, -4.2f});
    Wall(second.root, "Block2", {-0.9f, 0.6f}, {5.4f, 0.6f});

    auto tut = Make("Tut", first.root).At(0, -5.6f)
                   .Look({.size = {4.6f, 0.8f}, .shape = PlaceholderShape::RoundedRectangle, .color = Color(0, 0, 0, 0.35f),
                          .label = "Pull back and let go", .order = 2});
    first.ball->IsPhase = true;
    first.ball->trfTut = tut.transform();
    first.ball->trfNewphase = second.root.transform();
    first.ball->golf = second.ball;
    first.ball->txt = holeText;
    first.ball->t = "Hole 2 of 2";
    second.ball->IsPhase = false;
    level->itemGames.emplace_back(second.ball);
}

}  // namespace

void RegisterScenes_Level120() { SceneRegistry::Register("Level120", SceneKind::Numbered, BuildLevel120); }
