// "Level157": breakfast. The tea bag goes into the cup and the jam onto the
// bread: each pair becomes a cup of tea and a jam toast where they met.
// Those two, the spoon and the flower then go onto their places on the
// tray; the spoon's place is beside the tea, so it waits for the tea. The
// placed items are the level's tasks.
#include <optional>
#include <string>

#include "engine/render/Placeholder.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level157/Level157_DragDropMix.h"
#include "game/levels/numbered/Level157/Level157_DragDropNormal.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// The tray's places (the level root sits at the origin, so these are both
// world and local).
constexpr Vector2 kTray{0, 2.4f};
constexpr Vector2 kTeaPlace{-2.9f, 2.4f};
constexpr Vector2 kSpoonPlace{-1.45f, 2.4f};
constexpr Vector2 kToastPlace{0.6f, 2.4f};
constexpr Vector2 kFlowerPlace{3.0f, 2.4f};
constexpr Vector2 kTeaSize{1.4f, 1.3f};
constexpr Vector2 kSpoonSize{0.6f, 1.8f};
constexpr Vector2 kToastSize{1.8f, 1.4f};
constexpr Vector2 kFlowerSize{1.4f, 1.8f};

const Color kTea = Color::FromBytes(190, 120, 70);
const Color kSpoon = Color::FromBytes(190, 195, 205);
const Color kToast = Color::FromBytes(220, 90, 90);
const Color kFlower = Color::FromBytes(240, 120, 200);

Color Faded(Color c) { return {c.r, c.g, c.b, 0.35f}; }

void Place(LevelControl* level, const std::string& name, Vector2 at, Vector2 size, Color color) {
    Make(name, level).At(at).Look(Flat({.size = size, .color = Faded(color), .order = -9}));
}

Level157_DragDropNormal* Placing(LevelControl* level, const std::string& name, Vector2 at, float angle, Vector2 size,
                                 Color color, Vector2 place, int layer,
                                 std::optional<std::string> label = std::nullopt) {
    auto object = Make(name, level).At(at).Rotate(angle)
                      .Look({.size = size, .color = color, .label = label.value_or(name), .order = 0}).Box();
    auto* item = Task<Level157_DragDropNormal>(level, object);
    item->posEnd = {place.x, place.y, 0};
    item->Layer = layer;
    return item;
}

// A mixing item, shown faintly on the partner it is dragged onto.
void Mixing(LevelControl* level, const std::string& name, const std::string& label, Vector2 at, float angle,
            Vector2 size, Color color, eng::Transform* partner, eng::Transform* result) {
    auto object = Make(name, level).At(at).Rotate(angle).Look({.size = size, .color = color, .label = label, .order = 0})
                      .Box();
    object.Add<TouchSpriteRenderer>();
    auto* item = object.Add<Level157_DragDropMix>();
    item->trfMix = partner;
    item->trfValue = result;
    ShowsWhatItTakes(partner, *object.go());
}

void BuildLevel157(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 238, 214);
    FaceAt({4.4f, 5.6f}, 1.1f);
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);

    Make("Title", level).At(-0.6f, 5.5f).Look({.size = {8.2f, 1.3f}, .color = Color::FromBytes(230, 200, 150),
                                               .label = "Make breakfast", .order = -12});
    Make("Tray", level).At(kTray).Look(Flat({.size = {9.0f, 3.4f}, .color = Color::FromBytes(170, 120, 80), .order = -10}));
    Place(level, "TeaPlace", kTeaPlace, kTeaSize, kTea);
    Place(level, "SpoonPlace", kSpoonPlace, kSpoonSize, kSpoon);
    Place(level, "ToastPlace", kToastPlace, kToastSize, kToast);
    Place(level, "FlowerPlace", kFlowerPlace, kFlowerSize, kFlower);
    Make("Table", level).At(0, -4.0f).Look(Flat({.size = {10.8f, 7.2f}, .shape = PlaceholderShape::Rectangle,
                                            .color = Color::FromBytes(214, 186, 150), .order = -20}));

    // The results wait hidden; each is a placing item of its own.
    auto* tea = Placing(level, "Tea", {0, 0}, 0, kTeaSize, kTea, kTeaPlace, 1);
    auto* toast = Placing(level, "JamToast", {0, 0}, 0, kToastSize, kToast, kToastPlace, 1, "Jam toast");
    tea->gameObject()->SetActive(false);
    toast->gameObject()->SetActive(false);

    // The pairs: the cup and the bread stay put, the tea bag and the jam are dragged onto them.
    auto cup = Make("Cup", level).At(-2.0f, -2.4f)
                   .Look({.size = {1.5f, 1.4f}, .color = Color::FromBytes(245, 245, 250), .label = "Cup", .order = -1});
    auto bread = Make("Bread", level).At(2.0f, -2.4f)
                     .Look({.size = {1.8f, 1.4f}, .color = Color::FromBytes(236, 200, 130), .label = "Bread", .order = -1});
    Mixing(level, "TeaBag", "Tea bag", {-3.8f, -4.6f}, 20, {1.3f, 1.1f}, Color::FromBytes(150, 100, 60), cup.transform(),
           tea->transform());
    Mixing(level, "Jam", "Jam", {3.8f, -4.6f}, -15, {1.0f, 1.2f}, Color::FromBytes(200, 40, 70), bread.transform(),
           toast->transform());

    auto* spoon = Placing(level, "Spoon", {-1.2f, -5.4f}, 40, kSpoonSize, kSpoon, kSpoonPlace, 2);
    Make("SpoonBowl", spoon).At(0, kSpoonSize.y / 2).Look(Flat({.size = {0.8f, 0.6f}, .shape = PlaceholderShape::Ellipse,
                                                           .color = kSpoon, .order = 0}));
    spoon->touchRequirment = tea->GetComponent<TouchSpriteRenderer>();
    Placing(level, "Flower", {1.2f, -5.4f}, -20, kFlowerSize, kFlower, kFlowerPlace, 1);
}

}  // namespace

void RegisterScenes_Level157() { SceneRegistry::Register("Level157", SceneKind::Numbered, BuildLevel157); }
