// "Level149": colouring. Three pictures wait as faint outlines, each in its
// box; the brush paints the picture under its tip back in. A picture with
// at most a fifth still bare is finished and shows clean; the brush let go
// with all three finished wins. One step, one tool: the brush, whose head
// takes the colour of the picture it paints.
// The screen is 10.8 x 19.2 world units (540 x 960); everything the player
// touches stays between the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/step_drag/Level149/ItemDrag_Draw_Lvl149.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Every picture is drawn 240 x 200 texels and shown 1.25 times larger, so
// a painted share is a whole number of texel rows: a fifth left bare is 40
// rows, 0.5 world units.
constexpr Vector2 kPictureSize{2.4f, 2.0f};
constexpr float kPictureScale = 1.25f;
constexpr float kBrushWidth = 0.8f;  // on the drawn picture: 1 world unit shown
constexpr Vector2 kBrushRest{0, -4.8f};
constexpr float kTipReach = 1.2f;    // the tip above the brush's middle

struct Picture {
    const char* name;
    Vector2 at;
    PlaceholderShape shape;
    Color color;
};
const Picture kPictures[] = {
    {"Sun", {-2.6f, 4.0f}, PlaceholderShape::Circle, Color::FromBytes(250, 200, 40)},
    {"Flower", {2.6f, 4.0f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(235, 90, 150)},
    {"Fish", {0, 0.4f}, PlaceholderShape::Ellipse, Color::FromBytes(60, 140, 230)},
};


void BuildLevel149(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(245, 240, 228);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* steps = Make("Steps", level).Add<StepManager>();
    steps->isActiveEmoji = true;
    steps->isActiveEmojiDone = true;
    auto* paint = Make("StepPaint", level).Add<ItemStep>();
    steps->itemSteps.emplace_back(paint);
    level->itemGames.emplace_back(paint);

    auto caption = Make("Caption", level).At(0, -2.3f)
        .Look({.size = {6.4f, 1.8f}, .color = Color(1, 1, 1, 0.6f), .label = "Paint the pictures in", .order = -5});
    auto wellDone = Make("WellDone", level).At(0, -2.3f).Hidden()
                        .Look({.size = {6.4f, 1.8f}, .color = Color::FromBytes(255, 240, 150), .label = "Lovely colours!", .order = 6});

    // ---- the brush with its tip and one coloured head per picture ----
    auto brushObject = Make("Brush", paint).At(kBrushRest)
                           .Look({.size = {0.7f, 2.2f}, .color = Color::FromBytes(170, 120, 80), .label = "Brush", .order = 8})
                           .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* brush = brushObject.Add<ItemDrag_Draw_Lvl149>();
    brush->itemStep = paint;
    paint->itemDrag_Veks.emplace_back(brush);
    brush->pointTool = Make("BrushTip", brushObject).At(0, kTipReach).go();
    // The tip paints, turned away from the finger while held: it shows.
    ActingPointMark::Add(*brushObject.go(), {0, kTipReach});
    brush->ObjShowDones = {wellDone.go()};
    brush->ObjHideDones = {caption.go()};

    // ---- the pictures: outline, card, box and the clean picture ----
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        const Picture& p = kPictures[i];
        const std::string n = p.name;
        auto place = Make(n, level).At(p.at).Scale(kPictureScale);
        Make(n + "Outline", place)
            .Look({.size = kPictureSize, .shape = p.shape, .color = Faint(p.color, 0.3f), .label = n, .order = 1});
        Scratch card = ScratchSurface(place, cam, {.name = n + "Card", .size = kPictureSize, .color = p.color,
                                                   .shape = p.shape, .order = 2, .brushWorld = kBrushWidth,
                                                   .startsWiped = true});
        auto* box = Make(n + "Box", place).Add<ItemTargetBox>();
        box->size = kPictureSize * kPictureScale;
        auto clean = Make(n + "Done", place).Look({.size = kPictureSize, .shape = p.shape, .color = p.color, .label = n, .order = 3});
        clean.sprite()->SetEnabled(false);

        ItemDrag_Draw_Lvl149::TypeScratDraw draw;
        draw.scratManager = card.sheet->gameObject();
        draw.rubsheet = card.sheet;
        draw.eraseProgress = card.meter;
        draw.itemtarget = box;
        draw.spr = clean.sprite();
        brush->typeScratDraws.push_back(draw);

        auto head = Make("BrushHead" + std::to_string(i), brushObject).At(0, kTipReach)
                        .Look(Flat({.size = {0.8f, 0.5f}, .shape = PlaceholderShape::RoundedRectangle, .color = p.color, .order = 9}));
        if (i != 0) head.Hidden();
        brush->brushs.emplace_back(head.go());
    }
}

}  // namespace

void RegisterScenes_Level149() { SceneRegistry::Register("Level149", SceneKind::StepDrag, BuildLevel149); }
