// "SPCLV3": the rainy-day crafts. After a short intro (the rain spoils the
// day), cut the paper along its line, glue the cut paper, and put the
// paper umbrella together (the handle and the tassel only once the canopy
// lies). Then tap the craft box for each craft and hang it on the rope's
// next hook. Last, dress the girl for the rain (the hat only over the
// raincoat): the rain stops and the level is won.
//
// Each screen waits at local x -14.5 and comes in from the left.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/SPCLV3/SPCLV3_AllPhase.h"
#include "game/levels/special/SPCLV3/SPCLV3_Intro.h"
#include "game/levels/special/SPCLV3/SPCLV3_Pieces.h"
#include "game/levels/special/SPCLV3/SPCLV3_Tools.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// The glue box and the umbrella pieces use this offset inside phase 1, which waits at the same x.
// Until phase 1 comes in they therefore stand at -29 from the level, and afterwards at -14.5,
// still waiting for their own slide.
constexpr float kWaitX = -14.5f;
constexpr Vector2 kPaperAt{0, 1.2f}, kPaperSize{7.0f, 4.0f}, kLineSize{6.0f, 0.6f};

// One draggable piece of the umbrella or the dress. Start is where it lies at first and place is
// both its outline's position and its target. The build loops look up the piece named by after
// among those already made, so that index must be smaller than the piece's own.
struct Piece {
    const char* name;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    Vector2 start, place;
    int after;  // the piece (by index) that must lie first, or -1
};
// The handle and the tassel both wait for index 0, the canopy, and have no order between
// themselves. Moving the canopy down the table would break both lookups.
const Piece kUmbrella[] = {
    {"Canopy", {3.4f, 1.6f}, PlaceholderShape::Ellipse, Color::FromBytes(240, 110, 120), {-2.4f, -4.4f},
     {0, 2.3f}, -1},
    {"Handle", {1.4f, 2.2f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(150, 100, 60), {0.6f, -4.6f},
     {0, 0.5f}, 0},
    {"Tassel", {1.5f, 1.5f}, PlaceholderShape::Circle, Color::FromBytes(250, 210, 80), {2.8f, -4.4f},
     {0, 3.7f}, 0},
};
// Only the hat waits, for index 0, the raincoat. The boots can go on at any point.
const Piece kDress[] = {
    {"Raincoat", {2.4f, 2.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 200, 40), {-2.6f, -4.5f},
     {0, 0.1f}, -1},
    {"Boots", {2.0f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(70, 120, 200), {0.2f, -5.6f},
     {0, -2.1f}, -1},
    {"Hat", {1.8f, 1.6f}, PlaceholderShape::Ellipse, Color::FromBytes(250, 200, 40), {2.6f, -4.4f},
     {0, 3.1f}, 0},
};
const char* const kCrafts[] = {"Star", "Heart", "Moon"};
const Vector2 kHooks[] = {{-4.0f, -0.7f}, {-2.2f, -0.7f}, {-0.4f, -0.7f}};
// In the phase's own space that range is y 1.52 to 3.47, above the hooks at -0.7. Changing this
// value moves the waiting spot and the handed-out crafts together.
constexpr float kCraftsY = -3.6f;  // the crafts' parent; handed out, they sit 5.12 to 7.07 above it

// Builds every screen at once and leaves the order of play to the controller, which slides the
// screens in and shows or hides the parts handed to it at the end. Tools are made before the lists
// that refer to them, because the lists hold references to finished touches and items.
void BuildSPCLV3(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(215, 225, 235);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 200, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    auto* crafts = Controller<SPCLV3_AllPhase>(level);

    // ---- the intro ----
    auto introRoot = Make("IntroRoot", level);
    auto introObject = Make("Intro", introRoot).At(0, 0.6f)
                           .Look({.size = {8.4f, 6.0f}, .color = Color::FromBytes(150, 160, 180),
                                  .label = "Oh no, it is raining!", .order = -3});
    auto* intro = introObject.Add<SPCLV3_Intro>();
    intro->clipHappy = eng::AudioClips::Get("soft_chime");
    intro->clipAngry = eng::AudioClips::Get("put_object");
    intro->clipThunder = eng::AudioClips::Get("level_lose");
    // The loop is made silent here, so the rain is not heard before the intro's events begin.
    intro->source = LoopSound(introObject, "pour_water", true);
    intro->source->volume = 0;
    auto* introAnim = introObject.Add<eng::Animator>();
    // Event times count from the moment the animator is switched on. The controller does that 2 s
    // after its start, so EndIntro at 2.6 comes about 4.6 s in. The callbacks hold a plain pointer
    // to the intro, which works because the intro and the animator live on the same object.
    introAnim->AddState("Play", 3.0f)
        .AddEvent(0.4f, [intro] { intro->PlayFxHappy(); })
        .AddEvent(1.0f, [intro] { intro->PlayFxAngry(); })
        .AddEvent(1.5f, [intro] { intro->PlayFxThunder(); })
        .AddEvent(1.8f, [intro] { intro->PlayFxRain(); })
        .AddEvent(2.6f, [intro] { intro->EndIntro(); })
        .Then("Done");
    // This state has no events, so the cues are not sounded again once the play state has handed
    // over to it.
    introAnim->AddState("Done", 1.0f, true);
    // Must stay off until the controller's Intro enables it, otherwise the cues would run during
    // the opening delay.
    introAnim->SetEnabled(false);

    // ---- phase 1: cut, glue, put the umbrella together ----
    auto phase1 = Screen("Phase1", level, Waiting{.x = kWaitX});
    special::Caption(phase1, "Caption1", "Cut, glue, make the umbrella");
    auto paper = Make("Paper", phase1).At(kPaperAt)
                     .Look(Flat({.size = kPaperSize, .color = Color::FromBytes(250, 250, 245), .order = -6}));
    // The brush, at 1.0, is larger than the line's height of 0.6, so a stroke along its middle
    // covers it from edge to edge. The surface is a child of the paper and disappears with it when
    // EndCutter hides the paper.
    kit::Scratch cut = kit::ScratchSurface(paper, cam, {.name = "CutLine", .size = kLineSize,
                                                        .color = Color::FromBytes(120, 120, 130), .order = -5,
                                                        .brushWorld = 1.0f, .startsWiped = true});
    // Has the same size as the cut surface, so the outline marks exactly the area to work along.
    // Change both through kLineSize.
    Make("CutGuide", paper).Look(special::Outline(kLineSize, PlaceholderShape::Rectangle,
                                                  Color::FromBytes(120, 120, 130), -5));
    // Stands in the same place as the whole paper but is 0.6 smaller each way, 6.4 by 3.4.
    // EndCutter hides one and shows the other, so the sheet seems trimmed on the spot. The glue
    // paper has the same size and place, so it settles where this one lay.
    auto cutPaper = Make("CutPaper", phase1).At(kPaperAt).Hidden()
                        .Look({.size = kPaperSize - Vector2{0.6f, 0.6f}, .color = Color::FromBytes(250, 250, 245),
                               .label = "Cut!", .order = -6});
    auto cutterObject = Make("Cutter", phase1).At(2.8f, -4.6f)
                            .Look({.size = {1.2f, 1.8f}, .color = Color::FromBytes(200, 60, 60), .label = "Cutter",
                                   .order = 3});
    auto shine = Make("CutterShine", cutterObject).At(0, 1.1f)
                     .Look(Flat({.size = {0.8f, 0.4f}, .color = Color::FromBytes(255, 240, 150), .order = 4}));
    // Only the renderer is switched off, not the object, because the cutter receives this renderer
    // below as its ren.
    shine.sprite()->SetEnabled(false);
    // The body has to be added before the cutter's rid is looked up, or that lookup would find
    // nothing.
    cutterObject.Body(eng::RigidbodyType2D::Kinematic);
    auto* cutter = Tool<SPCLV3_Cutter>(cutterObject);
    kit::Works(cutter, cut, "knife_slice");
    cutter->rid = cutterObject.go()->GetComponent<eng::Rigidbody2D>();
    cutter->ren = shine.sprite();

    auto glueBox = Make("GlueBox", phase1).At(kWaitX, 0);
    auto gluePaper = Make("GluePaper", glueBox).At(kPaperAt)
                         .Look(Flat({.size = kPaperSize - Vector2{0.6f, 0.6f}, .color = Color::FromBytes(245, 240, 225),
                                     .order = -6}));
    kit::Scratch glueLine = kit::ScratchSurface(gluePaper, cam, {.name = "GlueLine", .size = kLineSize,
                                                                 .color = Color::FromBytes(230, 230, 250), .order = -5,
                                                                 .brushWorld = 1.0f, .startsWiped = true});
    Make("GlueGuide", gluePaper).Look(special::Outline(kLineSize, PlaceholderShape::Rectangle,
                                                       Color::FromBytes(120, 120, 200), -5));
    // The start position comes from the tool's own kHome, so the scene and the tool cannot drift
    // apart.
    auto* glue = Tool<SPCLV3_Glue>(Make("Glue", glueBox).At(SPCLV3_Glue::kHome.x, SPCLV3_Glue::kHome.y)
                                       .Look({.size = {1.2f, 1.8f}, .color = Color::FromBytes(240, 240, 250),
                                              .label = "Glue", .order = 3}));
    kit::Works(glue, glueLine, "pour_water");

    auto pieces = Make("Pieces", phase1).At(kWaitX, 0);
    // Touches in table order, so that a piece's after value can be used directly as an index.
    std::vector<TouchSpriteRenderer*> umbrella;
    for (const Piece& p : kUmbrella) {
        const std::string n = p.name;
        Make(n + "Spot", pieces).At(p.place).Look(special::Outline(p.size, p.shape, p.color, -4));
        auto object = Make(n, pieces).At(p.start).Look({.size = p.size, .shape = p.shape, .color = p.color, .label = n});
        // A piece with no predecessor gets the plain type, and one that must wait gets the type
        // used with requirements. Here the canopy is plain and the other two are not.
        SPCLV3_DragDropPhase1* piece = p.after < 0 ? Tool<SPCLV3_DragDropPhase1>(object)
                                                   : Tool<SPCLV3_DragDropMultiPhase1>(object);
        piece->posEnd = {p.place.x, p.place.y, 0};
        piece->LayerFailed = 1;
        // For the handle, after is 0 and the list already holds the canopy's touch, so the index
        // is valid.
        if (p.after >= 0) piece->touchRequirments.emplace_back(umbrella[static_cast<size_t>(p.after)]);
        umbrella.push_back(TouchOf(piece));
        // EndPhase1 checks this list for the last piece, so a piece left out of it would not be
        // waited for.
        crafts->touchPhase1_2.emplace_back(TouchOf(piece));
    }

    // ---- phase 2: hang the crafts ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    special::Caption(phase2, "Caption2", "Tap the box, hang each craft");
    auto rope = Make("Rope", phase2).At(-2.2f, 0.3f)
                    .Look(Flat({.size = {5.8f, 0.12f}, .color = Color::FromBytes(120, 90, 60), .order = -4}));
    auto* ropes = rope.Add<SPCLV3_RopePhase2>();
    for (size_t h = 0; h < std::size(kHooks); ++h) {
        const std::string n = std::to_string(h + 1);
        Make("Hook" + n, phase2).At(kHooks[h])
            .Look(special::Outline({1.4f, 1.4f}, PlaceholderShape::Circle, Color::FromBytes(200, 90, 160)));
        // A hidden picture on each hook, with the size and colour of a craft. The list is filled
        // in hook order, which is the order in which the rope's points are taken.
        ropes->trfRopes.emplace_back(Make("Hung" + n, phase2).At(kHooks[h]).Hidden()
                                         .Look({.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle,
                                                .color = Color::FromBytes(200, 90, 160), .label = "", .order = 2})
                                         .transform());
    }
    // Its x equals the controller's kWaitingX, so the next craft waits right above it. The box
    // reaches up to y -4.2 and the craft down to -4.3, so they overlap slightly, with the craft in
    // front.
    auto box = Make("CraftBox", phase2).At(-2.4f, -5.0f)
                   .Look({.size = {3.0f, 1.6f}, .color = Color::FromBytes(170, 120, 80), .label = "Craft box",
                          .order = -2})
                   .Box();
    // The controller is subscribed directly, so each release on the box hands out one craft.
    box.Add<TouchSpriteRenderer>()->eventOnMouseUp.Subscribe(*crafts, &SPCLV3_AllPhase::ShowDragDropPhase2);
    auto craftRoot = Make("Crafts", phase2).At(0, kCraftsY);
    for (const char* name : kCrafts) {
        // Starts hidden at x -6.0. BringNextItem shows it and moves it 3.6 to the right, to its
        // place over the box.
        auto object = Make(name, craftRoot).At(-6.0f, 0).Hidden()
                          .Look({.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle,
                                 .color = Color::FromBytes(200, 90, 160), .label = name, .order = 1});
        auto* item = Tool<SPCLV3_DragDropPhase2>(object);
        // Carried above the finger: its middle is what hangs on the hook.
        ActingPointMark::Add(*object.go(), {0, 0});
        auto* sway = object.Add<eng::Animator>();
        sway->AddState("Sway", 1.0f, true);
        // Off at the start, and handed to the item, which holds the reference to it.
        sway->SetEnabled(false);
        item->anim = sway;
        item->ropes = ropes;
        // Each craft goes into two lists. This one is a queue that loses its front at every tap on
        // the box, while touchPhase2 is what EndPhase2 checks for the last craft hung. The queue's
        // order is the order of the names above.
        crafts->dragDropPhase2.emplace_back(item);
        crafts->touchPhase2.emplace_back(TouchOf(item));
    }

    // ---- phase 3: dress for the rain ----
    auto phase3 = Screen("Phase3", level, Waiting{.x = kWaitX});
    special::Caption(phase3, "Caption3", "Dress her for the rain");
    Make("GirlHead", phase3).At(0, 2.1f).Look(Flat({.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle,
                                                 .color = Color::FromBytes(250, 210, 180), .order = -4}));
    Make("GirlBody", phase3).At(0, -0.2f).Look(Flat({.size = {1.8f, 3.4f}, .color = Color::FromBytes(250, 200, 170),
                                                  .order = -4}));
    auto rain = Make("Rain", phase3);
    // Eight drops from x -4.2 to 4.2, with heights repeating 4.0, 3.4 and 2.8. The last one, s =
    // 7, lands at x 4.2 and y 3.4. They share one parent, so EndPhase3 can hide them all in one
    // step.
    for (int s = 0; s < 8; ++s)
        Make("Drop" + std::to_string(s + 1), rain).At(-4.2f + 1.2f * static_cast<float>(s), 4.0f - (s % 3) * 0.6f)
            .Look(Flat({.size = {0.12f, 0.8f}, .color = Color::FromBytes(90, 130, 220), .order = -3}));
    // Silent until EndPhase2 raises the volume as this screen comes in.
    crafts->audioRain = LoopSound(rain, "pour_water", true);
    crafts->audioRain->volume = 0;
    std::vector<TouchSpriteRenderer*> dress;
    for (const Piece& p : kDress) {
        const std::string n = p.name;
        Make(n + "Spot", phase3).At(p.place).Look(special::Outline(p.size, p.shape, p.color, -2));
        auto object = Make(n, phase3).At(p.start).Look({.size = p.size, .shape = p.shape, .color = p.color, .label = n});
        auto* piece = Tool<SPCLV3_DragDropPhase3>(object);
        piece->posEnd = {p.place.x, p.place.y, 0};
        piece->renders.emplace_back(object.sprite());
        // For the hat, after is 0, which is the raincoat's touch, already in the list.
        if (p.after >= 0) piece->touchRequirments.emplace_back(dress[static_cast<size_t>(p.after)]);
        dress.push_back(TouchOf(piece));
        crafts->touchPhase3.emplace_back(TouchOf(piece));
    }

    // Without this reference Intro does nothing, and since the intro's events are what bring phase
    // 1 in, the level would not get going.
    crafts->anim = introAnim;
    crafts->trfPhase1 = phase1.transform();
    crafts->trfPhase2 = phase2.transform();
    crafts->trfPhase3 = phase3.transform();
    crafts->trfPaper1 = paper.transform();
    crafts->trfPaper2 = cutPaper.transform();
    // The glue box and the pieces are children of phase 1, so their slides to local x 0 bring them
    // into view only while phase 1 itself is there.
    crafts->trfGlue = glueBox.transform();
    crafts->trfPhase1_2 = pieces.transform();
    crafts->trfRain = rain.transform();
}

}  // namespace

// The builder is private to this source, so this function is the way other code reaches it.
void RegisterScenes_SPCLV3() { special::RegisterSpecial(3, BuildSPCLV3); }
