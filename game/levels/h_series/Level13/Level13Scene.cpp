// "Level13": the dog walk. Set the basket in its place by the door, pack
// the dog's ball, bone and bowl into it, and tap the dog to send it off for
// its walk. Each is a task; the dog can go at any time.
#include <string>

#include "Level67_DogMove_H.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBasketPlace{-2.0f, 2.2f};
// Shared by the outline, the loose basket and the placed one, so the swap between the last two
// doesn't change the size on screen.
constexpr Vector2 kBasketSize{2.8f, 1.8f};
const Color kBasketColor = Color::FromBytes(180, 130, 70);
const struct {
    const char* name;
    Vector2 at;
    float angle;
    Color color;
} kItems[] = {
    {"Ball", {-3.4f, -4.8f}, 0, Color::FromBytes(230, 80, 60)},
    {"Bone", {-1.2f, -5.4f}, 30, Color::FromBytes(240, 235, 215)},
    {"Bowl", {1.0f, -4.8f}, -15, Color::FromBytes(70, 120, 200)},
};

// The dog plays its animations by name, so the names come from its own class; a skeleton without
// them would leave the dog with nothing to play.
std::shared_ptr<eng::SkeletonData> DogSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Dog";
    data->AddAnimation(Level67_DogMove_H::kIdle, 1.2f);
    data->AddAnimation(Level67_DogMove_H::kAction, 0.6f);
    return data;
}

void BuildLevel13(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(215, 235, 215);
    EmojiControl* emoji = Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Door", level).At(3.2f, 2.6f)
        .Look({.size = {2.2f, 3.6f}, .shape = PlaceholderShape::RoundedRectangle,
               .color = Color::FromBytes(150, 100, 70), .label = "door", .order = -12});
    auto place = Make("BasketPlace", level).At(kBasketPlace)
                     .Look(Flat(kBasketSize, Faint(kBasketColor), -10, PlaceholderShape::RoundedRectangle));
    // This must sit on the place itself: the items look it up on their trfDrop, and they are
    // turned away until the basket's drop sets canDrop.
    auto* basket = place.Add<Level67_Basket_H>();
    // Hidden until the loose basket is dropped here. At order -8 it covers the outline at -10 and
    // stays behind the items.
    auto placed = Make("PlacedBasket", place).Hidden()
                      .Look({.size = kBasketSize, .shape = PlaceholderShape::RoundedRectangle, .color = kBasketColor,
                             .label = "basket", .order = -8});
    // The point the items drop to, 0.1 above the middle of the place, so (-2.0, 2.3) in the world.
    auto inside = Make("BasketInside", place).At(0, 0.1f);

    auto basketObject = Make("Basket", level).At(-2.8f, -1.8f).Rotate(12)
                            .Look({.size = kBasketSize, .shape = PlaceholderShape::RoundedRectangle,
                                   .color = kBasketColor, .label = "basket", .order = 2})
                            .Box();
    auto* basketDrag = Task<Level67_DragDropBasket_H>(level, basketObject);
    basketDrag->touch = TouchOf(basketDrag);
    basketDrag->level67_Basket_H = basket;
    basketDrag->basket_object = placed.go();
    basketDrag->emojiControl = emoji;
    basketDrag->trfDrop = place.transform();
    // A circle, not a box: let go at (-1.4, 2.9) the basket is 0.6 and 0.7 off, about 0.92 away,
    // and is taken; at (-1.2, 2.9) it is about 1.06 away and slides back, though neither axis is
    // off by more than 1.
    basketDrag->distance = 1.0f;

    for (const auto& it : kItems) {
        auto object = Make(it.name, level).At(it.at).Rotate(it.angle)
                          .Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Ellipse, .color = it.color,
                                 .label = it.name, .order = 3})
                          .Box();
        // The item's LayerDrop and LayerDrag keep their defaults, 0 and 10: held, it is over
        // everything else here, and dropped, it is still in front of the placed basket at -8.
        auto* item = Task<Level67_DragDropItem_H>(level, object);
        item->touch = TouchOf(item);
        item->render = object.sprite();
        // The same transform the basket is dropped on, since it carries the basket component.
        item->trfDrop = place.transform();
        item->correctForms = inside.transform();
        // A little inside the basket's half size of 1.4 by 0.9, so the item's centre has to be
        // over the basket, not just its edge.
        item->distanceX = 1.2f;
        item->distanceY = 0.8f;
    }

    // The dog and where its walk ends, out through the door.
    auto destination = Make("DogDestination", level).At(3.2f, 1.6f);
    auto dogObject = Make("Dog", level).At(2.4f, -2.4f);
    auto* skeleton = dogObject.Add<eng::SkeletonAnimation>(DogSkeleton());
    auto* look = dogObject.Add<eng::SkeletonPlaceholder>();
    look->size = {2.6f, 2.0f};
    look->color = Color::FromBytes(200, 150, 100);
    // As large as the drawn dog, so a tap anywhere on its box counts.
    dogObject.Box(Vector2{2.6f, 2.0f});
    auto* dog = Task<Level67_DogMove_H>(level, dogObject);
    dog->_skeleton = skeleton;
    dog->touch = TouchOf(dog);
    dog->destinationPos = destination.transform();
    // A duration in seconds despite the name: a larger value makes the dog slower. The way from
    // (2.4, -2.4) to (3.2, 1.6) is about 4.1 units, so it covers some 2.7 units a second.
    dog->moveSpeed = 1.5f;
    // Fires on the tap, so the face reacts as the dog sets off, not when it arrives.
    dog->Event.AddCall(*emoji, &EmojiControl::OnLove);
}

}  // namespace

void RegisterScenes_Level13() { SceneRegistry::Register("Level13", SceneKind::HSeries, BuildLevel13); }
