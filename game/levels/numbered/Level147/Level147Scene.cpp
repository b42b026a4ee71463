// "Level147": the rings. Three rings of a round picture sit one inside the
// other, each turned away; a stripe crosses every ring. Drag a ring around
// the middle to turn it; the picture is whole, and the level won, when
// every ring's stretch of the stripe points up at the marker (within 10
// degrees) and the finger is off the screen.
#include <string>

#include "engine/render/Placeholder.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level147/Level147_Ring.h"
#include "game/levels/numbered/Level147/Level147_RingsAligned.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kCentre{0, 0.3f};
constexpr float kStripeWidth = 0.7f;

struct Ring {
    float outer;  // radius; the next ring in is the inner edge
    float inner;
    float startAngle;
    Color color;
    Color stripe;
};
// Outermost first; each ring in front of the one around it, so a press
// inside a ring's inner edge reaches the ring within.
const Ring kRings[] = {
    {4.3f, 3.0f, 130, Color::FromBytes(120, 180, 230), Color::FromBytes(240, 80, 90)},
    {3.0f, 1.7f, 235, Color::FromBytes(150, 210, 140), Color::FromBytes(250, 150, 60)},
    {1.7f, 0.6f, 300, Color::FromBytes(250, 220, 120), Color::FromBytes(170, 90, 200)},
};

void BuildLevel147(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(48, 60, 96);
    FaceAt({4.4f, 5.6f}, 1.1f);
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* aligned = Controller<Level147_RingsAligned>(level);

    Make("Title", level).At(-0.6f, 5.5f).Look({.size = {8.2f, 1.3f}, .color = Color::FromBytes(80, 96, 140),
                                               .label = "Stripes up!", .order = -9});
    Make("Marker", level).At(kCentre.x, kCentre.y + kRings[0].outer + 0.35f)
        .Look(Flat({.size = {0.8f, 0.5f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(240, 80, 90),
               .order = 0}));

    int order = 0;
    float z = 0;
    for (size_t i = 0; i < std::size(kRings); ++i) {
        const Ring& r = kRings[i];
        const std::string n = std::to_string(i + 1);
        auto ring = Make("Ring" + n, level).At(kCentre.x, kCentre.y, z).Rotate(r.startAngle)
                        .Look(Flat({.size = {2 * r.outer, 2 * r.outer}, .shape = PlaceholderShape::Circle, .color = r.color,
                               .order = order}))
                        .Circle(r.outer);
        Make("Stripe" + n, ring).At(0, (r.outer + r.inner) / 2)
            .Look(Flat({.size = {kStripeWidth, r.outer - r.inner}, .shape = PlaceholderShape::Rectangle, .color = r.stripe,
                   .order = order + 1}));
        // The ring's name lies in its band across from the stripe.
        NameTag(ring, "Ring", {0, -(r.outer + r.inner) / 2}, order + 1, {1.4f, 0.5f});
        auto* script = ring.Add<Level147_Ring>();
        script->cam = cam;
        aligned->rings.emplace_back(ring.transform());
        level->EventDone.AddCall(*script, &Level147_Ring::OnCheck);
        order += 2;
        z -= 0.1f;
    }
    Make("Hub", level).At(kCentre.x, kCentre.y, z)
        .Look(Flat({.size = {1.2f, 1.2f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(70, 70, 90),
               .order = order}));
}

}  // namespace

void RegisterScenes_Level147() { SceneRegistry::Register("Level147", SceneKind::Numbered, BuildLevel147); }
