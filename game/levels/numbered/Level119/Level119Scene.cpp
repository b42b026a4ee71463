// Level 119: ear care, one tool after another on the same spot. After a
// short intro the earring comes off into its box; the pus is wiped with
// paper, the splinter pulled out upward, the marked spots sprayed, the
// fluid wiped with a cotton pad and the crust with a swab, the lumps
// picked out one by one, medicine dropped on, the spots dried with a
// second paper, mineral mist sprayed, oil dropped on each mark and
// massaged in, and the earring put back. A speech bubble shows how the
// patient feels along the way.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorsGame.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level119/Level119_AllPhase.h"
#include "game/levels/numbered/Level119/Level119_Droppers.h"
#include "game/levels/numbered/Level119/Level119_Intro.h"
#include "game/levels/numbered/Level119/Level119_Jewel.h"
#include "game/levels/numbered/Level119/Level119_Nhip.h"
#include "game/levels/numbered/Level119/Level119_Parper.h"
#include "game/levels/numbered/Level119/Level119_Scratch.h"
#include "game/levels/numbered/Level119/Level119_Tam.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using RubsheetAsset::Rubsheet;

// The working spot on the ear lobe; every tool works there.
constexpr Vector2 kSpot{0, 2.2f};
// Tools wait off to the right of their screen until their turn.
constexpr float kWaiting = 14.5f;
// The rest point of most tools, and the holders of the two droppers.
constexpr float kToolY = -5;
// This is the height of the holders. The droppers are their children and get a home position
// inside them, so changing it moves bottle and dropper together.
constexpr float kBottleBoxY = -6;
// The laid surfaces' holder: their parents go to (0, 1.16) inside it.
constexpr float kAreaY = 1.04f;

const Color kSkin = Color::FromBytes(244, 204, 176);
const Color kGold = Color::FromBytes(240, 196, 60);

// Spots sprayed with water, lumps to pick, drops of oil.
const Vector2 kWetSpots[] = {{-1.0f, 2.8f}, {1.0f, 2.4f}, {0.0f, 1.3f}};
const Vector2 kLumps[] = {{-0.7f, 2.7f}, {0.8f, 2.0f}, {-0.2f, 1.4f}};
// The four points are the corners of a rectangle 1.6 wide and 1.2 high, centred on (0, 2.2), which
// is kSpot.
const Vector2 kOilSpots[] = {{-0.8f, 2.8f}, {0.8f, 2.8f}, {-0.8f, 1.6f}, {0.8f, 1.6f}};
// All three lie inside the fluid's ellipse, whose half axes round kSpot are 1.6 and 1.3. For (0.2,
// 3.1) that gives (0.2 / 1.6)² + (0.9 / 1.3)², about 0.5 and so below 1.
const Vector2 kFluidDrips[] = {{-0.9f, 1.4f}, {0.9f, 1.5f}, {0.2f, 3.1f}};
// The position in this list is the index given to ShowEmo: 0 and 1 are used for the uneasy
// moments, the happy pick starts at 2, and 5 closes the level. Reordering the words changes what
// is said when, and the loop that builds the icons counts to 6 by hand.
const char* const kFeelings[] = {"Hmm?", "Ouch!", "Nice", "Tickles!", "Ahh~", "Love it!"};

// A rubbing surface: a layer object (what hides when it is finished)
// holding the card with its meter. The brush is `brushWorld` units wide;
// `reachUp` moves the scratch point from the finger to the tool's tip.
kit::Scratch Surface(ObjectBuilder& parent, eng::Camera* cam, const std::string& name, Vector2 at, Vector2 size,
                  Color color, int order, float brushWorld, float reachUp = 0) {
    // The ellipse and the missing caption are common to the fluid, the crust, the mist and the oil
    // film; the rest is set per surface.
    return kit::ScratchSurface(parent, cam,
                               {.name = name, .at = {at.x, at.y, 0}, .size = size, .color = color,
                                .shape = PlaceholderShape::Ellipse, .order = order, .brushWorld = brushWorld,
                                .tip = {0, reachUp, 0}, .captioned = false});
}

// A tool waiting off screen at its rest point, with its touch bridge.
ObjectBuilder Tool(ObjectBuilder& screen, const std::string& name, Vector2 size, Color color,
                   PlaceholderShape shape = PlaceholderShape::RoundedRectangle, float y = kToolY) {
    // Order 3 puts a tool in front of the ear and of everything treated on it, which use orders
    // from -10 to 1. Stains and held pieces on a tool take 4 or 5 to show on top of it.
    auto tool = Make(name, screen).At(kWaiting, y).Look({.size = size, .shape = shape, .color = color, .order = 3}).Box();
    tool.Add<TouchSpriteRenderer>();
    return tool;
}

eng::Transform* Part(ObjectBuilder& of, const std::string& name, Vector2 at, Vector2 size, Color color, int order,
                     PlaceholderShape shape = PlaceholderShape::RoundedRectangle) {
    // The position is relative to the parent, so a part moves along with its tool or screen. It
    // gets no collider or touch of its own.
    return Make(name, of).At(at).Look(Flat({.size = size, .shape = shape, .color = color, .order = order}));
}

eng::Transform* Point(ObjectBuilder& of, const std::string& name, Vector2 at) {
    // The tool works there, off the finger: while it is held, a mark shows where.
    ActingPointMark::Add(*of.go(), at);
    // The point is a child of the tool, so it follows the drag and keeps its offset from the
    // finger.
    return Make(name, of).At(at);
}

// A spot that starts unseen (clear) and is tinted in when treated.
eng::SpriteRenderer* Spot(ObjectBuilder& screen, const std::string& name, Vector2 at, float size, Color color,
                          int order) {
    auto spot = Make(name, screen).At(at)
                    .Look(Flat({.size = {size, size}, .shape = PlaceholderShape::Circle, .color = color, .order = order}));
    // Clearing comes after Look, which has given the spot its colour. The object itself stays
    // active, so tinting the renderer is enough to reveal it.
    spot.sprite()->SetColor(ColorsGame::colClear);
    return spot.sprite();
}

// Unlike a Spot, a mark starts as a hidden object, so it has to be activated and not just tinted.
eng::Transform* Mark(ObjectBuilder& screen, const std::string& name, Vector2 at) {
    return Make(name, screen).At(at).Hidden()
        .Look(Flat({.size = {0.7f, 0.7f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(255, 90, 90),
               .order = 1}));
}

// Builds the whole level in one pass and hands the controller the transforms it will slide in and
// out later. The blocks can't be reordered freely: the second paper takes the first one's used
// sprite, the medicine spot and the wet spots, and the roller takes the oil drops.
void BuildLevel119(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(232, 244, 240);
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto controller = Make("Level119_AllPhase", level);
    auto* phase = controller.Add<Level119_AllPhase>();
    // The controller goes on the level's item list, while the single tools are not added here. It
    // is the controller that calls Done, at the end of EndGame.
    level->itemGames.emplace_back(phase);

    // ---- the reaction bubble ----
    auto bubble = Make("Bubble", level).At(2.9f, 5.2f).Rotate(Level119_AllPhase::kEmoTilt).Scale(0).Hidden()
                      .Look(Flat({.size = {2.6f, 1.5f}, .shape = PlaceholderShape::Ellipse, .color = Color::white(),
                             .order = 20}));
    // The bubble starts tilted by kEmoTilt, at scale 0 and hidden, which is the same state ShowEmo
    // leaves it in after each showing. The first showing therefore runs just like the later ones.
    phase->trfEmo = bubble.transform();
    for (int i = 0; i < 6; ++i)
        phase->iconEmos.emplace_back(Make("Emo" + std::to_string(i), bubble).Hidden()
                                         .Look({.size = {2.2f, 1.0f}, .color = Color::white(), .label = kFeelings[i],
                                                .order = 21})
                                         .transform());

    // ---- the intro ----
    auto intro = Make("Intro", level);
    // The intro stands at the centre from the start, while the working screen waits to the right.
    // ShowPhase1 slides one out as the other comes in.
    phase->trfIntro = intro.transform();
    Make("IntroRoom", intro).Look({.size = {10.8f, 12.8f}, .color = Color::FromBytes(250, 236, 226),
                                   .label = "Ouch, my ear!", .order = -20});
    auto patient = Make("Patient", intro).At(0, -3.4f)
                       .Look(Flat({.size = {3.4f, 3.8f}, .shape = PlaceholderShape::Ellipse, .color = kSkin, .order = -19}));
    auto* animator = patient.Add<eng::Animator>();
    auto* cues = patient.Add<Level119_Intro>();
    cues->clipTach = eng::AudioClips::Get("put_object_soft");
    cues->clipSad = eng::AudioClips::Get("soft_chime");
    cues->clipHappy1 = eng::AudioClips::Get("pick_object_soft");
    cues->clipHappy2 = eng::AudioClips::Get("finish_sparkle");
    // Four sound cues are spread over the state, and OnEndIntro falls at 2.5, its full length, so
    // the end is reported after the last cue. A change of the length needs a matching change of
    // that event.
    animator->AddState("Intro", 2.5f)
        .AddEvent(0.3f, "PlayFxTach")
        .AddEvent(0.9f, "PlayFxSad")
        .AddEvent(1.6f, "PlayFxHappy1")
        .AddEvent(2.1f, "PlayFxHappy2")
        .AddEvent(2.5f, "OnEndIntro")
        .Then("Idle");
    animator->AddState("Idle", 1.0f, true);
    // The animator stays off until the controller enables it after kIntroDelay; otherwise the cues
    // would not wait for that delay.
    animator->SetEnabled(false);
    phase->animIntro = animator;

    // ---- the working screen ----
    auto work = Make("Phase1", level).At(kWaiting, 0);
    // Everything parented to this screen moves with it. A tool at x 14.5 inside it is thus still
    // off to the right once the screen itself has arrived, and needs its own slide to come in.
    phase->trfPhase1 = work.transform();
    // The sorting orders build the ear from back to front: ear -10, lobe -9, piercing -8, dark
    // spot -7, crust -6, fluid -5, drips -4. New pieces have to fit into this ladder to be covered
    // and uncovered at the right step.
    Part(work, "Ear", {0, 3.0f}, {5.6f, 6.6f}, kSkin, -10, PlaceholderShape::Ellipse);
    Part(work, "EarLobe", {0, 1.8f}, {4.0f, 3.4f}, Color::FromBytes(240, 190, 165), -9, PlaceholderShape::Ellipse);
    Part(work, "Piercing", kSpot, {0.5f, 0.5f}, Color::FromBytes(200, 70, 70), -8, PlaceholderShape::Circle);
    // The mist and the oil film are created at this holder's origin, at y 1.04. Raised by 1.16
    // inside it they reach 1.04 + 1.16 = 2.2, the height of kSpot.
    auto area = Make("Area", work).At(0, kAreaY);

    // The earring, and the box it goes into.
    auto boxJewel = Make("JewelBox", work).At(kWaiting, -5.4f)
                        .Look({.size = {2.2f, 1.4f}, .color = Color::FromBytes(150, 90, 170), .label = "Box", .order = -3});
    // The box sits inside the working screen but has its own slide, which ShowPhase1 starts after
    // the intro has left.
    phase->trfBoxJewel = boxJewel.transform();
    auto earringObject = Make("Earring", work).At(kSpot)
                             .Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle, .color = kGold,
                                    .label = "Ear ring", .order = -2}).Box();
    earringObject.Add<TouchSpriteRenderer>();
    auto* earring = earringObject.Add<Level119_Khuyen>();
    // The landing point is 0.2 above the box's centre: -5.4 + 0.2 = -5.2. The same 0.2 is passed
    // to ShowsWhatItTakes below, so moving the box or its offset means changing both.
    earring->posDrop = {0, -5.2f, 0};
    // The box shows the earring it takes, where it lands.
    ShowsWhatItTakes(boxJewel.transform(), *earringObject.go(), {0, 0.2f});

    // Scale 0 keeps the pus unseen until ShowMu grows it to full size. It lies one order above the
    // earring, at the same spot.
    auto pus = Make("Pus", work).At(kSpot).Scale(0)
                   .Look(Flat({.size = {1.8f, 1.4f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(236, 220, 120),
                          .order = -1}));
    phase->trfMu = pus.transform();

    // The first paper.
    auto paperObject = Tool(work, "Paper", {1.8f, 1.8f}, Color::white());
    auto* paper = paperObject.Add<Level119_Parper>();
    paper->posDrop = {kSpot.x, kSpot.y, 0};
    paper->sprOn = eng::Placeholder::MakeSprite("used", {1.8f, 1.8f}, PlaceholderShape::RoundedRectangle,
                                                Color::FromBytes(250, 246, 230));
    auto stain = Make("PaperStain", paperObject)
                     .Look(Flat({.size = {1.2f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(236, 220, 120),
                            .order = 4}));
    // The stain is already on the paper, at order 4 over the paper's 3, but clear until the
    // paper's script tints it through render2.
    stain.sprite()->SetColor(ColorsGame::colClear);
    paper->render2 = stain.sprite();
    phase->trfParper = paperObject.transform();

    // The splinter, pulled out upward.
    auto splinterObject = Make("Splinter", work).At(kWaiting, 1.2f)
                              .Look({.size = {0.5f, 1.8f}, .color = Color::FromBytes(140, 100, 60), .order = -1}).Box();
    splinterObject.Add<TouchSpriteRenderer>();
    auto* splinter = splinterObject.Add<Level119_Tam>();
    splinter->trf = Make("PullUp", splinterObject).At(0.9f, 0.4f)
                        .Look({.size = {1.0f, 0.6f}, .color = Color::FromBytes(255, 250, 220), .label = "up!", .order = 2})
                        .transform();
    splinter->source = splinterObject.Add<eng::AudioSource>();
    splinter->source->clip = eng::AudioClips::Get("nail_file");
    // A looping source plays on until it is stopped, so whoever starts it also has to stop it.
    splinter->source->loop = true;
    phase->trfTam = splinterObject.transform();

    // The spray bottle and the spots it wets.
    auto sprayObject = Tool(work, "SprayBottle", {1.4f, 2.6f}, Color::FromBytes(110, 170, 230));
    Part(sprayObject, "SprayNeck", {0, 2.4f}, {0.45f, 2.2f}, Color::FromBytes(110, 170, 230), 3);
    auto* spray = sprayObject.Add<Level119_BinhXit>();
    // The pieces stack upward from the bottle: its top is at 1.3, the neck spans 1.3 to 3.5, the
    // nozzle 3.6 to 4.1, and the tip lies just above at 4.3. The finger can thus hold the bottle
    // well below the spot being sprayed.
    spray->trfVoi = Part(sprayObject, "Nozzle", {0, 3.85f}, {0.8f, 0.5f}, Color::FromBytes(60, 90, 150), 4);
    spray->trfCenter = Point(sprayObject, "SprayTip", {0, 4.3f});
    spray->clip = eng::AudioClips::Get("pour_water");
    std::vector<eng::Ref<eng::SpriteRenderer>> wetSpots;
    for (size_t i = 0; i < std::size(kWetSpots); ++i) {
        const std::string n = std::to_string(i + 1);
        eng::SpriteRenderer* wet = Spot(work, "Wet" + n, kWetSpots[i], 0.9f, Color::FromBytes(150, 210, 250), -2);
        // The drop positions and the marks are filled in step, so index i means the same place in
        // both lists. The renderers are also kept in wetSpots for the second paper.
        spray->posDrops.emplace_back(wet->transform());
        spray->posGoiys.emplace_back(Mark(work, "WetMark" + n, kWetSpots[i]));
        wetSpots.emplace_back(wet);
    }
    phase->trfBinhxit = sprayObject.transform();

    // The cotton pad and the fluid it wipes.
    kit::Scratch fluid = Surface(work, cam, "Fluid", kSpot, {3.2f, 2.6f}, Color::FromBytes(226, 214, 110), -5, 1.1f);
    auto padObject = Tool(work, "CottonPad", {1.6f, 1.2f}, Color::white(), PlaceholderShape::Ellipse);
    auto* pad = padObject.Add<Level119_Bong>();
    kit::Works(pad, fluid, "nail_file");
    auto padDirt = Make("PadDirt", padObject)
                       .Look(Flat({.size = {1.3f, 0.9f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(210, 190, 90),
                              .order = 4}));
    padDirt.sprite()->SetColor(ColorsGame::colClear);
    pad->renderBong = padDirt.sprite();
    pad->trfCenter = Point(padObject, "PadTip", {0, 0.5f});
    for (size_t i = 0; i < std::size(kFluidDrips); ++i) {
        auto drip = Make("Drip" + std::to_string(i + 1), work).At(kFluidDrips[i])
                        .Look(Flat({.size = {0.5f, 0.7f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(226, 214, 110), .order = -4}));
        // The drips lie one order above the fluid, so they show on top of it and need to be
        // removed separately from the rubbed card.
        pad->posDichs.emplace_back(drip.sprite());
    }
    phase->trfBong = padObject.transform();

    // The swab and the crust round the dark spot.
    auto darkSpot = Make("DarkSpot", work).At(kSpot)
                        .Look(Flat({.size = {1.3f, 1.1f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(150, 60, 60),
                               .order = -7}));
    // The last argument lifts the scratch point 1.1 above the finger, which is where the swab's
    // dirt sits. Moving one without the other would make the swab rub beside its visible tip.
    kit::Scratch crust = Surface(work, cam, "Crust", kSpot, {2.2f, 1.8f}, Color::FromBytes(120, 80, 50), -6, 0.8f, 1.1f);
    auto swabObject = Tool(work, "Swab", {0.45f, 2.4f}, Color::white());
    auto* swab = swabObject.Add<Level119_TamBong>();
    kit::Works(swab, crust, "nail_file");
    auto swabDirt = Make("SwabDirt", swabObject).At(0, 1.1f)
                        .Look(Flat({.size = {0.6f, 0.6f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(120, 80, 50),
                               .order = 4}));
    swabDirt.sprite()->SetColor(ColorsGame::colClear);
    swab->renderBong1 = swabDirt.sprite();
    // The dark spot is part of the ear, not of the swab, and the swab's script gets its renderer
    // to change it.
    swab->renderTham = darkSpot.sprite();
    phase->trfTamBong = swabObject.transform();

    // The picker and the lumps.
    auto pickerObject = Tool(work, "Tweezers", {0.6f, 2.8f}, Color::FromBytes(160, 160, 175));
    auto* picker = pickerObject.Add<Level119_Nhip>();
    // The tip is a child of the tweezers and the held lumps are children of the tip, so a picked
    // lump follows the drag without code of its own.
    auto pickerTip = Make("TweezerTip", pickerObject).At(0, 1.6f);
    picker->trfCenter = pickerTip.transform();
    ActingPointMark::Add(*pickerObject.go(), {0, 1.6f});
    for (size_t i = 0; i < std::size(kLumps); ++i) {
        const std::string n = std::to_string(i + 1);
        // Each lump has a hidden twin on the tweezers with the same size and colour. The two lists
        // are filled in step, so lump i on the ear belongs to held lump i, and swapping their
        // visibility looks like picking it up.
        picker->trfCuc.emplace_back(Part(work, "Lump" + n, kLumps[i], {0.45f, 0.45f}, Color::FromBytes(250, 245, 200), -3,
                                         PlaceholderShape::Circle));
        auto held = Make("HeldLump" + n, pickerTip).Hidden()
                        .Look(Flat({.size = {0.45f, 0.45f}, .shape = PlaceholderShape::Circle,
                               .color = Color::FromBytes(250, 245, 200), .order = 5}));
        picker->trfLocalCuc.emplace_back(held.transform());
    }
    phase->trfNhip = pickerObject.transform();

    // The medicine dropper in its bottle.
    auto medicineBox = Make("MedicineBox", work).At(kWaiting, kBottleBoxY);
    auto medicineBottle = Make("MedicineBottle", medicineBox).At(0, -0.6f)
                              .Look(Flat({.size = {1.6f, 1.4f}, .color = Color::FromBytes(230, 230, 240), .order = 2}));
    auto* dropper = Tool(medicineBox, "Dropper", {0.5f, 2.0f}, Color::FromBytes(90, 90, 110)).Add<Level119_KhuTrung>();
    // Tool placed the dropper at the off-screen rest point, but here it is the box that waits off
    // screen. The dropper therefore has to be put back to its home inside the box, or it would lie
    // another 14.5 to the right.
    dropper->transform()->SetLocalPosition(Level119_KhuTrung::kHome);
    dropper->trfCenter = Make("DropperTip", dropper).At(0, 1.1f).transform();
    ActingPointMark::Add(*dropper->gameObject(), {0, 1.1f});
    dropper->trfThuocTrong = Part(medicineBottle, "Medicine", {0, -0.1f}, {1.3f, 1.0f}, Color::FromBytes(220, 80, 60), 3);
    // The spot is a child of the working screen and not of the medicine box, so it stays on the
    // ear when ShowParper2 slides the box out.
    dropper->trfThuoc = Spot(work, "MedicineSpot", kSpot, 1.1f, Color::FromBytes(230, 110, 80), -2);
    dropper->clip = eng::AudioClips::Get("soft_chime");
    phase->trfKhuTrung = medicineBox.transform();

    // The second paper dries the medicine and the wet spots.
    auto paper2Object = Tool(work, "Paper2", {1.8f, 1.8f}, Color::white());
    auto* paper2 = paper2Object.Add<Level119_Parper2>();
    paper2->posDrop = {kSpot.x, kSpot.y, 0};
    // Both papers share one used sprite, which is why the first paper has to be built before this
    // one.
    paper2->sprOn = paper->sprOn;
    auto stain2 = Make("Paper2Stain", paper2Object)
                      .Look(Flat({.size = {1.2f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(230, 130, 100),
                             .order = 4}));
    stain2.sprite()->SetColor(ColorsGame::colClear);
    paper2->render2 = stain2.sprite();
    paper2->renderTham.emplace_back(dropper->trfThuoc);
    // With three wet spots added to the medicine spot, the second paper has four renderers to dry.
    // All of them have to exist by now.
    paper2->renderTham.insert(paper2->renderTham.end(), wetSpots.begin(), wetSpots.end());
    phase->trfParper2 = paper2Object.transform();

    // The mineral spray and its mist.
    kit::Scratch mist = Surface(area, cam, "Mist", {0, 0}, {3.4f, 3.0f}, Color::FromBytes(190, 235, 250), -1, 1.4f, 4.6f);
    auto mineralObject = Tool(work, "MineralSpray", {1.2f, 3.0f}, Color::FromBytes(150, 220, 240));
    Part(mineralObject, "MineralNeck", {0, 2.5f}, {0.45f, 2.0f}, Color::FromBytes(150, 220, 240), 3);
    auto* mineral = mineralObject.Add<Level119_XitKhoang>();
    kit::Works(mineral, mist, "pour_water");
    // This is the renderer of the rubbed card itself, so the script can change the look of the
    // mist as a whole, apart from what is scratched.
    mineral->render = mist.sheet->GetComponent<eng::SpriteRenderer>();
    mineral->trfNap = Part(mineralObject, "SprayCap", {Level119_XitKhoang::kCapUp.x, Level119_XitKhoang::kCapUp.y},
                           {0.6f, 0.5f}, Color::FromBytes(60, 120, 160), 4);
    mineral->trfWater = Make("MistPuff", mineralObject).At(0, 4.6f).Hidden()
                            .Look(Flat({.size = {1.6f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                   .color = Color::FromBytes(200, 240, 255), .order = 5}))
                            .transform();
    phase->trfXitKhoang = mineralObject.transform();

    // The oil dropper and the marked spots.
    auto oilBox = Make("OilBox", work).At(kWaiting, kBottleBoxY);
    auto oilBottle = Make("OilBottle", oilBox).At(0, -0.6f)
                         .Look(Flat({.size = {1.6f, 1.4f}, .color = Color::FromBytes(250, 236, 200), .order = 2}));
    auto* oil = Tool(oilBox, "OilDropper", {0.5f, 2.0f}, Color::FromBytes(150, 110, 40)).Add<Level119_Tinhdau>();
    // As with the medicine, the box does the waiting and the dropper is put back to its home
    // inside it.
    oil->transform()->SetLocalPosition(Level119_Tinhdau::kHome);
    oil->trfCenter = Make("OilTip", oil).At(0, 1.1f).transform();
    ActingPointMark::Add(*oil->gameObject(), {0, 1.1f});
    oil->trfThuocTrong = Part(oilBottle, "Oil", {0, -0.1f}, {1.3f, 1.0f}, Color::FromBytes(230, 170, 40), 3);
    oil->clip = eng::AudioClips::Get("put_object_soft");
    for (size_t i = 0; i < std::size(kOilSpots); ++i) {
        const std::string n = std::to_string(i + 1);
        // The drops belong to the working screen, so they remain when ShowMassage slides the oil
        // box away, and the roller still has something to spread.
        oil->trfThuoc.emplace_back(Spot(work, "OilDrop" + n, kOilSpots[i], 0.5f, Color::FromBytes(230, 170, 40), 0));
        oil->posGoiys.emplace_back(Mark(work, "OilMark" + n, kOilSpots[i])->GetComponent<eng::SpriteRenderer>());
    }
    phase->trfTinhdau = oilBox.transform();

    // The massage roller spreads the oil.
    kit::Scratch film = Surface(area, cam, "OilFilm", {0, 0}, {2.6f, 2.4f}, Color::FromBytes(250, 220, 140), -1, 1.2f, 0.9f);
    auto rollerObject = Tool(work, "Roller", {1.4f, 1.4f}, Color::FromBytes(180, 140, 220), PlaceholderShape::Circle);
    auto* roller = rollerObject.Add<Level119_Massage>();
    kit::Works(roller, film, "nail_file");
    roller->render = film.sheet->GetComponent<eng::SpriteRenderer>();
    roller->trfCenter = Point(rollerObject, "RollerTip", {0, 0.9f});
    // The roller gets the same drop renderers the dropper tinted. This has to come after the loop
    // that fills the list, which is empty before it.
    roller->posDichs = oil->trfThuoc;
    phase->trfMassage = rollerObject.transform();

    // The earring goes back from the second box.
    auto box2 = Make("JewelBox2", controller).At(kWaiting, -6.5f)
                    .Look(Flat({.size = {2.2f, 1.4f}, .color = Color::FromBytes(150, 90, 170), .order = 1}));
    phase->trfBoxJewel2 = box2.transform();
    // The earring starts as a child of the box and rides in with it. ShowKhuyen later moves it
    // under the controller, so that the box can leave without it.
    auto backObject = Make("EarringBack", box2).At(0, 0.22f).Scale(Level119_Khuyen1::kInBox)
                          .Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle, .color = kGold,
                                 .label = "Earring", .order = 2}).Box();
    backObject.Add<TouchSpriteRenderer>();
    auto* back = backObject.Add<Level119_Khuyen1>();
    back->posDrop = {kSpot.x, kSpot.y, 0};
    back->trf = Part(work, "EarringOn", kSpot, {1.0f, 1.0f}, kGold, -2, PlaceholderShape::Circle);
    // The worn earring has the same size, colour, order and place as the first one, so switching
    // it on restores the look from the start. It has to be off until then, or two earrings would
    // show at the spot.
    back->trf->gameObject()->SetActive(false);
    phase->trfKhuyen = backObject.transform();

    // Order 6 places the banner above the tools and their stains but below the bubble at 20, which
    // EndGame asks for at the same moment. Its height is 2.2 + 2.4 = 4.6.
    phase->trfClean = Make("CleanLook", work).At(kSpot.x, kSpot.y + 2.4f).Hidden()
                          .Look({.size = {3.6f, 1.2f}, .color = Color::FromBytes(255, 250, 210), .label = "All clean!",
                                 .order = 6})
                          .transform();
}

}  // namespace

void RegisterScenes_Level119() { SceneRegistry::Register("Level119", SceneKind::Numbered, BuildLevel119); }
