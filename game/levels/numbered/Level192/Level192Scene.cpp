// "Level192": the messy desk. The trash goes into the bin first; then the
// vacuum comes in for the dust; then every loose thing goes into its slot,
// the pen only once its cup stands, the mouse only once the laptop is
// open on the desk. The desk brightens with the last and the level is won.
#include <algorithm>
#include <string>

#include "Level192_AllPhase.h"
#include "Level192_Tools.h"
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

constexpr Vector2 kDustSize{8.6f, 7.6f};

struct Trash {
    const char* name;
    Vector2 at;
    Vector2 size;
    float tilt;
    Color color;
};
const Trash kTrash[] = {
    {"Can", {-3.0f, -1.6f}, {0.9f, 1.3f}, 20, Color::FromBytes(200, 60, 60)},
    {"Paper", {2.9f, -2.8f}, {1.2f, 1.0f}, -15, Color::FromBytes(240, 240, 230)},
    {"Peel", {-1.2f, 3.6f}, {1.3f, 0.7f}, 35, Color::FromBytes(240, 210, 60)},
};

// A loose thing, where it lies tilted, and its slot on the desk.
struct Thing {
    const char* name;
    Vector2 loose;
    float tilt;
    Vector2 slot;
    Vector2 size;
    Color color;
    int after;  // the thing placed first (index), or -1
};
const Thing kThings[] = {
    {"Laptop", {1.6f, -4.2f}, -25, {-1.4f, 3.4f}, {3.0f, 1.8f}, Color::FromBytes(90, 100, 120), -1},
    {"Cup", {-3.6f, -4.4f}, 30, {3.4f, 3.6f}, {1.1f, 1.3f}, Color::FromBytes(90, 170, 220), -1},
    {"Pen", {-0.6f, -1.2f}, 50, {3.4f, 4.0f}, {0.45f, 1.6f}, Color::FromBytes(240, 120, 40), 1},
    {"Mouse", {3.4f, -0.6f}, -40, {1.1f, 2.9f}, {0.8f, 1.0f}, Color::FromBytes(60, 60, 70), 0},
    {"Books", {-3.4f, 0.8f}, 15, {-1.2f, 0.6f}, {2.4f, 1.2f}, Color::FromBytes(160, 90, 160), -1},
};

void BuildLevel192(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(210, 200, 190);
    FaceAt({-4.2f, 6.2f});
    LevelControl* level = LevelRoot({.TimePlay = 150, .TimeDone = 1}, cam);
    auto* control = Controller<Level192_AllPhase>(level);

    // The desk, tinted dull until the end.
    auto desk = Make("Desk", level).At(0, 0, 2).Look(Flat({10.4f, 14.0f}, Color::white(), -10));
    desk.sprite()->SetColor(Color::FromBytes(170, 150, 130));
    control->renderDesktop = desk.sprite();

    // ---- step 1: the trash and the bin ----
    auto bin = Make("BinRoot", level);
    control->trfBin = bin.transform();
    Make("Bin", bin).At(Level192_Rac::kBin.x, Level192_Rac::kBin.y, 1)
        .Look({.size = {2.4f, 1.8f}, .color = Color::FromBytes(80, 140, 90), .label = "Bin", .order = -2});
    for (const Trash& t : kTrash) {
        auto piece = Make(t.name, level).At(t.at.x, t.at.y, -0.2f).Rotate(t.tilt)
                         .Look({.size = t.size, .color = t.color, .label = t.name, .order = Level192_Rac::kRestOrder})
                         .Box();
        piece.Add<TouchSpriteRenderer>();
        control->racs.emplace_back(piece.Add<Level192_Rac>());
    }

    // ---- step 2: the dust and the vacuum ----
    // The dust waits out of sight until the vacuum readies it over the desk.
    const Scratch dust = ScratchSurface(level->transform(), cam, {.name = "Dust", .at = {0, -40, 0}, .size = kDustSize,
                                                     .color = Color(0.55f, 0.5f, 0.45f, 0.85f), .order = 1,
                                                     .brushWorld = 1.0f, .captioned = false});
    auto vacuumRoot = Make("VacuumRoot", level).At(Level192_AllPhase::kAway, 0);
    control->trfVacuum = vacuumRoot.transform();
    auto vacuumObject = Make("Vacuum", vacuumRoot).At(Level192_Vacuum::kRest.x, Level192_Vacuum::kRest.y, -0.6f)
                            .Look({.size = {1.8f, 1.2f}, .color = Color::FromBytes(220, 80, 120), .label = "Vacuum",
                                   .order = Level192_Vacuum::kRestOrder});
    auto* vacuum = Tool<Level192_Vacuum>(vacuumObject);
    vacuum->render = vacuumObject.sprite();
    Works(vacuum, dust, "blender_whirr");
    Make("VacuumNozzle", vacuumObject).At(0, Level192_Vacuum::kNozzle.tip.y)
        .Look(Flat({2.0f, 0.3f}, Color::FromBytes(120, 40, 70), 3));
    // The nozzle sucks the dust, above the finger.
    const eng::Vector3 nozzle = Level192_Vacuum::kNozzle.tip;
    ActingPointMark::Add(*vacuumObject.go(), {nozzle.x, nozzle.y}, ActingPointMark::Offset::FromFinger);

    // ---- step 3: the things and their slots ----
    std::vector<Level192_Sort*> sorts;
    for (const Thing& t : kThings) {
        const std::string name = t.name;
        auto slot = Make(name + "Slot", level).At(t.slot.x, t.slot.y, 1.5f);
        auto object = Make(name, level).At(t.loose.x, t.loose.y, -0.1f).Rotate(t.tilt)
                          .Look({.size = t.size, .color = t.color, .label = name, .order = 0}).Box();
        object.Add<TouchSpriteRenderer>();
        auto* sort = object.Add<Level192_Sort>();
        sort->posEnd = {t.slot.x, t.slot.y, 0.5f};
        sort->posCheck = sort->posEnd;
        sort->sizeCheck = {std::max(t.size.x / 2, 0.5f), std::max(t.size.y / 2, 0.5f), 0};
        sort->layerDone = 3;
        sort->rotBegin = t.tilt;
        if (t.after >= 0) sort->requirment = TouchOf(sorts[t.after]);
        ShowsWhatItTakes(slot.transform(), *object.go(), {0, 0}, 0.35f);
        control->sorts.emplace_back(sort);
        sorts.push_back(sort);
    }
}

}  // namespace

void RegisterScenes_Level192() { SceneRegistry::Register("Level192", SceneKind::Numbered, BuildLevel192); }
