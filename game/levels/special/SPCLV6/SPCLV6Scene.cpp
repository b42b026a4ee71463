// "SPCLV6": making a lipstick. Stage 1: the lid off the coconut bowl, the
// rod carries three colour chips into the pot. Stage 2: the swab cleans a
// spot, then the two pads scrub the work top. Phase 2: the mould set, the
// cup on its stand; the brush, the soap and the tweezers fill it; then it
// is poured into the mould. Phase 3: the cap set, the lipstick into its
// case, and the outro's girl tries it on.
//
// The tools test their local positions against fixed places, so each tool
// lives in a frame of its own placed to put those places on the screen:
// a frame's offset below is where its tool's (0, 0) lies in the phase.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/SPCLV6/SPCLV6_AllPhase.h"
#include "game/levels/special/SPCLV6/SPCLV6_Tools.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

// Stage 2, phases 2 and 3 and the outro are built this far to the left and stay there until their
// turn to slide in. Stage 2 is parked inside phase 1 and the others inside the level, so the
// offset is local to the parent.
constexpr float kWaitX = -14.5f;
constexpr float kCaptionY = 6.6f;
// The frames of the tools, in their phase.
constexpr Vector2 kRodFrame{0, -1.5f};
// A tool at local p shows at frame + p in its phase: the cup starts at (2.8, 2.0) here, which is
// (2.8, 0) in phase 2. Moving a frame shifts the tool together with the spots drawn in it, so they
// still agree; what breaks is the meeting with another frame's spots.
constexpr Vector2 kCupFrame{0, -2.0f};
// Tied to kCupFrame: the mould's place plus this offset has to equal the cup's pour spot plus
// kCupFrame, or the cup would pour beside the mould. Move both frames by the same amount or
// neither.
constexpr Vector2 kMouldFrame{-3.14f, -5.46f};  // its place falls on the cup's pour spot
// Tied to kCupFrame in the same way: the brush is tested in its own frame, yet it has to work on
// the stand, which hangs in the cup's.
constexpr Vector2 kBrushFrame{1.57f, -3.23f};   // its spot falls on the cup's stand
constexpr Vector2 kSoapFrame{2.75f, -4.23f};
constexpr Vector2 kTweezerFrame{-2.5f, 1.6f};

// The chips, the melt in the cup, the filling of the mould and the lipstick share kPink, so
// changing it recolours the material through all the phases together.
const Color kPink = Color::FromBytes(230, 80, 130), kWax = Color::FromBytes(250, 220, 200),
            kWood = Color::FromBytes(170, 120, 80), kMetal = Color::FromBytes(170, 175, 190),
            kCoconut = Color::FromBytes(120, 80, 50);

Vector2 In(Vector2 frame, Vector2 local) { return frame + local; }

// A bare holder, neither scaled nor turned, so a child's position in the phase differs from its
// local position by `at` alone. Scaling or turning it would break that sum.
ObjectBuilder Frame(eng::Transform* phase, const std::string& name, Vector2 at) {
    return Make(name, phase).At(at);
}

// `at` is in the frame's coordinates, the same ones the tool's spots are given in. The default
// order 3 lasts until the tool is first handled, since the tools set their own: the brush, for
// one, takes 2 when picked up and 0 when put back.
template <class T>
T* ToolIn(eng::Transform* frame, const std::string& name, Vector2 at, Vector2 size, Color color, const char* label,
          int order = 3) {
    return Tool<T>(Make(name, frame).At(at).Look({.size = size, .color = color, .label = label, .order = order}));
}

// What a tool carries, built as a child so that it travels, scales and turns with the tool.
eng::SpriteRenderer* Load(eng::Transform* tool, const std::string& name, Vector2 at, Color color) {
    auto load = Make(name, tool).At(at).Look(Flat({.size = {0.5f, 0.5f}, .shape = PlaceholderShape::Circle,
                                                    .color = color, .order = 4}));
    // The sprite is switched off, not the object, because the tools read the sprite's enabled
    // state as their "loaded" flag. Left on, the rod or the tweezers would count as full from the
    // start and never pick anything up.
    load.sprite()->SetEnabled(false);
    return load.sprite();
}

// Callers pass the tool's own constant for `at`, so the outline follows when that place is
// changed.
void Mark(eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color,
          PlaceholderShape shape = PlaceholderShape::Ellipse) {
    Make(name, parent).At(at).Look(special::Outline(size, shape, color));
}

// Builds all the screens at once and wires them by references. A tool that waits for another is
// given that one's touch, so the order of building follows the order of play: lid before rod's
// requirement, swab before pads, mould before cup, cup before brush, brush before soap. The
// controller gets the screens last, as it needs them only at the first change.
void BuildSPCLV6(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 232, 236);
    FaceAt({4.3f, 5.2f});
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1, .IsReduceLive = false}, cam);
    // The tools are not handed this pointer; they look the controller up through its Instance when
    // they have to change the phase.
    auto* shop = Controller<SPCLV6_AllPhase>(level);

    // ---- phase 1, stage 1: the lid, the rod and the chips ----
    auto phase1 = Screen("Phase1", level);
    // Neither phase 1 nor this stage is given a waiting place, so both stand in view when the
    // level opens. The stages are children of phase 1: they trade places inside it, and when phase
    // 1 slides out later it takes both along.
    auto stage1 = Screen("Stage1", phase1);
    special::Caption(stage1, "Caption1", "Open the bowl, carry the chips into the pot", kCaptionY);
    auto rodFrame = Frame(stage1, "RodFrame", kRodFrame);
    // The bowl and the pot are drawn from the spots the rod tests, so the picture and the test
    // cannot drift apart.
    const Vector2 bowl = SPCLV6_Rod::kPick.at, pot = SPCLV6_Rod::kDrop.at;
    Make("Bowl", rodFrame).At(bowl).Look(Flat({.size = {2.2f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                               .color = kCoconut, .order = -5}));
    Make("Pot", rodFrame).At(pot).Look({.size = {2.4f, 1.8f}, .shape = PlaceholderShape::Ellipse,
                                        .color = Color::FromBytes(200, 200, 215), .label = "Pot", .order = -5});
    auto rodObject = Make("Rod", rodFrame).At(-3.0f, 1.0f).Rotate(90).Scale(0.55f)
                         .Look({.size = {0.9f, 3.2f}, .color = kWood, .label = "Rod", .order = 0});
    // The pose given above, turned 90 and scaled 0.55, repeats the one the rod returns to when it
    // is put back. Change one and the rod would rest differently after its first use.
    auto* rod = Tool<SPCLV6_Rod>(rodObject);
    // The rod takes a chip with its middle (its pick spot is tested there),
    // so the chip it carries shows there too.
    rod->renderCurrent = Load(rodObject, "RodChip", {0, 0}, kPink);
    // The chips settle in the pot's lower half, under its name.
    auto fill = Make("PotFill", rodFrame).At(pot.x, pot.y + 0.4f);
    // Both lists must get the same number of chips. The rod takes one from trfHide at each pick
    // and one from trfAnim at each drop, and knows the last drop by trfHide being empty. With
    // fewer entries in trfAnim that last drop would be refused and stage 2 would never come.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // For i = 0, 1, 2 this gives -0.4, 0 and 0.4. Chips 0.45 wide therefore overlap by 0.05
        // and stay centred on the bowl.
        const float dx = 0.4f * static_cast<float>(i - 1);
        rod->trfHide.emplace_back(Make("Chip" + n, rodFrame).At(bowl.x + dx, bowl.y + 0.05f)
                                      .Look(Flat({.size = {0.45f, 0.45f}, .shape = PlaceholderShape::Circle,
                                                  .color = kPink, .order = -4}))
                                      .transform());
        // Hidden 0.3 above the PotFill origin, which is 0.7 above the pot's centre. The rod shows
        // the chip there and then moves it to its settled height, also measured from PotFill.
        rod->trfAnim.emplace_back(Make("PotChip" + n, fill).At(dx, 0.3f).Hidden()
                                      .Look(Flat({.size = {0.45f, 0.45f}, .shape = PlaceholderShape::Circle,
                                                  .color = kPink, .order = -4}))
                                      .transform());
    }
    // The holder sits 0.5 below the bowl and the lid 0.5 above the holder, so the lid covers the
    // bowl at local y 0.5, the height at which its own first move ends.
    auto lidHolder = Make("LidHolder", rodFrame).At(bowl.x, bowl.y - 0.5f);
    auto lidObject = Make("Lid", lidHolder).At(0, 0.5f)
                         .Look({.size = {2.4f, 1.3f}, .shape = PlaceholderShape::Ellipse, .color = kCoconut,
                                .label = "Lid", .order = 1})
                         .Box();
    auto* lid = lidObject.Add<SPCLV6_LidCoconut>();
    // The lid is not made through Tool, so it gets its touch here. It must be set before the lid
    // starts, because Start subscribes to the press only when a touch is present.
    lid->touch = lidObject.Add<TouchSpriteRenderer>();
    // A requirement is met once that touch is switched off, which the lid does as soon as it is
    // pressed. The rod can therefore pick chips while the lid is still on its way out.
    rod->touchRequirment = lid->touch;

    // ---- phase 1, stage 2: the swab and the pads ----
    auto stage2 = Screen("Stage2", phase1, Waiting{.x = kWaitX});
    special::Caption(stage2, "Caption2", "Clean the spot, then scrub the work top", kCaptionY);
    Make("WorkTop", stage2).At(0, 1.6f).Look(Flat({.size = {5.2f, 3.2f}, .color = Color::FromBytes(235, 235, 240),
                                                   .order = -6}));
    // The film and the grime cover the same 4.4 by 2.4 area. The grime has the higher order and
    // hides the film, which matches the order of work: the first pad takes off the grime, the
    // second the film below.
    auto film = ScratchSurface(stage2, cam, {.name = "Film", .at = {0, 1.6f, 0}, .size = {4.4f, 2.4f},
                                            .color = Color::FromBytes(200, 190, 170), .order = -4, .brushWorld = 0.9f,
                                            .captioned = false, .gateClosed = true});
    auto grime = ScratchSurface(stage2, cam, {.name = "Grime", .at = {0, 1.6f, 0}, .size = {4.4f, 2.4f},
                                             .color = Color::FromBytes(150, 120, 90), .order = -3, .brushWorld = 0.9f,
                                             .gateClosed = true});
    // Lies clear of the other two surfaces: it spans y -2.0 to -0.8, while they begin at y 0.4.
    // The narrower brush, 0.5 against 0.9, suits its size of 1.6 by 1.2.
    auto spot = ScratchSurface(stage2, cam, {.name = "Spot", .at = {2.6f, -1.4f, 0}, .size = {1.6f, 1.2f},
                                            .color = Color::FromBytes(110, 90, 70), .shape = PlaceholderShape::Ellipse,
                                            .order = -3, .brushWorld = 0.5f, .captioned = false, .gateClosed = true});
    auto swabObject = Make("Swab", stage2).At(2.2f, -4.2f).Scale(0.6f)
                          .Look({.size = {1.2f, 2.2f}, .color = Color::white(), .label = "Swab", .order = 0});
    // Its scale of 0.6 is also the one the swab shrinks back to after a miss; while held it grows
    // to 1.
    auto* swab = Tool<SPCLV6_CottonSwab>(swabObject);
    Works(swab, spot, "nail_file");
    auto tip = Make("SwabDirt", swabObject).At(0, 0.9f)
                   .Look(Flat({.size = {0.8f, 0.4f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(110, 90, 70), .order = 1}));
    // Alpha 0 keeps the dirt on the tip unseen at first. The swab then writes its cleaning
    // progress into the alpha as it is dragged, so the tip darkens while the spot goes.
    tip.sprite()->SetColor(Color(1, 1, 1, 0));
    swab->renderDirty = tip.sprite();

    auto padLook = [&](const std::string& name, float x, Color color, const char* label) {
        return Make(name, stage2).At(x, -4.2f).Look({.size = {1.8f, 1.2f}, .color = color, .label = label, .order = 0});
    };
    auto pad1Object = padLook("Pad1", -2.2f, Color::FromBytes(120, 190, 120), "Pad");
    auto* pad1 = Tool<SPCLV6_Pad1>(pad1Object);
    Works(pad1, grime, "nail_file");
    // The swab's touch goes off when its spot is finished, and that opens the first pad.
    pad1->touchRequirment = {TouchOf(swab)};
    auto pad2Object = padLook("Pad2", 0, Color::FromBytes(120, 160, 220), "Fine pad");
    auto* pad2 = Tool<SPCLV6_Pad2>(pad2Object);
    Works(pad2, film, "nail_file");
    // The second pad is held back by its touch being off, not by a requirement, so pressing it
    // early brings no angry reaction. The first pad switches this touch on when it finishes;
    // without the reference on the next line the second pad would stay dead.
    TouchOf(pad2)->ActiveFalse();
    pad1->trfPad2 = TouchOf(pad2);
    // Each pad gets a pale plate 0.2 wider and higher than itself, so a rim of 0.1 shows on each
    // side. It is off until the pad is pressed. The pairs let one loop serve two pads of different
    // types through their common base.
    for (auto [pad, object] : {std::pair<SPCLV6_Pad*, ObjectBuilder*>{pad1, &pad1Object}, {pad2, &pad2Object}}) {
        auto held = Make(object->go()->name + "Held", *object)
                        .Look(Flat({.size = {2.0f, 1.4f}, .color = Color(1, 1, 1, 0.5f), .order = 1}));
        held.sprite()->SetEnabled(false);
        pad->render = held.sprite();
    }
    // Shown by the second pad when it finishes. Order 0 puts it above the work top and both
    // surfaces.
    pad2->trfClean = Make("Polished", stage2).At(0, 1.6f).Hidden()
                         .Look({.size = {3.0f, 1.0f}, .color = Color::FromBytes(255, 245, 170), .label = "Spotless!",
                                .order = 0})
                         .transform();

    // ---- phase 2: the mould, the cup and what fills it ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    special::Caption(phase2, "Caption3", "Set the mould and the cup, fill it, pour", kCaptionY);
    auto mouldFrame = Frame(phase2, "MouldFrame", kMouldFrame);
    // The start is local to the frame: (3.0, 1.5) plus (-3.14, -5.46) puts the mould at (-0.14,
    // -3.96) in the phase.
    auto* mould = ToolIn<SPCLV6_Mold1>(mouldFrame, "Mould", {3.0f, 1.5f}, {1.8f, 1.2f}, Color::FromBytes(200, 90, 120),
                                       "Mould");
    Mark(mouldFrame, "MouldPlace", SPCLV6_Mold1::kSpot.at, {1.8f, 1.2f}, Color::FromBytes(200, 90, 120),
         PlaceholderShape::RoundedRectangle);
    auto mouldFill = Make("MouldFill", mouldFrame).At(SPCLV6_Mold1::kSpot.at).Hidden()
                         .Look(Flat({.size = {1.2f, 0.6f}, .color = kPink, .order = 2}));

    auto cupFrame = Frame(phase2, "CupFrame", kCupFrame);
    auto stand = Make("Stand", cupFrame).At(SPCLV6_Cup::kStand.at)
                     .Look(Flat({.size = {1.8f, 0.4f}, .color = kMetal, .order = -5}));
    auto cupObject = Make("Cup", cupFrame).At(2.8f, 2.0f)
                         .Look({.size = {1.4f, 1.6f}, .color = Color::FromBytes(240, 240, 250), .label = "Cup",
                                .order = 0});
    auto* cup = Tool<SPCLV6_Cup>(cupObject);
    ShowsWhatItTakes(stand.transform(), *cupObject.go(), {0, 0.9f});
    // The mould has to be in its place first: it is where the cup pours at the end, and its touch
    // going off lets the cup be set down.
    cup->touchRequirment = TouchOf(mould);
    // The wax, the melt and the remainder are three looks of the cup's contents, shown one at a
    // time: wax until the cup is filled, melt until it has tilted, then the remainder. All three
    // are children of the cup and tilt with it.
    cup->trfLipstick1 = Make("CupWax", cupObject).At(0, -0.55f)
                            .Look(Flat({.size = {1.0f, 0.4f}, .color = kWax, .order = 1})).transform();
    // What the cup holds stands in its lower part, under its name.
    cup->trfLipstick2 = Make("CupMelted", cupObject).At(0, -0.47f).Hidden()
                            .Look(Flat({.size = {1.0f, 0.5f}, .color = kPink, .order = 1})).transform();
    // Only 0.2 high against the melt's 0.5, so the cup looks nearly empty after the pour.
    cup->trfLipstick3 = Make("CupEmpty", cupObject).At(0, -0.5f).Hidden()
                            .Look(Flat({.size = {1.0f, 0.2f}, .color = kPink, .order = 1})).transform();
    auto* pouring = mouldFill.Add<eng::Animator>();
    pouring->AddState("fill", 1.0f, true);
    pouring->SetEnabled(false);
    cup->trfLipstick4 = pouring;
    cup->clip = eng::AudioClips::Get("pour_water");
    // Under the stand, clear of the task's caption above and of the cup
    // once it stands there.
    cup->trf = Make("FillHint", cupFrame).At(SPCLV6_Cup::kStand.at + Vector2{0, -0.85f})
                   .Look({.size = {3.4f, 0.7f}, .color = Color(1, 1, 1, 0.7f), .label = "Fill the cup", .order = -4})
                   .transform();

    auto brushFrame = Frame(phase2, "BrushFrame", kBrushFrame);
    auto* brush = ToolIn<SPCLV6_Brush>(brushFrame, "Brush", {2.8f, 0.5f}, {0.9f, 2.0f}, kWood, "Brush");
    // This scale and the turn of -140 below are the resting pose the brush goes back to after a
    // failed release; the numbers must agree with those in its OnUp.
    brush->transform()->SetLocalScale({0.55f, 0.55f, 1});
    brush->transform()->SetLocalEulerAngles({0, 0, -140});
    // Setting the cup on the stand switches its touch off and so opens the brush. The cup's touch
    // comes back on once it is filled, but by then the brush is done and no longer asks.
    brush->touchRequirment = TouchOf(cup);
    brush->clip = eng::AudioClips::Get("nail_file");
    // A child of the stand, not of the cup, so it stays where the brush works. Its order is below
    // the foam's 3, and the brush shows the first foam before it takes the dust away, so the swap
    // is covered.
    brush->trfDirty = Make("CupDust", stand).At(0, 0.9f)
                          .Look(Flat({.size = {1.2f, 1.0f}, .shape = PlaceholderShape::Ellipse,
                                      .color = Color(0.5f, 0.4f, 0.3f, 0.6f), .order = 2}))
                          .transform();
    // Foams 0 and 1 show in turn; foam 2 waits out of sight until the
    // brush moves it onto the cup.
    for (int i = 0; i < 3; ++i) {
        auto foam = Make("Foam" + std::to_string(i), stand).At(0, i < 2 ? 0.9f : -30)
                        .Look(Flat({.size = {1.2f, 0.8f}, .shape = PlaceholderShape::Ellipse,
                                    .color = Color(1, 1, 1, 0.85f), .order = 3}));
        // Foam 2 must stay active: the brush only moves it into view and never switches it on, so
        // a hidden one would not appear.
        if (i < 2) foam.Hidden();
        brush->trfFoam.emplace_back(foam.transform());
    }

    auto soapFrame = Frame(phase2, "SoapFrame", kSoapFrame);
    auto* soap = ToolIn<SPCLV6_Soap>(soapFrame, "Soap", {-1.0f, 1.0f}, {1.4f, 1.0f}, Color::FromBytes(160, 220, 240),
                                     "Soap");
    // The scale 0.65 and the turn of 40 below are repeated by the soap's return after a failed
    // release. Held, it grows to 1 and turns to 120.
    soap->transform()->SetLocalScale({0.65f, 0.65f, 1});
    soap->transform()->SetLocalEulerAngles({0, 0, 40});
    // Next link of the chain mould, cup, brush, soap. The brush's touch goes off on a good
    // release, so the soap is free while the brush is still scrubbing.
    soap->touchRequirment = TouchOf(brush);
    soap->clip = eng::AudioClips::Get("soft_chime");
    auto basin = Make("Basin", soapFrame).At(SPCLV6_Soap::kSpot.at)
                     .Look({.size = {2.0f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(140, 200, 230),
                            .label = "", .order = -5});
    // The basin takes the soap: a faint one shows it.
    ShowsWhatItTakes(basin.transform(), *soap->gameObject());
    // The bubbles stand at x -0.6, 0 and 0.6, small but visible from the start, and the soap grows
    // them to full size. Their place in the list sets their pace: later ones grow and rise more
    // slowly.
    for (int i = 0; i < 3; ++i)
        soap->trfAnim.emplace_back(Make("Bubble" + std::to_string(i + 1), basin)
                                       .At(-0.6f + 0.6f * static_cast<float>(i), 0).Scale(0.2f)
                                       .Look(Flat({.size = {0.5f, 0.5f}, .shape = PlaceholderShape::Circle,
                                                   .color = Color(1, 1, 1, 0.8f), .order = -4}))
                                       .transform());

    auto tweezerFrame = Frame(phase2, "TweezerFrame", kTweezerFrame);
    // The tweezers start unturned, so putting them back restores only the scale, 0.67, and leaves
    // the rotation alone.
    auto tweezerObject = Make("Tweezers", tweezerFrame).At(3.5f, -3.0f).Scale(0.67f)
                             .Look({.size = {0.9f, 2.2f}, .color = kMetal, .label = "", .order = 0});
    // Too thin to hold its name: the name rides under it.
    Make("TweezersName", tweezerObject).At(0, -1.65f)
        .Look({.size = {3.4f, 1.0f}, .color = Color(1, 1, 1, 0.75f), .label = "Tweezers", .order = 1});
    // No requirement is given: the petal can be carried at any time in this phase, even before the
    // mould and the cup are set.
    auto* tweezers = Tool<SPCLV6_Tweezer>(tweezerObject);
    // A separate sprite, so the tweezers raise and lower its order along with their own.
    tweezers->render2 = Make("TweezersTip", tweezerObject).At(0, 0.9f)
                            .Look(Flat({.size = {0.4f, 0.4f}, .color = Color::FromBytes(120, 120, 130), .order = 1}))
                            .sprite();
    tweezers->renderCurrent = Load(tweezerObject, "TweezersPetal", {0, 0}, Color::FromBytes(250, 120, 160));  // where it picks
    // Stands on the spot where the tweezers pick; it is hidden when their own petal lights up, so
    // one petal seems to change places.
    tweezers->trfHide = Make("Petal", tweezerFrame).At(SPCLV6_Tweezer::kPick.at)
                            .Look({.size = {0.7f, 0.7f}, .shape = PlaceholderShape::Circle,
                                   .color = Color::FromBytes(250, 120, 160), .label = "", .order = -4})
                            .transform();
    auto dish = Make("Dish", tweezerFrame).At(SPCLV6_Tweezer::kDrop.at)
                    .Look({.size = {2.0f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(230, 210, 180),
                           .label = "Dish", .order = -5});
    // A child of the dish, waiting 0.6 above its centre. The drop shows it there and lets it fall
    // to -0.47, within the dish's lower half.
    tweezers->trfAnim = Make("PetalInDish", dish).At(0, 0.6f).Hidden()
                            .Look(Flat({.size = {0.5f, 0.5f}, .shape = PlaceholderShape::Circle,
                                        .color = Color::FromBytes(250, 120, 160), .order = -4}))
                            .transform();

    auto* watch = cupFrame.Add<SPCLV6_FillWatch>();
    watch->cup = cup;
    // The cup counts as filled when all three touches are off, in whatever order that happens. The
    // mould is not listed, as the cup could not have been set without it.
    watch->touchRequirments = {TouchOf(brush), TouchOf(soap), TouchOf(tweezers)};

    // ---- phase 3: the cap and the case ----
    auto phase3 = Screen("Phase3", level, Waiting{.x = kWaitX});
    special::Caption(phase3, "Caption4", "Cap the mould, put the lipstick in its case", kCaptionY);
    // A guide for the eye only: the cap goes to kSet from wherever it is let go, so no release is
    // tested against this outline.
    Mark(phase3, "CapPlace", {SPCLV6_Mold2::kSet.x, SPCLV6_Mold2::kSet.y}, {1.6f, 1.0f}, Color::FromBytes(90, 90, 110),
         PlaceholderShape::RoundedRectangle);
    // Phase 3 needs no frames; its tools hang straight in the phase, so their spots are phase
    // coordinates.
    auto* cap = ToolIn<SPCLV6_Mold2>(phase3, "Cap", {2.4f, -4.0f}, {1.6f, 1.0f}, Color::FromBytes(90, 90, 110), "Cap");
    cap->trf = Make("Capped", phase3).At(SPCLV6_Mold2::kSet.x, SPCLV6_Mold2::kSet.y + 1.0f).Hidden()
                   .Look({.size = {2.0f, 0.8f}, .color = Color::FromBytes(255, 240, 170), .label = "Set!", .order = 1})
                   .transform();
    // The case and the display are two places: a release is tested at kCase, and an accepted
    // lipstick then moves to kPlaced, where the display stands.
    Mark(phase3, "Case", SPCLV6_Final::kCase.at, {1.0f, 2.4f}, kPink, PlaceholderShape::RoundedRectangle);
    Make("Display", phase3).At(SPCLV6_Final::kPlaced.x, SPCLV6_Final::kPlaced.y)
        .Look(Flat({.size = {2.4f, 0.4f}, .color = kMetal, .order = -5}));
    // Below the cap's set place, so the set cap's name stays in view.
    auto finalObject = Make("Lipstick", phase3).At(-2.4f, -4.3f)
                           .Look({.size = {1.0f, 2.4f}, .color = kPink, .label = "Lipstick", .order = 2});
    auto* last = Tool<SPCLV6_Final>(finalObject);
    last->render1 = finalObject.sprite();
    // The lipstick's own sprite is kept as sprOn so that a miss can put it back. sprOff has the
    // same size, 1.0 by 2.4, so the swap on picking up changes the colour and not the outline.
    last->sprOn = finalObject.sprite()->sprite();
    last->sprOff = eng::Placeholder::MakeSprite("", {1.0f, 2.4f}, PlaceholderShape::RoundedRectangle,
                                                Color::FromBytes(250, 120, 170));
    // Larger than the lipstick by 0.3 each way and one order below it, so only a rim of 0.15 shows
    // around it while it is held.
    auto glow = Make("LipstickGlow", finalObject)
                    .Look(Flat({.size = {1.3f, 2.7f}, .color = Color(1, 1, 1, 0.4f), .order = 1}));
    glow.sprite()->SetEnabled(false);
    // A good release switches off just the first entry, so the list holds this single glow.
    last->renders = {glow.sprite()};
    // Screwed up out of its case on the display, clear of the task's caption.
    last->trf1 = Make("LipstickUp", finalObject).At(0, 1.55f).Hidden()
                     .Look(Flat({.size = {0.7f, 0.8f}, .color = Color::FromBytes(200, 30, 90), .order = 3}))
                     .transform();

    // ---- the outro ----
    auto outro = Screen("Outro", level, Waiting{.x = kWaitX});
    special::Caption(outro, "Caption5", "A lovely new lipstick!", kCaptionY);
    // The clip name "Action" must stay as it is: the controller plays it by that name once the
    // outro has slid in.
    shop->anim = special::Character(outro, {.name = "Girl", .at = {0, 0.5f}, .size = {2.6f, 4.0f},
                                            .color = Color::FromBytes(250, 200, 180),
                                            .clips = {{"Idle", 1.0f}, {"Action", 1.2f}}, .idle = "Idle"});

    // The controller slides these in pairs: stage 1 against stage 2 inside phase 1, then phase 1
    // against 2, 2 against 3, and 3 against the outro.
    shop->trfPhase1 = phase1.transform();
    shop->trfPhase2 = phase2.transform();
    shop->trfPhase3 = phase3.transform();
    shop->trfPhase1_1 = stage1.transform();
    shop->trfPhase1_2 = stage2.transform();
    shop->trfOutro = outro.transform();
}

}  // namespace

void RegisterScenes_SPCLV6() { special::RegisterSpecial(6, BuildSPCLV6); }
