// "Level29": the vegetable baskets. Six baskets, each captioned with its
// kind and tinted in its colour, wait above; twelve vegetables, two of each
// kind, lie mixed below. Each goes into its own kind's basket; a full basket
// turns to its full look with a gold badge.
#include <array>
#include <string>

#include "Level29_AllPhase.h"
#include "Level29_Vegetable.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using Fields = Level29_AllPhase;

// One row holds all that differs between two kinds. The member pointers name the kind's own fields
// and arrival method on the tally, so a single loop can build and wire every kind without a branch
// for each.
struct Kind {
    const char* name;  // the caption
    PlaceholderShape shape;
    Vector2 size;  // the look, wide enough for its name; every vegetable takes the same 1.2 x 1.2 touch box
    Color color;
    Vector2 basketAt;
    void (Level29_AllPhase::*arrive)();
    eng::Ref<eng::Transform> Fields::*done;
    eng::Ref<eng::SpriteRenderer> Fields::*ren;
    eng::SpritePtr Fields::*spr;
    int Fields::*count;
};
// Row k goes with kStarts[k], so both tables must keep the same order and length. Carrot is row 2,
// for example, so its two vegetables start at (-1.3, -3.0) and (3.9, -1.4).
const Kind kKinds[] = {
    {"Cabbage", PlaceholderShape::Ellipse, {1.6f, 1.4f}, Color::FromBytes(110, 190, 90), {-3.4f, 4.6f}, &Fields::OnBapCai,
     &Fields::doneBapCai, &Fields::renBapCai, &Fields::sprBapCai, &Fields::countBapCai},
    {"Eggplant", PlaceholderShape::Ellipse, {1.7f, 0.9f}, Color::FromBytes(130, 70, 160), {0, 4.6f}, &Fields::OnCaTim,
     &Fields::doneCaTim, &Fields::renCaTim, &Fields::sprCaTim, &Fields::countCaTim},
    {"Carrot", PlaceholderShape::RoundedRectangle, {0.6f, 1.6f}, Color::FromBytes(245, 140, 40), {3.4f, 4.6f}, &Fields::OnCaRot,
     &Fields::doneCaRot, &Fields::renCaRot, &Fields::sprCaRot, &Fields::countCaRot},
    {"Spinach", PlaceholderShape::Ellipse, {1.5f, 1.2f}, Color::FromBytes(40, 130, 60), {-3.4f, 1.6f}, &Fields::OnMongToi,
     &Fields::doneMongToi, &Fields::renMongToi, &Fields::sprMongToi, &Fields::countMongToi},
    {"Pumpkin", PlaceholderShape::Ellipse, {1.6f, 1.2f}, Color::FromBytes(230, 110, 30), {0, 1.6f}, &Fields::OnBiDo,
     &Fields::doneBiDo, &Fields::renBiDo, &Fields::sprBiDo, &Fields::countBiDo},
    {"Kohlrabi", PlaceholderShape::Ellipse, {1.5f, 1.0f}, Color::FromBytes(200, 160, 220), {3.4f, 1.6f}, &Fields::OnSuHao,
     &Fields::doneSuHao, &Fields::renSuHao, &Fields::sprSuHao, &Fields::countSuHao},
};
// Sizes kStarts and kSlotX and is also the count each basket waits for, so a change here needs new
// start points and new places too.
constexpr int kPerKind = 2;
// Shared by the plain look, the full look, the badge's height and the drop area, which keeps the
// area that accepts a vegetable equal to the basket seen.
constexpr Vector2 kBasketSize{3.0f, 2.2f};
constexpr Vector2 kVegSize{1.2f, 1.2f};
// Where each vegetable lies, by kind, mixed over the ground in four columns;
// the lowest row stays above the corner buttons.
constexpr std::array<std::array<Vector2, kPerKind>, 6> kStarts{{
    {{{-3.9f, -1.4f}, {1.3f, -4.6f}}},
    {{{1.3f, -1.4f}, {-3.9f, -4.6f}}},
    {{{-1.3f, -3.0f}, {3.9f, -1.4f}}},
    {{{3.9f, -3.0f}, {-1.3f, -4.6f}}},
    {{{-3.9f, -3.0f}, {3.9f, -4.6f}}},
    {{{-1.3f, -1.4f}, {1.3f, -3.0f}}},
}};
// Offsets from the basket's centre. With touch boxes 1.2 wide the two places span -1.3 to -0.1 and
// 0.1 to 1.3, clear of each other and inside the basket's half width of 1.5.
constexpr float kSlotX[kPerKind] = {-0.7f, 0.7f};  // the places in a basket
// A held vegetable draws over the badges (6) and those still lying (1); a placed one draws over
// its basket (-2) but under the badge.
constexpr int kHeldOrder = 10, kPlacedOrder = 3;


// Builds the level one kind at a time: first the basket with its badge and tally fields, then the
// vegetables that belong in it. The tally is created before the loop because each pass stores into
// it and binds events to it.
void BuildLevel29(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 222, 190);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);
    auto* tally = Controller<Level29_AllPhase>(level);

    for (size_t k = 0; k < std::size(kKinds); ++k) {
        const Kind& kind = kKinds[k];
        auto basket = Make(std::string(kind.name) + "Basket", level).At(kind.basketAt.x, kind.basketAt.y, 0.5f)
                          .Look({.size = kBasketSize, .color = Faint(kind.color), .label = kind.name, .order = -2});
        // Writes through the row's member pointer: in the Cabbage pass this sets renBapCai, the
        // field OnBapCai later reads.
        tally->*kind.ren = basket.sprite();
        tally->*kind.spr = eng::Placeholder::MakeSprite(std::string(kind.name) + " full", kBasketSize,
                                                        PlaceholderShape::RoundedRectangle, kind.color);
        // Must equal the number of vegetables bound to this kind below: the first arrival takes it
        // from 2 to 1, the second to 0, which shows the full look.
        tally->*kind.count = kPerKind;
        // The badge sits just over the basket's top edge, for Cabbage at y 4.6 + 1.1 + 0.25 =
        // 5.95, and stays hidden until the tally activates it.
        tally->*kind.done = Make(std::string(kind.name) + "Full", level)
                                .At(kind.basketAt.x, kind.basketAt.y + kBasketSize.y / 2 + 0.25f, 0.4f)
                                .Look(Flat({0.7f, 0.7f}, Color::FromBytes(255, 205, 40), 6, PlaceholderShape::Circle))
                                .Hidden().transform();

        for (int i = 0; i < kPerKind; ++i) {
            const Vector2 at = kStarts[k][static_cast<size_t>(i)];
            const std::string name = std::string(kind.name) + std::to_string(i + 1);
            // Each reads the name its basket shows.
            auto item = Make(name, level).At(at)
                            .Look({.size = kind.size, .shape = kind.shape, .color = kind.color, .label = kind.name, .order = 1})
                            .Box(kVegSize);
            // A child of the vegetable, so it travels along without code of its own.
            auto shadow = Make(name + "Shadow", item).At(0, -0.5f, 0.1f)
                              .Look(Flat({1.1f, 0.35f}, Color(0, 0, 0, 0.2f), -1, PlaceholderShape::Ellipse));
            auto* veg = Task<Level29_Vegetable>(level, item);
            veg->touch = TouchOf(veg);
            veg->render = item.sprite();
            CentredDrop(veg, level, name + "Drop", kind.basketAt, kBasketSize, kVegSize);
            // The place follows from the vegetable's own index, not from the order of arrival, so
            // the two of a kind never settle on the same spot. The carrots go to (2.7, 4.4) and
            // (4.1, 4.4).
            veg->localPositionDrop = {kind.basketAt.x + kSlotX[i], kind.basketAt.y - 0.2f, 0};
            veg->LayerDrag = kHeldOrder;
            veg->LayerDrop = kPlacedOrder;
            veg->IsMoveBegin = true;
            veg->trfShadow = shadow.transform();
            // Both vegetables of a kind call the same method on the one tally and so lower the
            // same count.
            veg->EventDone.AddCall(*tally, kind.arrive);
        }
    }
}

}  // namespace

void RegisterScenes_Level29() { SceneRegistry::Register("Level29", SceneKind::Numbered, BuildLevel29); }
