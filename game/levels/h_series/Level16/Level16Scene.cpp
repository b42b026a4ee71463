// "Level16": peach jam in six screens on the H-series phase row. Wash two
// peaches and put them on the plate; peel and halve them on the board and
// box the halves; fill the blender with six pieces, close it, plug it in,
// blend, take the lid off and pour into the pot; cook the pot on the stove;
// pour the jam into the jar; put the lid on the jar, which wins the level.
#include <string>
#include <vector>

#include "BlenderCup_H.h"
#include "BlenderEngine_H.h"
#include "KnifePhase3_H.h"
#include "PeachPhase2_H.h"
#include "PeachPhase3_H.h"
#include "PeachPhase4_H.h"
#include "PlugPhase4_H.h"
#include "PotPhase5_H.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/h_series/framework/ItemPhase.h"
#include "game/levels/h_series/framework/PhaseLevelManager_H.h"
#include "game/levels/h_series/framework/Phase_H.h"
#include "game/levels/h_series/framework/TransformTargetPhase_H.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Builds the level as a row of screens: each builder function makes placeholder shapes beneath one
// screen root, adds the play scripts and fills in their references by hand. BuildLevel16 runs the
// builders in turn with one shared Row; Screen appends each new phase to it, and the manager
// receives the collected list last. A screen's tasks gather in its phase's itemGames, either as
// the script itself through Listed or as a separate ItemPhase through Share. The scripts do the
// play and get their targets, reach distances, sprites and animators from here. Higher order
// numbers are drawn in front.
constexpr auto kCircle = PlaceholderShape::Circle, kEllipse = PlaceholderShape::Ellipse,
               kRect = PlaceholderShape::Rectangle, kRound = PlaceholderShape::RoundedRectangle;
// The screens share these colours, so a thing keeps its look as it moves on: kJam is the purée in
// the blender as well as the filling of the pots and jars. The alpha of 0.6 in kGlass lets what is
// drawn behind it show through.
const Color kPeach = Color::FromBytes(250, 170, 110), kPeeled = Color::FromBytes(252, 210, 120),
            kJam = Color::FromBytes(230, 110, 50), kWater = Color::FromBytes(120, 180, 230),
            kGlass = Color(0.85f, 0.95f, 1.0f, 0.6f), kSteel = Color::FromBytes(150, 155, 165),
            kWood = Color::FromBytes(190, 140, 90), kDark = Color::FromBytes(60, 60, 70);
constexpr float kTransition = 1.0f;  // seconds from a finished screen to its slide


// Passed by reference from builder to builder. Phases are appended as the builders run and copied
// to the manager in that order, so a screen's place in the row is decided by when its builder is
// called.
struct Row {
    PhaseLevelManager_H* manager;
    std::vector<Phase_H*> phases;
};

// A screen of the row: its root with its floor.
// The screen's task is told by the level's hint picture; the tools and
// controls carry their names, the pieces and places only their shapes.
Phase_H* Screen(Row& row, LevelControl* level, const std::string& name, Color floor) {
    auto root = Make(name, level);
    // The floor covers x from -5.4 to 5.4 and y from -6.9 to 5.7 (12.6 high, centred at -0.6). Its
    // order of -20 is the lowest in this level, which keeps it behind whatever a builder adds.
    Make(name + "Floor", root).At(0, -0.6f).Look(Flat({.size = {10.8f, 12.6f}, .shape = kRect, .color = floor,
                                                      .order = -20}));
    auto* phase = root.Add<Phase_H>();
    // The phase knows its manager from here on, but the manager's own list stays without the phase
    // until the end of BuildLevel16.
    phase->phaseLevelManager_H = row.manager;
    phase->timeTransitionPhases = kTransition;
    row.phases.push_back(phase);
    return phase;
}

// A phase item that stands for a task's share of its screen.
ItemPhase* Share(Phase_H* phase, eng::GameObject* on) {
    // For scripts that report to their screen through an _itemPhase reference, as PeachPhase2_H
    // does when it calls Done() on itself and then on its share. The caller has to store the
    // returned pointer in the script; otherwise the phase holds an entry that the script cannot
    // complete.
    auto* share = on->AddComponent<ItemPhase>();
    share->phase_H = phase;
    phase->itemGames.emplace_back(share);
    return share;
}
// The counterpart of Share: here the script itself is the phase's entry, with no ItemPhase between
// them. T therefore needs a phase_H member and must be a type that itemGames can hold. Returning
// the item lets the caller add the component, list it and go on setting its fields in one
// expression.
template <class T>
T* Listed(Phase_H* phase, T* item) {
    item->phase_H = phase;
    phase->itemGames.emplace_back(item);
    return item;
}

// A drop place shown as a faint outline of what it takes.
TransformTargetDrop* Place(const std::string& name, eng::Transform* parent, Vector2 at, Look look) {
    // The look is taken by value, so these changes do not reach the caller's. A look without a
    // colour is treated as white before it is faded to 0.3, and a label is dropped so that an
    // empty place carries no caption.
    look.color = Faint(look.color.value_or(Color::white()), 0.3f);
    look.label = "";
    return Make(name, parent).At(at).Look(look).Add<TransformTargetDrop>();
}

// Starts out hidden unless told otherwise. The peaches on the plate and the halves in the box pass
// false and are then handed to a TransformTargetPhase_H, whose SetActiveItem the dragged pieces
// call when they land.
eng::GameObject* Shown(const std::string& name, eng::Transform* parent, Vector2 at, const Look& look, bool hidden = true) {
    auto b = Make(name, parent).At(at).Look(look);
    if (hidden) b.Hidden();
    return b;
}

// ---- screen one: washing ----
void WashScreen(Row& row, LevelControl* level) {
    Phase_H* phase = Screen(row, level, "Phase2", Color::FromBytes(215, 235, 245));
    eng::Transform* root = phase->transform();

    auto waterObject = Make("WaterPot", root).At(-2.4f, 0.4f)
                           .Look({.size = {3.8f, 2.4f}, .shape = kRound, .color = kWater, .label = "water", .order = -5});
    auto* water = waterObject.Add<Water_Pot_H>();
    auto* ripples = Shown("Ripples", root, {-2.4f, 1.7f}, Flat({1.6f, 0.3f}, Color(1, 1, 1, 0.8f), -4, kEllipse));
    auto* waterAnim = waterObject.Add<eng::Animator>();
    // The name must match the "on" that Water_Pot_H::PlayAnimWater sets. That one bool drives both
    // directions: true moves from still to flow, false moves back, and the event at time 0 of each
    // state switches the ripples to fit.
    waterAnim->AddBool("on");
    waterAnim->AddState("still", 1.0f, true).AddEvent(0.0f, [ripples] { ripples->SetActive(false); });
    waterAnim->AddState("flow", 0.5f, true).AddEvent(0.0f, [ripples] { ripples->SetActive(true); });
    waterAnim->AddTransition("still", "flow").Bool("on", true);
    waterAnim->AddTransition("flow", "still").Bool("on", false);
    water->_animator = waterAnim;
    std::vector<eng::Ref<TransformTargetDrop>> waterPlaces;
    // The places lie at x -3.3 and -1.5, each 0.9 from the water's centre and so well inside
    // kWaterReach. A peach marks its place as taken and never frees it, so there must be at least
    // one place for each peach.
    for (int i = 0; i < 2; ++i)
        waterPlaces.emplace_back(Place("WaterPlace" + std::to_string(i + 1), root, {-3.3f + 1.8f * i, 0.4f},
                                       {.size = {1.3f, 1.3f}, .shape = kCircle, .color = Color::white(), .order = -4}));

    auto plate = Make("WhitePlate", root).At(2.4f, 3.2f)
                     .Look({.size = {4.2f, 1.6f}, .shape = kEllipse, .color = Color::white(), .label = "plate", .order = -5});
    std::vector<eng::Ref<TransformTargetDrop>> platePlaces;
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        // The faint place and the finished peach share this point, at x 1.6 for the first and 3.2
        // for the second, so the peach appears exactly over its outline. Plate, outline and peach
        // have the orders -5, -4 and -3.
        const Vector2 at{1.6f + 1.6f * i, 3.3f};
        auto* place = Place("PlatePlace" + n, root, at, {.size = {1.3f, 1.3f}, .shape = kCircle, .color = kPeach, .order = -4});
        auto* onPlate = Shown("PeachOnPlate" + n, root, at, Flat({1.3f, 1.3f}, kPeach, -3, kCircle), false);
        // The component has to sit on the place's own object: PeachPhase2_H::OnMouseUp looks it up
        // there with GetComponent to reveal the plated peach, and then hides the one that was
        // dragged.
        place->gameObject()->AddComponent<TransformTargetPhase_H>()->_trfItems.emplace_back(onPlate);
        platePlaces.emplace_back(place);
    }

    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto peachObject = Make("Peach" + n, root).At(-2.0f + 4.0f * i, -4.6f)
                               .Look({.size = {1.4f, 1.4f}, .shape = kCircle, .color = kPeach, .label = "Peach", .order = 1})
                               .Box(Vector2{1.4f, 1.4f});
        // The dirt lies low on the peach, under its name.
        auto dirt = Make("Peach" + n + "Dirt", peachObject).At(0.3f, -0.52f)
                        .Look(Flat({0.6f, 0.4f}, Color::FromBytes(120, 90, 60, 200), 2, kEllipse));
        auto top = Make("Peach" + n + "Top", peachObject).At(0, 0.65f)
                       .Look(Flat({0.5f, 0.35f}, Color::FromBytes(90, 160, 70), 3, kEllipse));
        auto* peach = peachObject.Add<PeachPhase2_H>();
        // The peach is registered twice, here with the level and through its share with the
        // screen, and it reports to both when it lands on the plate. Scripts added with Listed are
        // entered in their phase alone.
        level->itemGames.emplace_back(peach);
        peach->correctForms = platePlaces;
        peach->correctWaterTrf = waterPlaces;
        peach->whitePlate = plate.transform();
        peach->_itemPhase = Share(phase, peachObject);
        // Replaces the header's default of 1.5. The reach is measured from the plate's centre, and
        // the two places lie about 0.8 to either side of it, so a release right on a place is well
        // within range.
        peach->distance = 1.8f;
        peach->water = water;
        peach->_dirtyPeach = dirt.go();
        peach->_topPeach = top.go();
        peach->render1 = peachObject.sprite();
        peach->render2 = dirt.sprite();
        peach->render3 = top.sprite();
        // In the water the peach, its dirt and its top drop from orders 1, 2 and 3 to these. They
        // stay above the water at -5 and the place outlines at -4, and keep their order among
        // themselves so the dirt is not hidden by the peach.
        peach->layerDropWater1 = -3;
        peach->layerDropWater2 = -2;
        peach->layerDropWater3 = -1;
    }
}

// ---- screen two: peeling, halving, boxing ----
void CutScreen(Row& row, LevelControl* level) {
    Phase_H* phase = Screen(row, level, "Phase3", Color::FromBytes(240, 230, 215));
    eng::Transform* root = phase->transform();
    constexpr Vector2 kSpot{0, 0.5f};

    auto board = Make("Board", root).At(0, 0.4f).Look({.size = {4.6f, 2.6f}, .shape = kRound, .color = kWood,
                                                      .label = "", .order = -5});
    auto spot = Make("CutSpot", root).At(kSpot).Look(Flat({1.4f, 1.4f}, kPeeled, 1, kCircle));
    // Only the sprite is switched off, not the object. PeachPhase3_H::OnMouseUp reads the sprite's
    // enabled state as "the board is occupied" and still needs the object's position as the
    // landing point, so hiding the whole object is no substitute.
    spot.sprite()->SetEnabled(false);

    auto box = Make("PeachBox", root).At(0, 4.2f).Look({.size = {5.4f, 1.6f}, .shape = kRect,
                                                       .color = Color::FromBytes(200, 170, 120), .label = "", .order = -5});
    std::vector<eng::Ref<TransformTargetDrop>> boxPlaces;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // Four places 1.3 apart, centred on the box: x is -1.95, -0.65, 0.65 and 1.95. Each place
        // is 1.0 wide, which leaves a gap of 0.3 between neighbours.
        const Vector2 at{-1.95f + 1.3f * i, 4.2f};
        auto* place = Place("BoxPlace" + n, root, at, {.size = {1.0f, 1.2f}, .shape = kEllipse, .color = kPeeled, .order = -4});
        auto* inBox = Shown("HalfInBox" + n, root, at, Flat({1.0f, 1.2f}, kPeeled, -3, kEllipse), false);
        place->gameObject()->AddComponent<TransformTargetPhase_H>()->_trfItems.emplace_back(inBox);
        boxPlaces.emplace_back(place);
    }

    std::vector<eng::Ref<eng::GameObject>> skins;
    std::vector<PeachPhase3_H*> wholes;
    for (int i = 0; i < 2; ++i) {
        auto peachObject = Make("WholePeach" + std::to_string(i + 1), root).At(-3.6f + 2.2f * i, -4.4f)
                               .Look({.size = {1.4f, 1.4f}, .shape = kCircle, .color = kPeach, .label = "", .order = 2})
                               .Box();
        auto* peach = Listed(phase, peachObject.Add<PeachPhase3_H>());
        peach->render = peachObject.sprite();
        peach->col = peachObject.go()->GetComponent<eng::Collider2D>();
        // Two different targets: the release is tested against the board's centre within the
        // distance below, but the peach then lands on the cut spot. Moving the board without the
        // spot would separate where a drop counts from where the peach ends up.
        peach->trueTrfThot = board.transform();
        peach->trfCorrect = spot.transform();
        peach->distance = 2.0f;
        skins.emplace_back(peachObject.go());
        wholes.push_back(peach);
    }
    // A second loop, because the list is complete only after both peaches exist. Each peach gets
    // the full list, itself included; SpotTaken leaves out the one being released.
    for (PeachPhase3_H* peach : wholes) peach->trfPeachWithSkins = skins;

    std::vector<eng::Ref<eng::GameObject>> halves;
    for (int i = 0; i < 4; ++i) {
        // Even numbers go 0.65 to the left of the cut spot and odd ones 0.65 to the right, so
        // halves 1 and 2 make one pair and 3 and 4 lie on the same two points. This position is
        // also the one that Start stores as the half's way back after a missed drop.
        auto halfObject = Make("Half" + std::to_string(i + 1), root).At(kSpot.x + (i % 2 ? 0.65f : -0.65f), kSpot.y)
                              .Look({.size = {1.0f, 1.2f}, .shape = kEllipse, .color = kPeeled, .label = "", .order = 3})
                              .Box().Hidden();
        auto* half = Listed(phase, halfObject.Add<PeachSlicedPhase3_H>());
        half->render = halfObject.sprite();
        half->col = halfObject.go()->GetComponent<eng::Collider2D>();
        half->correctForms = boxPlaces;
        half->trueTrfBox = box.transform();
        // Measured in local units from the box's centre. The outermost places are 1.95 away from
        // it, so a smaller reach than that would refuse a half released exactly on an end place.
        half->distance = 2.8f;
        halves.emplace_back(halfObject.go());
    }

    std::vector<eng::Ref<PeelPeachPhase3_H>> peels;
    for (int i = 0; i < 2; ++i) {
        auto peelObject = Make("Peel" + std::to_string(i + 1), root)
                              .Look(Flat({0.8f, 0.4f}, kPeach, 6, kEllipse));
        auto* peel = peelObject.Add<PeelPeachPhase3_H>();
        peel->render = peelObject.sprite();
        // The pair is mirrored about the cut spot: the first peel has the old position (-0.4, 0.5)
        // and the new position (-4.2, 2.2), the second has the same values with x positive.
        peel->oldPos = {kSpot.x + (i ? 0.4f : -0.4f), kSpot.y, 0};
        peel->newPos = {i ? 4.2f : -4.2f, 2.2f, 0};
        peels.emplace_back(peel);
    }
    auto seedObject = Make("Seed", root).Look(Flat({0.5f, 0.7f}, Color::FromBytes(140, 80, 50), 6, kEllipse));
    auto* seed = seedObject.Add<SeedPhase3_H>();
    seed->render = seedObject.sprite();
    seed->oldPos = {kSpot.x, kSpot.y, 0};
    seed->newPos = {3.8f, -1.8f, 0};

    auto knifeObject = Make("Knife", root).At(3.8f, -2.6f)
                           .Look({.size = {0.8f, 2.6f}, .shape = kRound, .color = kSteel, .label = "Knife", .order = 5})
                           .Box();
    auto* knife = knifeObject.Add<KnifePhase3_H>();
    auto* slice = knifeObject.Add<eng::Animator>();
    slice->AddTrigger("OnSlice");
    slice->AddState("idle", 1.0f, true);
    // The events are bound by name, so these strings must match the knife's handlers. Their order
    // matters: the collider goes off at the start, the cut falls at 0.3 s, the knife resets at
    // 0.45 s, and the collider returns at 0.58 s, just inside the 0.6 s state.
    slice->AddState("slice", 0.6f)
        .AddEvent(0.0f, "DisableCol")
        .AddEvent(0.3f, "OnSlice")
        .AddEvent(0.45f, "ResetKnife")
        .AddEvent(0.58f, "ActiveCol")
        .Then("idle");
    // This "OnSlice" is the animator's trigger, which starts the state; the event of the same name
    // inside the state is a separate thing that comes 0.3 s later. Renaming one does not rename
    // the other.
    slice->AddTransition("idle", "slice").Trigger("OnSlice");
    knife->_animator = slice;
    knife->peachSlices = halves;
    knife->trfPeach = spot.transform();
    knife->trfPeachWithSkins = skins;
    knife->peels = peels;
    knife->seed = seed;
    knife->col = knifeObject.go()->GetComponent<eng::BoxCollider2D>();
    knife->distanceX = 1.4f;
    knife->distanceY = 1.4f;
}

// ---- screen three: the blender ----
void BlendScreen(Row& row, LevelControl* level) {
    Phase_H* phase = Screen(row, level, "Phase4", Color::FromBytes(225, 240, 225));
    eng::Transform* root = phase->transform();
    // One value for both the faint lid outline and the LidBeforePlace transform given to the lid's
    // script, so the picture and the target cannot drift apart.
    const Vector2 lidClosed = BlenderLid::kClosedAt;
    constexpr Vector2 kJarAt{1.52f, 4.1f};

    auto counter = Make("Blender", root).Add<BlenderPhase4_H>();

    // The jar with its purée, its pour and the lid's place on it.
    auto jarObject = Make("BlenderCup", root).At(kJarAt).Look(Flat({2.0f, 3.0f}, kGlass, 1, kRect)).Box();
    // A nearly clear pane at order 4, with the jar's back at 1. The purée at 3 and the resting
    // pieces at 2 are drawn between the two, which makes them look as if they were inside the
    // glass.
    auto jarFront = Make("BlenderCupFront", jarObject).Look({.size = {2.0f, 3.0f}, .shape = kRect,
                                                            .color = Color(1, 1, 1, 0.25f), .label = "jar", .order = 4});
    auto puree = Make("Puree", jarObject).At(0, -0.5f).Hidden().Look(Flat({1.8f, 1.8f}, kJam, 3, kRect));
    auto* blendAnim = puree.Add<eng::Animator>();
    blendAnim->AddState("spin", 0.3f, true);
    auto pureePour = Make("PureePour", jarObject).At(-0.5f, 0).Hidden().Look(Flat({0.8f, 2.2f}, kJam, 3, kRect));
    auto* jarTouch = jarObject.Add<TouchSpriteRenderer>();
    auto* jar = Listed(phase, jarObject.Add<BlenderCup_H>());
    Make("LidBefore", root).At(lidClosed).Look(Flat({2.0f, 0.5f}, Faint(kDark, 0.3f), 0, kRound));

    auto baseObject = Make("BlenderBase", root).At(kJarAt.x, 1.8f)
                          .Look({.size = {2.6f, 1.2f}, .shape = kRound, .color = kDark, .label = "Blender", .order = 1})
                          .Box();
    // The switch light sits in the base's corner, clear of its caption.
    auto switchObject = Make("BlenderSwitch", baseObject).At(1.12f, 0.38f).Look(Flat({0.22f, 0.3f}, Color::FromBytes(230, 80, 60), 2, kRect));
    auto* engine = baseObject.Add<BlenderEngine_H>();

    auto lidObject = Make("BlenderLid", root).At(-1.8f, 5.2f)
                         .Look({.size = {2.0f, 0.55f}, .shape = kRound, .color = kDark, .label = "Lid", .order = 6})
                         .Box();
    // The closed place sits high on the screen: the grip reaches down, not
    // up under the top bar.
    lidObject.go()->GetComponent<eng::Collider2D>()->SetOffset({0, -0.25f});
    auto* lidTouch = lidObject.Add<TouchSpriteRenderer>();
    auto* lid = lidObject.Add<LidPhase4_H>();
    auto lidAfter = Make("LidAfter", root).At(4.2f, 3.9f).Look(Flat({2.0f, 0.55f}, Faint(kDark, 0.3f), 0, kRound));

    // The pot the purée goes into.
    auto pot = Make("PotPhase4", root).At(-3.0f, -0.2f)
                   .Look({.size = {2.4f, 1.8f}, .shape = kRound, .color = kSteel, .label = "pot", .order = 1});
    auto pureeInPot = Make("PureeInPot", pot).At(0, 0.5f).Hidden().Look(Flat({2.0f, 0.6f}, kJam, 2, kRect));
    auto filling = Make("PotFilling", pot).At(0, 0.9f).Hidden().Look(Flat({0.5f, 0.5f}, kJam, 2, kCircle));
    // The script sits on the hidden filling, not on the pot, and is itself an entry of the phase,
    // so filling the pot counts as one of the screen's tasks. The "FillPot" event at 0.5 s of the
    // 0.6 s state is bound to it by name.
    auto* fillPot = Listed(phase, filling.Add<FillPotPhase4_H>());
    fillPot->fill = pureeInPot.go();
    filling.Add<eng::Animator>()->AddState("fill", 0.6f).AddEvent(0.5f, "FillPot");
    auto pourPlace = Make("PourPlace", root).At(-1.6f, 2.4f);
    auto stream = Make("PureeStream", root).At(-2.9f, 1.2f).Hidden().Look(Flat({0.4f, 1.6f}, kJam, 2, kRect));

    // Six pieces, their places in the jar.
    std::vector<eng::Ref<TransformTargetDrop>> jarPlaces;
    // Three columns by two rows, using integer division for the row. Place 5 (i = 4) is column 1,
    // row 1, which gives x 1.52 and y 3.7; the bottom row is at y 3.1.
    for (int i = 0; i < 6; ++i)
        jarPlaces.emplace_back(Make("JarPlace" + std::to_string(i + 1), root)
                                   .At(kJarAt.x - 0.55f + 0.55f * (i % 3), kJarAt.y - 1.0f + 0.6f * (i / 3))
                                   .Add<TransformTargetDrop>());
    auto opening = Make("JarOpening", root).At(kJarAt.x, kJarAt.y + 0.6f);
    std::vector<eng::Ref<eng::GameObject>> pieces;
    for (int i = 0; i < 6; ++i) {
        // The same column and row scheme as the jar places, but the rows run downwards: piece 6 (i
        // = 5) is column 2, row 1 and lies at (-1.4, -4.2).
        auto pieceObject = Make("Piece" + std::to_string(i + 1), root).At(-4.2f + 1.4f * (i % 3), -2.7f - 1.5f * (i / 3))
                               .Look({.size = {0.9f, 0.9f}, .shape = kRound, .color = kPeeled, .label = "", .order = 2})
                               .Box();
        auto* piece = Listed(phase, pieceObject.Add<PeachPhase4_H>());
        // Every piece receives the whole list, so no piece is tied to a particular place. The list
        // needs as many places as there are pieces.
        piece->correctForms = jarPlaces;
        piece->_blender = counter;
        piece->render = pieceObject.sprite();
        piece->col = pieceObject.go()->GetComponent<eng::Collider2D>();
        piece->trueTrf = opening.transform();
        pieces.emplace_back(pieceObject.go());
    }

    // The plug and its socket.
    Make("Wall4", root).At(4.3f, 0.2f).Look(Flat({1.4f, 1.8f}, Color::FromBytes(235, 235, 235), -6, kRect));
    auto socket = Make("SocketPhase4", root).At(4.3f, 0.2f)
                      .Look({.size = {0.9f, 1.1f}, .shape = kRound, .color = Faint(kDark, 0.3f), .label = "", .order = -5});
    auto* socketTarget = socket.Add<TransformTargetDrop>();
    auto plugged = Make("PluggedIn4", root).At(4.3f, 0.2f).Look(Flat({0.8f, 0.8f}, kDark, -4, kRound));
    auto plugObject = Make("BlenderPlug", root).At(3.2f, -3.6f)
                          .Look({.size = {0.9f, 0.9f}, .shape = kRound, .color = kDark, .label = "Plug", .order = 3})
                          .Box();
    auto* plugTouch = plugObject.Add<TouchSpriteRenderer>();
    auto* plug = Listed(phase, plugObject.Add<PlugPhase4_H>());

    // ---- the scripts' values ----
    counter->_cupBlender = jarObject.go();
    counter->_engineBlender = baseObject.go();
    counter->lid = lidObject.go();

    lid->trfLidBefore = Make("LidBeforePlace", root).At(lidClosed).transform();
    lid->trfLidAfter = lidAfter.transform();
    lid->touch = lidTouch;
    lid->render = lidObject.sprite();
    lid->col = lidObject.go()->GetComponent<eng::Collider2D>();
    lid->distance = 1.0f;

    plug->correctForms = {socketTarget};
    plug->render = plugObject.sprite();
    plug->touch = plugTouch;
    plug->_plugin = plugged.go();
    plug->blenderEngine_H = engine;
    plug->distance = 1.0f;

    // The wiring comes after all the objects are made because the references cross: the engine
    // needs the lid, the pieces and the jar, the plug needs the engine, and the jar needs the
    // pot's filling.
    engine->_peachLiquid = puree.go();
    engine->_lid = lidObject.go();
    engine->peachList = pieces;
    engine->_switchBlender = switchObject.go();
    engine->_cupBlender = jarObject.go();

    jar->trfDrop = pot.transform();
    // The jar is aimed at the pot but has its pouring position elsewhere, 1.4 to the right of the
    // pot's centre and 2.6 above it. The stream's shape lies between the two, so changing one of
    // these positions means changing the others.
    jar->trfTruePos = pourPlace.transform();
    jar->waterPeach = stream.go();
    jar->peachLiquid = puree.go();
    jar->peachLiquidPour = pureePour.go();
    jar->fillPot = filling.go();
    jar->_lid = lidObject.go();
    // The jar is drawn as three sprites, back at order 1, liquid at 3 and front at 4. The script
    // gets all of them, since raising the back alone would put it in front of its own contents.
    jar->renderBack = jarObject.sprite();
    jar->renderForce = jarFront.sprite();
    jar->renderLiquid = puree.sprite();
    jar->touch = jarTouch;
    jar->distanceX = 1.6f;
    jar->distanceY = 1.6f;
}

// ---- screen four: the stove ----
void CookScreen(Row& row, LevelControl* level) {
    Phase_H* phase = Screen(row, level, "Phase5", Color::FromBytes(245, 230, 225));
    eng::Transform* root = phase->transform();

    Make("Stove", root).At(1.2f, -0.4f).Look(Flat({4.2f, 1.6f}, kDark, -6, kRound));
    auto plate = Make("StovePlate", root).At(1.2f, 0.5f).Look(Flat({2.8f, 0.5f}, Faint(kSteel, 0.3f), -5, kEllipse));
    // The glow starts with an alpha of 0, so it is active but cannot be seen. The stove's script
    // receives this sprite as heatElectric; hiding the object instead would keep a change of
    // colour from showing.
    auto glow = Make("HeatGlow", plate).Look(Flat({2.8f, 0.5f}, Color(1.0f, 0.3f, 0.1f, 0), -4, kEllipse));
    auto smoke = Make("Smoke", root).At(1.2f, 3.0f).Hidden().Look(Flat({1.6f, 1.0f}, Color(1, 1, 1, 0.7f), 8, kEllipse));
    auto bubble = Make("Bubble", root).At(1.6f, 2.0f).Hidden().Look(Flat({0.4f, 0.4f}, kJam, 8, kCircle));
    auto buttonObject = Make("StoveButton", root).At(2.6f, -1.0f)
                            .Look({.size = {1.1f, 0.9f}, .shape = kRound, .color = Color::FromBytes(220, 60, 50),
                                   .label = "On", .order = -3})
                            .Box();
    auto* buttonTouch = buttonObject.Add<TouchSpriteRenderer>();
    auto* stove = Listed(phase, buttonObject.Add<ElectricStovePhase5_H>());

    auto potObject = Make("PotPhase5", root).At(-3.0f, -4.2f)
                         .Look({.size = {2.4f, 1.8f}, .shape = kRound, .color = kSteel, .label = "pot", .order = 1})
                         .Box();
    auto cookingJam = Make("CookingJam", potObject).At(0, 0.55f).Look(Flat({2.0f, 0.5f}, kJam, 2, kRect));
    auto* cookAnim = cookingJam.Add<eng::Animator>();
    cookAnim->AddState("boil", 0.5f, true);
    auto* potTouch = potObject.Add<TouchSpriteRenderer>();
    auto* pot = potObject.Add<PotPhase5_H>();
    // As with the washed peaches, the pot is an item of the level and reports to its screen
    // through a share. The stove button is listed with the phase alone.
    level->itemGames.emplace_back(pot);
    pot->trueTrf = plate.transform();
    pot->touch = potTouch;
    pot->_itemPhase = Share(phase, potObject);
    pot->distance = 1.6f;

    Make("Wall5", root).At(4.3f, 3.6f).Look(Flat({1.4f, 1.8f}, Color::FromBytes(235, 235, 235), -6, kRect));
    auto socket = Make("SocketPhase5", root).At(4.3f, 3.6f)
                      .Look({.size = {0.9f, 1.1f}, .shape = kRound, .color = Faint(kDark, 0.3f), .label = "", .order = -5});
    auto* socketTarget = socket.Add<TransformTargetDrop>();
    auto plugObject = Make("StovePlug", root).At(-3.2f, 2.6f)
                          .Look({.size = {0.9f, 0.9f}, .shape = kRound, .color = kDark, .label = "Plug", .order = 3})
                          .Box();
    auto* plugTouch = plugObject.Add<TouchSpriteRenderer>();
    auto* plug = Listed(phase, plugObject.Add<PluginPhase5_H>());
    plug->correctForms = {socketTarget};
    plug->touch = plugTouch;
    // The plug is already in the phase through Listed, and this adds a share placed on the socket.
    // The phase therefore ends up with four entries on this screen: the stove, the pot's share,
    // the plug and the plug's share.
    plug->_itemPhase = Share(phase, socket);
    plug->distance = 1.0f;

    // Wired last because the button's script refers to both the pot and the plug, which are made
    // after it.
    stove->touch = buttonTouch;
    stove->_potPhase5_H = pot;
    stove->_pluginPhase5_H = plug;
    stove->smoke = smoke.go();
    stove->bubble = bubble.go();
    stove->heatElectric = glow.sprite();
    stove->jamCookAnim = cookAnim;
}

// ---- screen five: into the jar ----
void PourScreen(Row& row, LevelControl* level) {
    Phase_H* phase = Screen(row, level, "Phase6", Color::FromBytes(235, 225, 245));
    eng::Transform* root = phase->transform();

    auto jarObject = Make("JamJar", root).At(-1.6f, -3.2f)
                         .Look({.size = {2.2f, 2.6f}, .shape = kRound, .color = kGlass, .label = "jar", .order = -3});
    auto jamFill = Make("JamInJar", jarObject).At(0, -0.3f).Hidden().Look(Flat({1.9f, 1.8f}, kJam, -2, kRect));
    auto pourPlace = Make("PourPlaceJar", root).At(0.3f, -0.6f);
    auto stream = Make("JamStream", root).At(-1.1f, -1.4f).Hidden().Look(Flat({0.35f, 1.6f}, kJam, 3, kRect));

    // The pot's caption on its front, which is drawn over the pot.
    auto potObject = Make("PotPhase6", root).At(2.4f, 3.0f)
                         .Look({.size = {2.4f, 1.8f}, .shape = kRound, .color = kSteel, .label = "", .order = 1}).Box();
    // The pot's back, its jam and this front have the orders 1, 2 and 3. The three sprites are
    // handed to the script below, so that it can treat them as one pot.
    auto front = Make("PotPhase6Front", potObject).At(0, -0.4f)
                     .Look({.size = {2.4f, 1.0f}, .shape = kRound, .color = kSteel, .label = "pot", .order = 3});
    auto jamInside = Make("JamInPot6", potObject).At(0, 0.5f).Look(Flat({2.0f, 0.5f}, kJam, 2, kRect));
    auto* potTouch = potObject.Add<TouchSpriteRenderer>();
    auto* pot = potObject.Add<PotPhase6_H>();
    level->itemGames.emplace_back(pot);
    pot->trueTrfPot = jarObject.transform();
    // The pour takes place 1.9 to the right of the jar and 2.6 above it, while the reach is
    // measured against the jar set just before. The stream is placed between the two by hand.
    pot->trueTrfRour = pourPlace.transform();
    pot->touch = potTouch;
    pot->_itemPhase = Share(phase, potObject);
    pot->jamInside = jamInside.go();
    pot->waterPeach = stream.go();
    // This closes a loop: the pot holds the filling, and the filling's animator calls DonePhase()
    // on the pot. With the pour's times of 3 s and 1 s, that call comes 2 s into the filling's 2.5
    // s state.
    pot->jamFill = jamFill.go();
    pot->potBackRender = potObject.sprite();
    pot->potForceRender = front.sprite();
    pot->peachLiquidRender = jamInside.sprite();
    pot->distance = 2.0f;
    // The jar's filling reports the pot as the pot leaves (3 s after the
    // pour began; the filling shows from 1 s).
    jamFill.Add<eng::Animator>()->AddState("fill", 2.5f).AddEvent(PotPhase6_H::kLeaveAt - PotPhase6_H::kFillAt,
                                                                   [pot] { pot->DonePhase(); });
}

// ---- screen six: the lid ----
void LidScreen(Row& row, LevelControl* level) {
    Phase_H* phase = Screen(row, level, "Phase7", Color::FromBytes(225, 235, 245));
    eng::Transform* root = phase->transform();

    auto jar = Make("FullJar", root).At(0, -1.6f)
                   .Look({.size = {2.6f, 3.0f}, .shape = kRound, .color = kGlass, .label = "", .order = -3});
    Make("FullJarJam", jar).At(0, -0.2f).Look({.size = {2.2f, 2.2f}, .shape = kRect, .color = kJam, .label = "jam", .order = -2});
    // The jar's top edge is at y -0.1 (centre -1.6, height 3.0). The place reaches from -0.2 to
    // 0.5, so a landed lid overlaps the rim by 0.1 and leaves no gap.
    auto* place = Place("JarLidPlace", root, {0, 0.15f}, {.size = {2.8f, 0.7f}, .shape = kRound, .color = kDark, .order = -1});

    auto lidObject = Make("JarLid", root).At(-2.6f, 3.6f)
                         .Look({.size = {2.8f, 0.7f}, .shape = kRound, .color = kDark, .label = "Lid", .order = 2})
                         .Box();
    auto* lidTouch = lidObject.Add<TouchSpriteRenderer>();
    auto* lid = lidObject.Add<LidPhase7_H>();
    level->itemGames.emplace_back(lid);
    lid->correctForms = {place};
    lid->touch = lidTouch;
    lid->_itemPhase = Share(phase, lidObject);
    lid->render = lidObject.sprite();
    lid->distance = 1.0f;
}

// The camera comes first because LevelRoot takes it, and the level comes before the manager and
// the screens because they are made beneath it. To add or move a screen, change the builder calls;
// nothing else here fixes the order.
void BuildLevel16(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(230, 236, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Row row{Make("PhaseLevelManager_H", level).Add<PhaseLevelManager_H>(), {}};
    WashScreen(row, level);
    CutScreen(row, level);
    BlendScreen(row, level);
    CookScreen(row, level);
    PourScreen(row, level);
    LidScreen(row, level);
    // Done once all the builders have run. A phase that is missing from row.phases would still be
    // built, but the manager would not have it in its list.
    for (Phase_H* phase : row.phases) row.manager->phases.emplace_back(phase);
}

}  // namespace

// Stands outside the unnamed namespace so that other source files can call it, while the builder
// stays private to this one and is passed on as a function. Registering builds nothing yet.
void RegisterScenes_Level16() { SceneRegistry::Register("Level16", SceneKind::HSeries, BuildLevel16); }
