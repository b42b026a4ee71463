// "Level128": three boards of balloons and one needle. Drag the needle so
// its tip touches a balloon and the balloon drops away; when a board is
// clear, let go of the needle and the next board slides in, the counter
// showing its number out of three. Clearing the third board wins.
// The screen is 10.8 x 19.2 world units (540 x 960); the boards keep clear
// of the HUD at the top, the needle rests between the corner buttons.
#include <string>
#include <vector>

#include "engine/render/Placeholder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level128/Level128_AllPhase.h"
#include "game/levels/numbered/Level128/Level128_Needle.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kWaiting = -14.5f;  // later boards wait on the left
constexpr float kTipLength = 1.3f;  // the tip above the needle's middle
const Vector2 kNeedleRest{0, -5.2f};

const Color kBalloons[] = {Color::FromBytes(235, 80, 90), Color::FromBytes(80, 150, 235), Color::FromBytes(250, 200, 60),
                           Color::FromBytes(120, 200, 110), Color::FromBytes(200, 110, 220)};

// Where each board's balloons hang (their hit points, with the board in
// the middle of the screen). None lies near the middle lines, so the tip
// finds each from the side it is on.
const std::vector<std::vector<Vector2>> kBoards = {
    {{-2.8f, 3.8f}, {2.8f, 3.8f}, {-1.3f, 1.6f}, {1.3f, 1.6f}},
    {{-3.0f, 4.4f}, {-1.1f, 4.4f}, {1.1f, 4.4f}, {3.0f, 4.4f}, {-2.0f, 1.6f}, {2.0f, 1.6f}, {-2.0f, -1.4f}, {2.0f, -1.4f}},
    {{-3.0f, 4.6f}, {-1.1f, 4.6f}, {1.1f, 4.6f}, {3.0f, 4.6f}, {-3.0f, 2.2f}, {-1.1f, 2.2f}, {1.1f, 2.2f}, {3.0f, 2.2f},
     {-2.0f, -1.2f}, {2.0f, -1.2f}},
};

void BuildLevel128(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 236, 210);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Controller<Level128_AllPhase>(level);

    eng::Canvas* canvas = MakeCanvas("Canvas", {.sortingOrder = 4, .scaleWithScreen = true});
    canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
    canvas->gameObject()->AddComponent<eng::GraphicRaycaster>()->SetEnabled(false);  // shows, catches nothing
    phase->canvas = canvas;
    phase->txt = MakeText(Root(canvas), "StageText", "1/3", {.pos = {0, -196}, .size = {300, 56}, .anchor = {0.5f, 1}},
                          40, Color::FromBytes(90, 60, 40));

    for (size_t b = 0; b < kBoards.size(); ++b) {
        const std::string id = std::to_string(b + 1);
        auto board = Make("Board" + id, level).At(b == 0 ? 0 : kWaiting, 0);
        Make("Wall" + id, board).At(0, 1.4f)
            .Look(Flat({.size = {9.4f, 8.0f}, .shape = PlaceholderShape::RoundedRectangle, .color = Color::FromBytes(150, 200, 230),
                   .order = -10}));
        Level128Pieces pieces;
        for (size_t i = 0; i < kBoards[b].size(); ++i) {
            const Vector2 at = kBoards[b][i];
            const std::string name = "Balloon" + id + "_" + std::to_string(i + 1);
            auto hook = Make(name + "Hook", board).At(at);
            auto balloon = Make(name, hook)
                               .Look(Flat({.size = {1.0f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                      .color = kBalloons[i % std::size(kBalloons)], .order = -1}));
            // The string hangs from the balloon, so it drops with it.
            Make(name + "String", balloon).At(0, -0.75f)
                .Look(Flat({.size = {0.06f, 0.7f}, .shape = PlaceholderShape::Rectangle, .color = Color::FromBytes(90, 90, 90),
                       .order = -2}));
            pieces.Add({{at.x, at.y, 0}, balloon.transform()});
        }
        phase->level128Pieces.push_back(std::move(pieces));
        phase->trfPieces.emplace_back(board.transform());
    }

    // The needle: its tip is what pricks.
    auto needle = Make("Needle", level).At(kNeedleRest)
                      .Look(Flat({.size = {0.3f, 2.6f}, .shape = PlaceholderShape::RoundedRectangle,
                             .color = Color::FromBytes(120, 120, 130), .order = 10}))
                      .Box(Vector2{1.0f, 2.6f});
    Make("NeedleHandle", needle).At(0, -0.9f)
        .Look(Flat({.size = {0.7f, 0.8f}, .shape = PlaceholderShape::RoundedRectangle, .color = Color::FromBytes(230, 90, 60),
               .order = 11}));
    auto tip = Make("NeedleTip", needle).At(0, kTipLength)
                   .Look(Flat({.size = {0.16f, 0.16f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(40, 40, 40),
                          .order = 11}));
    // Too thin for its word: the name rides beside the handle.
    NameTag(needle, "Needle", {1.3f, -0.9f}, 11);
    needle.Add<TouchSpriteRenderer>();
    needle.Add<Level128_Needle>()->trfCenter = tip.transform();
    // It pricks at its tip, above the finger: while held, a mark shows where.
    ActingPointMark::Add(*needle.go(), {0, kTipLength});
    Make("NeedleLabel", level).At(0, -7.0f)
        .Look({.size = {3.8f, 0.7f}, .color = Color(0, 0, 0, 0.3f), .label = "Prick every balloon", .order = 9});
}

}  // namespace

void RegisterScenes_Level128() { SceneRegistry::Register("Level128", SceneKind::Numbered, BuildLevel128); }
