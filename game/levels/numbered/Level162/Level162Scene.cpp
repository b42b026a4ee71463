// "Level162": cleaning the washstand in three phases. Phase 1: the cover
// lifted off, the wipes into the bin, the towel over the stain; the last
// wipe in the bin brings phase 2: two more wipes, the second towel, the
// swab, the cleaner spray laying its foam and the dryer drying the same
// foam off. The dryer leaving brings phase 3: the things back onto the
// shelf in two sets, the second set winning the level.
//
// The phase containers wait at local x -14.5 and come in to 0 as the one
// before leaves to 14.5. The bin sits where the wipes' drop points fall.
#include <string>
#include <vector>

#include "game/toolkit/ActingPointMark.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level162/Level162_AllPhase.h"
#include "game/levels/numbered/Level162/Level162_Tools.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kWaitX = -14.5f;
// The bin, in phase space: the wipes' drop points (-2.61, -2) and
// (-1.93, -2.022) lie on its mouth, their depths behind its front.
constexpr Vector2 kBinAt{-2.3f, -3.0f};
constexpr Vector2 kWipeSize{1.2f, 1.2f};
// The washstand top every phase cleans, and its dirt.
constexpr Vector2 kTopAt{1.1f, 1.0f};
constexpr float kToolY = -5.0f;
// The cleaner's foam lies left of the middle, so the dryer, whose nozzle
// blows to its left, reaches its far side from inside the screen.
constexpr Vector2 kFoamAt{0.2f, 1.0f};

const Color kWipe = Color::FromBytes(235, 245, 250), kWipeBlue = Color::FromBytes(170, 210, 240),
            kTowel = Color::FromBytes(240, 160, 120), kDirt = Color::FromBytes(130, 100, 60),
            kStone = Color::FromBytes(220, 215, 205);

// The bin: its back behind the wipes, its front over them once they sink.
eng::Transform* Bin(eng::Transform* phase) {
    auto bin = Make("Bin", phase).At(kBinAt);
    Make("BinBack", bin).At(0, -0.4f)
        .Look(Flat({.size = {2.8f, 2.4f}, .color = Color::FromBytes(90, 100, 110), .order = -4}));
    Make("BinFront", bin).At(0, -0.6f)
        .Look({.size = {2.6f, 1.8f}, .color = Color::FromBytes(120, 135, 150), .label = "Bin", .order = -1});
    return bin.transform();
}

template <class W>
W* Wipe(eng::Transform* phase, const std::string& name, Vector2 at, Color color, eng::Transform* bin) {
    auto object = Make(name, phase).At(at).Look({.size = kWipeSize, .color = color, .label = "Wipe", .order = 2});
    auto* wipe = Tool<W>(object);
    wipe->render = {object.sprite()};
    wipe->trfBin = bin;
    return wipe;
}

// A towel or the swab with the dirt it picks up drawn over it.
template <class T>
T* Wiper(eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color, const char* label) {
    auto object = Make(name, parent).At(at).Look({.size = size, .color = color, .label = label, .order = 0});
    auto* tool = Tool<T>(object);
    tool->renders = {object.sprite()};
    auto dirt = Make(name + "Dirt", object).At(0, -size.y / 4)
                    .Look(Flat({.size = {size.x * 0.8f, size.y * 0.3f}, .shape = PlaceholderShape::Ellipse,
                                .color = kDirt, .order = 1}));
    dirt.sprite()->SetColor(Color(1, 1, 1, 0));
    tool->renderDirty = dirt.sprite();
    tool->renders.emplace_back(dirt.sprite());
    return tool;
}

Scratch Dirt(eng::Transform* phase, eng::Camera* cam, const std::string& name, Vector2 at, Vector2 size) {
    return ScratchSurface(phase, cam, {.name = name, .at = {at.x, at.y, 0}, .size = size, .color = kDirt,
                                      .shape = PlaceholderShape::Ellipse, .order = -2, .brushScale = {1.3f, 1.3f},
                                      .brushTexels = 32, .captioned = false, .gateClosed = true});
}

void Top(eng::Transform* phase) {
    Make("Top", phase).At(kTopAt)
        .Look(Flat({.size = {6.4f, 4.6f}, .color = kStone, .order = -6}));
}

struct Thing {
    const char* name;
    Vector2 at;     // where it waits
    Vector2 place;  // its place on the shelf
    Color color;
    PlaceholderShape shape;
};
const Thing kSet1[] = {
    {"Soap", {-2.4f, -4.6f}, {-2.4f, 2.9f}, Color::FromBytes(250, 190, 210), PlaceholderShape::Ellipse},
    {"Cup", {0, -4.6f}, {0, 2.9f}, Color::FromBytes(120, 170, 230), PlaceholderShape::RoundedRectangle},
    {"Brush", {2.4f, -4.6f}, {2.4f, 2.9f}, Color::FromBytes(120, 200, 140), PlaceholderShape::Rectangle},
};
const Thing kSet2[] = {
    {"Lotion", {-2.4f, -4.6f}, {-2.4f, 0.2f}, Color::FromBytes(250, 220, 120), PlaceholderShape::RoundedRectangle},
    {"Comb", {0, -4.6f}, {0, 0.2f}, Color::FromBytes(200, 120, 200), PlaceholderShape::Rectangle},
    {"Plant", {2.4f, -4.6f}, {2.4f, 0.2f}, Color::FromBytes(90, 170, 80), PlaceholderShape::Circle},
};
constexpr Vector2 kThingSize{1.6f, 1.6f};

// One set of things: each waits below its place, which shows it faintly;
// the place's own copy (hidden) shows it once placed.
template <class T>
void Set(eng::Transform* container, const Thing (&things)[3], TouchSpriteRenderer* (&touches)[3]) {
    for (size_t i = 0; i < 3; ++i) {
        const Thing& t = things[i];
        const eng::kit::Look look{.size = kThingSize, .shape = t.shape, .color = t.color, .label = t.name, .order = 4};
        auto* item = Tool<T>(Make(t.name, container).At(t.at).Look(look));
        auto place = Make(std::string(t.name) + "Place", container).At(t.place);
        ShowsWhatItTakes(place.transform(), *item->gameObject());
        eng::kit::Look placed = look;
        placed.order = 3;
        item->posEnd = Make(std::string(t.name) + "Placed", place).Hidden().Look(placed).transform();
        touches[i] = TouchOf(item);
    }
}

void BuildLevel162(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(214, 230, 236);
    FaceAt({-4.2f, 6.2f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phases = Controller<Level162_AllPhase>(level);

    // ---- phase 1: the cover, three wipes, the towel ----
    auto phase1 = Screen("Phase1", level);
    Caption(phase1, "Lift the cover, bin the wipes, towel the stain", "Caption1");
    Top(phase1);
    eng::Transform* bin1 = Bin(phase1);
    Scratch stain1 = Dirt(phase1, cam, "Stain1", kTopAt + Vector2{0.4f, 0.2f}, {3.4f, 2.2f});

    auto coverObject = Make("Cover", phase1).At(kTopAt + Vector2{0.4f, 0.2f})
                           .Look({.size = {4.0f, 2.8f}, .color = Color::FromBytes(180, 140, 200),
                                  .label = "Lift the cover", .order = 3});
    auto* cover = Tool<Level162_DragDrop_Phase1>(coverObject);
    cover->trfOff = Make("CoverTag", coverObject).At(1.4f, 1.0f)
                        .Look(Flat({.size = {0.6f, 0.6f}, .shape = PlaceholderShape::Circle,
                                    .color = Color::FromBytes(250, 230, 90), .order = 4}))
                        .transform();
    cover->trfOn = Make("CoverShadow", coverObject).At(0.2f, -0.2f).Hidden()
                       .Look(Flat({.size = {4.0f, 2.8f}, .color = Color(0, 0, 0, 0.25f), .order = 2}))
                       .transform();

    auto pack = Make("WipePack", phase1).At(-2.9f, 1.6f)
                    .Look({.size = {1.8f, 1.2f}, .color = Color::FromBytes(90, 160, 210), .label = "Wipes", .order = 0});
    auto tissue = Make("PackTissue", pack).At(0, 0.3f)
                      .Look(Flat({.size = {0.9f, 0.6f}, .color = kWipe, .order = -1}));
    auto seal = Make("PackSeal", pack).At(0, 0.4f)
                    .Look(Flat({.size = {1.0f, 0.3f}, .color = Color::FromBytes(240, 90, 90), .order = 1}));
    auto* wipe1 = Wipe<Level162_WipePart1>(phase1, "Wipe1", {-1.4f, -0.9f}, kWipe, bin1);
    wipe1->trfhide = seal.transform();
    wipe1->trfActive = tissue.transform();
    auto wipe2Holder = Make("Wipe2Holder", phase1).At(kWaitX, 0);
    wipe1->trfWipe2 = wipe2Holder.transform();
    auto* wipe2 = Wipe<Level162_WipePart2>(wipe2Holder, "Wipe2", {0.6f, -2.0f}, kWipeBlue, bin1);

    auto* towel1 = Wiper<Level162_KhanLau>(phase1, "Towel1", {2.4f, -4.0f}, {1.8f, 1.4f}, kTowel, "Towel");
    Works(towel1, stain1, "nail_file");
    towel1->touchRequirment = {TouchOf(cover)};
    TouchOf(towel1)->ActiveFalse();
    wipe2->touchKhanlau = TouchOf(towel1);
    auto* wipe3 = Wipe<Level162_WipePart1_2>(phase1, "Wipe3", {2.4f, -4.0f}, kTowel, bin1);
    wipe3->gameObject()->SetActive(false);
    TouchOf(wipe3)->ActiveFalse();
    towel1->trfActive = wipe3->transform();
    towel1->touchActive = TouchOf(wipe3);

    // ---- phase 2: two wipes, the towel, the swab, the cleaner and the dryer ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    Caption(phase2, "Bin the wipes, towel, swab, spray and dry", "Caption2");
    Top(phase2);
    eng::Transform* bin2 = Bin(phase2);
    Scratch stain2 = Dirt(phase2, cam, "Stain2", kTopAt + Vector2{-0.6f, 0.6f}, {2.6f, 1.6f});
    Scratch smudge = Dirt(phase2, cam, "Smudge", kTopAt + Vector2{1.6f, 0.2f}, {1.6f, 1.6f});
    auto* wipe4 = Wipe<Level162_WipePart1_Phase2>(phase2, "Wipe4", {-1.2f, -1.0f}, kWipe, bin2);
    auto* wipe5 = Wipe<Level162_WipePart2_Phase2>(phase2, "Wipe5", {0.4f, -1.8f}, kWipeBlue, bin2);

    auto* towel2 = Wiper<Level162_KhanLau_Phase2>(phase2, "Towel2", {2.4f, -4.0f}, {1.8f, 1.4f}, kTowel, "Towel");
    Works(towel2, stain2, "nail_file");
    TouchOf(towel2)->ActiveFalse();
    wipe5->touchKhanlau = TouchOf(towel2);

    auto* swab = Wiper<Level162_TamBong_Phase2>(phase2, "Swab", {2.4f, -4.0f}, {1.1f, 1.8f},
                                                Color::FromBytes(250, 250, 250), "Swab");
    Works(swab, smudge, "nail_file");
    swab->touchRequirment = {TouchOf(wipe4)};
    swab->gameObject()->SetActive(false);
    TouchOf(swab)->ActiveFalse();
    towel2->trfActive = swab->transform();
    towel2->touchActive = TouchOf(swab);

    // The cleaner's foam: painted on by the spray, dried off by the dryer.
    Scratch foam = ScratchSurface(phase2, cam, {.name = "CleanerFoam", .at = {kFoamAt.x, kFoamAt.y, 0},
                                               .size = {4.0f, 2.8f}, .color = Color::FromBytes(200, 240, 255),
                                               .order = -1, .brushTexels = 32, .startsWiped = true,
                                               .gateClosed = true});
    auto cleanerObject = Make("Cleaner", phase2).At(-1.6f, kToolY)
                             .Look({.size = {1.2f, 1.8f}, .color = Color::FromBytes(90, 200, 220), .label = "Spray",
                                    .order = 0});
    auto* cleaner = Tool<Level162_Cleaner_Phase2>(cleanerObject);
    cleaner->render = cleanerObject.sprite();
    Works(cleaner, foam, "pour_water");
    cleaner->touchRequirment = {TouchOf(swab)};
    Make("CleanerNozzle", cleanerObject).At(Level162_Cleaner_Phase2::kSpray.tip.x, Level162_Cleaner_Phase2::kSpray.tip.y)
        .Look(Flat({.size = {0.3f, 0.3f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(40, 90, 110),
                    .order = 1}));

    auto dryerObject = Make("Dryer", phase2).At(1.0f, kToolY)
                           .Look({.size = {1.8f, 1.4f}, .color = Color::FromBytes(200, 120, 220), .label = "Dryer",
                                  .order = 0});
    auto* dryer = Tool<Level162_Dryer_Phase2>(dryerObject);
    dryer->render = dryerObject.sprite();
    Works(dryer, foam, "blender_whirr");
    dryer->touchRequirment = {TouchOf(cleaner)};
    // Where the spray and the dryer act, off the finger, shows while held.
    ActingPointMark::Add(*cleanerObject.go(), {Level162_Cleaner_Phase2::kSpray.tip.x, Level162_Cleaner_Phase2::kSpray.tip.y},
                         ActingPointMark::Offset::FromFinger);
    const eng::Vector3 nozzle = Level162_Cleaner_Phase2::kDryer.tip;
    ActingPointMark::Add(*dryerObject.go(), {nozzle.x, nozzle.y}, ActingPointMark::Offset::FromFinger);
    dryer->trfEffect = Make("DryerAir", dryerObject).At(nozzle.x / 2, nozzle.y / 2).Hidden()
                           .Look(Flat({.size = {1.8f, 0.6f}, .color = Color(1, 1, 1, 0.6f), .order = 1}))
                           .transform();

    // ---- phase 3: the things back onto the shelf, in two sets ----
    auto phase3 = Screen("Phase3", level, Waiting{.x = kWaitX});
    dryer->trfPhase2 = phase2.transform();
    dryer->trfPhase3 = phase3.transform();
    wipe3->trfPhase1 = phase1.transform();
    wipe3->trfPhase2 = phase2.transform();
    Caption(phase3, "Put the things back on the shelves", "Caption3");
    Make("Shelf1", phase3).At(0, 2.1f).Look(Flat({.size = {8.6f, 0.3f}, .color = Color::FromBytes(150, 110, 70),
                                                  .order = -6}));
    Make("Shelf2", phase3).At(0, -0.6f).Look(Flat({.size = {8.6f, 0.3f}, .color = Color::FromBytes(150, 110, 70),
                                                   .order = -6}));
    auto set1 = Make("Set1", phase3);
    TouchSpriteRenderer* touches1[3];
    Set<Level162_DragDrop_Phase3_1>(set1.transform(), kSet1, touches1);
    auto open = Make("Set1Done", phase3).Hidden();
    for (const Thing& t : kSet1)
        Make(std::string(t.name) + "OnShelf", open).At(t.place)
            .Look({.size = kThingSize, .shape = t.shape, .color = t.color, .label = t.name, .order = 3});
    auto set2 = Make("Set2", phase3).At(kWaitX, 0);
    TouchSpriteRenderer* touches2[3];
    Set<Level162_DragDrop_Phase3_2>(set2.transform(), kSet2, touches2);

    phases->trfPhase3_1 = set1.transform();
    phases->trfPhase3_2_open = open.transform();
    phases->trfPhase3_2 = set2.transform();
    for (TouchSpriteRenderer* t : touches1) phases->touchPhase3_1.emplace_back(t);
    for (TouchSpriteRenderer* t : touches2) phases->touchPhase3_2.emplace_back(t);
}

}  // namespace

void RegisterScenes_Level162() { SceneRegistry::Register("Level162", SceneKind::Numbered, BuildLevel162); }
