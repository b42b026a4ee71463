// "SPCLV13": the grimy toaster. A tap on the plug pulls it out and the
// clutter on the toaster can be thrown off; then the spray, the wash, the
// rag and the duster clean its top in turn. Phase 2 cleans two spots of
// its side one after the other, the spray, the wash and the rag taking
// each spot in turn. Phase 3 puts its parts back in order; a tap on the
// plug plugs it in, it glows and the level is won.
//
// Phase 2 and 3 wait at local x -14.5; the tools of a phase wait there too
// and come to x 0, resting at y -4 (the duster at -4.5).
#include <string>
#include <vector>

#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/SPCLV13/SPCLevel3_AllPhase.h"
#include "game/levels/special/SPCLV13/SPCLevel3_Tools.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

// The phase-2 tools must wait at the same place where SPCLevel3_AllPhase parks them between turns
// (kParked, x -14.5 and y -4), so change the two together.
constexpr float kWaitX = -14.5f;
constexpr int kBrushTexels = 32;
// Surfaces wait out of sight until their tool places them.
constexpr Vector3 kOutOfSight{0, -40, 0};
constexpr Vector2 kTop{4.4f, 2.0f};
constexpr Vector2 kSpot{3.6f, 2.4f};
// Used both as the point where the spray paints and as the place of its mist picture, so the two
// stay together. The spray is 1.8 high, so the tip lies 0.4 above its top edge.
constexpr Vector2 kSprayTip{0, 1.3f};
constexpr Vector2 kSpotAt{0, 1.0f};
constexpr float kAssemblyY = 1.2f;

const Color kSteel = Color::FromBytes(190, 195, 205), kGrease = Color::FromBytes(140, 110, 70),
            kMist = Color::FromBytes(170, 215, 245), kSuds = Color::FromBytes(250, 250, 250),
            kDust = Color::FromBytes(160, 150, 140);

// Makes a layer that a tool paints on: it starts wiped, with nothing to see, and its gate stays
// closed until the tool is armed. The dust doesn't use this helper, because it has to be visible
// from the start.
Scratch Painted(eng::Transform* parent, eng::Camera* cam, const std::string& name, Vector3 at, Vector2 size,
                Color color, int order, Vector2 tip, float brushScale) {
    return ScratchSurface(parent, cam, {.name = name, .at = at, .size = size, .color = color, .order = order,
                                        .brushScale = {brushScale, brushScale}, .brushTexels = kBrushTexels,
                                        .tip = {tip.x, tip.y, 0}, .startsWiped = true, .gateClosed = true});
}

ObjectBuilder ToolAt(eng::Transform* phase, const std::string& name, float x, float y, Vector2 size, Color color,
                     const char* label) {
    return Make(name, phase).At(x, y).Look({.size = size, .color = color, .label = label, .order = 6});
}

// The mist is a child of the spray, so it moves and tilts with it. It starts hidden and is
// switched by SPCLevel3_Spray::Tilt.
eng::Transform* Mist(eng::Transform* spray) {
    return Make(spray->gameObject()->name + "Mist", spray).At(kSprayTip).Hidden()
        .Look(Flat({.size = {0.9f, 0.7f}, .shape = PlaceholderShape::Ellipse, .color = Color(0.8f, 0.9f, 1, 0.8f),
                    .order = 7}))
        .transform();
}

// Builds the three phases in playing order and hands their parts to the one controller, which
// later slides them in and out. Names, positions and list orders set here are what the tools rely
// on at run time.
void BuildSPCLV13(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(238, 232, 220);
    FaceAt({-4.2f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* toaster = Controller<SPCLevel3_AllPhase>(level);

    // ---- phase 1: unplug, clear the clutter, clean the top ----
    auto phase1 = Screen("Phase1", level);
    special::Caption(phase1, "Caption1", "Unplug the toaster, clear it, clean it");
    Make("Toaster", phase1).At(0, 1.4f)
        .Look(Flat({.size = {5.2f, 4.4f}, .color = kSteel, .order = -6}));
    Make("Socket", phase1).At(3.9f, 3.9f)
        .Look(Flat({.size = {1.0f, 1.0f}, .color = Color::FromBytes(250, 250, 250), .order = -6}));
    auto plugObject = Make("Plug", phase1).At(3.9f, 3.9f)
                          .Look({.size = {1.0f, 1.0f}, .color = Color::FromBytes(60, 60, 70), .label = "Plug", .order = 4})
                          .Box();
    auto* plug = plugObject.Add<TouchSpriteRenderer>();
    plug->eventOnMouseUp.Subscribe(*toaster, &SPCLevel3_AllPhase::TouchPlug);
    // Switches the plug off after its first tap. Another tap would run TouchPlug again and could
    // make a clutter item touchable while it is still flying off, since an item reports only when
    // its flight ends.
    plug->eventOnMouseUp.Subscribe(*plug, [plug] { plug->ActiveFalse(); });
    toaster->trfPlug = plugObject.transform();

    const Vector2 clutter[] = {{-1.6f, 1.0f}, {0.2f, 0.4f}, {1.8f, 1.2f}};
    const char* clutterNames[] = {"Crust", "Wrapper", "Jar"};
    for (size_t i = 0; i < std::size(clutter); ++i) {
        auto* item = Tool<SPCLevel3_DragDropPhase1_1>(
            Make(clutterNames[i], phase1).At(clutter[i])
                .Look({.size = {1.6f, 1.2f}, .color = Color::FromBytes(200 - 40 * static_cast<int>(i), 150, 90),
                       .label = clutterNames[i], .order = 5}));
        // Clutter can't be touched until the plug is out. The list filled below serves twice:
        // TouchPlug switches its items on, and OnEndPhase1_1 uses it to tell when the last one is
        // gone.
        TouchOf(item)->ActiveFalse();
        toaster->touchPhase1_1.emplace_back(TouchOf(item));
    }

    // Sorting orders stack the cleaning stages: steel at -6, grease at -4, mist at -3 and suds at
    // -2, so each new layer covers the one before it until that one is hidden.
    auto grease = Make("Grease", phase1).At(-0.08f, 2.83f)
                      .Look({.size = {4.0f, 1.8f}, .shape = PlaceholderShape::Ellipse, .color = kGrease,
                             .label = "greasy", .order = -4});
    Scratch mist1 = Painted(phase1, cam, "Mist1", kOutOfSight, kTop, kMist, -3, kSprayTip, 1.2f);
    Scratch suds1 = Painted(phase1, cam, "Suds1", kOutOfSight, kTop, kSuds, -2, {0, 0}, 1.2f);
    // The dust spans y 0.632 to 1.832, just under the grease, whose lower edge is at 1.93, so the
    // earlier tools' stain and the duster's strip don't overlap.
    Scratch dust = ScratchSurface(phase1, cam, {.name = "Dust", .at = {-0.08f, 1.232f, -0.01f}, .size = {4.4f, 1.2f},
                                               .color = kDust, .order = -3, .brushScale = {1.2f, 1.2f},
                                               .brushTexels = kBrushTexels, .captioned = false, .gateClosed = true});
    auto shine = Make("Shine", phase1).At(0, 2.2f).Hidden()
                     .Look({.size = {3.0f, 1.0f}, .color = Color::FromBytes(255, 240, 150), .label = "Shiny!", .order = 1});

    auto sprayObject = ToolAt(phase1, "Spray1", kWaitX, -4, {1.2f, 1.8f}, Color::FromBytes(90, 170, 230), "Spray");
    auto* spray1 = Tool<SPCLevel3_BinhxitPhase1_2>(sprayObject);
    Works(spray1, mist1, "pour_water");
    // Each tool hides what the step before it left once its own layer is done: the spray hides the
    // grease and the sponge hides the mist. Hiding them earlier would show bare steel under a
    // half-painted layer.
    spray1->trfDirty = grease.transform();
    spray1->trfWater = Mist(sprayObject);
    auto* wash1 = Tool<SPCLevel3_WashPhase1_2>(ToolAt(phase1, "Wash1", kWaitX, -4, {1.8f, 1.2f},
                                                      Color::FromBytes(250, 210, 90), "Sponge"));
    Works(wash1, suds1, "pour_water");
    wash1->trfDirty = mist1.layer->transform();
    auto* rag1 = Tool<SPCLevel3_RagPhase1_2>(ToolAt(phase1, "Rag1", kWaitX, -4, {1.8f, 1.2f},
                                                    Color::FromBytes(230, 120, 120), "Rag"));
    // The rag works on the same suds the sponge painted. This relies on the sponge's Finish, which
    // switches that surface from painting to erasing before the rag comes in.
    Works(rag1, suds1, "nail_file");
    auto* duster = Tool<SPCLevel3_DusterPhase1_2>(ToolAt(phase1, "Duster", kWaitX, -4.5f, {1.8f, 1.4f},
                                                         Color::FromBytes(200, 150, 230), "Duster"));
    Works(duster, dust, "nail_file");
    duster->trfClean = shine.transform();
    toaster->trfBinhxitPhase1_2 = spray1->transform();
    toaster->trfWashPhase1_2 = wash1->transform();
    toaster->trfRagPhase1_2 = rag1->transform();
    toaster->trfDusterPhase1_2 = duster->transform();

    // ---- phase 2: two spots, spray, wash and rag on each ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    special::Caption(phase2, "Caption2", "Spray, wash and wipe each spot");
    // The first spray stands at local x 0 already, because ShowPhase2 slides whole phases and
    // doesn't bring in a tool. The sponge and the rag start parked and come in on their turns.
    auto* spray2 = Tool<SPCLevel3_BinhxitPhase2>(ToolAt(phase2, "Spray2", 0, -4, {1.2f, 1.8f},
                                                        Color::FromBytes(90, 170, 230), "Spray"));
    // No surface is given here, nor to the other two phase-2 tools: each takes its first one from
    // its lists in Start and the next one after each Finish.
    Works(spray2, {}, "pour_water");
    spray2->trfWater = Mist(spray2->transform());
    auto* wash2 = Tool<SPCLevel3_WashPhase2>(ToolAt(phase2, "Wash2", kWaitX, -4, {1.8f, 1.2f},
                                                    Color::FromBytes(250, 210, 90), "Sponge"));
    Works(wash2, {}, "pour_water");
    auto* rag2 = Tool<SPCLevel3_RagPhase2>(ToolAt(phase2, "Rag2", kWaitX, -4, {1.8f, 1.2f},
                                                  Color::FromBytes(230, 120, 120), "Rag"));
    Works(rag2, {}, "nail_file");
    // The lists run in parallel, one entry per spot in playing order, and the tools take from the
    // front. Leaving an entry out of one list would pair a surface with another spot's stain or
    // meter.
    for (int s = 0; s < 2; ++s) {
        const std::string n = std::to_string(s + 1);
        // The first spot is in view from the start. The second waits at x -14.5 until the rag
        // finishes the first and slides it in.
        auto view = Make("Spot" + n + "View", phase2).At(s == 0 ? 0 : kWaitX, 0);
        Make("Side" + n, view).At(kSpotAt).Look(Flat({.size = {5.0f, 3.6f}, .color = kSteel, .order = -6}));
        auto stain = Make("Stain" + n, view).At(kSpotAt)
                         .Look({.size = {3.2f, 2.0f}, .shape = PlaceholderShape::Ellipse, .color = kGrease,
                                .label = "Spot " + n, .order = -4});
        // Unlike the painted surfaces of phase 1, these sit on their stain from the start, and
        // being children of the view they travel with it.
        const Vector3 at{kSpotAt.x, kSpotAt.y, 0};
        Scratch mist = Painted(view, cam, "Mist2_" + n, at, kSpot, kMist, -3, kSprayTip, 1.2f);
        Scratch suds = Painted(view, cam, "Suds2_" + n, at, kSpot, kSuds, -2, {0, 0}, 1.2f);
        spray2->rubsheets.emplace_back(mist.sheet);
        spray2->eraseProgresses.emplace_back(mist.meter);
        spray2->trfDirtys.emplace_back(stain.transform());
        wash2->rubsheets.emplace_back(suds.sheet);
        wash2->eraseProgresses.emplace_back(suds.meter);
        wash2->trfDirtys.emplace_back(mist.layer->transform());
        // The same sheet and meter go to the sponge and the rag, since one paints the suds and the
        // other wipes them off.
        rag2->rubsheets.emplace_back(suds.sheet);
        rag2->eraseProgresses.emplace_back(suds.meter);
        rag2->trfs.emplace_back(view.transform());
        // The OK marks hang on the phase and not on the spot's view, so the first mark stays at x
        // -0.8 after its view has slid away, and the second joins it at 0.8.
        rag2->trfCleans.emplace_back(Make("Clean" + n, phase2).At(s == 0 ? -0.8f : 0.8f, 3.6f).Hidden()
                                         .Look({.size = {1.0f, 0.8f}, .shape = PlaceholderShape::Circle,
                                                .color = Color::FromBytes(120, 210, 120), .label = "OK", .order = 1})
                                         .transform());
    }
    toaster->trfBinhxitPhase2 = spray2->transform();
    toaster->trfWashPhase2 = wash2->transform();
    toaster->trfRagPhase2 = rag2->transform();

    // ---- phase 3: the parts back in order, then plug it in ----
    auto phase3 = Screen("Phase3", level, Waiting{.x = kWaitX});
    special::Caption(phase3, "Caption3", "Put the parts back, then plug it in");
    // The parts and their places sit in the toaster's own frame, above the
    // phase's origin; a part is tested and moved in that frame.
    auto assembly = Make("Assembly", phase3).At(0, kAssemblyY);
    Make("Body", assembly).At(0, 1.0f - kAssemblyY).Look(Flat({.size = {4.8f, 3.0f}, .color = kSteel, .order = -6}));
    struct Part {
        const char* name;
        Vector2 at;
        float angle;
        Vector2 place, size;
        Color color;
    };
    const Part parts[] = {{"Tray", {-2.6f, -4.2f}, 20, {0, -0.3f}, {3.6f, 0.6f}, Color::FromBytes(150, 120, 90)},
                          {"Lever", {0, -4.4f}, -25, {2.9f, 1.4f}, {1.2f, 1.2f}, Color::FromBytes(70, 70, 80)},
                          {"Lid", {2.6f, -4.2f}, 15, {0, 2.8f}, {4.0f, 0.8f}, Color::FromBytes(120, 130, 160)}};
    // Grows as the loop runs and so fixes the order: the tray waits for nothing, the lever for the
    // tray, and the lid for the tray and the lever.
    TouchList::Touches placedBefore;
    for (const Part& p : parts) {
        // Part positions are written in the phase's frame and lowered by 1.2 to fit the
        // assembly's. The tray at y -4.2 gets local y -5.4 and still appears at -4.2.
        auto object = Make(p.name, assembly).At(p.at - Vector2{0, kAssemblyY}).Rotate(p.angle)
                          .Look({.size = p.size, .color = p.color, .label = p.name, .order = 0});
        auto* part = Tool<SPCLevel3_DragDropPhase3>(object);
        // Lowered in the same way, since OnUp compares it with the part's local position: the
        // tray's place at y -0.3 becomes -1.5, and the lid's at 2.8 becomes 1.6.
        part->posDrop = {p.place.x, p.place.y - kAssemblyY, 0};
        part->LayerDrop = 1;
        // Assigned before this part is added to the list below; the other way round the part would
        // wait for itself and could never be placed.
        part->touchRequirments = placedBefore;
        auto spot = Make(std::string(p.name) + "Place", assembly).At(p.place - Vector2{0, kAssemblyY});
        ShowsWhatItTakes(spot.transform(), *object.go());
        placedBefore.emplace_back(TouchOf(part));
    }
    // By now the list holds all three parts, so the second plug is refused until the lid, the last
    // of them, is in place.
    toaster->touchRequirmentsPlug = placedBefore;
    // The socket sits at the height where OnPlug ends its move, so the plug below, starting at y
    // 4.0 with the same x, rises 1.73 into it.
    Make("Socket2", phase3).At(3.9f, SPCLevel3_AllPhase::kPlugPhase3Up)
        .Look(Flat({.size = {1.0f, 1.0f}, .color = Color::FromBytes(250, 250, 250), .order = -6}));
    auto plug2Object = Make("Plug2", phase3).At(3.9f, 4.0f)
                           .Look({.size = {1.0f, 1.0f}, .color = Color::FromBytes(60, 60, 70), .label = "Plug",
                                  .order = 4})
                           .Box();
    auto* plug2 = plug2Object.Add<TouchSpriteRenderer>();
    plug2->eventOnMouseUp.Subscribe(*toaster, &SPCLevel3_AllPhase::OnPlug);
    toaster->trfPlugPhase3 = plug2Object.transform();
    // Stays hidden until the second plug has reached its socket, when OnPlug shows it and reports
    // the task.
    toaster->trfWild = Make("Glow", phase3).At(0, 1.0f).Hidden()
                           .Look({.size = {5.2f, 3.4f}, .shape = PlaceholderShape::Ellipse,
                                  .color = Color(1, 0.85f, 0.4f, 0.6f), .label = "Ding! Toast!", .order = 3})
                           .transform();

    // Pass slides these roots, so a phase's captions, tools and surfaces travel with it as its
    // children.
    toaster->trfPhase1 = phase1.transform();
    toaster->trfPhase2 = phase2.transform();
    toaster->trfPhase3 = phase3.transform();
}

}  // namespace

void RegisterScenes_SPCLV13() { special::RegisterSpecial(13, BuildSPCLV13); }
