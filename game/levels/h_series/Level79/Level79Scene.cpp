// "Level79": the clothes bag. The laundry bag slides in; tap it to throw
// its clothes out one by one (it leaves after the last), then hang each
// piece on any free hook of the rail. With the rail full it sparkles and
// the level is won a second later.
#include <iterator>
#include <string>
#include <vector>

#include "Level79_Bag_H.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBagWait{-8.0f, -1.2f};  // off the left edge; it slides to x 0
constexpr Vector2 kCloth{1.6f, 1.6f};
const Color kHook = Color::FromBytes(120, 120, 140);
const Vector2 kHooks[] = {{-2.6f, 3.4f}, {0.0f, 3.4f}, {2.6f, 3.4f}};
// In throw order: where each lands (the clothes' parent is at the origin).
const struct {
    const char* name;
    Vector2 place;
    float angle;
    Color color;
} kClothes[] = {
    {"Shirt", {-3.0f, -4.6f}, 20, Color::FromBytes(80, 140, 220)},
    {"Pants", {0.0f, -5.0f}, -15, Color::FromBytes(60, 70, 120)},
    {"Dress", {3.0f, -4.6f}, 30, Color::FromBytes(220, 90, 150)},
};

void BuildLevel79(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(230, 235, 225);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Rail", level).At(0, 4.4f).Look(Flat({8.4f, 0.3f}, kHook, -12));
    auto sparkle = Make("Sparkle", level).At(0, 3.4f)
                       .Look(Flat({8.6f, 2.6f}, Color(1, 1, 0.7f, 0.5f), 6, PlaceholderShape::Ellipse));
    auto* tracker = Controller<Level71_TrackFill_H>(level);
    tracker->vfx = sparkle.go();

    // Each hook shows its hanger faintly, and the hung piece once filled.
    std::vector<eng::Ref<Level71_TargetDrop_H>> hooks;
    for (size_t i = 0; i < std::size(kHooks); ++i) {
        const std::string name = "Hook" + std::to_string(i + 1);
        Make(name + "Hanger", level).At(kHooks[i]).Look(Flat(kCloth, Faint(kHook), -8, PlaceholderShape::RoundedRectangle));
        auto hook = Make(name, level).At(kHooks[i])
                        .Look({.size = kCloth, .shape = PlaceholderShape::RoundedRectangle,
                               .color = Color::FromBytes(170, 170, 190), .label = "hung", .order = -6});
        hooks.emplace_back(hook.Add<Level71_TargetDrop_H>());
    }

    auto clothes = Make("Clothes", level);
    auto bag = Make("Bag", level).At(kBagWait)
                   .Look({.size = {3.0f, 2.6f}, .shape = PlaceholderShape::RoundedRectangle,
                          .color = Color::FromBytes(200, 170, 110), .label = "laundry bag", .order = 1})
                   .Box();
    auto mouth = Make("BagMouth", bag).At(0, 1.0f);
    auto* throwBag = bag.Add<Level79_Bag_H>();
    throwBag->trfCenter = mouth.transform();
    throwBag->trfObjects = clothes.transform();

    for (const auto& c : kClothes) {
        // Built at its landing place to read its start values, then put in
        // the bag, unseen and untouchable.
        auto object = Make(c.name, clothes).At(c.place).Rotate(c.angle)
                          .Look({.size = kCloth, .shape = PlaceholderShape::RoundedRectangle, .color = c.color,
                                 .label = c.name, .order = 2})
                          .Box();
        auto* piece = object.Add<Level79_DragDropOneToManyTarget_H>();
        level->itemGames.emplace_back(piece);
        piece->render = object.sprite();
        piece->dropTargets = hooks;
        piece->level71_TrackFill_H = tracker;
        piece->distanceX = 0.8f;
        piece->distanceY = 0.8f;
        piece->UpdateReferences();
        tracker->itemGames.emplace_back(piece);
        object.transform()->SetParent(bag.transform(), false);
        object.transform()->SetLocalPosition({0, 0, 0});
        object.sprite()->SetEnabled(false);
        object.go()->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
        throwBag->trfCloths.emplace_back(object.transform());
    }
}

}  // namespace

void RegisterScenes_Level79() { SceneRegistry::Register("Level79", SceneKind::HSeries, BuildLevel79); }
