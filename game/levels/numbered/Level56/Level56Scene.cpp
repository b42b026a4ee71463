// "Level56": the messy table. The plate and the cup are cleared off with a
// tap each; then the soap is painted over the juice stain and the polish
// over the ink, and the towel wipes both layers off. When the towel leaves,
// the flowers come onto the clean table and the level is won.
#include <string>

#include "Level56_AllPhase.h"
#include "Level56_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Tools draw over the coats (2), the plate and cup (4), the flowers (5) and the caption (6), but
// under the sparkles (9).
constexpr int kTools = 8;
// The table reaches from -4.2 to 4.2 across and from -2 to 4.4 in height, which leaves the tools
// at y -4.9 clear below it.
constexpr Vector2 kTableAt{0, 1.2f}, kTableSize{8.4f, 6.4f};
// Stain and coat share this size and position, so a full coat covers its stain exactly.
constexpr Vector2 kLayerSize{3.6f, 1.8f};
const Color kWood = Color::FromBytes(170, 120, 75);
const Color kCloth = Color::FromBytes(240, 236, 220);

// A spot on the table, the tool that paints its layer and what the layer is.
struct Spot {
    // Serves as object name and label, and as the stem of the shine's name; the tool's name does
    // the same for its coat.
    const char* stain;
    float y;
    Color stainColor;
    const char* tool;
    Vector2 toolAt;
    Color layerColor;
};
// The order matters: the first entry is wired to the towel's dirty layer and any other to its
// paint layer, so a third entry would overwrite the second one's wiring. The stains span y 2 to
// 3.8 and -1.2 to 0.6, which keeps them on the table and 1.4 apart.
const Spot kSpots[] = {
    {"Juice", 2.9f, Color::FromBytes(230, 130, 40), "Soap", {-3.2f, -4.9f}, Color::FromBytes(225, 240, 255)},
    {"Ink", -0.3f, Color::FromBytes(50, 60, 120), "Polish", {0, -4.9f}, Color::FromBytes(250, 215, 140)},
};
// The phase-1 things on the table.
struct Thing {
    const char* name;
    Vector2 at;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
};
const Thing kThings[] = {
    {"Plate", {-2.6f, 0.4f}, {1.8f, 1.8f}, PlaceholderShape::Circle, Color::FromBytes(250, 250, 250)},
    {"Cup", {2.7f, 1.9f}, {1.8f, 1.8f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(120, 190, 230)},
};

void BuildLevel56(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(226, 214, 196);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f, .IsReduceLive = true}, cam);
    // Created early because the towel, both painting tools and the taps on the plate and cup all
    // keep a pointer or reference to it.
    auto* control = Controller<Level56_AllPhase>(level);

    // The level's one task: the clean table, reported when the towel leaves.
    auto tableObject = Make("Table", level).At(kTableAt.x, kTableAt.y, 1)
                           .Look(Flat(kTableSize, kWood, -10, PlaceholderShape::RoundedRectangle));
    auto* table = tableObject.Add<ItemGame>();
    level->itemGames.emplace_back(table);
    control->render = tableObject.sprite();
    // Same size and shape as the sprite the table starts with, only lighter, so putting it on the
    // renderer leaves the outline in place.
    control->sprRender = eng::Placeholder::MakeSprite("", kTableSize, PlaceholderShape::RoundedRectangle,
                                                      Color::FromBytes(200, 150, 100));
    // Centred at 1.2 - 2.6 = -1.4, so it lies along the lower edge of the table. Its order, -9,
    // puts it just above the table and below the stains.
    auto cloth = Make("Cloth", level).At(kTableAt.x, kTableAt.y - 2.6f, 0.9f)
                     .Look(Flat({8.4f, 1.0f}, kCloth, -9));
    control->render2 = cloth.sprite();
    control->sprRender2 = eng::Placeholder::MakeSprite("", {8.4f, 1.0f}, PlaceholderShape::Rectangle,
                                                       Color::FromBytes(250, 200, 210));
    // Order -8 lays the glow over table and cloth but still under the stains at -2.
    control->trfTable2 = Make("TableGlow", level).At(kTableAt.x, kTableAt.y, 0.8f).Hidden()
                             .Look(Flat(kTableSize, Color(1, 1, 0.85f, 0.35f), -8)).transform();
    control->trfClean = Make("Clean", level).At(0, -2.9f, -0.1f).Hidden()
                            .Look({.size = {3.4f, 0.8f}, .color = Color(1, 1, 1, 0.7f), .label = "Spotless!",
                                   .order = 6}).transform();
    control->trfEffect = Make("Sparkle", level).At(kTableAt.x, kTableAt.y, -0.2f).Hidden()
                             .Look(Flat({2.4f, 2.4f}, Color(1, 1, 0.8f, 0.8f), 9, PlaceholderShape::Circle)).transform();
    control->clip = eng::AudioClips::Get("finish_sparkle");
    // The flowers wait beside the table until it is clean.
    auto flowers = Make("Flowers", level).At(14.5f, 2.0f);
    // A child of the flowers object, so moving that parent, the transform given to the controller,
    // brings the vase along.
    Make("Vase", flowers).Look({.size = {1.4f, 2.4f}, .color = Color::FromBytes(230, 100, 150), .label = "Flowers",
                                .order = 5});
    control->trfPhase1 = flowers.transform();

    auto towelObject = Make("Towel", level).At(3.2f, -4.9f)
                           .Look({.size = {2.0f, 1.6f}, .color = Color::FromBytes(130, 200, 160), .label = "Towel",
                                  .order = kTools});
    // Built before the spots, because the loop below fills in its two layers.
    auto* towel = Tool<Level56_Towel>(towelObject);
    towel->level56 = control;
    towel->source = LoopSound(towelObject, "nail_file");

    // Each pass makes a stain, a clear coat over it and the tool that paints that coat, then gives
    // the towel the same coat to wipe.
    for (const Spot& s : kSpots) {
        auto stain = Make(s.stain, level).At(Level56_Scratch::kLayerX, s.y, 0.5f)
                         .Look({.size = kLayerSize, .color = s.stainColor, .label = s.stain, .order = -2});
        // The coat starts wiped, so the tool has something to lay on; a filled one would hide the
        // stain from the start.
        const Scratch layer = ScratchSurface(level->transform(), cam, {.name = std::string(s.tool) + "Coat",
                                                                      .at = {Level56_Scratch::kLayerX, s.y, 0},
                                                                      .size = kLayerSize, .color = s.layerColor,
                                                                      .order = 2, .brushWorld = 1.0f,
                                                                      .startsWiped = true});
        auto* tool = Tool<Level56_Scratch>(Make(s.tool, level).At(s.toolAt)
                                               .Look({.size = {2.0f, 1.8f}, .color = s.layerColor, .label = s.tool,
                                                      .order = kTools}));
        Works(tool, layer, "pour_water");
        tool->level56 = control;
        tool->trfScratch = layer.layer->transform();
        // The tool is given its own stain only, so soap is tied to the juice and polish to the
        // ink.
        tool->trfDirty = stain.go();
        // Picks the layer by the entry's address, which works because the loop runs over the array
        // by reference; with a copy the test would never match.
        Level56_Towel::Layer& wiped = &s == &kSpots[0] ? towel->dirty : towel->paint;
        // The towel gets the very sheet and meter wired to the painting tool, not a second set, so
        // it works on the coat that tool laid down.
        wiped.rubsheet = layer.sheet;
        wiped.eraseProgress = layer.meter;
        wiped.trfScratch = layer.layer->transform();
        wiped.trfEffect = Make(std::string(s.stain) + "Shine", level).At(Level56_Scratch::kLayerX, s.y, -0.2f)
                              .Hidden()
                              .Look(Flat({1.4f, 1.4f}, Color(1, 1, 0.8f, 0.8f), 9, PlaceholderShape::Circle)).go();
    }

    // Drawn at order 4, the plate and cup stand in front of the stains and coats until they are
    // tapped away.
    for (const Thing& t : kThings) {
        auto object = Make(t.name, level).At(t.at).Look({.size = t.size, .shape = t.shape, .color = t.color,
                                                         .label = t.name, .order = 4}).Box();
        auto* touch = object.Add<TouchSpriteRenderer>();
        auto* tap = object.Add<TouchItem2>();  // not one of the level's tasks
        tap->touch = touch;
        tap->clip = eng::AudioClips::Get("pick_object_soft");
        // The controller's list holds the same touch that the listener below passes to EndPhase1,
        // so the call names an entry of that list.
        control->touchPhase1.emplace_back(touch);
        // The captures are references held by value, since the loop's own variables are gone by
        // the time of a tap. Each is tested before its object is used.
        tap->Events.AddListener(*control, [c = eng::Ref<Level56_AllPhase>(control), tr = eng::Ref<TouchSpriteRenderer>(touch),
                                           go = eng::Ref<eng::GameObject>(object.go())] {
            // The thing is hidden before the controller hears of it, so when EndPhase1 runs for
            // the last one, both are already off the table.
            if (go) go->SetActive(false);
            if (c) c->EndPhase1(tr.get());
        });
    }

    // Both calls hang on the towel's leaving, with the outro registered ahead of the report. The
    // table is the sole entry in itemGames, so the plate, the cup and the tools never report a
    // task themselves.
    towel->EventLeave.AddCall(*control, &Level56_AllPhase::Outro);
    towel->EventLeave.AddCall(*table, &ItemGame::Done);
}

}  // namespace

// Stands outside the unnamed namespace because the builder cannot be named from other source
// files; this function is the way in.
void RegisterScenes_Level56() { SceneRegistry::Register("Level56", SceneKind::Numbered, BuildLevel56); }
