// "Level96": the nail drop. A nail swings back and forth above the plank;
// tap anywhere to drop it. Each time its tip lands in the marked spot the
// counter goes down by one; a nail that misses comes back after two
// seconds. Five hits and the nail stays in: the level is won.
#include "Level96_Nail_H.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kPathY = 2.2f;
constexpr float kPathHalf = 2.4f;
constexpr float kPlankY = -3.0f;
constexpr float kSpeed = 3;
const Color kSteel = Color::FromBytes(120, 130, 145);

void BuildLevel96(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(220, 235, 245);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    Caption(level, "Tap to drop the nail into the spot five times");
    auto count = Make("Count", level).At(3.6f, 6.6f);
    auto* text = count.Add<eng::TextMesh>();
    text->text = "5";
    text->fontSize = 8;
    text->color = Color::FromBytes(60, 80, 110);
    Make("CountPlaque", level).At(3.6f, 6.6f).Look(Flat({1.4f, 1.0f}, Color(1, 1, 1, 0.5f), 0));

    // The nail's path and the plank it falls onto.
    auto pointA = Make("PointA", level).At(-kPathHalf, kPathY);
    auto pointB = Make("PointB", level).At(kPathHalf, kPathY);
    Make("Rail", level).At(0, kPathY + 1.3f).Look(Flat({kPathHalf * 2 + 1, 0.15f}, Color(0.4f, 0.4f, 0.5f, 0.5f), -12));
    Make("Plank", level).At(0, kPlankY).Look(Flat({9.6f, 0.5f}, Color::FromBytes(170, 120, 70), -10)).Box();

    // The spot: the trigger the nail's tip must enter, marked on the plank.
    auto spot = Make("Spot", level).At(0, kPlankY + 0.55f)
                    .Look({.size = {1.0f, 0.6f}, .shape = PlaceholderShape::RoundedRectangle,
                           .color = Color(0.9f, 0.2f, 0.2f, 0.35f), .label = "Spot", .order = -9})
                    .Box().Trigger();
    Make("SpotMark", level).At(0, kPlankY + 0.26f).Look(Flat({1.0f, 0.08f}, Color::FromBytes(200, 40, 40), -8));

    auto nailObject = Make("Nail", level).At(-kPathHalf, kPathY)
                          .Look(Flat({0.3f, 1.8f}, kSteel, 2)).Box().Body(eng::RigidbodyType2D::Dynamic);
    Make("NailHead", nailObject).At(0, 0.9f).Look(Flat({0.9f, 0.22f}, kSteel, 3));
    auto tip = Make("NailTip", nailObject).At(0, -0.85f)
                   .Look(Flat({0.16f, 0.2f}, Color::FromBytes(90, 95, 105), 3)).Box(Vector2{0.2f, 0.2f});
    nailObject.go()->GetComponent<eng::Rigidbody2D>()->SetFreezeRotation(true);

    // Not touched itself: any press on the screen drops it.
    auto* nail = nailObject.Add<Level96_Nail_H>();
    level->itemGames.emplace_back(nail);
    nail->txtCount = text;
    nail->pointA = pointA.transform();
    nail->pointB = pointB.transform();
    nail->speed = kSpeed;
    auto* check = spot.Add<Level96_CheckPoint_H>();
    check->win = tip.go();
    check->_nail = nail;
}

}  // namespace

void RegisterScenes_Level96() { SceneRegistry::Register("Level96", SceneKind::HSeries, BuildLevel96); }
