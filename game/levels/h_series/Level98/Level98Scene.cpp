// "Level98": the flower bed. Five flowers wait in the basket; carry each
// into any free hole of the bed. A planted flower shows as the hole's own
// flower, and with every flower planted the level is won.
#include <string>

#include "Level98_Flower_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kFlowerSize{1.2f, 1.2f};
constexpr int kCount = 5;
constexpr float kBedY = 1.6f;
constexpr float kBasketY = -3.6f;
// Spacing of the holes and of the waiting flowers alike. It has to stay above twice the drop reach
// of 0.7 set below, or one release could fit two holes: 2 * 0.7 = 1.4 is under 1.7.
constexpr float kStep = 1.7f;
// Resting blooms draw over the outlines (-8), the holes (-10) and the bed and basket (-12), and
// under a held flower (10).
constexpr int kFlowerOrder = 2;
constexpr int kDragOrder = 10;
const Color kPetals = Color::FromBytes(230, 90, 150);

Look FlowerLook(int order) { return Flat(kFlowerSize, kPetals, order, PlaceholderShape::Circle); }

void BuildLevel98(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 230, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Caption(level, "Plant every flower in a hole");
    Make("Bed", level).At(0, kBedY - 0.3f)
        .Look(Flat({9.8f, 2.4f}, Color::FromBytes(140, 95, 60), -12, PlaceholderShape::RoundedRectangle));
    Make("Basket", level).At(0, kBasketY)
        .Look(Flat({9.4f, 2.2f}, Color::FromBytes(200, 160, 100), -12, PlaceholderShape::RoundedRectangle));

    std::vector<eng::Ref<Level98_Target_H>> places;
    for (int i = 0; i < kCount; ++i) {
        // Centres the row on x = 0: i - 2 runs from -2 to 2, so the five places stand at -3.4,
        // -1.7, 0, 1.7 and 3.4.
        const float x = (i - (kCount - 1) / 2.0f) * kStep;
        const std::string n = std::to_string(i + 1);
        // The hole's middle lies 0.6 under the place, half the flower's height of 1.2, so the
        // lower edge of a planted bloom meets it.
        Make("Hole" + n, level).At(x, kBedY - 0.6f)
            .Look(Flat({1.3f, 0.6f}, Color::FromBytes(80, 50, 30), -10, PlaceholderShape::Ellipse));
        auto place = Make("Place" + n, level).At(x, kBedY).Look(FlowerLook(kFlowerOrder));
        // The outline is an object of its own, so it still marks the free hole after the place's
        // Start switches off the place's renderer.
        Make("Place" + n + "Outline", place).Look(Flat(kFlowerSize, Faint(kPetals), -8, PlaceholderShape::Circle));
        places.emplace_back(place.Add<Level98_Target_H>());
    }

    // Keep this parent without offset, rotation or scale: a planted flower is moved in local
    // coordinates to the world position of its place.
    auto flowers = Make("Flowers", level);
    for (int i = 0; i < kCount; ++i) {
        const float x = (i - (kCount - 1) / 2.0f) * kStep;
        // Neighbours lean in opposite directions. The flower's Start reads the lean back as 12 or
        // 348 degrees, since angles are kept in [0, 360).
        auto object = Make("Flower" + std::to_string(i + 1), flowers).At(x, kBasketY).Rotate(i % 2 ? 12.0f : -12.0f)
                          .Look({.size = kFlowerSize, .shape = PlaceholderShape::Circle, .color = kPetals,
                                 .label = "Flower", .order = kFlowerOrder})
                          .Box();
        // The stem stays with the flower; once planted, the hole's own
        // picture shows the bloom over it.
        Make(object.go()->name + "Stem", object).At(0, -0.75f)
            .Look(Flat({0.14f, 0.8f}, Color::FromBytes(70, 150, 70), kFlowerOrder - 1));
        auto* flower = Task<Level98_Flower_H>(level, object);
        // Must run before the flower's Start, which subscribes to the touch and reads the renderer
        // found here.
        flower->UpdateReference();
        // Each flower gets the whole list, and the places behind it are shared: HasItem set by one
        // flower closes the hole for the others.
        flower->dropTargets = places;
        flower->LayerDrag = kDragOrder;
        flower->distanceX = 0.7f;
        flower->distanceY = 0.7f;
    }
}

}  // namespace

void RegisterScenes_Level98() { SceneRegistry::Register("Level98", SceneKind::HSeries, BuildLevel98); }
