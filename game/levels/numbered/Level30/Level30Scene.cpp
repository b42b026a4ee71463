// "Level30": the manicure. The hand slides up 1 s after the start; seven
// tools work on its four nails in a fixed order: the wipe cleans them, the
// clipper and the file treat each nail, then the buff, the base coat, the
// polish and the glossy top coat are rubbed on. A tool used out of turn is
// a wrong action. The top coat is the level's task and ends with a show of
// the finished nails.
#include <string>

#include "Level30_AllPhase.h"
#include "Level30_NailTools.h"
#include "Level30_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr float kNailRowY = 1.6f;  // on the hand
constexpr float kNailXs[] = {-1.5f, -0.5f, 0.5f, 1.5f};
constexpr Vector2 kCoatSize{4.2f, 1.3f};
constexpr float kTip = 0.9f;  // the clipper's and the file's working point above the grip
constexpr int kTools = 12;
const Color kSkin = Color::FromBytes(240, 200, 170);
const Color kNail = Color::FromBytes(250, 230, 225);

// A coat a scratch tool rubs on (or the dirt the wipe rubs off).
struct Coat {
    const char* name;
    Color color;
    int order;
};
struct ToolSpot {
    const char* name;
    const char* caption;
    Vector2 at;
    Color color;
    float turn;  // degrees it rests at
};
const ToolSpot kWipe{"Wipe", "Wipes", {-3.6f, -2.4f}, Color::FromBytes(200, 230, 250), 0};
const ToolSpot kClipper{"Clipper", "Clipper", {-1.2f, -2.4f}, Color::FromBytes(170, 175, 185), 0};
const ToolSpot kFile{"File", "File", {1.2f, -2.4f}, Color::FromBytes(225, 160, 120), 0};
const ToolSpot kBuff{"Buff", "Buffer", {3.6f, -2.4f}, Color::FromBytes(250, 250, 250), 0};
const ToolSpot kHardener{"Hardener", "Base", {-2.4f, -4.6f}, Color::FromBytes(235, 220, 250), 20};
const ToolSpot kPolish{"Polish", "Polish", {0, -4.6f}, Color::FromBytes(230, 60, 110), 340};
const ToolSpot kGlossy{"Glossy", "Gloss", {2.4f, -4.6f}, Color::FromBytes(255, 240, 160), 15};

template <class T>
T* MakeTool(eng::Transform* parent, const ToolSpot& s) {
    auto object = Make(s.name, parent).At(s.at)
                      .Look({.size = {1.8f, 1.8f}, .color = s.color, .label = s.caption, .order = kTools});
    object.transform()->SetLocalEulerAngles({0, 0, s.turn});
    return Tool<T>(object);
}

void BuildLevel30(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 226, 232);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = true}, cam);
    auto* control = Controller<Level30_AllPhase>(level);

    auto phase2 = Make("Phase2", level);
    // The hand waits below the screen; its slot puts local y 8.33 at world 1.33.
    auto slot = Make("HandSlot", phase2).At(0, -7.0f);
    auto hand = Make("Hand", slot).At(0, -4.0f);
    control->trfHand = hand.transform();
    Make("Palm", hand).At(0, -1.2f, 0.5f).Look(Flat({4.8f, 4.6f}, kSkin, 0, PlaceholderShape::RoundedRectangle));
    for (size_t i = 0; i < std::size(kNailXs); ++i)
        Make("Finger" + std::to_string(i + 1), hand).At(kNailXs[i], 1.0f, 0.4f)
            .Look(Flat({0.8f, 2.4f}, kSkin, 1, PlaceholderShape::RoundedRectangle));

    auto* wipe = MakeTool<Level30_Wipe>(phase2, kWipe);
    auto* clipper = MakeTool<Level30_NailClipper>(phase2, kClipper);
    auto* file = MakeTool<Level30_NailFile>(phase2, kFile);
    auto* buff = MakeTool<Level30_Buff>(phase2, kBuff);
    auto* hardener = MakeTool<Level30_Hardener>(phase2, kHardener);
    auto* polish = MakeTool<Level30_Nail>(phase2, kPolish);
    auto* glossy = MakeTool<Level30_Glossy>(phase2, kGlossy);

    // The nails: long ones, the short ones they become, and the clipped tips.
    auto filing = Make("Filing", phase2).Hidden()
                      .Look(Flat({1.2f, 0.5f}, Color::FromBytes(255, 255, 255), 9, PlaceholderShape::Ellipse));
    file->trfAnim = filing.go();
    for (size_t i = 0; i < std::size(kNailXs); ++i) {
        const std::string n = "Nail" + std::to_string(i + 1);
        const float x = kNailXs[i];
        auto rough = Make(n + "Rough", hand).At(x, kNailRowY, 0.3f).Hidden()
                         .Look(Flat({0.6f, 0.8f}, Color::FromBytes(235, 215, 205), 2, PlaceholderShape::RoundedRectangle));
        auto smooth = Make(n + "Smooth", hand).At(x, kNailRowY, 0.3f).Hidden()
                          .Look(Flat({0.6f, 0.8f}, kNail, 2, PlaceholderShape::Ellipse));
        auto longNail = Make(n + "Long", hand).At(x, kNailRowY, 0.3f)
                            .Look(Flat({0.6f, 1.2f}, kNail, 2, PlaceholderShape::RoundedRectangle));
        auto tip = Make(n + "Tip", hand).At(x, kNailRowY + 0.55f, 0.2f)
                       .Look(Flat({0.6f, 0.3f}, Color(1, 1, 1, 0), 3, PlaceholderShape::RoundedRectangle));
        clipper->trfNailOld.emplace_back(longNail.transform());
        clipper->trfNailNew.emplace_back(rough.transform());
        clipper->renders.emplace_back(tip.sprite());
        file->trfNailOld.emplace_back(rough.transform());
        file->trfNailNew.emplace_back(smooth.transform());
    }
    clipper->trfCenter = Make("ClipperJaw", clipper).At(0, kTip).transform();
    file->trfCenter = Make("FileEdge", file).At(0, kTip).transform();
    // Both work at their tip, above the finger: while one is held, a mark shows where.
    for (eng::Component* tool : {static_cast<eng::Component*>(clipper), static_cast<eng::Component*>(file)})
        ActingPointMark::Add(*tool->gameObject(), {0, kTip});

    const auto coat = [&](const char* name, Color color, int order, bool dirt) {
        return ScratchSurface(hand.transform(), cam, {.name = name, .at = {0, kNailRowY, 0.1f}, .size = kCoatSize,
                                                      .color = color, .order = order, .brushWorld = 0.8f,
                                                      .startsWiped = !dirt, .captioned = false});
    };
    const Scratch dirt = coat("Dirt", Color::FromBytes(150, 130, 100), 8, true);
    Works(wipe, dirt, "pour_water");
    wipe->progressClean = 0.95f;
    wipe->trfScrath = dirt.layer;
    struct Painter {
        Level30_ScratchTool* tool;
        const char* coat;
        Color color;
        int order;
    };
    for (const Painter& p : {Painter{buff, "BuffCoat", Color::FromBytes(252, 236, 232), 4},
                             Painter{hardener, "HardenerCoat", Color::FromBytes(240, 232, 250), 5},
                             Painter{polish, "PolishCoat", Color::FromBytes(230, 60, 110), 6},
                             Painter{glossy, "GlossyCoat", Color(1, 1, 1, 0.45f), 7}}) {
        Works(p.tool, coat(p.coat, p.color, p.order, false), "nail_file");
        p.tool->progressClean = 0.05f;
    }
    buff->trfNextPhase = Make("Smooth", hand).At(14.5f, kNailRowY + 1.3f, -0.1f)
                             .Look({.size = {2.6f, 0.7f}, .color = Color(1, 1, 1, 0.8f), .label = "Smooth!", .order = 9})
                             .transform();

    // The closing show waits above the screen.
    auto show = Make("Show", level).At(0, 20.0f);
    Make("ShowCard", show).Look({.size = {6.0f, 4.0f}, .color = Color::FromBytes(255, 250, 240),
                                 .label = "Beautiful nails!", .order = 20});
    glossy->trfPhase2 = phase2.transform();
    glossy->trfPhase3 = show.transform();
    glossy->trfEffect = Make("Sparkle", level).At(0, 1.5f, -0.3f).Hidden()
                            .Look(Flat({3.0f, 3.0f}, Color(1, 1, 0.8f, 0.8f), 21, PlaceholderShape::Circle)).go();
    glossy->clip = eng::AudioClips::Get("finish_sparkle");
    glossy->task = glossy->gameObject()->AddComponent<ItemGame>();
    level->itemGames.emplace_back(glossy->task.get());
}

}  // namespace

void RegisterScenes_Level30() { SceneRegistry::Register("Level30", SceneKind::Numbered, BuildLevel30); }
