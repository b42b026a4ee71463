// "Level172": the sliding picture. A 3 x 3 board of numbered pieces with the
// bottom-left cell empty scrambles itself after a moment; the player swipes
// anywhere to slide the piece beside the gap into it. Back in order, the
// ninth piece flies up into the gap and the level is won.
#include <string>

#include "Level172_AllPhase.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::Vector2;

constexpr Vector2 kPieceSize{3.0f, 3.8f};
constexpr int kGapIndex = 6;  // the bottom-left cell
constexpr Vector2 kLastPieceWaits{-3.14f, -12.5f};  // below the screen until the picture is whole

// The picture's colour at a cell: a gradient across the board, so a person
// sees which piece belongs where as well as its number.
Color PieceColour(int row, int column) {
    return Color(0.95f - 0.18f * static_cast<float>(column), 0.55f + 0.15f * static_cast<float>(row),
                 0.45f + 0.2f * static_cast<float>(column), 1);
}

void BuildLevel172(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(60, 70, 95);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f}, cam);
    auto* ctrl = Controller<Level172_AllPhase>(level);

    auto board = Make("Board", level).At(0, 0);
    Make("BoardBack", board).At(0, 0.05f, 0.5f).Look(Flat({9.8f, 12.3f}, Color::FromBytes(30, 35, 50), -5));
    ctrl->trfPieces.resize(9);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int i = r * 3 + c;
            const Vector2 at = ctrl->posMatrix[r][c];
            auto piece = Make("Piece" + std::to_string(i + 1), board);
            piece.Look({.size = kPieceSize, .color = PieceColour(r, c), .label = std::to_string(i + 1), .order = 1});
            if (i == kGapIndex) {
                piece.At(kLastPieceWaits);
                ctrl->trfLastPiece = piece.transform();
                continue;
            }
            piece.At(at);
            ctrl->trfPieces[static_cast<size_t>(i)] = piece.transform();
        }
}

}  // namespace

void RegisterScenes_Level172() { SceneRegistry::Register("Level172", SceneKind::Numbered, BuildLevel172); }
