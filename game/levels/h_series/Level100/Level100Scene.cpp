// "Level100": the chess board. The back-row pieces (rook, knight, bishop)
// go onto any free square of the back row, the pawns onto any free square
// of the front row; a square takes one piece. The back row lies under the
// front row once placed. With every piece on the board the level is won.
#include <string>
#include <vector>

#include "Level100_Chess_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// With squares 1.6 wide, a step of 1.7 leaves a gap of 0.1 between neighbours. The two row heights
// are 1.7 apart as well, so the gap is the same both ways.
constexpr float kSquareStep = 1.7f;
constexpr Vector2 kSquareSize{1.6f, 1.6f};
constexpr float kBackRowY = 2.4f;
constexpr float kFrontRowY = 0.7f;
// Taller than the 1.7 between rows, so pieces placed one above the other can overlap and their
// drop orders decide which is on top.
constexpr Vector2 kPieceSize{1.6f, 1.8f};
constexpr int kStartOrder = 1;
constexpr int kDropOrder = 3;  // the front row, over the back row's -2
// Above both the start and the drop order, so a held piece is drawn over those lying still or
// placed.
constexpr int kDragOrder = 10;

struct Piece {
    const char* name;
    const char* label;
    // Picks the row of squares the piece may go to and also whether it drops at the lower order.
    bool backRow;
    Vector2 start;
    Color color;
};
const Piece kPieces[] = {
    {"Rook", "rook", true, {-3.0f, -2.4f}, Color::FromBytes(120, 70, 40)},
    {"Knight", "knight", true, {0.0f, -2.4f}, Color::FromBytes(120, 70, 40)},
    {"Bishop", "bishop", true, {3.0f, -2.4f}, Color::FromBytes(120, 70, 40)},
    {"Pawn1", "pawn", false, {-3.0f, -4.6f}, Color::FromBytes(90, 90, 100)},
    {"Pawn2", "pawn", false, {0.0f, -4.6f}, Color::FromBytes(90, 90, 100)},
    {"Pawn3", "pawn", false, {3.0f, -4.6f}, Color::FromBytes(90, 90, 100)},
};

// Makes three squares centred on x 0, at -1.7, 0 and 1.7, named with the suffixes 1 to 3. The
// middle one takes `shade` and the outer two a translucent white. The returned list is what the
// pieces search on release.
std::vector<eng::Ref<TransformTargetDrop>> Row(eng::Transform* board, const char* name, float y, Color shade) {
    std::vector<eng::Ref<TransformTargetDrop>> squares;
    for (int i = 0; i < 3; ++i) {
        // Order -8 lies between the frame at -10 and the pieces, which start at 1.
        auto square = Make(std::string(name) + std::to_string(i + 1), board)
                          .At((i - 1) * kSquareStep, y)
                          .Look(Flat(kSquareSize, (i % 2) ? shade : Color(1, 1, 1, 0.55f), -8));
        squares.emplace_back(square.Add<TransformTargetDrop>());
    }
    return squares;
}

// The camera is made before the level root, which takes it, and the squares before the pieces,
// which need them as targets.
void BuildLevel100(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(214, 226, 210);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    auto board = Make("Board", level);
    // The middle of the rows is (2.4 + 0.7) / 2 = 1.55, so a frame 3.8 high runs from -0.35 to
    // 3.45 around squares that span -0.1 to 3.2.
    Make("BoardFrame", board).At(0, (kBackRowY + kFrontRowY) / 2)
        .Look(Flat({5.6f, 3.8f}, Color::FromBytes(150, 110, 70), -10, PlaceholderShape::RoundedRectangle));
    const auto back = Row(board.transform(), "BackSquare", kBackRowY, Color::FromBytes(205, 175, 120, 230));
    const auto front = Row(board.transform(), "FrontSquare", kFrontRowY, Color::FromBytes(205, 175, 120, 230));

    auto pieces = Make("Pieces", level);
    for (const Piece& p : kPieces) {
        auto object = Make(p.name, pieces).At(p.start)
                          .Look({.size = kPieceSize, .shape = PlaceholderShape::RoundedRectangle, .color = p.color,
                                 .label = p.label, .order = kStartOrder})
                          .Box();
        // Task adds the touch bridge before the script and lists the piece in the level's
        // itemGames, so TouchOf on the next line has a bridge to find.
        auto* piece = Task<Level100_Chess_H>(level, object);
        piece->touch = TouchOf(piece);
        piece->render = object.sprite();
        // Pieces of one kind refer to the same three squares, so a square filled by one piece is
        // seen as taken by the others.
        piece->trfTargets = p.backRow ? back : front;
        piece->LayerDrop = kDropOrder;
        piece->LayerDrag = kDragOrder;
        piece->distanceX = 0.9f;
        piece->distanceY = 0.8f;
        piece->isBottom = p.backRow;
    }
}

}  // namespace

void RegisterScenes_Level100() { SceneRegistry::Register("Level100", SceneKind::HSeries, BuildLevel100); }
