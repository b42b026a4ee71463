// "SPCLV16": the zebra groomed into a unicorn. The rope brings a leaf, the
// zebra walks in and eats it, and stands on the plank. Phase 1: throw the
// two straws away, cut its three long hairs, then wash it twice (gel on
// four spots, the sponge foams it, the shower rinses), dry its head for
// three seconds and comb out the tangles. Phase 2: paint the mane pink and
// brush the stripes white. Phase 3: the horn and the wings go on, and the
// unicorn rears up, which wins the level.
#include <string>
#include <vector>

#include "Level7_Zebra.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using namespace zebra;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Phases 2 and 3 wait at this x, while their contents are laid out for a phase standing at x 0;
// the mane, placed at 0.2, therefore starts near -14.3.
constexpr float kWaitX = -14.5f;
constexpr auto kRound = PlaceholderShape::RoundedRectangle, kCircle = PlaceholderShape::Circle,
               kEllipse = PlaceholderShape::Ellipse;
const Color kCoat = Color::FromBytes(235, 235, 240), kStripe = Color::FromBytes(50, 50, 60),
            kPink = Color::FromBytes(250, 150, 200), kFoam = Color::FromBytes(230, 245, 255),
            kGel = Color::FromBytes(120, 200, 240), kTool = Color::FromBytes(150, 160, 180),
            kHay = Color::FromBytes(220, 190, 90);
// The zebra's figure on the plank; its world place once the plank is up.
constexpr Vector2 kFigure{-0.33f, 3.68f};
// Both are world places with the plank up. Under the figure they are used minus kFigure, so the
// head sits at local (2.03, 0.72); under a phase they are used as they stand.
constexpr Vector2 kBody{-0.6f, 3.3f}, kHeadAt{1.7f, 4.4f};
constexpr float kToolRow1 = -2.6f, kToolRow2 = -4.8f;

// Returns the tool component so that the caller can wire it. The name doubles as the label on the
// box, so renaming an object changes what the player reads.
template <class T>
T* ToolAt(eng::Transform* parent, const std::string& name, Vector2 at, Color color, Vector2 size = {1.5f, 1.2f}) {
    return Tool<T>(Make(name, parent).At(at).Look({.size = size, .shape = kRound, .color = color, .label = name,
                                                   .order = 0}));
}

// The order argument layers the coat: body -2, stripes -1, wet sheen and drips 2, dirt 3, long
// hairs 4, gel 6, foam 7, fluff and tangles 8. A new part needs a number that fits this stack.
ObjectBuilder Dot(eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color, int order,
                  PlaceholderShape shape = kEllipse) {
    return Make(name, parent).At(at).Look(Flat(size, color, order, shape));
}

// Builds the tools in the order they are used, because most are wired to ones made before them:
// straws, scissors, gel, sponge, shower, dryer, comb. What belongs to the coat is parented to the
// figure and rides with the plank; straws and tools stay under the phase.
void PhaseOne(Level7_AllPhase* phases, eng::Transform* level, eng::Transform* figure, eng::Camera* cam) {
    auto phase = Make("Phase1", level);
    phases->trfPhase1.emplace_back(phase.transform());
    // Its stripes until the white brush's own surface takes their place.
    phases->trfPhase1.emplace_back(Dot(figure, "ZebraStripes", kBody - kFigure, {4.0f, 1.6f}, kStripe, -1,
                                       PlaceholderShape::Rectangle)
                                       .transform());

    // Straws caught in the coat: each thrown away wherever it is let go.
    TouchList::Touches straws;
    for (int i = 0; i < 2; ++i) {
        auto straw = Make("Straw" + std::to_string(i + 1), phase).At(-2.0f + 1.6f * static_cast<float>(i), 4.6f)
                         .Look({.size = {1.0f, 1.0f}, .shape = kRound, .color = kHay, .label = "Straw", .order = 6});
        straws.emplace_back(TouchOf(Tool<Level7_Straw>(straw)));
    }

    auto* scissors = ToolAt<Level7_Scissors>(phase, "Scissors", {-3.6f, kToolRow1}, kTool,
                                             {1.6f, 1.2f});  // room for its name at the smallest size
    scissors->touchRequirments = straws;
    // The empty Blades object and the mark below share the offset (0, 0.9); change both together,
    // or the mark shows a point other than the one handed to trfCenter. The gel tip and the nozzle
    // are paired in the same way.
    scissors->trfCenter = Make("Blades", scissors).At(0, 0.9f).transform();
    ActingPointMark::Add(*scissors->gameObject(), {0, 0.9f});  // it works there: a mark shows it while held
    scissors->trfOn = Dot(scissors->transform(), "BladesOpen", {0, 0.9f}, {0.8f, 0.5f}, kStripe, 1).Hidden().go();
    scissors->trfOff = Dot(scissors->transform(), "BladesShut", {0, 0.9f}, {0.3f, 0.5f}, kStripe, 1).go();
    // The hairs hang at x -2.0, -0.8 and 0.4. The body is 2.0 tall around y 3.3, so its lowest
    // point is 2.3, and a hair 1.0 long centred there reaches from 2.8 down to 1.8.
    for (int i = 0; i < 3; ++i)
        scissors->trfHairs.emplace_back(
            Dot(figure, "LongHair" + std::to_string(i + 1), Vector2{-2.0f + 1.2f * static_cast<float>(i), 2.3f} - kFigure,
                {0.25f, 1.0f}, kStripe, 4, PlaceholderShape::Rectangle)
                .transform());

    // The washing: gel, sponge and shower over one foam surface, twice.
    auto* gel = ToolAt<Level7_Gel>(phase, "Gel", {-1.2f, kToolRow1}, kGel);
    gel->touchRequirments = {TouchOf(scissors)};
    gel->trfCenter = Make("GelTip", gel).At(0, 0.8f).transform();
    ActingPointMark::Add(*gel->gameObject(), {0, 0.8f});  // it works there: a mark shows it while held
    // World places, turned into figure places in the loop: three on the body and the last on the
    // head, where (1.6, 4.4) becomes (1.93, 0.72).
    const Vector2 blobs[] = {{-2.0f, 3.0f}, {-0.8f, 3.6f}, {0.4f, 3.0f}, {1.6f, 4.4f}};
    for (int i = 0; i < 4; ++i)
        gel->trfGel.emplace_back(Dot(figure, "GelBlob" + std::to_string(i + 1), blobs[i] - kFigure, {0.6f, 0.6f},
                                     kGel, 6, kCircle)
                                     .go());
    std::vector<eng::Ref<eng::GameObject>> dirt;
    for (int i = 0; i < 2; ++i)
        dirt.emplace_back(Dot(figure, "Dirt" + std::to_string(i + 1), kBody - kFigure + Vector2{0.3f * i, -0.2f * i},
                              {3.0f, 1.2f}, Color::FromBytes(140, 110, 80, 140), 3)
                              .go());
    // Sponge and shower must be given this same sheet and meter: the foam one brings is what the
    // other rinses off. It starts wiped, so no foam shows before the sponge is used.
    Scratch foam = ScratchSurface(figure, cam, {.name = "FoamCoat", .at = {kBody.x - kFigure.x, kBody.y - kFigure.y, 0},
                                                .size = {4.0f, 1.8f}, .color = kFoam, .order = 7, .brushWorld = 0.7f,
                                                .startsWiped = true});
    auto* massage = ToolAt<Level7_Massage>(phase, "Sponge", {1.2f, kToolRow1}, Color::FromBytes(250, 220, 120));
    massage->rubsheet = foam.sheet;
    massage->eraseProgress = foam.meter;
    massage->gel = gel;
    massage->trfDirty = dirt;
    massage->trfOn = Dot(massage->transform(), "Bubbles", {0, 0.8f}, {0.8f, 0.4f}, kFoam, 1).Hidden().go();
    massage->trfOff = Dot(massage->transform(), "SpongeDry", {0, 0.8f}, {0.5f, 0.3f}, kTool, 1).go();
    massage->source = LoopSound(massage->gameObject(), "nail_file");
    gel->touchMassage = TouchOf(massage);

    auto* shower = ToolAt<Level7_Shower>(phase, "Shower", {3.6f, kToolRow1}, Color::FromBytes(120, 170, 230));
    shower->rubsheet = foam.sheet;
    shower->eraseProgress = foam.meter;
    // This closes the ring of gel, sponge, shower and gel again that the second wash runs through.
    // Of the three, only the gel's touch is left on below, which makes it the way into the ring.
    shower->gel = TouchOf(gel);
    shower->trfwater = Dot(shower->transform(), "Water", {0, 0.9f}, {0.5f, 0.8f}, kGel, 1).Hidden().go();
    shower->trfwater2 = Dot(figure, "Drips", kBody - kFigure, {3.6f, 1.4f}, Color(0.6f, 0.8f, 1, 0.2f), 2).Hidden().go();
    shower->source = LoopSound(shower->gameObject(), "pour_water");
    massage->touchActive = TouchOf(shower);
    // The sponge and the shower wait for the gel and the sponge.
    TouchOf(massage)->ActiveFalse();
    TouchOf(shower)->ActiveFalse();

    // The dryer, held over the head.
    auto* dryer = ToolAt<Level7_HairDryer>(phase, "Dryer", {-2.4f, kToolRow2}, Color::FromBytes(230, 120, 120));
    dryer->shower = shower;
    dryer->trfCenter = Make("Nozzle", dryer).At(0, 0.9f).transform();
    ActingPointMark::Add(*dryer->gameObject(), {0, 0.9f});  // it works there: a mark shows it while held
    dryer->trfWild = Dot(dryer->transform(), "Air", {0, 1.3f}, {0.8f, 0.5f}, Color(1, 1, 1, 0.6f), 1).Hidden().go();
    // An empty marker at the middle of the head, made here because the visible head is not handed
    // to this function; as a child of the figure it keeps its place on the zebra when the plank
    // moves.
    auto head = Make("Head", figure).At(kHeadAt - kFigure);
    dryer->trfHead = head.transform();
    dryer->renderWater = Dot(figure, "Wet", kBody - kFigure, {4.2f, 2.0f}, Color(0.5f, 0.7f, 1, 0.4f), 2).sprite();
    dryer->renderWater->SetColor(Color(1, 1, 1, 1));
    for (int i = 0; i < 3; ++i)
        dryer->trfHairDry.emplace_back(Dot(figure, "Fluff" + std::to_string(i + 1),
                                           Vector2{-1.6f + 1.2f * static_cast<float>(i), 4.2f} - kFigure, {0.7f, 0.5f},
                                           Color::FromBytes(250, 250, 255), 8)
                                           .go());
    dryer->source = LoopSound(dryer->gameObject(), "wind_blow");

    // The comb, last.
    auto* comb = ToolAt<Level7_Luoc>(phase, "Comb", {2.4f, kToolRow2}, Color::FromBytes(200, 160, 110));
    comb->touchRequirments = {TouchOf(dryer)};
    for (int i = 0; i < 2; ++i)
        comb->trfHair.emplace_back(Dot(figure, "Tangle" + std::to_string(i + 1),
                                       Vector2{0.6f + 1.0f * static_cast<float>(i), 4.9f} - kFigure, {0.7f, 0.6f},
                                       kStripe, 8, kCircle)
                                       .transform());
}

// Both surfaces lie under the phase, not the figure, so they meet the coat only with the phase at
// x 0 and the plank up. They work in opposite ways: the mane starts wiped and is filled with pink,
// the stripes start whole and are brushed off.
void PhaseTwo(Level7_AllPhase* phases, eng::Transform* level, eng::Camera* cam) {
    auto phase = Screen("Phase2", level, Waiting{.x = kWaitX});
    phases->trfPhase2 = phase.transform();
    Scratch mane = ScratchSurface(phase, cam, {.name = "Mane", .at = {0.2f, 4.9f, 0}, .size = {2.6f, 0.8f},
                                               .color = kPink, .order = 9, .brushWorld = 0.6f, .startsWiped = true});
    // Place, size and shade repeat ZebraStripes from phase 1, so that one can take over from the
    // other without a visible jump; change them together.
    Scratch stripes = ScratchSurface(phase, cam, {.name = "Stripes", .at = {kBody.x, kBody.y, 0}, .size = {4.0f, 1.6f},
                                                  .color = kStripe, .order = 9, .brushWorld = 0.7f,
                                                  .captioned = false});
    auto* pink = ToolAt<Level7_Pink>(phase, "Pink", {-1.6f, kToolRow1}, kPink);
    pink->rubsheet = mane.sheet;
    pink->eraseProgress = mane.meter;
    auto* white = ToolAt<Level7_White>(phase, "White", {1.6f, kToolRow1}, kCoat);
    white->rubsheet = stripes.sheet;
    white->eraseProgress = stripes.meter;
    white->touchRequirments = {TouchOf(pink)};
}

void PhaseThree(Level7_AllPhase* phases, eng::Transform* level) {
    auto phase = Screen("Phase3", level, Waiting{.x = kWaitX});
    phases->trfPhase3 = phase.transform();
    // Where the head and the back are once the plank is down.
    constexpr float kDown = -4.49f + 1.07f;
    struct Item {
        const char* name;
        Vector2 from, on, size;
        Color color;
    };
    // With kDown at -3.42 the head's 4.4 drops to 0.98 and the horn's place is (1.9, 1.88); the
    // body's 3.3 drops to -0.12 and the wings go to (-0.6, 0.98).
    const Item items[] = {{"Horn", {-2.4f, kToolRow1}, {kHeadAt.x + 0.2f, kHeadAt.y + kDown + 0.9f}, {0.6f, 1.2f},
                           Color::FromBytes(250, 210, 80)},
                          {"Wings", {2.4f, kToolRow1}, {kBody.x, kBody.y + kDown + 1.1f}, {2.0f, 1.0f},
                           Color::FromBytes(200, 230, 255)}};
    for (const Item& it : items) {
        const std::string n = it.name;
        auto spot = Make(n + "Spot", phase).At(it.on).Look(special::Outline(it.size, kRound, it.color, 2));
        auto* item = ToolAt<Level7_DragDrop>(phase, n, it.from, it.color, it.size);
        item->trfDrop = spot.transform();
        item->sizeDrop = {0.5f, 0.5f};
        // What is worn is a separate hidden copy at the target, with a shine 0.8 above it. Orders
        // 2, 3 and 4 put the copy over the outline and the shine over the copy.
        item->trfActives = {Dot(phase, n + "On", it.on, it.size, it.color, 3, kRound).Hidden().go(),
                            Dot(phase, n + "Shine", it.on + Vector2{0, 0.8f}, {0.5f, 0.5f}, Color(1, 1, 0.6f, 0.9f), 4,
                                kCircle)
                                .Hidden()
                                .go()};
        phases->touchEnds.emplace_back(TouchOf(item));
    }
}

// The controller is made before the parts, since they are stored in it; then come the intro and
// the plank. The phases are last because phase 1 hangs its parts on the figure.
void BuildSPCLV16(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(215, 240, 220);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phases = Controller<Level7_AllPhase>(level);
    eng::Transform* root = level->transform();

    // The intro: the rope with its leaf waits above, the zebra off to the
    // left, the plank with the zebra's figure below the screen.
    auto rope = Make("Rope", root).At(1.9f, 14.0f).Look(Flat({0.1f, 4.0f}, Color::FromBytes(140, 110, 70), -3));
    // The rope is 4.0 long around y 14.0 and ends at 12.0; the leaf at 11.8 overlaps that end and,
    // as its child, comes down with it.
    auto leaf = Make("Leaf", rope).At(0, -2.2f).Look(Flat({0.7f, 0.5f}, Color::FromBytes(90, 170, 70), -2, kEllipse));
    phases->trfRope = rope.transform();
    phases->trfLeaf = leaf.transform();
    // One character carries the zebra's and the unicorn's clips, so the animal that walks in is
    // also the one that rears up; the one groomed in between is the separate figure on the plank.
    phases->anim = special::Character(root, {.name = "Zebra", .at = {-8.0f, 3.4f}, .size = {4.4f, 2.8f}, .color = kCoat,
                                             .clips = {{"Zebra_Walk", 0.8f}, {"Zebra_Eat", 1.0f}, {"Zebra_Idle", 1.0f},
                                                       {"Unicorn_Action", 1.5f}, {"Unicorn_Idle", 1.0f}}});
    auto plank = Make("Plank", root).At(0, -16.0f);
    Make("PlankBoard", plank).At(0, 2.4f).Look(Flat({6.0f, 0.4f}, Color::FromBytes(170, 120, 70), -4));
    phases->trfPlank = plank.transform();
    // The added 1.07 cancels the plank's own height of -1.07 when it is up: 4.75 - 1.07 gives
    // 3.68. Until then, with the plank at -16, the figure is at -11.25.
    auto figure = Make("ZebraFigure", plank).At(kFigure.x, kFigure.y + 1.07f);
    Make("ZebraBody", figure).At(kBody - kFigure).Look(Flat({4.4f, 2.0f}, kCoat, -2, kEllipse));
    Make("ZebraHead", figure).At(kHeadAt - kFigure).Look(Flat({1.6f, 1.4f}, kCoat, -2, kEllipse));
    phases->trfZebra = figure.transform();
    phases->animRB = special::Character(root, {.name = "Rainbow", .at = {0, 5.0f}, .size = {5.0f, 1.2f},
                                               .color = Color::FromBytes(250, 180, 220),
                                               .clips = {{"Action", 1.0f}, {"Idle", 1.0f}}, .hidden = true});

    PhaseOne(phases, root, figure.transform(), cam);
    PhaseTwo(phases, root, cam);
    PhaseThree(phases, root);
}

}  // namespace

void RegisterScenes_SPCLV16() { special::RegisterSpecial(16, BuildSPCLV16); }
