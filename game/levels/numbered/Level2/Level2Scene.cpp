// "Level2": toast and sandwich. Screen 1: two slices of bread into the
// toaster, the toast onto the plate. Screen 2: the sandwich stacked on the
// board, one ingredient per dish. Screen 3: the sandwich, three vegetables
// and the lid into the lunch box. Screens wait off to the left (x = -14.5)
// and slide in as the one before leaves to the right. The screen is
// 10.8 x 19.2 world units (540 x 960).
#include <optional>
#include <string>

#include "Level1New_AllPhase.h"
#include "Level1New_DragDrop.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::Vector2;

constexpr float kWaiting = -14.5f;  // x of a screen or dish not yet shown
constexpr float kDishY = -5.2f;     // where a dish stands in view
constexpr Vector2 kPlateAt{2.6f, -4.6f};
const Color kBread = Color::FromBytes(240, 208, 150);
const Color kToast = Color::FromBytes(190, 128, 62);

ObjectBuilder Screen(LevelControl* level, const char* name, float x, Color backdrop) {
    auto screen = Make(name, level).At(x, 0);
    Make(std::string(name) + "Backdrop", screen).Look(Flat({.size = {10.8f, 19.2f}, .color = backdrop, .order = -20}));
    return screen;
}

// A target: hidden until its item lands (or shows as a ghost while a
// tutorial item is held), then it stands in for the item.
eng::Transform* Marker(const ObjectBuilder& parent, const std::string& name, Vector2 at, Vector2 size, Color color,
                       int order, const std::string& label) {
    return Make(name, parent).At(at).Look({.size = size, .color = color, .label = label, .order = order}).Hidden();
}

// A movable item with its touch bridge; `shownAt` is its world place while
// its screen and dish are in view, where a miss sends it back.
Level1New_DragDrop* Mover(const ObjectBuilder& parent, const std::string& name, Vector2 at, Vector2 size,
                          Vector2 shownAt, eng::Transform* end, int order, std::optional<Color> color = std::nullopt) {
    auto* item =
        Tool<Level1New_DragDrop>(Make(name, parent).At(at).Look({.size = size, .color = color, .order = order}));
    item->trfEnd = end;
    item->posBegin = {shownAt.x, shownAt.y, 0};
    return item;
}

// A faint picture of the item on its place, shown until the item lies
// there. It rides on `carrier` (the toaster, the plate, the dish that brings
// the item in), `at` from where the carrier stands in view, so it shows
// with the item.
void MarkPlace(Level1New_DragDrop* item, eng::Transform* carrier, Vector2 at) {
    item->placeMark = ShowsWhatItTakes(carrier, *item->gameObject(), at)->gameObject();
}

ObjectBuilder Dish(const ObjectBuilder& screen, const char* name, float x, float y) {
    auto dish = Make(name, screen).At(x, y);
    Make(std::string(name) + "Plate", dish).Look(Flat({.size = {6.4f, 3.2f}, .shape = eng::PlaceholderShape::Circle,
                                                  .color = Color::FromBytes(250, 250, 250), .order = 0}));
    return dish;
}

void BuildLevel2(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    auto* phase = Controller<Level1New_AllPhase>(level);

    // ---- screen 1: the toaster ----
    auto kitchen = Screen(level, "Phase1", 0, Color::FromBytes(214, 236, 230));
    Make("Counter", kitchen).At(0, -2.0f).Look(Flat({.size = {10.8f, 0.8f}, .color = Color::FromBytes(160, 120, 90), .order = -10}));
    auto toaster = Make("Toaster", kitchen).At(-0.6f, 0.5f).Look({.size = {6.0f, 4.5f}, .color = Color::FromBytes(200, 60, 60), .order = 2});
    auto lever = Make("Lever", toaster).At(3.31f, 2.02f).Look(Flat({.size = {0.9f, 0.5f}, .color = Color::FromBytes(60, 60, 60), .order = 3}));
    phase->touchLever = lever.Add<TouchSpriteRenderer>();
    for (int i = 0; i < 2; ++i)
        Make("ToasterSlot" + std::to_string(i + 1), toaster).At(i == 0 ? -1.3f : 1.3f, 1.85f).Look(Flat({.size = {2.2f, 0.4f}, .color = Color::FromBytes(70, 30, 30), .order = 3}));
    auto plate = Make("Plate", kitchen).At(kPlateAt).Look({.size = {4.6f, 2.6f}, .shape = eng::PlaceholderShape::Circle,
                                                  .color = Color::FromBytes(250, 250, 250), .label = "Plate", .order = 0});
    phase->sprBreadDone = eng::Placeholder::MakeSprite("Toast", {2.0f, 2.2f}, eng::PlaceholderShape::RoundedRectangle, kToast);
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const float slot = i == 0 ? -1.3f : 1.3f;
        eng::Transform* onPlate = Marker(kitchen, "PlateToast" + n, {1.5f + 2.2f * static_cast<float>(i), -4.5f},
                                         {2.0f, 2.2f}, kToast, 4 + i, "Toast");
        // The slice inside the toaster: the bread's target, then the toast.
        auto* toast = Mover(toaster, "Toast" + n, {slot, 2.6f}, {2.0f, 2.2f}, {-0.6f + slot, 3.1f}, onPlate, 1, kBread);
        MarkPlace(toast, plate.transform(), Vector2(onPlate->localPosition()) - kPlateAt);
        toast->IsTutorial = true;
        toast->gameObject()->SetActive(false);
        auto* toastTouch = toast->GetComponent<TouchSpriteRenderer>();
        toastTouch->ActiveFalse();
        phase->touchMachineToBreads.emplace_back(toastTouch);

        // The slices wait above the HUD's corner buttons.
        const Vector2 breadAt{-3.6f + 2.6f * static_cast<float>(i), -4.55f};
        auto* bread = Mover(kitchen, "Bread" + n, breadAt, {2.0f, 2.2f}, breadAt, toast->transform(), 5, kBread);
        MarkPlace(bread, toaster.transform(), {slot, 2.6f});
        bread->IsTutorial = true;
        auto* breadTouch = bread->GetComponent<TouchSpriteRenderer>();
        phase->touchBreadToMachines.emplace_back(breadTouch);

        bread->eventDone.AddCall(*phase, &Level1New_AllPhase::BreadToMachine, breadTouch);
        toast->eventDone.AddCall(*phase, &Level1New_AllPhase::MachineToBread, toastTouch);
    }

    // ---- screen 2: the sandwich, one dish after another ----
    auto board = Screen(level, "Phase2", kWaiting, Color::FromBytes(244, 226, 200));
    Make("Board", board).At(0, 3.2f).Look(Flat({.size = {8.4f, 6.0f}, .color = Color::FromBytes(205, 160, 110), .order = -10}));
    // The layers stand 0.6 apart, each drawn 0.8 tall: the one laid over
    // another leaves the other's name in view.
    const Vector2 layerLook{4.4f, 0.8f};
    Make("SandwichBase", board).At(0, 1.2f).Look({.size = layerLook, .color = kToast, .label = "Toast", .order = 1});
    struct Layer {
        const char* name;
        Color color;
        eng::Ref<eng::Transform> Level1New_AllPhase::*dish;
        void (Level1New_AllPhase::*next)();
        const char* label = nullptr;  // the name, when it is not one word
    };
    const Layer layers[] = {
        {"Salad", Color::FromBytes(120, 200, 90), &Level1New_AllPhase::trfDiskSalad, &Level1New_AllPhase::ShowMeat},
        {"Meat", Color::FromBytes(200, 90, 90), &Level1New_AllPhase::trfDiskMeat, &Level1New_AllPhase::ShowCheese},
        {"Cheese", Color::FromBytes(250, 210, 70), &Level1New_AllPhase::trfDiskCheese, &Level1New_AllPhase::ShowTomato},
        {"Tomato", Color::FromBytes(235, 70, 60), &Level1New_AllPhase::trfDiskTomato, &Level1New_AllPhase::ShowMayonnaise},
        {"Mayonnaise", Color::FromBytes(252, 246, 220), &Level1New_AllPhase::trfMayonnaise, &Level1New_AllPhase::ShowBread},
        {"TopBread", kToast, &Level1New_AllPhase::trfDiskBread, &Level1New_AllPhase::ShowPhase3, "Top bread"},
    };
    for (int i = 0; i < 6; ++i) {
        const Layer& layer = layers[i];
        const std::string n = layer.name;
        const Vector2 size{4.4f, 1.0f};
        eng::Transform* onStack =
            Marker(board, "Stack" + n, {0, 1.8f + 0.6f * static_cast<float>(i)}, layerLook, layer.color, 2 + i,
                   layer.label ? layer.label : n);
        auto dish = Dish(board, ("Dish" + n).c_str(), i == 0 ? 0 : kWaiting, kDishY);
        auto* item = Mover(dish, n, {0, 0.1f}, size, {0, -5.1f}, onStack, 10, layer.color);
        MarkPlace(item, dish.transform(), Vector2(onStack->localPosition()) - Vector2{0, kDishY});
        phase->*layer.dish = dish.transform();
        item->eventDone.AddCall(*phase, layer.next);
    }

    // ---- screen 3: the lunch box ----
    auto box = Screen(level, "Phase3", kWaiting, Color::FromBytes(222, 232, 250));
    Make("LunchBox", box).At(0, 2.6f).Look(Flat({.size = {8.6f, 6.4f}, .color = Color::FromBytes(80, 160, 220), .order = -10}));
    Make("SlotSandwich", box).At(-2.1f, 2.6f).Look(Flat({.size = {3.8f, 5.6f}, .color = Color::FromBytes(200, 230, 250), .order = -9}));
    Make("SlotVegetables", box).At(2.1f, 2.6f).Look(Flat({.size = {3.8f, 5.6f}, .color = Color::FromBytes(200, 230, 250), .order = -9}));
    eng::Transform* boxSandwich = Marker(box, "BoxSandwich", {-2.1f, 2.6f}, {3.2f, 4.6f}, kToast, 1, "Sandwich");
    auto sandwichDish = Dish(box, "DishSandwich", 0, kDishY);
    auto* sandwich = Mover(sandwichDish, "Sandwich", {0, 0.4f}, {3.2f, 4.6f}, {0, -4.8f}, boxSandwich, 10, kToast);
    MarkPlace(sandwich, sandwichDish.transform(), Vector2(boxSandwich->localPosition()) - Vector2{0, kDishY});
    sandwich->eventDone.AddCall(*phase, &Level1New_AllPhase::ShowVegeta);
    phase->trfDiskSandwick = sandwichDish.transform();

    auto vegetables = Dish(box, "DishVegetables", kWaiting, kDishY);
    phase->trfDiskVegeta = vegetables.transform();
    const char* names[] = {"Carrot", "Broccoli", "Cucumber"};
    const Color colors[] = {Color::FromBytes(245, 140, 40), Color::FromBytes(60, 150, 60), Color::FromBytes(120, 190, 90)};
    for (int i = 0; i < 3; ++i) {
        const std::string n = names[i];
        const Vector2 size{2.4f, 1.3f};
        eng::Transform* inBox = Marker(box, "Box" + n, {2.1f, 4.4f - 1.8f * static_cast<float>(i)}, size, colors[i], 1, n);
        const float x = -2.0f + 2.0f * static_cast<float>(i);
        auto* veg = Mover(vegetables, n, {x, i == 1 ? 0.6f : -0.2f}, size, {x, i == 1 ? -4.6f : -5.4f}, inBox, 10 + i, colors[i]);
        MarkPlace(veg, vegetables.transform(), Vector2(inBox->localPosition()) - Vector2{0, kDishY});
        auto* touch = veg->GetComponent<TouchSpriteRenderer>();
        phase->touchVegetas.emplace_back(touch);
        veg->eventDone.AddCall(*phase, &Level1New_AllPhase::ShowLib, touch);
    }

    auto lidDish = Dish(box, "DishLid", kWaiting, kDishY);
    phase->trfLib = lidDish.transform();
    eng::Transform* lidOnBox = Marker(box, "BoxLid", {0, 2.6f}, {8.8f, 6.6f}, Color::FromBytes(40, 110, 180), 20, "Lid");
    auto* lid = Mover(lidDish, "Lid", {0, 0.3f}, {5.6f, 2.4f}, {0, -4.9f}, lidOnBox, 10, Color::FromBytes(40, 110, 180));
    MarkPlace(lid, lidDish.transform(), Vector2(lidOnBox->localPosition()) - Vector2{0, kDishY});
    lid->eventDone.AddCall(*phase, &Level1New_AllPhase::ShowOutro);

    // ---- the outro ----
    auto outro = Screen(level, "Outro", kWaiting, Color::FromBytes(255, 236, 170));
    Make("LunchReady", outro).At(0, 1.5f).Look({.size = {8.0f, 5.6f}, .color = Color::FromBytes(40, 110, 180), .label = "Lunch is ready!", .order = 1});
    Make("Smile", outro).At(0, -4.5f).Look({.size = {3.0f, 3.0f}, .shape = eng::PlaceholderShape::Circle,
                                             .color = Color::FromBytes(255, 200, 60), .label = ":)", .order = 1});

    phase->trfPhase1 = kitchen.transform();
    phase->trfPhase2 = board.transform();
    phase->trfPhase3 = box.transform();
    phase->trfOutro = outro.transform();
    phase->ting = eng::AudioClips::Get("soft_chime");
    phase->happy = eng::AudioClips::Get("finish_sparkle");
}

}  // namespace

void RegisterScenes_Level2() { SceneRegistry::Register("Level2", SceneKind::Numbered, BuildLevel2); }
