// "SPCLV9": the conveyor restaurant. Plates ride the belt from right to
// left and come round again, each with a dish of the menu; the three cards
// on the left say what the customer wants. Drag an ordered dish up to the
// customer's mouth: eaten (or sucked, for the juice), it counts, and the
// third dish consumed wins. A dish not ordered, or offered while the
// customer is still busy, is refused and thrown off.
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV9/SPCLV9_AllPhase.h"
#include "game/levels/special/SPCLV9/SPCLV9_Conveyor.h"
#include "game/levels/special/SPCLV9/SPCLV9_Food.h"
#include "game/levels/special/SPCLV9/SPCLV9_Plate.h"
#include "game/levels/special/SPCLV9/SPCLV9Scene.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using Type = SPCLV9_OrderType;

constexpr Vector2 kCustomerAt{1.6f, 3.3f};
constexpr Vector2 kMouthAt{1.6f, 2.9f};
constexpr Vector2 kControllerAt{1.6f, 1.9f};  // the mouth targets are local to it
// The plates' parent sits at 2.0 and their pictures at -2.5 - 2.0 + 0.1 = -4.4 below it, so they
// show at -2.4, just above the belt's middle.
constexpr float kBeltY = -2.5f, kPlatesY = 2.0f;
constexpr Vector2 kDishSize{1.6f, 1.6f};

struct Dish {
    const char* name;  // object name
    PlaceholderShape shape;
    Color color;
    int bites;  // sprites: the whole dish, then one per bitten state
    // Its picture's width, wide enough for the caption the cards use; the
    // collider is kDishSize for every dish.
    float width = kDishSize.x;
};
// Rows are found by the number of their SPCLV9_OrderType, so they must stay in the order of that
// enum. A row too few still compiles and leaves a dish with a null name.
const Dish kDishes[SPCLV9_Menu::kDishes] = {
    {"FriedChicken", PlaceholderShape::RoundedRectangle, Color::FromBytes(220, 150, 60), 3},
    {"Dumplings", PlaceholderShape::Ellipse, Color::FromBytes(245, 235, 210), 3, 1.9f},
    {"Hamburger", PlaceholderShape::Ellipse, Color::FromBytes(200, 120, 60), 3, 2.0f},
    {"FriedShrimp", PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 150, 110), 2},
    {"Macarons", PlaceholderShape::Ellipse, Color::FromBytes(240, 170, 200), 3, 1.8f},
    {"Kimbap", PlaceholderShape::Rectangle, Color::FromBytes(70, 110, 70), 3},
    {"CottonCandy", PlaceholderShape::Ellipse, Color::FromBytes(250, 190, 230), 2},
    {"PeachJuice", PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 180, 130), 1},
    {"Flan", PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 210, 90), 2},
};

// Builds one hidden dish for the pool. The type picks the row in kDishes, the caption and the
// order it answers to, so all three agree; the copy number only keeps object names apart, as in
// "Dumplings2".
SPCLV9_Food* MakeDish(const ObjectBuilder& parent, int type, int copy, eng::Transform* mouth) {
    const Dish& d = kDishes[type];
    const std::string text = SPCLV9_Menu::CardText(static_cast<Type>(type));
    const Vector2 look{d.width, kDishSize.y};
    auto object = Make(std::string(d.name) + std::to_string(copy), parent).Hidden()
                      .Look({.size = look, .shape = d.shape, .color = d.color, .label = text, .order = 0})
                      .Box(kDishSize);
    auto* food = object.Add<SPCLV9_Food>();
    food->touch = object.Add<TouchSpriteRenderer>();
    food->render = object.sprite();
    food->order = static_cast<Type>(type);
    // The juice is the one dish that is sucked; the rest are eaten.
    food->eating = food->order == Type::PeachJuice ? SPCLV9_EatingType::Suck : SPCLV9_EatingType::Eat;
    food->trfMouth = mouth;
    // The whole dish must come first, as the bitten states are added behind it in order.
    food->spr.push_back(object.sprite()->sprite());
    for (int b = 1; b < d.bites; ++b) {
        // The share still uneaten, which shrinks the picture to no less than half. With 3 bites
        // the two extra sprites are drawn at about 0.83 and 0.67 of full size, the second labelled
        // "last bite"; with 2 bites there is one at 0.75. With 1 bite the loop adds nothing.
        const float left = 1.0f - static_cast<float>(b) / static_cast<float>(d.bites);
        food->spr.push_back(eng::Placeholder::MakeSprite(b + 1 == d.bites ? "last bite" : "bitten",
                                                         look * (0.5f + 0.5f * left), d.shape, d.color));
    }
    return food;
}

// A one-shot puff: nothing flows over time, and a single burst of 16 particles leaves at the
// start. It doesn't play on awake, so it stays unseen until something plays it. The position is
// local to the parent.
eng::ParticleSystem* Burst(const ObjectBuilder& parent, const std::string& name, Vector2 at, Color color) {
    auto* effect = Make(name, parent).At(at.x, at.y, -1).Add<eng::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.5f;
    effect->startLifetime = 0.6f;
    effect->startSpeed = 3;
    effect->startSize = 0.35f;
    effect->startColor = color;
    effect->rateOverTime = 0;
    effect->bursts = {{0, 16}};
    effect->fadeOut = true;
    return effect;
}

}  // namespace

// Builds the whole level from the setup and returns its controller. The controller is made first
// because the later sections hand it what they build: the customer, the cards, the plates and the
// pool. Plate count, plate speed, number of copies and dishes to eat come from the setup; the
// three cards are fixed.
SPCLV9_AllPhase* BuildRestaurant(const RestaurantSetup& setup) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 236, 220);
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    auto* restaurant = Controller<SPCLV9_AllPhase>(level);
    // The pool is a child of the controller, so moving this point moves the dishes under it too.
    restaurant->transform()->SetLocalPosition({kControllerAt.x, kControllerAt.y, 0});
    restaurant->CountEat = setup.countEat;

    // ---- the customer ----
    SpineAnim* customer = special::Character(
        level->transform(), {.name = "Customer", .at = kCustomerAt, .size = {2.8f, 3.2f},
                             .color = Color::FromBytes(250, 205, 170),
                             .clips = {{"Eat", 0.35f}, {"Chew_1", 0.45f}, {"Chew_2", 0.5f}, {"Chew_3", 0.4f},
                                       {"Happy_1", 0.6f}, {"Happy_2", 0.7f}, {"Idle_1", 1.5f}, {"Idle_2", 1.8f},
                                       {"Suck", 1.0f}, {"Angry", 0.6f}},
                             .idle = "Idle_1"});
    auto mouth = Make("Mouth", level).At(kMouthAt)
                     .Look(Flat({.size = {1.0f, 0.5f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(200, 70, 80), .order = 2}));
    restaurant->anim = customer;
    // Placed 1.2 above the mouth, which puts both effects at 4.1, over the customer's face.
    restaurant->effectLove = Burst(mouth, "EffectLove", {0, 1.2f}, Color::FromBytes(250, 90, 130));
    restaurant->effectAngry = Burst(mouth, "EffectAngry", {0, 1.2f}, Color::FromBytes(90, 90, 100));
    auto* suck = mouth.Add<eng::AudioSource>();
    suck->playOnAwake = false;
    suck->clip = eng::AudioClips::Get("pour_water");
    restaurant->sourceSuck = suck;
    restaurant->clipEat = eng::AudioClips::Get("put_object_soft");
    restaurant->clipChew = {eng::AudioClips::Get("soft_chime"), eng::AudioClips::Get("pick_object_soft"),
                            eng::AudioClips::Get("put_object_soft")};
    Make("CounterBack", level).At(3.6f, 5.4f).Look(Flat({.size = {2.6f, 1.1f}, .color = Color::FromBytes(120, 80, 60),
                                                    .order = 1}));
    restaurant->txtCountEat =
        kit::MakeCounter(level->transform(), {3.6f, 5.4f}, "00/3", Color::FromBytes(255, 255, 255)).txt;

    // ---- the order cards, on a canvas seen through the popup camera ----
    eng::GameObject* cards = eng::GameObject::Create("Orders");
    auto* rect = cards->AddComponent<eng::RectTransform>();
    cards->transform()->SetParent(level->transform(), false);
    rect->SetSizeDelta({1080, 400});
    cards->transform()->SetLocalPosition({0, 3.6f, 0});
    // Brings canvas units down to world units: 1080 x 400 becomes 10.8 x 4, the full width of the
    // screen.
    cards->transform()->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = cards->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->sortingOrder = 20;
    restaurant->canvas = canvas;
    for (int c = 0; c < 3; ++c) {
        const std::string n = std::to_string(c + 1);
        // The cards sit at y 110, 0 and -110. At 106 high they leave a gap of 4 between them.
        // Anchor and pivot are both at the left middle, so x is measured from the canvas's left
        // edge to the card's.
        auto* card = Panel(rect, "Card" + n, {.pos = {SPCLV9_OrderResource::kShownX, 110.0f - 110.0f * c},
                                              .size = {340, 106}, .anchor = {0, 0.5f}, .pivot = {0, 0.5f}});
        MakeImage(card, "CardBack" + n, kStretch, Color::FromBytes(255, 250, 240));
        SPCLV9_OrderResource order;
        order.rectOrder = card;
        // Left empty here; the builder doesn't choose the orders.
        order.txtNameOrder = MakeText(card, "CardText" + n, "", kStretch, 44, Color::FromBytes(90, 60, 40));
        // Added in card order, so resources[0] is the top card.
        restaurant->resources.push_back(order);
    }

    // ---- the belt and its plates ----
    auto belt = Make("Belt", level).At(0, kBeltY)
                    .Look(Flat({.size = {10.8f, 1.4f}, .shape = PlaceholderShape::Rectangle,
                                .color = Color::FromBytes(80, 80, 90), .order = -6}));
    auto* conveyor = belt.Add<SPCLV9_Conveyor>();
    conveyor->mat = belt.sprite()->material();
    // The belt is 10.8 wide, so this is the plates' speed in belt widths a second: a plate speed
    // of 2.16 gives 0.2. Change the belt's width and this divisor must follow, or the mat and the
    // plates drift apart.
    conveyor->Speed = setup.plateSpeed / 10.8f;
    auto plates = Make("Plates", level).At(0, kPlatesY);
    for (int p = 0; p < setup.plates; ++p) {
        const std::string n = std::to_string(p + 1);
        // Shares the stretch from -kWrapX to kWrapX evenly, each plate 0.7 into its slot. Four
        // plates stand at 0.175, 0.425, 0.675 and 0.925 of the way, and the step from the last
        // round to the first is the same 0.25, so the spacing holds across the wrap.
        const float x = -SPCLV9_Plate::kWrapX + 2 * SPCLV9_Plate::kWrapX * (static_cast<float>(p) + 0.7f) /
                                                    static_cast<float>(setup.plates);
        auto plateObject = Make("Plate" + n, plates).At(x, 0);
        auto* plate = plateObject.Add<SPCLV9_Plate>();
        plate->IndexPlate = p;
        // All plates get one speed, which keeps the gaps between them equal.
        plate->Speed = setup.plateSpeed;
        // Each plate carries a hidden picture for every dish, tinted 35% towards that dish's
        // colour. They are added in menu order, so the index in trfPlate is the dish's number.
        for (int k = 0; k < SPCLV9_Menu::kDishes; ++k)
            plate->trfPlate.emplace_back(
                Make("Plate" + n + "Look" + std::to_string(k + 1), plateObject).At(0, kBeltY - kPlatesY + 0.1f)
                    .Hidden()
                    .Look(Flat({.size = {2.4f, 0.7f}, .shape = PlaceholderShape::Ellipse,
                                .color = Color::Lerp(Color::white(), kDishes[k].color, 0.35f), .order = -5}))
                    .transform());
        restaurant->plates.emplace_back(plate);
    }

    // ---- the pool of dishes, free while hidden ----
    auto pool = Make("Pool", restaurant);
    // Each copy is a full set of the menu, so foods[c].foods[k] is dish k of set c. Two copies let
    // the same dish be out twice at once. Every dish gets the same mouth as its target.
    for (int copy = 1; copy <= setup.copies; ++copy) {
        SPCLV9_ListFood set;
        for (int k = 0; k < SPCLV9_Menu::kDishes; ++k) set.foods.emplace_back(MakeDish(pool, k, copy, mouth));
        restaurant->foods.push_back(std::move(set));
    }
    return restaurant;
}

namespace {
// The level itself runs on the setup's default values.
void BuildSPCLV9(eng::Scene&) { BuildRestaurant({}); }
}  // namespace

void RegisterScenes_SPCLV9() { special::RegisterSpecial(9, BuildSPCLV9); }
