// "Level90": the cake rings. Two small cakes stand side by side; tap the
// left one and it comes to the middle at full size while the other one
// shrinks away. Turn each of its four rings with the finger until the
// ring's stripe points up at the arrow; a ring let go near enough snaps
// there. With every ring right the cake shines, goes back to its place and
// the level is won.
#include <cmath>
#include <string>

#include "Level90_Cake_H.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kCakeY = -0.2f;
constexpr float kPlaceX = 2.5f;  // the two cakes' places, left and right
constexpr float kPlate = 3.2f;   // the plate's radius at full size
constexpr float kBand = 0.7f;    // the width of each ring's band

struct Ring {
    float radius;
    float target;  // the angle at which its stripe points up
    float start;
    Color color;
};
// Outer to inner; each inner ring is drawn over the one around it.
const Ring kRings[] = {
    {2.8f, 0, 120, Color::FromBytes(240, 200, 150)},
    {2.1f, 350, 200, Color::FromBytes(235, 150, 170)},
    {1.4f, 90, 300, Color::FromBytes(250, 235, 200)},
    {0.7f, 200, 45, Color::FromBytes(170, 110, 80)},
};
const Color kStripe = Color::FromBytes(200, 40, 60);

void BuildLevel90(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(235, 225, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    Caption(level, "Tap the cake, then turn each ring until its stripe points at the arrow");
    auto other = Make("CakeOther", level).At(kPlaceX, kCakeY).Scale(Level90_Cake_H::kSmallScale)
                     .Look(Flat({kPlate * 2, kPlate * 2}, Color::FromBytes(250, 250, 250), -10, PlaceholderShape::Circle));
    Make("CakeOtherTop", other).Look(Flat({5.2f, 5.2f}, Color::FromBytes(150, 90, 60), -9, PlaceholderShape::Circle));

    auto cakeObject = Make("Cake", level).At(-kPlaceX, kCakeY).Scale(Level90_Cake_H::kSmallScale)
                          .Look(Flat({kPlate * 2, kPlate * 2}, Color::FromBytes(250, 250, 250), -10,
                                     PlaceholderShape::Circle))
                          .Box();
    auto* cake = Task<Level90_Cake_H>(level, cakeObject);
    cake->touch = TouchOf(cake);
    cake->_cakeOther = other.go();
    cake->clipDone = eng::AudioClips::Get("finish_sparkle");
    Make("Arrow", cakeObject).At(0, kPlate + 0.5f)
        .Look(Flat({0.35f, 0.8f}, kStripe, -9));
    // The cake's name on a card under its plate: the rings cover the plate.
    Make("CakeCard", cakeObject).At(0, -kPlate - 0.95f)
        .Look({.size = {5.0f, 1.4f}, .color = Color::FromBytes(255, 250, 245), .label = "Cake", .order = -9});

    int order = 0;
    for (size_t i = 0; i < std::size(kRings); ++i) {
        const Ring& r = kRings[i];
        const std::string name = "Ring" + std::to_string(i + 1);
        auto ring = Make(name, cakeObject).Rotate(r.start)
                        .Look(Flat({r.radius * 2, r.radius * 2}, r.color, ++order, PlaceholderShape::Circle))
                        .Circle();
        // The stripe lies in the ring's own band, turned so that it points
        // up when the ring stands at its target.
        const float inner = i + 1 < std::size(kRings) ? kRings[i + 1].radius : 0.0f;
        const float along = (r.radius + inner) / 2;
        const float phi = (90 - r.target) * 3.14159265f / 180;
        Make(name + "Stripe", ring).At(along * std::cos(phi), along * std::sin(phi)).Rotate(-r.target)
            .Look(Flat({0.35f, kBand - 0.2f}, kStripe, ++order));
        auto* circle = ring.Add<Level90_Circle_H>();
        circle->_collider = ring.go()->GetComponent<eng::Collider2D>();
        circle->_cake = cake;
        circle->targetAngleZ = r.target;
        cake->circles.emplace_back(circle);
    }

    // The cake's finish: it shines, its sound plays, then it reports.
    auto shine = Make("Shine", cakeObject).Hidden()
                     .Look(Flat({kPlate * 2.3f, kPlate * 2.3f}, Color(1, 1, 0.7f, 0.5f), 20, PlaceholderShape::Circle));
    eng::GameObject* shineObject = shine.go();
    auto* anim = cakeObject.Add<eng::Animator>();
    anim->AddState("finish", 1.4f)
        .AddEvent(0.0f, [shineObject] { shineObject->SetActive(true); })
        .AddEvent(0.6f, "PlaySoundDone")
        .AddEvent(1.2f, "ActionDone")
        .AddEvent(1.3f, [shineObject] { shineObject->SetActive(false); })
        .Then("over");
    anim->AddState("over", 1.0f, true);
    cake->_animator = anim;
}

}  // namespace

void RegisterScenes_Level90() { SceneRegistry::Register("Level90", SceneKind::HSeries, BuildLevel90); }
