// "Level95": a jewellery box cleaned and decorated. The dust is brushed off
// its top; then the open box is cleaned in four steps (gel dabbed on, foam
// brushed over it, the shower washing the foam off, the wiper taking the
// water off), its mirror folds away and the lid is cleaned the same way.
// On the decorating screen the tweezers carry petals and leaves into their
// bowls, the stick grinds them into paste, each bowl is emptied onto its
// place on the lid and the stamp prints a picture onto each paste; last the
// glue is dabbed on three spots and each tray is set on its glued spot. The
// trays are the level's tasks.
#include <string>
#include <vector>

#include "Level95_AllPhase.h"
#include "Level95_Decor.h"
#include "Level95_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr Vector2 kBoxAt{0, 0.4f}, kBoxSize{6.2f, 3.6f};
// 0.2 larger than the box each way, so the lid covers its edges by 0.1 on every side.
constexpr Vector2 kLidSize{6.4f, 3.8f};
// Painted-on layers wait to the side until their tool readies them over
// the middle of the box (their height kept).
constexpr float kAside = 40;
const Color kWood = Color::FromBytes(170, 110, 80);
const Color kFoam = Color::FromBytes(245, 250, 255);
// An alpha of 0.75 lets the box or the lid show through the water.
const Color kWater = Color(0.55f, 0.8f, 1, 0.75f);

// The foam brush's second sprite in CleaningScreens repeats this 1.6 by 1.3 size; change both
// together or the brush will change size when its sprite is swapped.
eng::kit::Look ToolLook(const char* label, Color color) {
    return {.size = {1.6f, 1.3f}, .color = color, .label = label, .order = Level95::kRestOrder};
}

// A tool's tip, 0.9 above its middle, where it picks, grinds, dabs or
// glues; a mark shows it there while the tool is held.
eng::Transform* ToolTip(eng::kit::ObjectBuilder& tool, const char* name) {
    // One constant feeds both the mark and the tip object, so what the player sees and the point
    // the tool is given cannot drift apart.
    constexpr Vector2 kTip{0, 0.9f};
    ActingPointMark::Add(*tool.go(), kTip);
    return Make(name, tool).At(kTip).transform();
}

// Builds one paintable layer for the box or the lid. With aside set it starts at (40, 0.4),
// otherwise at (0, 0.4); the height is right from the start, so readying it needs a move in x
// alone.
Scratch Layer(eng::kit::ObjectBuilder& on, eng::Camera* cam, const char* name, Vector2 size, Color color, int order,
              bool aside) {
    return ScratchSurface(on, cam, {.name = name, .at = {aside ? kAside : kBoxAt.x, kBoxAt.y, 0}, .size = size,
                                    .color = color, .order = order, .brushWorld = 1.0f, .captioned = false,
                                    .gateClosed = true});
}

// Dirt spots over a box part.
eng::kit::ObjectBuilder Dirt(const char* name, eng::kit::ObjectBuilder& on, Vector2 at, int order) {
    // The spots hang from one parent, so a tool can handle the whole patch of dirt through a
    // single transform.
    auto dirt = Make(name, on).At(at.x, at.y, -0.1f);
    // The offsets keep the spots inside the box: the farthest right reaches 1.9 + 0.65 = 2.55 of a
    // half width of 3.1, and the highest 0.9 + 0.45 = 1.35 of a half height of 1.8.
    for (Vector2 p : {Vector2{-1.8f, 0.6f}, Vector2{0.4f, -0.8f}, Vector2{1.9f, 0.9f}})
        Make(std::string(name) + "Spot", dirt).At(p)
            .Look(Flat({1.3f, 0.9f}, Color::FromBytes(120, 100, 70), order, PlaceholderShape::Ellipse));
    return dirt;
}

// One paint's whole way from loose bits to printed picture. DecoratingScreen builds a bowl, a
// place and a print from each entry, so a new paint needs just a new row here.
struct Paint {
    // Also names the unseen child of the bowl that is given to the tweezers, so the bits and their
    // bowl carry the same name.
    const char* bit;     // what the tweezers carry into its bowl
    Color bitColor;
    Vector2 bits[2];     // where the bits lie
    const char* bowl;
    const char* bowlCaption;  // what the bowl holds, as its plate reads
    Vector2 bowlAt;
    Color paste;
    Vector2 place;       // where the bowl is emptied on the lid
    const char* print;   // the stamp's picture on the paste
};
// The row order becomes the index in the tool lists filled from this table: row 0 is the petal
// bowl for the stick and the heart for the stamp, row 1 the leaf bowl and the clover.
const Paint kPaints[] = {
    {"Petal", Color::FromBytes(250, 140, 180), {{-3.8f, -0.4f}, {-2.8f, -1.1f}}, "BowlPink", "Petal bowl", {-1.6f, -2.4f},
     Color::FromBytes(240, 110, 160), {-1.5f, 2.6f}, "Heart"},
    {"Leaf", Color::FromBytes(110, 190, 100), {{3.8f, -0.4f}, {2.8f, -1.1f}}, "BowlGreen", "Leaf bowl", {1.6f, -2.4f},
     Color::FromBytes(90, 170, 90), {1.5f, 2.6f}, "Clover"},
};

// A tray has two positions: at is where it lies to be picked up, place is where its glue and its
// set-down look go on the lid.
struct Tray {
    const char* name;
    Vector2 at;
    Vector2 place;
    Color color;
};
// The places keep the trays on the lid, which spans y 0.8 to 4.4: the upper two reach up to 3.4 +
// 0.5 = 3.9, and the lower one down to 1.5 - 0.5 = 1.0.
const Tray kTrays[] = {
    {"TrayRed", {-2.8f, -2.6f}, {-2.0f, 3.4f}, Color::FromBytes(220, 80, 80)},
    {"TrayGold", {0, -2.6f}, {0, 1.5f}, Color::FromBytes(230, 190, 70)},
    {"TrayBlue", {2.8f, -2.6f}, {2.0f, 3.4f}, Color::FromBytes(90, 130, 220)},
};
// Shared by the dragged tray and its placed look, so the tray keeps its size when one gives way to
// the other.
constexpr Vector2 kTraySize{1.4f, 1.0f};

// The water surfaces of the box and the lid, for the shower and the wiper.
template <class T>
void Waters(T* tool, const Scratch& box, const Scratch& lid) {
    // A template because it needs nothing from the tool but these four fields. Each sheet must go
    // with the meter of the same layer, or progress would be read from the wrong surface.
    tool->rubsheetWaterBox = box.sheet;
    tool->eraseProgressWaterBox = box.meter;
    tool->rubsheetWaterLid = lid.sheet;
    tool->eraseProgressWaterLid = lid.meter;
}

// Builds the dusty top and the open box under one parent, Phase1. The layers come before the tools
// that take them, and the tools are built in working order (gel, foam, shower, wiper), because
// each later one refers to the touch of the one before.
void CleaningScreens(LevelControl* level, eng::Camera* cam, Level95_AllPhase* control) {
    auto phase1 = Screen("Phase1", level);
    control->trfPhase1 = phase1.transform();

    // ---- the dusty top ----
    auto first = Screen("Phase1_1", phase1);
    control->trfPhase1_1 = first.transform();
    Make("BoxTop", first).At(0, 1.5f, 1).Look(Flat({6.0f, 5.0f}, kWood, 0, PlaceholderShape::RoundedRectangle));
    // Same middle and size as the box top, and drawn over it, so the dust covers it exactly.
    const Scratch dust = ScratchSurface(first, cam, {.name = "Dust", .at = {0, 1.5f, 0}, .size = {6.0f, 5.0f},
                                                     .color = Color::FromBytes(150, 140, 125), .order = 2,
                                                     .brushWorld = 1.4f, .captioned = false});
    auto brushObject = Make("Brush", first).At(0, -4.5f, -0.5f).Look(ToolLook("Brush", Color::FromBytes(230, 170, 90)));
    auto* brush = Tool<Level95_Brush>(brushObject);
    Works(brush, dust, "nail_file");
    // The way out of the first screen: when the brush reports it is done, the controller moves on
    // to the open box.
    brush->EventDone.AddCall(*control, &Level95_AllPhase::OnNextPhase1_2);

    // ---- the open box, then its lid ----
    auto box = Screen("Phase1_2", phase1, Waiting{});
    control->trfPhase1_2 = box.transform();
    // The sorting orders on this screen form a stack: box 0, its dirt 1, foam 3, water 4, then lid
    // 6, its dirt 7, foam 8, water 9, gel 10 and the effects 12. Since the lid's layers lie above
    // all of the box's, the lid can open over the box without clearing it first.
    Make("BoxBody", box).At(kBoxAt.x, kBoxAt.y, 1).Look(Flat(kBoxSize, kWood, 0));
    auto boxDirt = Dirt("BoxDirt", box, kBoxAt, 1);
    const Scratch foamBox = Layer(box, cam, "FoamBox", kBoxSize, kFoam, 3, true);
    const Scratch waterBox = Layer(box, cam, "WaterBox", kBoxSize, kWater, 4, true);
    control->trfMirror = Make("Mirror", box).At(0, 3.9f, 1)
                             .Look({.size = {5.0f, 3.0f}, .color = Color::FromBytes(200, 225, 240), .label = "Mirror",
                                    .order = 0})
                             .transform();
    // Hidden and with its height scaled to 0, so the lid must be both shown and stretched in y
    // before it can be seen.
    auto lid = Make("Lid", box).At(kBoxAt.x, kBoxAt.y, 0.5f).Scale({1, 0}).Hidden()
                   .Look(Flat(kLidSize, Color::FromBytes(190, 125, 90), 6, PlaceholderShape::RoundedRectangle));
    control->trfLib = lid.transform();
    // A child of the lid, so it is placed from the lid's own middle and appears and stretches with
    // it.
    auto lidDirt = Dirt("LidDirt", lid, {0, 0}, 7);
    // Hung on the screen and not on the lid, so the lid's zero height does not flatten the layer.
    // It has the box's size, which leaves a 0.1 rim of the lid uncovered.
    const Scratch foamLid = Layer(box, cam, "FoamLid", kBoxSize, kFoam, 8, true);
    const Scratch waterLid = Layer(box, cam, "WaterLid", kBoxSize, kWater, 9, true);
    // One gel patch serves both the box and the lid; the gel tube and the foam brush hold the same
    // transform.
    auto gel = Make("Gel", box).At(0, 0.6f, -0.2f).Hidden()
                   .Look(Flat({0.9f, 0.6f}, Color::FromBytes(120, 220, 200), 10, PlaceholderShape::Ellipse));
    // Where the gel goes, in a faint outline over both the box and the lid.
    Make("GelMark", box).At(0, 0.6f, -0.1f)
        .Look(Flat({0.9f, 0.6f}, Color(0.47f, 0.86f, 0.78f, 0.4f), 9, PlaceholderShape::Ellipse));
    control->trfClean = Make("Clean", box).At(0, 3.6f, -0.3f).Hidden()
                            .Look({.size = {3.0f, 1.0f}, .color = Color(1, 1, 0.8f, 0.9f), .label = "Sparkling!",
                                   .order = 12})
                            .transform();

    auto gelObject = Make("GelTube", box).At(-3.3f, -4.4f, -0.5f).Look(ToolLook("Gel", Color::FromBytes(120, 220, 200)));
    auto* gelTool = Tool<Level95_CleaningGel>(gelObject);
    gelTool->render = gelObject.sprite();
    gelTool->trfGel = gel.transform();
    gelTool->trfCenter = ToolTip(gelObject, "GelTip");
    control->cleaningGel = gelTool;

    auto foamObject = Make("FoamBrush", box).At(-1.1f, -4.4f, -0.5f).Look(ToolLook("Foam", Color::FromBytes(250, 200, 220)));
    auto* foam = Tool<Level95_Brush2>(foamObject);
    // Ties the foam brush to the gel's touch; the shower is tied to the foam in the same way and
    // the wiper to the shower. Adding a tool in the middle means joining the chain again on both
    // sides.
    foam->touchRequirment = TouchOf(gelTool);
    foam->render = foamObject.sprite();
    foam->source = LoopSound(foamObject, "pour_water");
    foam->rubsheetFoamBox = foamBox.sheet;
    foam->eraseProgressFoamBox = foamBox.meter;
    foam->rubsheetFoamLid = foamLid.sheet;
    foam->eraseProgressFoamLid = foamLid.meter;
    foam->trfDirtyBox = boxDirt.transform();
    foam->trfDirtyLid = lidDirt.transform();
    foam->trfGel = gel.transform();
    foam->trfEffect = Make("FoamBubbles", foamObject).At(0, 1.1f).Hidden()
                          .Look(Flat({0.9f, 0.7f}, Color(1, 1, 1, 0.85f), 12, PlaceholderShape::Ellipse)).transform();
    // A pair read by position: first the pinker sprite made here, then the look the brush has now.
    // The second is taken from the renderer, so the brush's Look must already be set.
    foam->sprOnOff = {eng::Placeholder::MakeSprite("Foam", {1.6f, 1.3f}, PlaceholderShape::RoundedRectangle,
                                                   Color::FromBytes(255, 170, 210)),
                      foamObject.sprite()->sprite()};
    control->brush2 = foam;

    auto showerObject = Make("Shower", box).At(1.1f, -4.4f, -0.5f).Look(ToolLook("Shower", Color::FromBytes(120, 180, 240)));
    auto* shower = Tool<Level95_Wash>(showerObject);
    shower->touchRequirment = TouchOf(foam);
    shower->render = showerObject.sprite();
    shower->source = LoopSound(showerObject, "pour_water");
    Waters(shower, waterBox, waterLid);
    // The same foam layers the foam brush holds, not copies made for the shower: what one tool
    // puts on, the other takes off.
    shower->rubsheetFoamBox = foamBox.sheet;
    shower->eraseProgressFoamBox = foamBox.meter;
    shower->rubsheetFoamLid = foamLid.sheet;
    shower->eraseProgressFoamLid = foamLid.meter;
    shower->trfEffect = Make("ShowerSpray", showerObject).At(-0.933f, 1.229f).Hidden()
                            .Look(Flat({0.8f, 0.8f}, Color(0.6f, 0.85f, 1, 0.8f), 12, PlaceholderShape::Circle))
                            .transform();
    control->wash = shower;

    auto wiperObject = Make("Wiper", box).At(3.3f, -4.4f, -0.5f).Look(ToolLook("Wiper", Color::FromBytes(90, 100, 120)));
    auto* wiper = Tool<Level95_Wiper>(wiperObject);
    wiper->touchRequirment = TouchOf(shower);
    wiper->render = wiperObject.sprite();
    wiper->source = LoopSound(wiperObject, "nail_file");
    Waters(wiper, waterBox, waterLid);
    control->wiper = wiper;
    // The four tools of the open box, gathered so the controller can handle them together. The
    // dust brush is left out, as it belongs to the first screen.
    for (eng::GameObject* t : {gelObject.go(), foamObject.go(), showerObject.go(), wiperObject.go()})
        control->trfCloseEndPhase1.emplace_back(t->transform());
}

// Builds the tools first, then one set of objects for each paint, adding to the tools' lists as it
// goes. The tools must therefore exist before the loop.
void DecoratingScreen(LevelControl* level, Level95_AllPhase* control) {
    auto phase2 = Screen("Phase2", level, Waiting{});
    control->trfPhase2 = phase2.transform();
    Make("LidTop", phase2).At(0, 2.6f, 1).Look(Flat({6.4f, 3.6f}, Color::FromBytes(190, 125, 90), -2));

    auto tweezersObject = Make("Tweezers", phase2).At(-3.4f, -5.0f, -0.5f)
                              .Look({.size = {2.0f, 1.4f}, .color = Color::FromBytes(200, 200, 210), .label = "Tweezers",
                                     .order = 10});
    auto* tweezers = Tool<Level95_Tweezers>(tweezersObject);
    tweezers->trfCenter = ToolTip(tweezersObject, "TweezersTip");
    auto stickObject = Make("Stick", phase2).At(3.4f, -5.0f, -0.5f)
                           .Look({.size = {1.0f, 1.4f}, .color = Color::FromBytes(160, 120, 80), .label = "Grinder",
                                  .order = 10});
    auto* stick = Tool<Level95_GrindingStick>(stickObject);
    stick->trfCenter = ToolTip(stickObject, "StickTip");
    stick->source = LoopSound(stickObject, "blender_whirr", true);
    // Silent at first; the grinding sound is heard only once its volume is raised.
    stick->source->volume = 0;
    auto stampObject = Make("Stamp", phase2).At(0, -5.2f, -0.5f)
                           .Look({.size = {1.4f, 1.2f}, .color = Color::FromBytes(120, 90, 160), .label = "Stamp",
                                  .order = 10});
    auto* stamp = Tool<Level95_Stamp>(stampObject);
    stamp->clip = eng::AudioClips::Get("put_object");

    auto bits = Make("Bits", phase2);
    for (const Paint& p : kPaints) {
        for (Vector2 at : p.bits) {
            auto bit = Make(p.bit, bits).At(at.x, at.y, -0.2f)
                           .Look(Flat({0.6f, 0.45f}, p.bitColor, 3, PlaceholderShape::Ellipse));
            // One flat list over all paints: entries 0 and 1 are the petals, 2 and 3 the leaves,
            // while trfBowl has a single entry for each paint.
            tweezers->trfObjects.emplace_back(bit.transform());
        }
        auto bowlObject = Make(p.bowl, phase2).At(p.bowlAt.x, p.bowlAt.y, -0.3f)
                              .Look(Flat({1.8f, 1.2f}, Color::FromBytes(240, 240, 235), 1, PlaceholderShape::Ellipse))
                              .Box();
        bowlObject.Add<TouchSpriteRenderer>();
        // The bits and the paste lie over the bowl: its name rides below.
        NameTag(bowlObject, p.bowlCaption, {0, -0.95f}, 4, {2.2f, 0.5f});
        auto* bowl = bowlObject.Add<Level95_Bowl>();
        tweezers->trfBowl.emplace_back(Make(p.bit, bowlObject).At(0, 0.1f).transform());
        bowl->renderNormal = Make(std::string(p.bowl) + "Bits", bowlObject).At(0, 0.1f)
                                 .Look(Flat({1.3f, 0.6f}, p.bitColor, 2, PlaceholderShape::Ellipse)).sprite();
        // Lies over the bits at the same spot and size, order 4 against 2, so the paste can cover
        // them as it comes in.
        auto paste = Make(std::string(p.bowl) + "Paste", bowlObject).At(0, 0.1f)
                         .Look(Flat({1.3f, 0.6f}, p.paste, 4, PlaceholderShape::Ellipse));
        // Alpha 0 keeps the paste unseen until the bowl's contents have been ground.
        paste.sprite()->SetColor(Color(1, 1, 1, 0));
        bowl->renderFinal = paste.sprite();
        bowl->speed = 1;
        // An unseen object that marks where the bowl is to be emptied; the spread uses the same x
        // and y, so the paste appears right there.
        auto place = Make(std::string(p.bowl) + "Place", phase2).At(p.place.x, p.place.y, 0.5f);
        ShowsWhatItTakes(place.transform(), *bowlObject.go());
        bowl->trfDrop = place.transform();
        auto spread = Make(std::string(p.bowl) + "Spread", phase2).At(p.place.x, p.place.y, 0.2f).Hidden()
                          .Look({.size = {1.8f, 1.2f}, .shape = PlaceholderShape::Ellipse, .color = p.paste,
                                 .label = "", .order = 2});
        // The spread belongs to two steps: the bowl gets its transform to show the paste, and the
        // stamp gets its renderer below to print on it.
        bowl->trfFinal = spread.transform();
        stick->bowls.emplace_back(bowl);
        stamp->renderFinal.emplace_back(spread.sprite());
        // Must be added in step with renderFinal, so that one index gives both a paste and its
        // picture. The 1.8 by 1.2 size equals the spread's, so the print does not change its
        // outline.
        stamp->sprFinal.push_back(eng::Placeholder::MakeSprite(p.print, {1.8f, 1.2f}, PlaceholderShape::Ellipse,
                                                               p.paste));
    }
}

// Builds the glue, then for each tray the tray itself, its marked spot, its glue and its placed
// look. The last three share one x and y and differ in depth.
void TrayScreen(LevelControl* level, Level95_AllPhase* control) {
    auto phase3 = Screen("Phase3", level, Waiting{});
    control->trfPhase3 = phase3.transform();
    Make("LidDecorated", phase3).At(0, 2.6f, 1).Look(Flat({6.4f, 3.6f}, Color::FromBytes(190, 125, 90), -2));
    auto glueObject = Make("Glue", phase3).At(0, -5.0f, -0.5f)
                          .Look({.size = {1.2f, 1.4f}, .color = Color::FromBytes(250, 250, 220), .label = "Glue",
                                 .order = 0});
    auto* glue = Tool<Level95_Glue>(glueObject);
    glue->render = glueObject.sprite();
    glue->trfCenter = ToolTip(glueObject, "GlueTip");
    for (const Tray& t : kTrays) {
        const std::string name = t.name;
        auto trayObject = Make(name, phase3).At(t.at.x, t.at.y, -0.3f)
                              .Look({.size = kTraySize, .color = t.color, .label = "Tray", .order = 0});
        // Made as a task of the level, so each row in kTrays is one more thing to finish before
        // the level is complete.
        auto* tray = Task<Level95_Tray>(level, trayObject.Box());
        tray->render = trayObject.sprite();
        auto mark = Make(name + "Spot", phase3).At(t.place.x, t.place.y, 0.8f);
        ShowsWhatItTakes(mark.transform(), *trayObject.go());
        // Waits hidden on the spot. At 1.4 by 1.0 and order 3 it fully covers the 1.0 by 0.6 glue
        // at order 1 once it is shown.
        tray->trfDrop = Make(name + "Placed", phase3).At(t.place.x, t.place.y, 0.2f).Hidden()
                            .Look(Flat(kTraySize, t.color, 3, PlaceholderShape::RoundedRectangle)).transform();
        auto spot = Make(name + "Glue", phase3).At(t.place.x, t.place.y, 0.4f).Hidden()
                        .Look(Flat({1.0f, 0.6f}, Color(1, 1, 0.85f, 0.9f), 1, PlaceholderShape::Ellipse));
        // The glue spot and its tray are added in the same pass, so index 1 is the gold tray in
        // both lists; filling one without the other would pair glue with the wrong tray.
        glue->trfGel.emplace_back(spot.transform());
        glue->level95_Trays.emplace_back(tray);
    }
}

void BuildLevel95(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(238, 228, 214);
    FaceAt({-4.2f, 6.2f});
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1}, cam);
    // Not a task: the trays are.
    auto* control = Controller<Level95_AllPhase>(level, false);
    // The controller has to exist by now: each of the three builders stores its screen in it, and
    // the first also hooks the dust brush's event to it.
    CleaningScreens(level, cam, control);
    DecoratingScreen(level, control);
    TrayScreen(level, control);
}

}  // namespace

// Kept outside the unnamed namespace so that other source files can call it; the builder itself is
// reached through the registry.
void RegisterScenes_Level95() { SceneRegistry::Register("Level95", SceneKind::Numbered, BuildLevel95); }
