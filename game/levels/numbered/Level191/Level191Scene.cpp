// "Level191": the cabinet. Both doors open and the trash in the bin bring
// the spray and the towel: foam sprayed inside and wiped off, both doors
// shut, the front sprayed and wiped, both doors open again. Then things are
// put away over five screens: the basket's into the cabinet (shut it after
// them), books onto the shelf, cutlery into the drawer, cups and plates
// into their racks in any order, shoes onto the rack. The level is won a
// second after the last pair of shoes is in place.
#include <algorithm>
#include <string>
#include <vector>

#include "Level191_AllPhase.h"
#include "Level191_Tools.h"
#include "engine/kit/WordsOf.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr Vector2 kCabinetAt{0, 1.44f};
constexpr Vector2 kCabinetSize{5.0f, 5.0f};
constexpr Vector2 kDoorSize{2.5f, 5.0f};
constexpr Vector3 kOutOfSight{0, -40, 0};
const Color kWood = Color::FromBytes(190, 140, 95);
const Color kFoam = Color::FromBytes(240, 248, 255);

struct Trash {
    const char* name;
    Vector2 at;
    Vector2 inBin;
    Color color;
};
const Trash kTrash[] = {
    {"Can", {-3.4f, -2.4f}, {-0.4f, -5.2f}, Color::FromBytes(200, 60, 60)},
    {"Peel", {3.2f, -2.8f}, {0.4f, -5.2f}, Color::FromBytes(240, 210, 60)},
};

// A thing to put away: where it waits (in its screen's space), its slot
// (world, once its screen is in), its size, colour and tilt; on the fourth
// screen its group (-1: none).
struct Thing {
    const char* name;
    Vector2 at;
    Vector2 slot;
    Vector2 size;
    Color color;
    float tilt;
    int group = -1;
};
const Thing kBasket[] = {
    {"Towels", {-2.0f, 0.3f}, {-1.2f, 2.55f}, {1.6f, 1.0f}, Color::FromBytes(120, 200, 220), -20},
    {"Soap", {0, 0.3f}, {1.25f, 2.5f}, {1.0f, 0.75f}, Color::FromBytes(250, 180, 210), 25},
    {"Bottle", {2.0f, 0.3f}, {0, 0.35f}, {0.8f, 1.4f}, Color::FromBytes(120, 200, 120), 15},
};
// The books are wide enough for "Book blue" in two lines along the spine;
// the drop's reach across stays its half-unit floor.
const Thing kShelf[] = {
    {"BookRed", {-2.0f, -4.0f}, {-0.6f, 2.9f}, {0.85f, 1.6f}, Color::FromBytes(210, 70, 70), -30},
    {"BookBlue", {2.0f, -4.0f}, {0.6f, 2.9f}, {0.85f, 1.6f}, Color::FromBytes(70, 110, 210), 30},
};
const Thing kDrawer[] = {
    {"Spoon", {-2.0f, -4.0f}, {-1.0f, 1.0f}, {0.6f, 2.0f}, Color::FromBytes(200, 200, 210), 40},
    {"Fork", {2.0f, -4.0f}, {1.0f, 1.0f}, {0.6f, 2.0f}, Color::FromBytes(170, 170, 190), -40},
};
// The racks of the fourth screen: each group's box and its free places in
// the order they are taken.
const Thing kDishes[] = {
    {"Cup1", {-3.0f, -4.0f}, {-2.0f, 2.0f}, {1.0f, 1.0f}, Color::FromBytes(240, 150, 80), 20, 0},
    {"Plate1", {-1.0f, -4.0f}, {2.0f, 2.0f}, {1.3f, 1.3f}, Color::FromBytes(240, 240, 250), -20, 1},
    {"Cup2", {1.0f, -4.0f}, {-2.0f, 2.0f}, {1.0f, 1.0f}, Color::FromBytes(240, 150, 80), -10, 0},
    {"Plate2", {3.0f, -4.0f}, {2.0f, 2.0f}, {1.3f, 1.3f}, Color::FromBytes(240, 240, 250), 10, 1},
};
constexpr Vector2 kRackBox{1.6f, 1.0f};
const std::vector<Vector3> kRackPlaces[] = {
    {{-2.7f, 2.0f, 0.5f}, {-1.3f, 2.0f, 0.5f}},
    {{1.3f, 2.0f, 0.5f}, {2.7f, 2.0f, 0.5f}},
};
const char* const kRackNames[] = {"RackCups", "RackPlates"};
const Thing kShoes[] = {
    {"Shoes", {-2.0f, -4.0f}, {-1.2f, 1.2f}, {1.6f, 1.0f}, Color::FromBytes(120, 80, 60), -25},
    {"Boots", {2.0f, -4.0f}, {1.2f, 1.2f}, {1.4f, 1.4f}, Color::FromBytes(80, 60, 50), 25},
};
constexpr int kPlacedOrder = 3;  // screens 2 to 5

// A thing on its screen, tilted as it waits, its slot shown by its faint
// outline under `marks`; `screenAt` is where the screen stands once in.
template <int N>
Level191_Order<N>* MakeThing(const Thing& t, eng::Transform* parent, eng::Transform* marks, Vector2 screenAt,
                             int markOrder) {
    auto object = Make(t.name, parent).At(t.at.x, t.at.y, -0.2f).Rotate(t.tilt)
                      .Look({.size = t.size, .color = t.color, .label = eng::kit::WordsOf(t.name), .order = 2}).Box();
    object.Add<TouchSpriteRenderer>();
    // Carried above the finger: the mark shows on the thing, where it lands.
    ActingPointMark::Add(*object.go(), {0, 0});
    auto* item = object.Add<Level191_Order<N>>();
    item->posEnd = {t.slot.x, t.slot.y, 0.5f};
    item->posCheck = item->posEnd;
    item->sizeCheck = {std::max(t.size.x / 2, 0.5f), std::max(t.size.y / 2, 0.5f), 0};
    item->layerDone = kPlacedOrder;
    item->rotBegin = t.tilt;
    if (t.group >= 0) {
        item->IsGroup = true;
        item->IDGroup = t.group;
        item->sizeCheck = {kRackBox.x, kRackBox.y, 0};
    } else {
        auto* mark = ShowsWhatItTakes(marks, *object.go(), t.slot - screenAt);
        mark->SetSortingOrder(markOrder);
    }
    return item;
}

eng::kit::ObjectBuilder SortScreen(const char* name, LevelControl* level, const char* furniture, Vector2 at,
                                   Vector2 size) {
    auto screen = Screen(name, level, Waiting{.hidden = true});
    Make(std::string(name) + "Furniture", screen).At(at.x, at.y, 2)
        .Look({.size = size, .color = kWood, .label = furniture, .order = -5});
    return screen;
}

void BuildLevel191(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 215, 200);
    FaceAt({-4.2f, 6.2f});
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1}, cam);
    auto* control = Controller<Level191_AllPhase>(level);

    // ---- screen 1: the cabinet ----
    auto phase1 = Screen("Phase1", level);
    control->trfPhase1 = phase1.transform();
    Make("CabinetInside", phase1).At(kCabinetAt.x, kCabinetAt.y, 3)
        .Look(Flat(kCabinetSize, Color::FromBytes(235, 220, 195), -7));
    Make("CabinetShelf", phase1).At(kCabinetAt.x, kCabinetAt.y, 2.9f)
        .Look(Flat({kCabinetSize.x, 0.2f}, Color::FromBytes(150, 110, 70), -6));
    auto dirtInside = Make("DirtInside", phase1).At(kCabinetAt.x, kCabinetAt.y, 2.5f);
    for (Vector2 p : {Vector2{-1.4f, 1.2f}, Vector2{1.0f, 1.6f}, Vector2{0.2f, -1.4f}})
        Make("Stain", dirtInside).At(p).Look(Flat({1.2f, 0.8f}, Color::FromBytes(130, 110, 80), -3,
                                                  PlaceholderShape::Ellipse));
    control->trfDirtyInside = dirtInside.transform();
    const Scratch inside = ScratchSurface(phase1, cam, {.name = "FoamInside", .at = kOutOfSight,
                                                        .size = kCabinetSize - Vector2{0.4f, 0.4f}, .color = kFoam,
                                                        .order = -2, .brushWorld = 1.0f, .startsWiped = true});
    control->rubsheetFoamInside = inside.sheet;
    control->eraseProgressFoamInside = inside.meter;

    // The doors: each a closed picture over the front and an open one to the side.
    std::vector<TouchSpriteRenderer*> closed, open;
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const std::string n = std::to_string(i + 1);
        auto shut = Make("DoorClose" + n, phase1).At(kCabinetAt.x + side * kDoorSize.x / 2, kCabinetAt.y, 1)
                        .Look({.size = kDoorSize, .shape = PlaceholderShape::Rectangle, .color = kWood, .label = "Door",
                               .order = 4})
                        .Box();
        Make("Knob" + n, shut).At(-side * 0.9f, 0).Look(Flat({0.3f, 0.3f}, Color::FromBytes(90, 60, 40), 5,
                                                            PlaceholderShape::Circle));
        auto wide = Make("DoorOpen" + n, phase1).At(kCabinetAt.x + side * 3.2f, kCabinetAt.y, 1).Hidden()
                        .Look({.size = {1.0f, kDoorSize.y}, .shape = PlaceholderShape::Rectangle,
                               .color = Color::FromBytes(170, 120, 80), .label = "Door", .order = 4})
                        .Box();
        auto* close = shut.Add<Level191_Cabinet_Close>();
        close->touch = shut.Add<TouchSpriteRenderer>();
        close->trfOpen = wide.transform();
        auto* opened = wide.Add<Level191_Cabinet_Open>();
        opened->touch = wide.Add<TouchSpriteRenderer>();
        opened->trfClose = shut.transform();
        closed.push_back(close->touch.get());
        open.push_back(opened->touch.get());
        for (Vector2 p : {Vector2{0.2f, 1.3f}, Vector2{-0.3f, -1.1f}}) {
            auto spot = Make("DoorDirt" + n, shut).At(p.x * side, p.y)
                            .Look(Flat({0.9f, 0.7f}, Color::FromBytes(120, 95, 60), 5, PlaceholderShape::Ellipse));
            control->trfDirtyOutsides.emplace_back(spot.transform());
        }
    }
    control->trfDoorClose1 = closed[0];
    control->trfDoorClose2 = closed[1];
    control->trfDoorOpen1 = open[0];
    control->trfDoorOpen2 = open[1];
    const Scratch outside = ScratchSurface(phase1, cam, {.name = "FoamOutside", .at = kOutOfSight,
                                                         .size = kCabinetSize, .color = kFoam, .order = 6,
                                                         .brushWorld = 1.0f, .startsWiped = true});
    control->rubsheetFoamOutside = outside.sheet;
    control->eraseProgressFoamOutside = outside.meter;

    // The basket comes in with the things for the cabinet; their places
    // inside show once sorting begins.
    auto shadow = Make("Shadow", phase1).At(0, 0, 2.8f).Hidden();
    control->trfShadow = shadow.transform();
    auto basket = Make("Basket", phase1).At(Level191_AllPhase::kAway, -4.6f);
    Make("BasketBody", basket).At(0, -0.4f, 1).Look(Flat({6.6f, 1.4f}, Color::FromBytes(200, 160, 100), 1));
    control->trfBasket = basket.transform();
    for (const Thing& t : kBasket) {
        auto* item = MakeThing<1>(t, basket, shadow, {0, 0}, -5);
        control->order1s.emplace_back(item);
    }

    // ---- the bin and its trash ----
    auto bin = Make("Trash", level);
    control->trfTrash = bin.transform();
    Make("Bin", bin).At(Level191_Rac::kBin.x, Level191_Rac::kBin.y, 1)
        .Look({.size = {2.4f, 1.6f}, .color = Color::FromBytes(80, 140, 90), .label = "Bin", .order = -8});
    for (const Trash& t : kTrash) {
        auto piece = Make(t.name, bin).At(t.at.x, t.at.y, -0.1f)
                         .Look({.size = {1.1f, 1.1f}, .color = t.color, .label = eng::kit::WordsOf(t.name), .order = 0}).Box();
        piece.Add<TouchSpriteRenderer>();
        auto* rac = piece.Add<Level191_Rac>();
        rac->posBegin = {t.at.x, t.at.y, -0.1f};
        rac->posEnd = {t.inBin.x, t.inBin.y, -0.1f};
        control->racs.emplace_back(rac);
    }

    // ---- the spray and the towel ----
    auto tools = Make("CleanAsset", level).At(Level191_AllPhase::kAway, 0);
    control->trfCleanAsset = tools.transform();
    auto sprayObject = Make("Spray", tools).At(-1.6f, -5.0f, -0.5f)
                           .Look({.size = {1.2f, 1.6f}, .color = Color::FromBytes(120, 190, 240), .label = "Spray"});
    auto* spray = Tool<Level191_Spray>(sprayObject);
    spray->source = LoopSound(sprayObject, "pour_water");
    Make("SprayNozzle", sprayObject).At(Level191_AllPhase::kNozzle.x, Level191_AllPhase::kNozzle.y)
        .Look(Flat({0.4f, 0.3f}, Color::FromBytes(60, 100, 160), 1));
    // The foam lands off the finger, where the nozzle points.
    ActingPointMark::Add(*sprayObject.go(), {Level191_AllPhase::kNozzle.x, Level191_AllPhase::kNozzle.y},
                         ActingPointMark::Offset::FromFinger);
    control->spray = spray;
    auto towelObject = Make("Towel", tools).At(1.6f, -5.0f, -0.5f)
                           .Look({.size = {1.6f, 1.2f}, .color = Color::FromBytes(250, 200, 120), .label = "Towel"});
    auto* towel = Tool<Level191_Towel>(towelObject);
    towel->source = LoopSound(towelObject, "nail_file");
    control->towel = towel;

    // ---- screens 2 to 5 ----
    auto phase2 = SortScreen("Phase2", level, "Shelf", {0, 2.9f}, {6.0f, 2.4f});
    control->trfPhase2 = phase2.transform();
    for (const Thing& t : kShelf) control->order2s.emplace_back(MakeThing<2>(t, phase2, phase2, {0, 0}, 2));
    auto phase3 = SortScreen("Phase3", level, "Drawer", {0, 1.0f}, {6.0f, 3.2f});
    control->trfPhase3 = phase3.transform();
    for (const Thing& t : kDrawer) control->order3s.emplace_back(MakeThing<3>(t, phase3, phase3, {0, 0}, 2));
    auto phase4 = SortScreen("Phase4", level, "Dish rack", {0, 3.6f}, {8.0f, 0.9f});
    control->trfPhase4 = phase4.transform();
    for (size_t g = 0; g < std::size(kRackPlaces); ++g) {
        control->posOrder4s.push_back({kRackPlaces[g]});
        const Thing& sample = *std::find_if(std::begin(kDishes), std::end(kDishes),
                                            [g](const Thing& t) { return t.group == static_cast<int>(g); });
        // Each place of the rack shows the kind of dish it takes.
        auto rack = Make(kRackNames[g], phase4).At(sample.slot);
        for (const Vector3& p : kRackPlaces[g])
            Make("Place", rack).At(p.x - sample.slot.x, p.y - sample.slot.y, 1.5f)
                .Look(Flat(sample.size, sample.color.WithAlpha(0.4f), 2, PlaceholderShape::RoundedRectangle));
    }
    for (const Thing& t : kDishes) control->order4s.emplace_back(MakeThing<4>(t, phase4, phase4, {0, 0}, 2));
    auto phase5 = SortScreen("Phase5", level, "Shoe rack", {0, 0.3f}, {6.0f, 0.6f});
    control->trfPhase5 = phase5.transform();
    for (const Thing& t : kShoes) control->order5s.emplace_back(MakeThing<5>(t, phase5, phase5, {0, 0}, 2));
}

}  // namespace

void RegisterScenes_Level191() { SceneRegistry::Register("Level191", SceneKind::Numbered, BuildLevel191); }
