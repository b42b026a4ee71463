// "Level35": the smoothie kitchen over four screens. Open the fridge and
// take out the basket; wash the apple and the carrot under the tap and put
// them on the plate; slice the cucumber on the board with the knife; then
// put the lid on the blender and press Blend, which wins.
#include <string>

#include "Level35_AllPhase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropActiveDrop.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Screens 2 to 4 wait here, left of the view. Level35_AllPhase slides the next one to x = 0 while
// the old one leaves to 14.5, so the whole kitchen moves rightwards.
constexpr float kWaits = -14.5f;
// Local to screen 2. The sink, the faucet and the water are all placed from it, so the washing
// area moves along with the picture.
constexpr Vector2 kWaterAt{-2.0f, 0.6f};
constexpr Vector2 kBoardAt{0, 1.0f};

// The spot serves twice: for the faint marker on the plate and for the item's final position.
struct Produce {
    const char* name;
    Vector2 start, spot;
    Color color;
};
// Each row becomes a full item with its own marker, dirt, leaf and hand, and joins touchPhase2. A
// new row is thus one more item that screen 2 waits for.
const Produce kProduce[] = {
    {"Apple", {-3.2f, -4.4f}, {1.8f, 0.6f}, Color::FromBytes(220, 60, 60)},
    {"Carrot", {-0.8f, -4.4f}, {3.6f, 0.6f}, Color::FromBytes(240, 140, 40)},
};

// A tap item whose end the phase controller hears about.
TouchItem2* Part(ObjectBuilder object, Level35_AllPhase* all) {
    object.Box();
    auto* touch = object.Add<TouchSpriteRenderer>();
    auto* part = object.Add<TouchItem2>();
    part->touch = touch;
    // The listener holds Refs and tests the controller before calling it. It passes this part's
    // own touch, which tells EndPhase1 which entry has finished.
    part->Events.AddListener(*all, [a = eng::Ref<Level35_AllPhase>(all), t = eng::Ref<TouchSpriteRenderer>(touch)] {
        if (a) a->EndPhase1(t.get());
    });
    // Parts enlist themselves, so the fridge and the basket both end up in the list that EndPhase1
    // checks.
    all->touchPhase1.emplace_back(touch);
    return part;
}

// The controller and the four screens are made first because the items below need them as parents
// or targets. Positions inside a screen are local to it, so they hold while the screen waits off
// to the side.
void BuildLevel35(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(235, 225, 210);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f}, cam);
    auto* all = Make("Level35_AllPhase", level).Add<Level35_AllPhase>();
    all->cam = cam;
    all->colPhase2 = Color::FromBytes(210, 230, 240);
    auto phase1 = Screen("Phase1", level);
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaits});
    auto phase3 = Screen("Phase3", level, Waiting{.x = kWaits});
    auto phase4 = Screen("Phase4", level, Waiting{.x = kWaits});
    all->trfPhase1 = phase1.transform();
    all->trfPhase2 = phase2.transform();
    all->trfPhase3 = phase3.transform();
    all->trfPhase4 = phase4.transform();

    // ---- screen 1: the fridge ----
    auto* fridge = Part(Make("Fridge", phase1).At(-1.2f, 0.5f, 1)
                            .Look({.size = {3.4f, 6.0f}, .color = Color::FromBytes(220, 230, 240), .label = "Fridge"}),
                        all);
    auto basket = Make("Basket", phase1).At(2.6f, -3.6f, 0.5f)
                      .Look({.size = {2.6f, 2.2f}, .color = Color::FromBytes(200, 160, 110), .label = "Basket",
                             .order = 1});
    auto* take = Part(basket, all);
    // Makes the basket depend on the fridge, which gives screen 1 its order.
    take->touchRequirment = {fridge->touch};

    // ---- screen 2: washing ----
    Make("Sink", phase2).At(kWaterAt.x, kWaterAt.y - 0.6f, 2).Look(Flat({4.0f, 1.6f}, Color::FromBytes(170, 180, 190), -8));
    Make("Faucet", phase2).At(kWaterAt.x, 4.6f, 2).Look(Flat({1.6f, 0.6f}, Color::FromBytes(150, 150, 160), -7));
    // An empty parent whose centre is what items are measured against. The visible stream is a
    // child 2 units higher, so changing its look doesn't shift the washing area.
    auto water = Make("Water", phase2).At(kWaterAt.x, kWaterAt.y, 1.8f);
    Make("Stream", water).At(0, 2.0f).Look(Flat({0.5f, 3.6f}, Color(0.55f, 0.75f, 1, 0.7f), -6));
    Make("Plate", phase2).At(2.7f, 0.6f, 2).Look(Flat({4.4f, 1.4f}, Color(1, 1, 1, 0.9f), -8, PlaceholderShape::Ellipse));
    for (const Produce& p : kProduce) {
        const std::string name = p.name;
        auto spot = Make(name + "Spot", phase2).At(p.spot.x, p.spot.y, 1.9f)
                        .Look(Flat({1.3f, 1.3f}, Color(p.color.r, p.color.g, p.color.b, 0.3f), -7,
                                   PlaceholderShape::Circle));
        auto object = Make(name, phase2).At(p.start.x, p.start.y, 1)
                          .Look({.size = {1.3f, 1.3f}, .shape = PlaceholderShape::Circle, .color = p.color, .order = 1})
                          .Box(Vector2{1.3f, 1.3f});
        auto* item = object.Add<Level35_Phase2_Dao>();
        item->touch = object.Add<TouchSpriteRenderer>();
        item->render = object.sprite();
        // The dirt lies low, under the name.
        item->renderDirty = Make(name + "Dirt", object).At(0.2f, -0.42f, -0.01f)
                                .Look(Flat({0.6f, 0.4f}, Color::FromBytes(110, 80, 50), 2, PlaceholderShape::Ellipse))
                                .sprite();
        item->renderLeef = Make(name + "Leaf", object).At(-0.3f, 0.5f, -0.01f)
                               .Look(Flat({0.5f, 0.3f}, Color::FromBytes(90, 160, 60), 2, PlaceholderShape::Ellipse))
                               .sprite();
        // The looping wash animation starts disabled. The item's Update enables it while the item
        // is under the water.
        auto* wash = object.Add<eng::Animator>();
        wash->AddState("wash", 0.5f, true);
        wash->SetEnabled(false);
        item->anim = wash;
        item->trfWater = water.transform();
        item->trfDrop = spot.transform();
        // The item and its marker share the parent phase2, so the spot can be used directly as a
        // local target. The z of 1 equals the starting depth, so a drop doesn't move the item
        // forwards or back.
        item->posDrop = {p.spot.x, p.spot.y, 1};
        item->Level35 = all;
        // The hand is a child of the screen, not of the item, so it stays at the starting place
        // when the item is dragged. For the apple that is (-2.5, -3.5).
        item->trfHand = Make(name + "Hand", phase2).At(p.start.x + 0.7f, p.start.y + 0.9f, 0.5f)
                            .Look(Flat({0.4f, 0.4f}, Color(1, 1, 1, 0.8f), 3, PlaceholderShape::Circle)).transform();
        all->touchPhase2.emplace_back(item->touch);
    }

    // ---- screen 3: slicing ----
    auto board = Make("Board", phase3).At(kBoardAt.x, kBoardAt.y, 2)
                     .Look(Flat({4.0f, 2.2f}, Color::FromBytes(200, 150, 100), -5));
    // The box is twice as wide as the drawn knife, 1.2 against 0.6, which makes the thin shape
    // easier to tap.
    auto knifeObject = Make("Knife", phase3).At(3.6f, kBoardAt.y, 1)
                           .Look({.size = {0.6f, 2.6f}, .color = Color::FromBytes(180, 185, 195), .order = 3})
                           .Box(Vector2{1.2f, 2.6f});
    auto* knife = knifeObject.Add<Level35_Knife>();
    knife->touch = knifeObject.Add<TouchSpriteRenderer>();
    // The name OnSlice is used for two things: the trigger that the knife sets on a tap, and the
    // event fired during the slice state, which calls the knife's method.
    auto* slicing = knifeObject.Add<eng::Animator>();
    slicing->AddState("idle", 1.0f, true);
    slicing->AddTrigger("OnSlice");
    auto& cut = slicing->AddState("slice", 0.6f);
    // The cut lands halfway, at 0.3 s. At 0.6 s the knife is freed and the animation falls back to
    // idle. The names must match those in Level35_Knife::RegisterMethods.
    cut.AddEvent(0.3f, "OnSlice").AddEvent(0.6f, "ResetKnife").Then("idle");
    slicing->AddAnyStateTransition("slice").Trigger("OnSlice");
    knife->anim = slicing;
    auto cucumberObject = Make("Cucumber", phase3).At(-2.6f, -3.6f, 1)
                              .Look({.size = {2.4f, 0.8f}, .shape = PlaceholderShape::Ellipse,
                                     .color = Color::FromBytes(70, 150, 60), .order = 2})
                              .Box(Vector2{2.4f, 1.0f});
    auto* cucumber = cucumberObject.Add<Level35_Phase3_Dao>();
    cucumber->touch = cucumberObject.Add<TouchSpriteRenderer>();
    cucumber->trfDrop = board.transform();
    cucumber->Knife = knife;
    // The slices sit at x = -0.9, -0.3, 0.3 and 0.9, centred on the board. They belong to the
    // screen and not to the cucumber, because the cucumber is switched off at the moment they
    // appear.
    for (int s = 0; s < 4; ++s)
        cucumber->trfActive.emplace_back(Make("Slice" + std::to_string(s + 1), phase3)
                                             .At(-0.9f + 0.6f * static_cast<float>(s), kBoardAt.y, 1).Hidden()
                                             .Look(Flat({0.5f, 0.7f}, Color::FromBytes(150, 210, 110), 3,
                                                        PlaceholderShape::Circle))
                                             .go());
    // Closes the two-way link: the cucumber tells the knife when it may cut, and the knife tells
    // the cucumber when it is cut. Without it a tap on the knife does nothing.
    knife->SetCut(cucumber);
    all->touchPhase3 = {cucumber->touch};
    // The slice's end finishes the screen.
    cut.AddEvent(0.6f, [a = eng::Ref<Level35_AllPhase>(all), t = eng::Ref<TouchSpriteRenderer>(cucumber->touch.get())] {
        if (a) a->EndPhase3(t.get());
    });

    // ---- screen 4: the blender, whose lid and button are the level's tasks ----
    auto blender = Make("Blender", phase4).At(0, 0, 2)
                       .Look({.size = {2.6f, 3.6f}, .color = Color(0.8f, 0.9f, 1, 0.8f), .label = "Blender",
                              .order = -2});
    blender.Add<Level35_Phase4_Blender>();
    // Shared by the marker, the drop position and the drop window, so the three stay aligned. The
    // box is taller than the drawn lid, 1.0 against 0.6.
    constexpr Vector2 kLidOn{0, 2.1f}, kLidBox{2.4f, 1.0f};
    Make("LidSpot", phase4).At(kLidOn.x, kLidOn.y, 1.9f)
        .Look(Flat({2.4f, 0.6f}, Color(0.3f, 0.3f, 0.35f, 0.3f), -1));
    auto lidObject = Make("Lid", phase4).At(-2.8f, -4.4f, 1)
                         .Look({.size = {2.4f, 0.6f}, .color = Color::FromBytes(80, 80, 90), .order = 2}).Box(kLidBox);
    lidObject.Add<Level35_Phase4_Lid>();
    auto* lidTouch = lidObject.Add<TouchSpriteRenderer>();
    auto* lid = lidObject.Add<DragDropActiveDrop>();
    lid->touch = lidTouch;
    lid->render = lidObject.sprite();
    lid->localPositionDrop = {kLidOn.x, kLidOn.y, 1};
    // Drawn above everything else on this screen while dragged. The resting order of 3 still keeps
    // it in front of the blender at -2.
    lid->LayerDrag = 10;
    lid->LayerDrop = 3;
    lid->IsMoveBegin = true;
    CentredDrop(lid, phase4, "LidDrop", kLidOn, {2.4f, 1.6f}, kLidBox);
    auto buttonObject = Make("Blend", phase4).At(2.8f, -3.6f, 1)
                            .Look({.size = {1.8f, 1.6f}, .color = Color::FromBytes(90, 190, 90), .label = "Blend",
                                   .order = 1})
                            .Box();
    auto* button = buttonObject.Add<TouchItem2>();
    button->touch = buttonObject.Add<TouchSpriteRenderer>();
    // The button depends on the lid's touch, so blending comes after the lid is on.
    button->touchRequirment = {lidTouch};
    button->clip = eng::AudioClips::Get("blender_whirr");
    // Only these two count towards the win. The earlier screens lead here through the controller
    // and are not tasks of the level, so adding their items would change what winning needs.
    level->itemGames = {lid, button};
}

}  // namespace

void RegisterScenes_Level35() { SceneRegistry::Register("Level35", SceneKind::Numbered, BuildLevel35); }
