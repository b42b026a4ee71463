// "Level21": the pizza. Tap the towel off the pizza; the knife comes to
// each slicing spot in turn, and the player turns it until its aim line is
// green and lets go to cut. Sliced, the pizza is dragged up into the oven,
// which comes down over it and bakes it; the baked pizza is then served on
// the plate below, which wins.
#include <string>

#include "Level21_KnifeCutPizza.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/LevelMultiPhasesController.h"
#include "game/toolkit/PhaseHandler.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kPizzaAt{0, 1.0f};
constexpr float kPizza = 3.4f;
const eng::Vector3 kSpots[] = {{0, -2.6f, 0}, {-3.7f, 1.0f, 0}};
constexpr Vector2 kKnifeWaits{3.8f, -5.0f};

void BuildLevel21(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 225, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = true}, cam);

    auto container = Make("Phases", level);
    auto* phases = container.Add<LevelMultiPhasesController>();
    phases->transPhaseContainer = container.transform();
    auto kitchen = Screen("Kitchen", container);
    auto* served = kitchen.Add<ItemGame>();
    phases->transPhases = {kitchen.transform()};

    Make("Table", kitchen).At(0, -1.0f, 4).Look(Flat({10.8f, 12.0f}, Color::FromBytes(205, 160, 115), -20));
    // Centred on the same constant the baked pizza snaps to, so moving kServe moves the plate and
    // the target together.
    auto plate = Make("ServePlate", kitchen).At(Level21_Phase2_Pizza::kServe.x, Level21_Phase2_Pizza::kServe.y, 3)
        .Look(Flat({3.8f, 3.0f}, Color(1, 1, 1, 0.85f), -10, PlaceholderShape::Ellipse));
    auto centre = Make("PizzaCenter", kitchen).At(kPizzaAt);

    // The oven waits above the view; it comes to y 7.88 and lowers its hood.
    auto ovenObject = Make("Oven", kitchen).At(0, 14, 1);
    Make("OvenBody", ovenObject).At(0, 1.0f).Look(Flat({5.0f, 2.2f}, Color::FromBytes(80, 80, 90), -4));
    // The hood is apart from the body because it comes down by itself. With the oven at y 7.88 and
    // the hood lowered to -4.4, the glow ends at 7.88 - 4.4 + 1.9 = 5.38, level with the pizza's
    // oven target at 5.39.
    auto hood = Make("OvenHood", ovenObject);
    Make("OvenGlow", hood).At(0, 1.9f, 0.1f).Look(Flat({4.6f, 3.2f}, Color(0.95f, 0.5f, 0.2f, 0.45f), -3));
    auto* oven = ovenObject.Add<Level21_Phase2_Griller>();
    oven->trfGriller = hood.transform();
    oven->clipPizzaBake = eng::AudioClips::Get("cook_sizzle");
    oven->clipSteam = eng::AudioClips::Get("pour_water");
    oven->clipTing = eng::AudioClips::Get("soft_chime");
    oven->clipClose = eng::AudioClips::Get("button_click");
    oven->clipOpen = eng::AudioClips::Get("button_click");
    auto* baking = ovenObject.Add<eng::Animator>();
    // The bake runs on this one clock. OnReset has to come last, because it swaps the raw look for
    // the baked one and then frees the pizza.
    auto& bake = baking->AddState("bake", 3.0f);
    bake.AddEvent(0.1f, "PlayClose").AddEvent(0.5f, "PlayPizzaBake").AddEvent(1.5f, "PlaySteam");
    bake.AddEvent(2.5f, "PlayTing").AddEvent(2.8f, "PlayOpen").AddEvent(3.0f, "OnReset").Then("idle");
    baking->AddState("idle", 1.0f, true);
    // Off until the raw pizza has landed and switches it on; left running, the bake would play
    // with nothing in the oven.
    baking->SetEnabled(false);

    // The pizza: under the whole one while it is cut, then free to drag.
    auto pizzaObject = Make("Pizza", kitchen).At(kPizzaAt.x, kPizzaAt.y, 0.5f).Box(Vector2{2.4f, 2.0f});
    auto* pizzaTouch = pizzaObject.Add<TouchSpriteRenderer>();
    auto* pizza = pizzaObject.Add<Level21_Phase2_Pizza>();
    pizza->touch = pizzaTouch;
    pizza->trfGriller = hood.transform();
    pizza->trfPhase2 = kitchen.transform();
    pizza->anim = baking;
    // Both looks hang under the draggable object, so they move with it. Whether the baked one is
    // active also tells OnUp if a drop means baking or serving.
    pizza->trfNonDone = Make("RawPizza", pizzaObject)
                            .Look(Flat({kPizza, kPizza}, Color::FromBytes(240, 200, 120), 1, PlaceholderShape::Circle))
                            .go();
    pizza->trfDone = Make("BakedPizza", pizzaObject).Hidden()
                         .Look(Flat({kPizza, kPizza}, Color::FromBytes(200, 110, 50), 1, PlaceholderShape::Circle))
                         .go();
    // The plate shows the baked pizza it is served on.
    ShowsWhatItTakes(plate.transform(), *pizza->trfDone.get());
    eng::Ref<Level21_Phase2_Pizza> pizzaRef(pizza);
    // The animator sits on the oven but OnReset belongs to the pizza, so this event is bound by
    // hand and not through the oven's method table.
    baking->BindEvent("OnReset", std::function<void()>([pizzaRef] {
                          if (pizzaRef) pizzaRef->OnReset();
                      }));
    pizzaObject.go()->GetComponent<eng::Collider2D>()->SetEnabled(false);  // until it is sliced

    // A separate picture, drawn at order 2 over the raw pizza's 1. Hiding it after the last cut
    // uncovers the draggable pizza beneath.
    auto whole = Make("WholePizza", kitchen).At(kPizzaAt.x, kPizzaAt.y, 0.4f)
                     .Look(Flat({kPizza, kPizza}, Color::FromBytes(235, 120, 80), 2, PlaceholderShape::Circle));
    auto* sliceAnim = pizzaObject.Add<eng::Animator>();
    sliceAnim->AddState("idle", 1.0f, true);
    sliceAnim->AddTrigger("Slice");
    sliceAnim->AddState("slice", 0.5f).AddEvent(0.5f, "Sliced").Then("idle");
    sliceAnim->AddAnyStateTransition("slice").Trigger("Slice");

    auto knifeObject = Make("Knife", kitchen).At(kKnifeWaits.x, kKnifeWaits.y, 0.2f).Box(Vector2{1.0f, 1.6f});
    auto* knifeTouch = knifeObject.Add<TouchSpriteRenderer>();
    knifeTouch->SetEnabled(false);  // until it reaches its first spot
    auto* knife = knifeObject.Add<Level21_KnifeCutPizza>();
    knife->touch = knifeTouch;
    knife->trf1 = Make("KnifeAway", knifeObject)
                      .Look({.size = {0.5f, 1.4f}, .color = Color::FromBytes(120, 80, 50), .label = "Knife", .order = 4})
                      .go();
    knife->trf2 = Make("KnifeHandle", knifeObject).Hidden()
                      .Look({.size = {0.5f, 1.4f}, .color = Color::FromBytes(160, 100, 60), .label = "Knife", .order = 4})
                      .go();
    // An empty pivot at the knife's origin, with the steel offset on a child. The cut moves this
    // pivot alone, leaving handle and aim line in place, and AfterCut puts it back by setting
    // plain zero.
    auto blade = Make("Blade", knifeObject);
    Make("BladeSteel", blade).At(0, 1.5f).Look(Flat({0.45f, 1.8f}, Color::FromBytes(190, 195, 205), 5));
    knife->trfKnife = blade.transform();
    // Lies along the knife's up axis from y 1.7 to 4.7, so from a spot 3.6 or 3.7 away a well
    // aimed line reaches across the pizza's centre.
    knife->sprLine = Make("AimLine", knifeObject).At(0, 3.2f, -0.05f)
                         .Look(Flat({0.1f, 3.0f}, Color(1, 1, 1, 1), 6)).sprite();
    knife->trfCenterPizza = centre.transform();
    knife->trfPizza = whole.go();
    knife->animSlice = sliceAnim;
    knife->clip = eng::AudioClips::Get("knife_slice");
    for (size_t i = 0; i < std::size(kSpots); ++i) {
        knife->posSlices.push_back(kSpots[i]);
        const std::string n = std::to_string(i + 1);
        auto line = Make("CutLine" + n, pizzaObject).Rotate(i == 0 ? 0 : 90);
        auto mark = Make("CutMark" + n, line).Hidden().Look(Flat({0.1f, kPizza}, Color::FromBytes(120, 60, 30), 3));
        auto* cut = line.Add<eng::Animator>();
        cut->AddState("cut", 0.4f).AddEvent(0.05f, [m = eng::Ref<eng::GameObject>(mark.go())] {
            if (m) m->SetActive(true);
        });
        cut->SetEnabled(false);
        knife->trfCuts.emplace_back(cut);
    }
    oven->touchs = {knifeTouch};
    // The end of the slicing makes the pizza draggable and sends for the oven. The bridge passed
    // on must be the one in the oven's waiting list above.
    sliceAnim->BindEvent("Sliced", std::function<void()>([pizzaRef, o = eng::Ref<Level21_Phase2_Griller>(oven),
                                                          k = eng::Ref<TouchSpriteRenderer>(knifeTouch)] {
                             if (pizzaRef && pizzaRef->touch && pizzaRef->touch->box) pizzaRef->touch->box->SetEnabled(true);
                             if (o) o->CallStart(k.get());
                         }));

    // The towel over the pizza: a tap takes it off and starts the knife.
    auto towel = Make("Towel", kitchen).At(kPizzaAt.x, kPizzaAt.y, 0.1f)
                     .Look({.size = {4.2f, 4.0f}, .color = Color::FromBytes(220, 80, 80), .label = "Tap me", .order = 8})
                     .Box();
    auto* towelTouch = towel.Add<TouchSpriteRenderer>();
    knife->trfTowel = towel.transform();
    // The towel's bridge goes off first: CallStart sets the knife travelling whenever it is
    // called, so a second tap must not get through.
    towelTouch->eventOnMouseDown.Subscribe(*knife, [k = eng::Ref<Level21_KnifeCutPizza>(knife),
                                                     t = eng::Ref<TouchSpriteRenderer>(towelTouch)] {
        if (t) t->ActiveFalse();
        if (k) k->CallStart();
    });

    auto* step = Make("Phase1", kitchen).Add<PhaseHandler>();
    step->levelMultiPhases = phases;
    // The pizza's bridge stands for the finished step. During the bake just its box is off; the
    // bridge goes off when the baked pizza is served, so the oven drop does not end the phase.
    step->touchSprites = {pizzaTouch};
    level->itemGames = {served};
}

}  // namespace

void RegisterScenes_Level21() { SceneRegistry::Register("Level21", SceneKind::Numbered, BuildLevel21); }
