// "Level150": the aquarium. Five things for the tank wait in a scroll tray
// under it (the tray scrolls to the last two); each goes onto its dashed
// spot in the tank, which is labelled with what it takes. Every release
// off its spot costs 10 s, so a guess should never be needed. Three
// fish swim about as decoration.
#include <string>
#include <vector>

#include "Level150_DragDrop.h"
#include "Level150_Fish.h"
#include "Level150_Scroll.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/TrayKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::Vector2;

// One tray item and its place in the tank. The default label copies name, which works because name
// is declared first and so is initialised first; "Starfish" overrides it to read "Star fish".
struct Thing {
    std::string name;
    Vector2 place;  // world
    Vector2 size;
    Color color;
    std::string label = name;
};
// The row index is also the tray index given to MakeItem. The item count, spots and placed
// pictures all follow from this table, so a new row needs no change in the building loop.
const std::vector<Thing> kThings = {
    {"Castle", {-2.6f, -0.6f}, {2.0f, 2.4f}, Color::FromBytes(200, 160, 120)},
    {"Plant", {2.8f, -0.4f}, {1.4f, 2.6f}, Color::FromBytes(70, 180, 90)},
    {"Shell", {0, -1.4f}, {1.4f, 1.1f}, Color::FromBytes(250, 190, 200)},
    {"Chest", {2.8f, 3.2f}, {1.8f, 1.3f}, Color::FromBytes(170, 110, 50)},
    {"Starfish", {-2.6f, 3.4f}, {1.4f, 1.4f}, Color::FromBytes(250, 140, 70), "Star fish"},
};
// Start place and colour of one decorative fish; body and tail share the colour.
struct Swimmer {
    Vector2 at;
    Color color;
};
const Swimmer kFish[] = {
    {{1.0f, 4.6f}, Color::FromBytes(250, 120, 60)},
    {{3.0f, 1.8f}, Color::FromBytes(250, 220, 70)},
    {{-1.0f, 0.6f}, Color::FromBytes(120, 110, 240)},
};
constexpr float kTrayY = -4.3f;  // clear of the HUD's corner buttons

void BuildLevel150(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(40, 60, 90);
    Face();
    // At 10 s a miss, nine misses would use up the whole 90.
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    auto tank = Make("Tank", level).At(0, 1.6f, 0.6f);
    // Sorting orders stack the tank from back to front: water -9, sand -8, spots -4, fish -2, eyes
    // -1, placed things 0. Fish therefore pass in front of empty spots but behind things already
    // placed.
    Make("Water", tank).Look(Flat({.size = {9.4f, 9.0f}, .shape = eng::PlaceholderShape::Rectangle,
                              .color = Color::FromBytes(110, 190, 230), .order = -9}));
    // The water is 9 high, so its lower edge is at -4.5 in the tank; sand 1.2 high centred at -3.9
    // spans -4.5 to -3.3 and sits flush with it.
    Make("Sand", tank).At(0, -3.9f).Look(Flat({.size = {9.4f, 1.2f}, .shape = eng::PlaceholderShape::Rectangle,
                                          .color = Color::FromBytes(236, 214, 160), .order = -8}));
    auto swimmers = Make("Fishes", level);
    for (size_t i = 0; i < std::size(kFish); ++i) {
        auto fish = Make("Fish" + std::to_string(i + 1), swimmers).At(kFish[i].at.x, kFish[i].at.y, 0.3f)
                        .Look(Flat({.size = {1.6f, 0.9f}, .shape = eng::PlaceholderShape::Ellipse, .color = kFish[i].color,
                               .order = -2}));
        // The body reaches 0.8 to the right and the tail spans 0.6 to 1.2, so they overlap by 0.2
        // without a gap. As children, tail and eye move with the fish.
        Make("Tail", fish).At(0.9f, 0).Look(Flat({.size = {0.6f, 0.8f}, .shape = eng::PlaceholderShape::Ellipse,
                                             .color = kFish[i].color, .order = -2}));
        Make("Eye", fish).At(-0.45f, 0.12f).Look(Flat({.size = {0.2f, 0.2f}, .shape = eng::PlaceholderShape::Circle,
                                                  .color = Color::FromBytes(20, 20, 30), .order = -1}));
        fish.Add<Level150_Fish>()->render = fish.sprite();
    }

    const int count = static_cast<int>(kThings.size());
    TrayKit::Tray rig = TrayKit::MakeTray(level->transform(), "Tray", kTrayY, Level150_Scroll::kHeight, count,
                                          Color::FromBytes(90, 120, 150));
    auto* scroll = rig.tray->gameObject()->AddComponent<Level150_Scroll>();
    scroll->box = rig.box;
    // Uses the same count as MakeTray, so the scroll limit and the tray agree on the number of
    // items.
    scroll->minX = TrayKit::StartMinX(count);
    for (int i = 0; i < count; ++i) {
        const Thing& th = kThings[i];
        // The faint spot and the hidden placed picture share one place and size, so swapping them
        // on a hit looks like the item settling in.
        auto spot = Make(th.name + "Spot", level).At(th.place.x, th.place.y, 0.4f)
                        .Look({.size = th.size, .color = Color(1, 1, 1, 0.35f), .label = th.label, .order = -4});
        auto placed = Make(th.name + "Placed", level).At(th.place.x, th.place.y, 0.4f).Hidden()
                          .Look({.size = th.size, .color = th.color, .label = th.label, .order = 0});
        auto item = TrayKit::MakeItem(rig.tray, th.name, i, {.size = th.size, .color = th.color, .label = th.label});
        auto* drag = item.Add<Level150_DragDrop>();
        level->itemGames.emplace_back(drag);
        // OnUp compares this with the item's world position, so it takes the table's world place
        // and not one relative to the tray. Only x and y are compared.
        drag->posEnd = {th.place.x, th.place.y, 0};
        drag->scroll = scroll;
        drag->trfActive = placed.transform();
        drag->trfHide = spot.transform();
        // The item passes this same transform to OnRemove when it lands.
        scroll->trfElements.emplace_back(item.transform());
    }
}

}  // namespace

void RegisterScenes_Level150() { SceneRegistry::Register("Level150", SceneKind::Numbered, BuildLevel150); }
