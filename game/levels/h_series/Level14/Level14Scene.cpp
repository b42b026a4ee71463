// "Level14": the fruit skewers. One skewer stands on the right; carry four
// fruits onto it, which stack from the bottom up. The full skewer slides
// out, the next one slides in, and the counter of skewers to fill goes down
// from 5; the fifth full skewer wins the level. Two fruits more than the
// skewers need are left over.
#include <string>

#include "Level105_SticksController_H.h"
#include "engine/audio/AudioClips.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using Kind = Lv105_TypeItem;
using Sticks = Level105_SticksController_H;

constexpr int kFruits = 22;
constexpr float kColumns[] = {-4.3f, -3.0f, -1.7f, -0.4f};
constexpr float kTopRow = 4.6f, kRowStep = 1.6f;
constexpr int kStartOrder = 2, kDropOrder = 3, kStickOrder = 4, kDragOrder = 10;

struct FruitLook {
    const char* name;
    const char* caption;  // what a player calls it ("Tangerine" is too long for its place in the rows)
    Vector2 size;         // its touch box
    Vector2 drawn;        // its picture, which holds its name beside its neighbours'
    PlaceholderShape shape;
    Color color;
};
const FruitLook kLooks[] = {
    {"Berry", "Berry", {1.0f, 1.3f}, {1.0f, 1.3f}, PlaceholderShape::Ellipse, Color::FromBytes(215, 45, 70)},
    {"Kiwi", "Kiwi", {1.3f, 1.2f}, {1.0f, 1.2f}, PlaceholderShape::Ellipse, Color::FromBytes(120, 170, 60)},
    {"Tangerine", "Orange", {1.3f, 1.3f}, {1.75f, 1.3f}, PlaceholderShape::Ellipse, Color::FromBytes(245, 150, 40)},
};

void BuildLevel14(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(245, 235, 215);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    Make("Board", level).At(Sticks::kShownX, Sticks::kStickY - 4.1f)
        .Look(Flat({2.6f, 0.5f}, Color::FromBytes(160, 120, 80), -10, PlaceholderShape::RoundedRectangle));
    // The counter of skewers still to fill, with a small skewer beside it,
    // over the fruits: a full skewer reaches up to the right-hand corner.
    constexpr Vector2 kCounterAt{-2.4f, 6.3f};
    Make("CountPlaque", level).At(kCounterAt)
        .Look(Flat({2.2f, 1.0f}, Color(1, 1, 1, 0.5f), 0));
    Make("CountSkewer", level).At(kCounterAt.x - 0.6f, kCounterAt.y)
        .Look(Flat({0.12f, 0.8f}, Color::FromBytes(190, 150, 100), 1));
    auto count = Make("Count", level).At(kCounterAt.x + 0.3f, kCounterAt.y);
    auto* text = count.Add<eng::TextMesh>();
    text->text = "5";
    text->fontSize = 8;
    text->color = Color::FromBytes(120, 70, 40);

    // Fruits and skewers share the "Table" root: their local positions meet.
    auto table = Make("Table", level);
    auto* sticks = Controller<Sticks>(level);
    sticks->txtCount = text;
    sticks->clipThrow = eng::AudioClips::Get("soft_chime");
    for (int i = 0; i < Sticks::kSticks; ++i) {
        auto skewer = Make("Skewer" + std::to_string(i + 1), table).At(Sticks::kWaitX, Sticks::kStickY)
                          .Look(Flat({0.2f, 7.4f}, Color::FromBytes(190, 150, 100), kStickOrder));
        auto* stick = skewer.Add<Level105_Stick_H>();
        level->itemGames.emplace_back(stick);
        sticks->sticks.emplace_back(stick);
    }

    int counts[3] = {0, 0, 0};
    for (int i = 0; i < kFruits; ++i) {
        const auto kind = static_cast<Kind>(i % 3);
        const FruitLook& look = kLooks[i % 3];
        const Vector2 at{kColumns[i % 4], kTopRow - kRowStep * static_cast<float>(i / 4)};
        auto object = Make(look.name + std::to_string(++counts[i % 3]), table).At(at)
                          .Look({.size = look.drawn, .shape = look.shape, .color = look.color, .label = look.caption,
                                 .order = kStartOrder})
                          .Box(look.size);
        object.Add<TouchSpriteRenderer>();
        auto* fruit = object.Add<Level105_Item_H>();
        fruit->UpdateReference();
        fruit->typeItem = kind;
        fruit->LayerDrop = kDropOrder;
        fruit->LayerDrag = kDragOrder;
        fruit->distanceX = 1.0f;
        fruit->distanceY = 3.9f;
    }
}

}  // namespace

void RegisterScenes_Level14() { SceneRegistry::Register("Level14", SceneKind::HSeries, BuildLevel14); }
