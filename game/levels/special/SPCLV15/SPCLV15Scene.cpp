// "SPCLV15": cleaning the computer in four phases. Tap the power button;
// paint foam over the dusty monitor and towel the monitor and the mouse
// clean. Then towel the dust off the desk: after the first wipe the clutter
// must be dragged away before the towel moves again, and the broom sweeps
// the floor; the towel then wipes the back panel. Put the fan and the chip
// back, then the cable. Sweep the desk, lift the slime off, vacuum the
// crumbs and put the keyboard back. Tap the power button: the screen
// lights up and the level is won.
#include <string>
#include <vector>

#include "SPCLevel6_AllPhase.h"
#include "SPCLevel6_Tools.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Containers still to come wait at this x, left of the screen, and slide to local x 0. Finished
// ones leave to kOutX = 14.5, so the level passes from left to right.
constexpr float kWaitX = -14.5f;
constexpr auto kRound = PlaceholderShape::RoundedRectangle, kCircle = PlaceholderShape::Circle,
               kRect = PlaceholderShape::Rectangle;
const Color kDust = Color::FromBytes(150, 130, 110), kFoam = Color::FromBytes(235, 245, 255),
            kTowel = Color::FromBytes(120, 190, 230), kBroom = Color::FromBytes(200, 160, 90),
            kDark = Color::FromBytes(40, 45, 55), kDim = Color::FromBytes(90, 90, 100),
            kSlime = Color::FromBytes(130, 210, 90), kDesk = Color::FromBytes(200, 170, 130);

// Only x and y of the position are used; it is a Vector3 so that rest constants such as kFirstRest
// and kRest can be passed straight in. Without a label the object's own name is the caption, so
// numbered names such as "Towel2" pass one. The order 0 is the one the tools fall back to on
// release.
ObjectBuilder ToolLook(eng::Transform* parent, const std::string& name, eng::Vector3 at, Color color,
                       Vector2 size = {1.6f, 1.2f}, const char* label = nullptr) {
    return Make(name, parent).At(at.x, at.y)
        .Look({.size = size, .shape = kRound, .color = color, .label = label ? label : name, .order = 0});
}

// Built hidden and switched on later, by the towel in phase 1 and by the controller in phase 2.
// Its order 8 lies above the dust cards at 3 and the clutter at 5.
ObjectBuilder Mark(eng::Transform* parent, const std::string& name, Vector2 at) {
    return Make(name, parent).At(at).Hidden()
        .Look({.size = {2.6f, 0.8f}, .shape = kRound, .color = Color::FromBytes(90, 200, 110), .label = "Clean",
               .order = 8});
}

// Builds a piece together with the outline that shows where it belongs. Both hang on the same
// parent because the piece tests its local position against posDrop: another parent for either
// would shift the target away from the outline. LayerDrop 1 puts a placed piece above those at
// rest (0) and below the one in the hand (2).
template <class T>
T* Piece(eng::Transform* parent, const std::string& name, Vector2 at, eng::Vector3 spot, Vector2 size, Color color) {
    Make(name + "Spot", parent).At(spot.x, spot.y).Look(special::Outline(size, kRect, color));
    auto object = Make(name, parent).At(at).Look({.size = size, .shape = kRect, .color = color, .label = name,
                                                  .order = 0});
    auto* piece = Tool<T>(object);
    piece->posDrop = spot;
    piece->LayerDrop = 1;
    return piece;
}

// ---- phase 1: power up, foam and towel ----
void PhaseOne(SPCLevel6_AllPhase* phases, eng::Transform* level, eng::Camera* cam) {
    auto phase = Screen("Phase1", level);
    phases->trfPhase1 = phase.transform();

    auto caseView = Make("CaseView", phase);
    phases->trfCase = caseView.transform();
    Make("Case", caseView).At(0, 1.2f).Look(Flat({5.6f, 4.2f}, kDim, -6, kRound));
    auto screen = Make("Screen1", caseView).At(0, 1.3f).Look(Flat({4.8f, 3.4f}, kDark, -5));
    phases->renderScreenPhase1 = screen.sprite();
    auto power = Make("Power1", caseView).At(0, -2.6f)
                     .Look({.size = {1.4f, 1.4f}, .shape = kCircle, .color = Color::FromBytes(120, 120, 130),
                            .label = "Power", .order = 0})
                     .Box();
    // The tap counts when the finger lifts. The controller's own flag, not the button, keeps a
    // second tap from running the start again.
    power.Add<TouchSpriteRenderer>()->eventOnMouseUp.Subscribe(*phases, &SPCLevel6_AllPhase::TouchPowerPhase1);
    phases->renderPowerPhase1 = power.sprite();

    auto clean = Screen("CleanView", phase, Waiting{.x = kWaitX});
    phases->trfPhase1_2 = clean.transform();
    auto monitor = Make("Monitor", clean).At(0, 2.3f);
    Make("MonitorBack", monitor).Look(Flat({5.0f, 3.0f}, Color::FromBytes(70, 80, 100), -6));
    // A plain sprite that no tool scratches. It lies under the foam card and is switched off in
    // one go when the foam is finished, so the towel later uncovers a clean monitor.
    auto dirt = Make("MonitorDust", monitor).Look(Flat({4.4f, 2.4f}, Color(kDust.r, kDust.g, kDust.b, 0.8f), -5));
    // One card serves two tools in turn. It starts wiped so that the foam can paint it on; the
    // foam's Finish then turns the same sheet to erasing for the towel.
    Scratch foamCard = ScratchSurface(monitor, cam, {.name = "MonitorCard", .at = {0, 30, 0}, .size = {4.4f, 2.4f},
                                                     .color = kFoam, .order = 3, .brushWorld = 0.6f,
                                                     .startsWiped = true});
    Make("Mouse", clean).At(0, -1.3f).Look(Flat({1.8f, 1.4f}, Color::FromBytes(70, 80, 100), -6, kRound));
    Scratch mouseCard = ScratchSurface(clean, cam, {.name = "MouseCard", .at = {0, -1.3f, 0}, .size = {1.6f, 1.2f},
                                                    .color = kDust, .order = 3, .brushWorld = 0.6f,
                                                    .captioned = false});

    auto* foam = Tool<SPCLevel6_FoamPhase1>(ToolLook(clean, "Foam", {2, -5, 0}, kFoam));
    Works(foam, foamCard, "pour_water");
    foam->render = foam->GetComponent<eng::SpriteRenderer>();
    foam->trfDirty = dirt.go();
    foam->trfWater = Make("FoamSpray", foam).At(0, 0.9f).Hidden()
                         .Look(Flat({0.8f, 0.5f}, Color(1, 1, 1, 0.7f), 1, PlaceholderShape::Ellipse))
                         .go();

    // The towel has two cards: the mouse is its own working card, and the monitor's sheet and
    // meter are handed over separately. Its Finish ends the phase only when the monitor is wiped
    // as well.
    auto* towel = Tool<SPCLevel6_TowelPhase1>(ToolLook(clean, "Towel1", {-2, -5, 0}, kTowel, {1.6f, 1.2f}, "Towel"));
    Works(towel, mouseCard, "nail_file");
    towel->render = towel->GetComponent<eng::SpriteRenderer>();
    towel->rubsheetMonitor = foamCard.sheet;
    towel->eraseProgressMoritor = foamCard.meter;
    // The foam's Finish switches this touch off, so it must be the touch of the foam built above.
    towel->touchFoam = TouchOf(foam);
    towel->trfClean = Mark(clean, "CleanMark1", {0, 4.4f}).go();
}

// ---- phase 2: the desk's dust, the clutter and the broom; then the pieces ----
void PhaseTwo(SPCLevel6_AllPhase* phases, eng::Transform* level, eng::Camera* cam) {
    auto phase = Screen("Phase2", level, Waiting{.x = kWaitX});
    phases->trfPhase2 = phase.transform();

    auto wipe = Make("WipeStep", phase);
    // This is the container of the whole wiping step. The list with the similar name,
    // trfPhase2_1_2s, holds the views inside it.
    phases->trfPhase2_1_2 = wipe.transform();
    // The towel hangs on a rail of its own and not in a view, so it stays when the first view
    // slides off. Its rest places are local to the rail: the later height of 3.5 comes to -9.9 +
    // 3.5 = -6.4 in the phase.
    auto towelRail = Make("TowelRail", wipe).At(0, -9.9f);
    auto* towel = Tool<SPCLevel6_TowelPhase2_1>(
        ToolLook(towelRail, "Towel2", SPCLevel6_TowelPhase2_1::kFirstRest, kTowel, {1.6f, 1.0f}, "Towel"));
    towel->render = towel->GetComponent<eng::SpriteRenderer>();
    // The towel gets its sound here and its cards from a queue, which it starts on in its own
    // Start; the tools with one fixed card get theirs through Works.
    towel->source = LoopSound(towel->gameObject(), "nail_file");
    phases->towelPhase2_1 = towel;
    // Adds a card to the towel's queue. Sheet and meter go into two lists that are read by the
    // same position, so they must be added together. The order of the calls is the order of
    // wiping, and the towel's count depends on it: the first card unlocks the clutter, the second
    // may end the first view, and the third ends the panel's view.
    auto card = [&](eng::Transform* view, const std::string& name, eng::Vector3 at, Vector2 size) {
        Scratch s = ScratchSurface(view, cam, {.name = name, .at = at, .size = size, .color = kDust, .order = 3,
                                              .brushWorld = 0.6f, .captioned = false});
        towel->rubsheets.emplace_back(s.sheet);
        towel->eraseProgresses.emplace_back(s.meter);
        return s;
    };

    // The first view: two dusty strips of the desk, the clutter, the floor.
    auto view1 = Make("View1", wipe);
    Make("Desk1", view1).At(0, 2.4f).Look(Flat({6.4f, 3.6f}, kDesk, -6));
    card(view1, "DeskDust1", {0, 3.3f, 0}, {5.0f, 1.2f});
    card(view1, "DeskDust2", {0, 1.6f, 0}, {5.0f, 1.2f});
    const char* clutter[] = {"Cup", "Papers"};
    // The two things stand at x -1.6 and -1.6 + 3.2 = 1.6.
    for (int i = 0; i < 2; ++i) {
        auto object = Make(clutter[i], view1).At(-1.6f + 3.2f * static_cast<float>(i), -0.3f)
                          .Look({.size = {1.4f, 1.2f}, .shape = kRound, .color = Color::FromBytes(230, 120, 120),
                                 .label = clutter[i], .order = 5});
        auto* item = Tool<SPCLevel6_DragDropPhase2_1>(object);
        // The touch is set here and not left to Start, because it is switched off and listed right
        // away. The controller later finds the item in its list by this same pointer.
        item->touch = TouchOf(item);
        item->touch->ActiveFalse();  // once the first strip is wiped
        phases->touchDragDropPhase2_1s.emplace_back(item->touch);
    }
    Make("Floor", view1).At(0, -1.9f).Look(Flat({6.4f, 1.6f}, Color::FromBytes(170, 150, 130), -6));
    auto broomRail = Make("BroomRail", wipe).At(0, 2.8f);
    // Waits at the side until the last piece of clutter is gone; the controller then makes it
    // active and slides it to x 0. On its rail the height -8 comes to 2.8 - 8 = -5.2 in the phase.
    auto* broom = Tool<SPCLevel6_BroomPhase2_1>(ToolLook(broomRail, "Broom2", {0, -8, 0}, kBroom, {1.4f, 1.4f}, "Broom"),
                                                kWaitX);
    // The floor belongs to the broom alone and stays out of the towel's queue. In the queue it
    // would count as one of the towel's cards and upset the order of the steps.
    Scratch floorCard = ScratchSurface(view1, cam, {.name = "FloorDust", .at = {0, -1.9f, 0}, .size = {5.0f, 1.2f},
                                                    .color = kDust, .order = 3, .brushWorld = 0.6f,
                                                    .captioned = false});
    Works(broom, floorCard, "nail_file");
    broom->render = broom->GetComponent<eng::SpriteRenderer>();
    phases->trfBroom = broom->transform();
    // The list is in showing order, with the view on screen at its head. The controller takes the
    // head off after each change, so this view must be added before the panel's.
    phases->trfPhase2_1_2s.emplace_back(view1.transform());

    // The second view: the computer's back panel.
    auto view2 = Screen("View2", wipe, Waiting{.x = kWaitX});
    Make("Panel", view2).At(0, 2.2f).Look(Flat({5.4f, 3.4f}, kDim, -6));
    card(view2, "PanelDust", {0, 2.2f, 0}, {4.6f, 2.6f});
    phases->trfPhase2_1_2s.emplace_back(view2.transform());
    // The mark hangs on the wiping step and not on a view. It stays in place while the views
    // change under it and leaves with the step.
    phases->trfClean = Mark(wipe, "CleanMark2", {0, 5.0f}).transform();

    // The pieces: the fan and the chip, then the cable.
    auto pieces = Screen("PieceStep", phase, Waiting{.x = kWaitX});
    phases->trfPhase2_1_3 = pieces.transform();
    Make("Board", pieces).At(0, 2.4f).Look(Flat({6.0f, 3.8f}, Color::FromBytes(60, 120, 80), -6));
    auto* fan = Piece<SPCLevel6_DragDropPhase2_2>(pieces, "Fan", {-2.4f, -3.4f}, {-1.4f, 3.2f, 0}, {1.8f, 1.2f},
                                                  Color::FromBytes(180, 190, 210));
    auto* chip = Piece<SPCLevel6_DragDropPhase2_2>(pieces, "Chip", {2.4f, -3.4f}, {1.4f, 3.2f, 0}, {1.8f, 1.0f},
                                                   Color::FromBytes(60, 60, 70));
    // The pieces still to be placed in the first group. Each takes itself off when it lands, and
    // the empty list brings in the cable.
    phases->touchPhase2_2_1s = {TouchOf(fan), TouchOf(chip)};
    // A child of the piece step, so the board with the placed fan and chip stays in view while the
    // cable slides in over it.
    auto second = Screen("PieceStep2", pieces, Waiting{.x = kWaitX});
    phases->trfPhase2_2_2 = second.transform();
    auto* cable = Piece<SPCLevel6_DragDropPhase2_3>(second, "Cable", {0, -3.6f}, {0, 1.3f, 0}, {2.6f, 0.8f},
                                                    Color::FromBytes(230, 180, 60));
    // The cable stands on end while it waits, which matches the 90 degrees it turns back to after
    // a miss. It is laid flat when picked up, as its outline is.
    cable->transform()->SetLocalEulerAngles({0, 0, 90});
    phases->touchPhase2_2_3s = {TouchOf(cable)};
}

// ---- phase 3: the desk's broom, slime and vacuum; the keyboard ----
void PhaseThree(SPCLevel6_AllPhase* phases, eng::Transform* level, eng::Camera* cam) {
    auto phase = Screen("Phase3", level, Waiting{.x = kWaitX});
    phases->trfPhase3 = phase.transform();
    Make("Desk3", phase).At(0, 1.6f).Look(Flat({6.8f, 5.4f}, kDesk, -7));
    // The places of the tools are local to this rail: the broom's height 1.58 comes to -6 + 1.58 =
    // -4.42 in the phase.
    auto tools = Make("Tools3", phase).At(0, -6.0f);

    Scratch deskCard = ScratchSurface(phase, cam, {.name = "DeskDust3", .at = {0, 3.6f, 0}, .size = {5.0f, 1.4f},
                                                   .color = kDust, .order = 3, .brushWorld = 0.6f, .captioned = false});
    auto* broom = Tool<SPCLevel6_BroomPhase3>(ToolLook(tools, "Broom3", {-3.89f, 1.58f, 0}, kBroom, {1.4f, 1.4f}, "Broom"));
    Works(broom, deskCard, "nail_file");
    broom->render = broom->GetComponent<eng::SpriteRenderer>();

    // The slime lies clear below the dust: this card reaches from y 1.1 to 2.5 and the dust from
    // 2.9 to 4.3, so the two tools work on separate strips.
    Scratch slimeCard = ScratchSurface(phase, cam, {.name = "SlimeGoo", .at = {0, 1.8f, 0}, .size = {5.0f, 1.4f},
                                                    .color = kSlime, .order = 3, .brushWorld = 0.6f, .captioned = false});
    auto* slime = Tool<SPCLevel6_SlimePhase3>(ToolLook(tools, "Slime", {3.37f, 2.29f, 0}, kSlime, {1.4f, 1.4f}));
    Works(slime, slimeCard, "nail_file");
    slime->render = slime->GetComponent<eng::SpriteRenderer>();
    slime->touchRequirment = {TouchOf(broom)};

    // Built at the very place its release slides it back to; both use kRest, so a change there
    // moves the two together.
    auto* vacuum = Tool<SPCLevel6_VacuumPhase3>(
        ToolLook(tools, "Vacuum", SPCLevel6_VacuumPhase3::kRest, kDim, {1.8f, 1.6f}));
    // Crumbs are measured against this point and not the vacuum's middle, so it moves with the
    // vacuum as its child.
    vacuum->trfCenter = Make("Nozzle", vacuum).At(0, 1.0f).Look(Flat({0.5f, 0.4f}, kDark, 1)).transform();
    ActingPointMark::Add(*vacuum->gameObject(), {0, 1.0f});  // it works there: a mark shows it while held
    vacuum->trfWild = Make("Suction", vacuum).At(0, 1.4f).Hidden()
                          .Look(Flat({0.8f, 0.4f}, Color(1, 1, 1, 0.6f), 1, PlaceholderShape::Ellipse))
                          .go();
    vacuum->touchRequirments = {TouchOf(slime)};
    vacuum->source = LoopSound(vacuum->gameObject(), "wind_blow");
    // Three crumbs at x -1.6, 0 and 1.6. Each must be in trfDirtys to be picked up, and the vacuum
    // is finished when that list is empty.
    for (int i = 0; i < 3; ++i)
        vacuum->trfDirtys.emplace_back(Make("Crumb" + std::to_string(i + 1), phase)
                                           .At(-1.6f + 1.6f * static_cast<float>(i), 0.2f)
                                           .Look(Flat({0.4f, 0.4f}, Color::FromBytes(120, 90, 50), 2, kCircle))
                                           .transform());

    // The keyboard lies on its tray, a unit lower than the desk: its spot is
    // in the tray's space.
    auto tray = Make("KeyboardTray", phase).At(0, -1.0f);
    // The spot's height -0.2 on the tray comes to -1.0 - 0.2 = -1.2 in the phase.
    auto* keyboard = Piece<SPCLevel6_DragDropPhase3>(tray, "Keyboard", {2.6f, -0.6f}, {0, -0.2f, 0},
                                                     {2.4f, 0.8f}, Color::FromBytes(50, 50, 60));
    keyboard->touchRequirments = {TouchOf(vacuum)};
    // The keyboard alone ends the phase. It can land only after the vacuum is finished, so the
    // three cleaning tools need no entry here.
    phases->touchPhase3s = {TouchOf(keyboard)};
}

// ---- phase 4: power on ----
void PhaseFour(SPCLevel6_AllPhase* phases, eng::Transform* level) {
    auto phase = Screen("Phase4", level, Waiting{.x = kWaitX});
    phases->trfPhase4 = phase.transform();
    Make("Case4", phase).At(0, 1.2f).Look(Flat({5.6f, 4.2f}, kDim, -6, kRound));
    phases->renderScreenPhase4 = Make("Screen4", phase).At(0, 1.3f).Look(Flat({4.8f, 3.4f}, kDark, -5)).sprite();
    auto power = Make("Power4", phase).At(0, -2.6f)
                     .Look({.size = {1.4f, 1.4f}, .shape = kCircle, .color = Color::FromBytes(90, 220, 120),
                            .label = "Power", .order = 0})
                     .Box();
    power.Add<TouchSpriteRenderer>()->eventOnMouseUp.Subscribe(*phases, &SPCLevel6_AllPhase::TouchPowerPhase4);
    phases->renderPowerPhase4 = power.sprite();
}

// The controller comes before the phases, because each of them stores its objects in it and binds
// its tools or buttons to it. The phases do not call one another; what one must know of the next
// goes through the controller's references.
void BuildSPCLV15(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 232, 240);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phases = Controller<SPCLevel6_AllPhase>(level);
    PhaseOne(phases, level->transform(), cam);
    PhaseTwo(phases, level->transform(), cam);
    PhaseThree(phases, level->transform(), cam);
    PhaseFour(phases, level->transform());
}

}  // namespace

void RegisterScenes_SPCLV15() { special::RegisterSpecial(15, BuildSPCLV15); }
