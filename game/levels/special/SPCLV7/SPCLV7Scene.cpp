// "SPCLV7": the gold jewellery workshop. Phase 1: the cooker's knob lit,
// the tongs carry three gold pieces into the pan, they melt, the pliers
// pour the pan into the mould. Phase 2: the torch heats the cast gold and
// the hammer flattens it in three strokes; the grinder takes its skin off
// and the engraver paints the pattern in. Phase 3: a tap of the hammer
// breaks the bottle and the gem grinder grinds the gem. Phase 4: the band
// and then the gem onto the ring; the gem's placing ends the level.
//
// Later phases wait at local x -14.5; each tool tests its local position
// against fixed places of its phase.
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Placeholder.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/SPCLV7/SPCLV7_AllPhase.h"
#include "game/levels/special/SPCLV7/SPCLV7_Tools.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

// Used at two levels: phases wait here under the level, and the gold tray, the plier frame and the
// second screen of phase 2 wait here under their own phase. A nested panel therefore stays aside
// when its phase slides in and needs a slide of its own.
constexpr float kWaitX = -14.5f;
const Color kGold = Color::FromBytes(240, 190, 60), kSteel = Color::FromBytes(160, 165, 180),
            kDark = Color::FromBytes(90, 90, 100);

// Builds the object with its look and returns the tool component, so the caller can wire the
// tool's fields at once. It suits tools whose object handle isn't needed afterwards; the tongs,
// the pliers and the ring parts keep their handle and call Tool<T> directly.
template <class T>
T* ToolAt(eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color, const char* label,
          int order = 3) {
    return Tool<T>(Make(name, parent).At(at).Look({.size = size, .color = color, .label = label, .order = order}));
}

// An unlabelled shape for scenery and gold pieces. It returns the renderer, from which callers
// take the transform when they need a parent or a position to wire.
eng::SpriteRenderer* Flat2(eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color c,
                           int order, PlaceholderShape shape = PlaceholderShape::RoundedRectangle) {
    return Make(name, parent).At(at).Look(Flat({.size = size, .shape = shape, .color = c, .order = order})).sprite();
}

// Builds the phases in playing order, since tools take references to objects made earlier: the
// hammer needs the torch's touch, the engraver the grinder's. What must move together shares a
// parent, because SPCLV7_AllPhase slides whole roots and leaves their children's local positions
// alone.
void BuildSPCLV7(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 230, 220);
    FaceAt({4.3f, 6.0f});
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* shop = Controller<SPCLV7_AllPhase>(level);
    shop->clip = eng::AudioClips::Get("pour_water");
    shop->clip2 = eng::AudioClips::Get("finish_sparkle");

    // ---- phase 1: melt and pour ----
    auto phase1 = Screen("Phase1", level);
    special::Caption(phase1, "Caption1", "Light the cooker, melt the gold, pour it", 6.4f);
    Flat2(phase1, "Stove", {0, -0.6f}, {4.6f, 1.0f}, kDark, -8);
    auto knob = Make("CookerKnob", phase1).At(-3.6f, -2.4f)
                    .Look({.size = {1.2f, 1.2f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(200, 60, 60),
                           .label = "On", .order = 0})
                    .Box();
    knob.Add<TouchSpriteRenderer>();
    auto* cooker = knob.Add<SPCLV7_Cooker>();
    cooker->clip = eng::AudioClips::Get("soft_chime");
    // The cooker and the controller both hold the flame, as transform and as renderer.
    // ShowCookingGold later fades the renderer's colour away and leaves the object active.
    auto fire = Make("Fire", phase1).At(0, 0.0f).Hidden()
                    .Look(Flat({.size = {2.4f, 0.6f}, .shape = PlaceholderShape::Ellipse,
                                .color = Color::FromBytes(250, 130, 40), .order = -7}));
    cooker->trfFire = fire.transform();
    shop->trfFire = fire.sprite();
    shop->trfCooker = knob.transform();
    auto pan = Make("Pan", phase1).At(0, 0.8f)
                   .Look({.size = {3.0f, 1.0f}, .color = Color::FromBytes(130, 130, 140), .label = "", .order = -6});
    // The tint starts at 60% grey, and the cooker gets this same renderer just below.
    pan.sprite()->SetColor(Color(0.6f, 0.6f, 0.6f, 1));
    cooker->renderPan = pan.sprite();
    shop->trfPan = pan.transform();
    // A child of the pan, so it sits at 0.8 + 0.3 = 1.1 in the phase. The tongs and the controller
    // share it; ShowCookingGold switches it off after the melt has appeared, which also hides
    // whatever is parented to it by then.
    auto centerPan = Make("PanCentre", pan).At(0, 0.3f);
    shop->trfCenterPan = centerPan.transform();
    // Parented to the pan rather than to the phase, so the melt goes along when ShowPhasePlier
    // hangs the pan on the pliers and ShowGoldInMold tilts them.
    auto melt = Make("GoldMelt", pan).At(0, 0.2f).Hidden()
                    .Look(Flat({.size = {2.4f, 0.5f}, .color = kGold, .order = -4}));
    shop->trfGoldMelt = melt.transform();
    shop->renderGoldMelt = melt.sprite();
    auto mould = Make("Mould", phase1).At(1.6f, -3.6f)
                     .Look({.size = {2.2f, 0.9f}, .color = kSteel, .label = "Mould", .order = -6});
    shop->trfGoldInMold = Make("GoldInMould", mould).At(0, 0.1f).Hidden()
                              .Look(Flat({.size = {1.6f, 0.5f}, .color = kGold, .order = -5})).transform();
    // Height scale 0 makes the stream invisible without hiding it. ShowGoldInMold stretches it to
    // 4.75, which gives 0.4 x 4.75 = 1.9 units, and then back to 0. Its x of 1.6 is the mould's,
    // so move the two together.
    auto stream = Make("GoldStream", phase1).At(1.6f, -1.6f).Scale(Vector2{1, 0})
                      .Look(Flat({.size = {0.3f, 0.4f}, .color = kGold, .order = -5}));
    shop->trfWaterGold = stream.transform();

    // The tray picture, the tongs and the gold pieces are all children of this root, so
    // ShowGoldPhase1 brings them in with a single slide.
    auto tray = Screen("GoldTray", phase1, Waiting{.x = kWaitX});
    auto trayLook = Make("Tray", tray).At(-2.4f, -4.4f)
                        .Look(Flat({.size = {3.2f, 1.0f}, .color = Color::FromBytes(180, 140, 100), .order = -6}));
    auto tongsObject = Make("Tongs", tray).At(2.6f, -4.2f)
                           .Look({.size = {0.8f, 2.0f}, .color = kSteel, .label = "Tongs", .order = 4});
    auto* tongs = Tool<SPCLV7_Clip>(tongsObject);
    // Half of the tongs' height of 2.0, which puts the grip on their upper edge. One constant
    // feeds both the grip transform and the visible mark, so the mark can't drift from the point
    // it stands for.
    constexpr Vector2 kTongsGrip{0, 1.0f};
    tongs->trfCenter = Make("TongsGrip", tongsObject).At(kTongsGrip).transform();
    // They pick at their tips, above the finger: while held, a mark shows where.
    ActingPointMark::Add(*tongsObject.go(), kTongsGrip);
    tongs->trfCenterPan = centerPan.transform();
    tongs->trfTray = trayLook.transform();
    // Places the pieces at x -3.4, -2.4 and -1.4, centred on the tray at -2.4. Both lists are
    // filled in the same pass, so index i is the same piece in renderGolds and renderGoldHots.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* piece = Flat2(tray, "Gold" + n, {-3.4f + 1.0f * static_cast<float>(i), -4.2f}, {0.6f, 0.5f},
                            Color::FromBytes(220, 180, 70), 1, PlaceholderShape::Ellipse);
        // The glowing copy is a child at the piece's centre, one sorting order above it, so it
        // covers the piece exactly and travels with it.
        auto* hot = Flat2(piece->transform(), "Gold" + n + "Hot", {0, 0}, {0.6f, 0.5f},
                          Color::FromBytes(255, 120, 40), 2, PlaceholderShape::Ellipse);
        // Transparent instead of inactive, so raising the alpha is enough to let the glow appear
        // over the cold piece.
        hot->SetColor(Color(1, 1, 1, 0));
        tongs->renderGolds.emplace_back(piece);
        tongs->renderGoldHots.emplace_back(hot);
    }
    shop->trfGoldPhase1 = tray.transform();

    // The frame and the pliers are wired separately: the controller slides the frame in, and
    // afterwards moves and turns the pliers inside it. The pour mark is a child of the frame too,
    // so it stays put while the pliers move.
    auto plierFrame = Screen("PlierFrame", phase1, Waiting{.x = kWaitX});
    auto plierObject = Make("Pliers", plierFrame).At(2.4f, 3.2f)
                           .Look({.size = {1.6f, 1.6f}, .color = kDark, .label = "Pliers", .order = 4});
    Tool<SPCLV7_Plier>(plierObject);
    Make("PourHere", plierFrame).At(2.4f, 1.0f)
        .Look({.size = {2.0f, 0.6f}, .color = Color(1, 1, 1, 0.5f), .label = "Lower it", .order = -9});
    shop->trfPlierPhase1 = plierFrame.transform();
    shop->trfPlier = plierObject.transform();

    // ---- phase 2: heat, hammer, grind, engrave ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    // Has no waiting offset, so it arrives together with phase 2, while the second screen stays
    // parked inside the phase until ShowPhase2_2 swaps them.
    auto screen1 = Screen("Phase2_1", phase2);
    special::Caption(screen1, "Caption2", "Heat the gold, then hammer it flat", 6.4f);
    // The cold gold, the hot gold and the sparks all stand on the torch tool's own zone constant,
    // so changing the zone moves the pictures with it.
    const Vector2 zone = SPCLV7_Flame::kZone;
    auto cold = Make("ColdGold", screen1).At(zone)
                    .Look({.size = {1.6f, 0.8f}, .color = Color::FromBytes(200, 170, 90), .label = "", .order = -3});
    // Lies over the cold gold at order -2 against -3 and starts transparent. The torch gets this
    // renderer as renderGoldHot and the hammer gets the same one as renderGold, so both work on a
    // single picture.
    auto hot = Make("HotGold", screen1).At(zone)
                   .Look(Flat({.size = {1.6f, 0.8f}, .color = Color::FromBytes(255, 150, 60), .order = -2}));
    hot.sprite()->SetColor(Color(1, 1, 1, 0));
    auto* torch = ToolAt<SPCLV7_Flame>(screen1, "Torch", {-3.0f, -4.0f}, {1.2f, 1.6f}, Color::FromBytes(80, 120, 200),
                                       "Torch");
    torch->trfFlame = Make("TorchFlame", torch).At(0, 1.1f).Hidden()
                          .Look(Flat({.size = {0.5f, 0.8f}, .shape = PlaceholderShape::Ellipse,
                                      .color = Color::FromBytes(120, 180, 255), .order = 4}))
                          .transform();
    torch->renderGoldHot = hot.sprite();
    torch->trfGoldCold = cold.transform();
    torch->source = LoopSound(torch->gameObject(), "blender_whirr");
    auto* hammer = ToolAt<SPCLV7_Hammer>(screen1, "Hammer", {2.8f, -4.0f}, {1.6f, 1.8f}, Color::FromBytes(140, 100, 70),
                                         "Hammer");
    // The torch's touch is the hammer's requirement, which puts heating before hammering.
    hammer->touchRequirment = TouchOf(torch);
    hammer->renderGold = hot.sprite();
    // One sprite per stroke, pushed from narrow to wide. The height is 1.6 / w, so the area stays
    // 1.6 while the gold spreads: about 1.9 x 0.84, then 2.2 x 0.73, then 2.6 x 0.62.
    for (float w : {1.9f, 2.2f, 2.6f})
        hammer->spr.push_back(eng::Placeholder::MakeSprite("", {w, 1.6f / w}, PlaceholderShape::RoundedRectangle,
                                                          Color::FromBytes(255, 200, 80)));
    // Set up as a single burst: nothing plays on awake, the steady rate is 0 and 20 particles
    // leave at time 0. At speed 4 for 0.4 s they fly about 1.6 units.
    auto* sparks = Make("Sparks", screen1).At(zone).Add<eng::ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->loop = false;
    sparks->duration = 0.4f;
    sparks->startLifetime = 0.4f;
    sparks->startSpeed = 4;
    sparks->startSize = 0.2f;
    sparks->startColor = Color::FromBytes(255, 220, 120);
    sparks->rateOverTime = 0;
    sparks->bursts = {{0, 20}};
    sparks->fadeOut = true;
    hammer->effect = sparks;
    hammer->clip = eng::AudioClips::Get("soft_chime");
    Make("HammerHere", screen1).At(SPCLV7_Hammer::kSpot)
        .Look(special::Outline({1.2f, 1.8f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(140, 100, 70)));

    auto screen2 = Screen("Phase2_2", phase2, Waiting{.x = kWaitX});
    special::Caption(screen2, "Caption3", "Grind it smooth, then engrave it", 6.4f);
    Flat2(screen2, "Plate", {0, 1.5f}, {3.4f, 1.8f}, kGold, -6);
    // Starts wiped because the engraver paints this layer in, whereas the grinder takes the rough
    // layer off. Both cover the same 3.0 x 1.4 rectangle, with the rough skin at order -4 lying
    // over the pattern at -5; keep position and size equal when changing either.
    Scratch pattern = ScratchSurface(screen2, cam, {.name = "Pattern", .at = {0, 1.5f, 0}, .size = {3.0f, 1.4f},
                                                   .color = Color::FromBytes(150, 100, 30), .order = -5,
                                                   .brushWorld = 0.5f, .startsWiped = true, .gateClosed = true});
    Scratch rough = ScratchSurface(screen2, cam, {.name = "Rough", .at = {0, 1.5f, 0}, .size = {3.0f, 1.4f},
                                                 .color = Color::FromBytes(170, 150, 120), .order = -4,
                                                 .brushWorld = 0.5f, .captioned = false, .gateClosed = true});
    auto* grind = ToolAt<SPCLV7_Grind>(screen2, "Grinder", {-2.4f, -4.0f}, {1.4f, 1.2f}, kSteel, "Grinder");
    Works(grind, rough, "blender_whirr");
    grind->trfEffect = Make("GrindSparks", grind).At(0, 0.8f).Hidden()
                           .Look(Flat({.size = {0.6f, 0.4f}, .color = Color::FromBytes(255, 220, 120), .order = 4}))
                           .transform();
    auto* engrave = ToolAt<SPCLV7_Engrave>(screen2, "Engraver", {2.4f, -4.0f}, {0.8f, 1.8f}, kDark, "Engraver");
    Works(engrave, pattern, "nail_file");
    // A list here, unlike the hammer's single reference. It holds the grinder's touch, so the skin
    // comes off before the pattern is engraved.
    engrave->touchRequirment = {TouchOf(grind)};
    engrave->trfEffect = Make("EngraveSparks", engrave).At(0, 1.0f).Hidden()
                             .Look(Flat({.size = {0.4f, 0.3f}, .color = Color::FromBytes(255, 240, 180), .order = 4}))
                             .transform();

    // ---- phase 3: the bottle and the gem ----
    auto phase3 = Screen("Phase3", level, Waiting{.x = kWaitX});
    special::Caption(phase3, "Caption4", "Break the bottle, grind the gem", 6.4f);
    auto bottle = Make("Bottle", phase3).At(0, 1.6f)
                      .Look({.size = {1.4f, 2.4f}, .color = Color::FromBytes(120, 200, 160), .label = "Bottle", .order = -4});
    auto shards = Make("Shards", phase3).At(0, 1.0f).Hidden()
                      .Look(Flat({.size = {2.2f, 0.8f}, .color = Color::FromBytes(120, 200, 160), .order = -4}));
    auto table = Flat2(phase3, "GrindTable", {-6.0f, -3.0f}, {3.0f, 0.6f}, kSteel, -7);
    // A common parent for the gem and its grinder, so their local positions can be compared
    // directly. They start at x 3 and -3, both at y 2, which is 2.6 in the phase.
    auto bench = Make("Bench", phase3).At(0, 0.6f);
    auto gem = Make("GemPiece", bench).At(3.0f, 2.0f).Hidden()
                   .Look(Flat({.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle,
                               .color = Color::FromBytes(200, 60, 120), .order = -3}));
    auto grinderObject = Make("GemGrinder", bench).At(-3.0f, 2.0f).Hidden()
                             .Look({.size = {1.6f, 1.6f}, .color = Color(0.7f, 0.7f, 0.75f, 0.6f), .label = "Gem grinder",
                                    .order = 2})
                             .Box();
    grinderObject.Add<TouchSpriteRenderer>();
    auto* gemGrinder = grinderObject.Add<SPCLV7_DimandPhase3>();
    // The component starts disabled on a hidden object, so the gem grinder is out of play while
    // the bottle still stands. The bottle hammer receives it below, along with the gem, the shards
    // and the table.
    gemGrinder->SetEnabled(false);
    gemGrinder->trfPiece = gem.transform();
    gemGrinder->trfEffect = Make("GemSparks", grinderObject).At(0, 0.9f).Hidden()
                                .Look(Flat({.size = {0.6f, 0.4f}, .color = Color::FromBytes(255, 220, 120), .order = 4}))
                                .transform();
    gemGrinder->source = LoopSound(grinderObject.go(), "blender_whirr");
    auto hammer3Object = Make("BottleHammer", phase3).At(2.8f, -3.6f)
                             .Look({.size = {1.4f, 1.8f}, .color = Color::FromBytes(140, 100, 70), .label = "Hammer",
                                    .order = 0})
                             .Box();
    hammer3Object.Add<TouchSpriteRenderer>();
    auto* hammer3 = hammer3Object.Add<SPCLV7_HammerPhase3>();
    hammer3->trfSS = shards.transform();
    hammer3->trfBottle = bottle.transform();
    hammer3->trfGrindTable = table->transform();
    hammer3->dimandPhase3 = gemGrinder;
    hammer3->trfPiece = gem.transform();
    hammer3->clip = eng::AudioClips::Get("soft_chime");

    // ---- phase 4: the ring ----
    auto phase4 = Screen("Phase4", level, Waiting{.x = kWaitX});
    special::Caption(phase4, "Caption5", "Put the band and then the gem on", 6.4f);
    struct Part {
        const char* name;
        Vector2 at, place, size;
        Color color;
        PlaceholderShape shape;
    };
    // The order matters: the loop below makes the first entry free to place and ties the later one
    // to it, so the band has to stay ahead of the gem.
    const Part parts[] = {{"Band", {-2.4f, -4.2f}, {0, 1.2f}, {2.4f, 0.8f}, kGold, PlaceholderShape::Ellipse},
                          {"Gem", {2.4f, -4.2f}, {0, 2.4f}, {1.2f, 1.2f}, Color::FromBytes(200, 60, 120),
                           PlaceholderShape::Circle}};
    eng::Ref<TouchSpriteRenderer> first;
    // On the first pass `first` is still null, so the band gets layer 1 and no requirement. On the
    // second it holds the band's touch, so the gem gets layer 2, above the band, and requires the
    // band. That is why `first` is set only at the end of the pass.
    for (const Part& p : parts) {
        auto object = Make(p.name, phase4).At(p.at)
                          .Look({.size = p.size, .shape = p.shape, .color = p.color, .label = p.name, .order = 0});
        auto* part = Tool<SPCLV7_DragDropPhase4>(object);
        part->posDrop = {p.place.x, p.place.y, 0};
        part->LayerDrop = first ? 2 : 1;
        part->touchRequirment = first;
        // The marker stands at the same p.place that went into posDrop, so the player sees the
        // very spot the part is given as its target.
        ShowsWhatItTakes(Make(std::string(p.name) + "Place", phase4).At(p.place).transform(), *object.go());
        if (!first) first = TouchOf(part);
    }

    // ---- the outro ----
    auto outro = Screen("Outro", level, Waiting{.x = kWaitX});
    // Stays hidden while the outro slides in; ShowOutro switches it on when the slide has ended.
    shop->trfAnim = Make("Ring", outro).At(0, 1.0f).Hidden()
                        .Look({.size = {4.0f, 3.0f}, .shape = PlaceholderShape::Ellipse, .color = Color(1, 0.85f, 0.4f, 1),
                               .label = "A golden ring!", .order = 0})
                        .transform();

    // These roots are what the controller slides, so each must be the object that holds its whole
    // phase or screen.
    shop->trfPhase1 = phase1.transform();
    shop->trfPhase2 = phase2.transform();
    shop->trfPhase2_1 = screen1.transform();
    shop->trfPhase2_2 = screen2.transform();
    shop->trfPhase3 = phase3.transform();
    shop->trfPhase4 = phase4.transform();
    shop->trfOutro = outro.transform();
}

}  // namespace

// Only hands over the builder under number 7; no scene is built here.
void RegisterScenes_SPCLV7() { special::RegisterSpecial(7, BuildSPCLV7); }
