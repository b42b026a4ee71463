// "Level6": the dirty rug, washed in three cycles. In each, the water, the
// soap and the brush paint their layers on in turn, then the rinse, dragged
// up and down over the rug, fades them away. Each cycle's brush takes one
// of the three stains off. The controller is the level's task.
#include <string>

#include "Level6_AllPhase.h"
#include "Level6_Tools.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/RubsheetManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// World centre and size: the rug covers x -2.8 to 2.8 and y 0.4 to 4.4. The coats reuse the same
// size, so each covers the whole rug once it is laid at the rug's origin.
constexpr Vector2 kRugAt{0, 2.4f}, kRugSize{5.6f, 4.0f};
constexpr int kTools = 10;

// The name serves as both the object's name and its label. The coats' alpha stays below 1, so the
// rug and its stains show through the paint.
struct Painter {
    const char* name;
    const char* layer;
    Color tool, coat;
    const char* loop;
};
// The order matters: the row index picks the coat's depth and drawing order and the tool that
// starts in view, and rows 0, 1 and 2 become the controller's Water, Bot and Dat.
const Painter kPainters[] = {
    {"Water", "WaterCoat", Color::FromBytes(90, 170, 230), Color(0.55f, 0.75f, 1, 0.6f), "pour_water"},
    {"Soap", "SoapCoat", Color::FromBytes(250, 250, 250), Color(1, 1, 1, 0.85f), "pour_water"},
    {"Brush", "BrushCoat", Color::FromBytes(200, 150, 90), Color(0.85f, 0.8f, 0.7f, 0.8f), "nail_file"},
};
// World positions, turned into rug-local ones when the stains are made: {1.5, 2.9} less the rug's
// {0, 2.4} gives {1.5, 0.5}.
const Vector2 kStains[] = {{-1.4f, 3.2f}, {1.5f, 2.9f}, {0, 1.4f}};

void BuildLevel6(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(220, 232, 214);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f}, cam);
    auto* control = Controller<Level6_AllPhase>(level);

    Make("Yard", level).At(0, 0, 1).Look(Flat({10.8f, 19.2f}, Color::FromBytes(205, 222, 196), -12));
    auto rug = Make("Rug", level).At(kRugAt.x, kRugAt.y, 0.6f)
                   .Look(Flat(kRugSize, Color::FromBytes(200, 80, 90), -6, PlaceholderShape::RoundedRectangle));
    auto dirtyRug = Make("DirtyRug", rug).At(0, 0, -0.01f);
    for (size_t i = 0; i < std::size(kStains); ++i) {
        auto stain = Make("Stain" + std::to_string(i + 1), dirtyRug).At(kStains[i].x - kRugAt.x, kStains[i].y - kRugAt.y, 0)
                         .Look(Flat({1.6f, 1.2f}, Color::FromBytes(110, 85, 60), -5, PlaceholderShape::Ellipse));
        // The index in this list decides when a stain goes. The controller removes 2, then 1, then
        // 0, so Stain3 leaves in the first cycle and Stain1 in the last.
        control->trfTham.emplace_back(stain.transform());
    }

    Level6_Scratch* tools[3] = {};
    for (size_t i = 0; i < std::size(kPainters); ++i) {
        const Painter& p = kPainters[i];
        // Each coat starts 3 units below the rug's centre, at world y -0.6, until its tool's
        // OnReset moves it to local zero. That also drops the small z steps, so the drawing orders
        // 2, 3 and 4 are what keep the coats stacked, above the stains at -5 and below the tools
        // at 10.
        const Scratch coat = ScratchSurface(rug.transform(), cam, {.name = p.layer, .at = {0, -3, -0.02f * (i + 1)},
                                                                  .size = kRugSize, .color = p.coat,
                                                                  .order = static_cast<int>(i) + 2,
                                                                  .brushWorld = 1.2f, .startsWiped = true});
        // The layers paint on from the start; the tools never change the mode.
        coat.sheet->GetComponent<RubsheetAsset::RubsheetManager>()->Mode = RubsheetAsset::Rubsheet::ScratchMode::Restore;
        // Only the water starts in view, at x 0; the others wait at x 20 until ShowObject slides
        // them in. The height -5 has to agree with Level6_Scratch::kRest, where a released tool
        // returns.
        auto object = Make(p.name, level).At(i == 0 ? 0 : Level6_AllPhase::kWaitX, Level6_AllPhase::kToolY)
                          .Look({.size = {2.2f, 2.0f}, .color = p.tool, .label = p.name, .order = kTools});
        auto* tool = Tool<Level6_Scratch>(object);
        Works(tool, coat, p.loop);
        // The coat is a child of the rug, so the local zero set by OnReset is the rug's centre.
        tool->trfScrath = coat.layer->transform();
        tool->Level6 = control;
        tools[i] = tool;
    }
    control->Water = tools[0];
    control->Bot = tools[1];
    control->Dat = tools[2];

    // It waits on the right like the soap and the brush, and shares the label "Water" with the
    // first tool; only the object names tell the two apart.
    auto rinseObject = Make("Rinse", level).At(Level6_AllPhase::kWaitX, Level6_AllPhase::kToolY)
                           .Look({.size = {2.2f, 2.0f}, .color = Color::FromBytes(120, 210, 240), .label = "Water",
                                  .order = kTools});
    auto* rinse = Tool<Level6_CleanWater>(rinseObject);
    rinse->Level6 = control;
    rinse->source = LoopSound(rinseObject, "pour_water");
    // The rinse fades the renderers of the painters' own surfaces and leaves their paint as it is.
    // These lines read each tool's rubsheet, so they must come after the loop that sets the tools
    // up.
    rinse->renderWater = tools[0]->rubsheet->GetComponent<eng::SpriteRenderer>();
    rinse->renderBot = tools[1]->rubsheet->GetComponent<eng::SpriteRenderer>();
    rinse->renderDat = tools[2]->rubsheet->GetComponent<eng::SpriteRenderer>();
    rinse->trfThamban = control->trfTham[0]->gameObject();  // the last stain: the rug is clean without it
    rinse->trfEffect = Make("Sparkle", level).At(kRugAt.x, kRugAt.y, -0.3f).Hidden()
                           .Look(Flat({2.4f, 2.4f}, Color(1, 1, 0.8f, 0.8f), 9, PlaceholderShape::Circle)).go();
    control->CleanWater = rinse;
}

}  // namespace

void RegisterScenes_Level6() { SceneRegistry::Register("Level6", SceneKind::Numbered, BuildLevel6); }
