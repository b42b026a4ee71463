// "Level100", the chess board, played with the pointer and the clock: each
// piece goes onto a free square of its row; with two free squares in reach
// the earlier of its list is taken, a taken square is passed over, the back
// row ends under the front row, and a miss leaves the piece where it was
// let go at its held order.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/TransformTargetDrop.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

class Level100Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level100"); }
    int Order(const char* name) const { return rt.Get<eng::SpriteRenderer>(name)->sortingOrder(); }

    bool Placed(const std::string& piece) const { return !rt.Get<TouchSpriteRenderer>(piece)->enabled(); }
    // The piece's own square of its row, or the first free one where
    // another piece took it on the way.
    std::string FreeSquare(const std::string& row, int own) const {
        for (int i = 0; i <= 3; ++i) {
            const std::string square = row + std::to_string(i == 0 ? own : i);
            if (!rt.Get<TransformTargetDrop>(square)->HasItem()) return square;
        }
        return row + std::to_string(own);
    }
    // The winning input: the back row and the pawns onto their squares,
    // each piece left over onto a free square of its row.
    void PlaceEveryPiece() {
        const char* const back[] = {"Rook", "Knight", "Bishop"};
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 3; ++i) {
                const std::string pawn = "Pawn" + std::to_string(i + 1);
                if (!Placed(back[i])) DragTo(back[i], At(FreeSquare("BackSquare", i + 1)));
                if (!Placed(pawn)) DragTo(pawn, At(FreeSquare("FrontSquare", i + 1)));
            }
    }
    void WinningInput() {
        PlaceEveryPiece();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level100, Level100Play, WinningInput);

TEST_F(Level100Play, EveryPieceOnTheBoardWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level100");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level100Play, TheFirstFreeSquareInListOrderTakesThePiece) {
    // The level again, with the second pawn standing turned from its first
    // frame on: the press straightens it, and a miss does not turn it back.
    Boot();
    ASSERT_TRUE(rt.LoadScene("Level100"));
    rt.Find("Pawn2")->transform()->SetEulerAngles({0, 0, 30});
    rt.StepFrame();
    ASSERT_NEAR(rt.Find("Pawn2")->transform()->eulerAngles().z, 30, 0.5f);

    // Between the first two back squares, nearer the second: both in reach.
    const Vector2 between = At("BackSquare1") + Vector2{0.88f, 0};
    ASSERT_LT(Vector2::Distance(between, At("BackSquare2")), Vector2::Distance(between, At("BackSquare1")));
    DragTo("Rook", between);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Rook"), At("BackSquare1")), 1e-3f) << "the earlier square, not the nearer";
    EXPECT_EQ(Order("Rook"), -2) << "the back row lies under the others";

    DragTo("Knight", between);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Knight"), At("BackSquare2")), 1e-3f) << "a taken square is passed over";

    DragTo("Pawn1", At("FrontSquare1"));
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Order("Pawn1"), 3) << "the front row at its drop order";

    // A pawn does not go onto the back row, and a miss stays where it was let go.
    const int before = level()->GetCountItem();
    const Vector2 backSquare = At("BackSquare3");
    DragTo("Pawn2", backSquare);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Pawn2"), backSquare), 0.05f);
    EXPECT_EQ(Order("Pawn2"), 10) << "still at its held order";
    EXPECT_NEAR(std::remainder(rt.Find("Pawn2")->transform()->eulerAngles().z, 360.0f), 0.0f, 0.5f)
        << "straightened by the press, not turned back by the miss";
    EXPECT_EQ(level()->GetCountItem(), before);

    // The piece on a square takes no more touches.
    DragTo("Rook", {0, -1.5f});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Rook"), At("BackSquare1")), 1e-3f);
}

// A piece set on another piece's square takes it for good: the piece whose
// square it was goes onto the next free one of its row, and the board is
// finished and won.
TEST_F(Level100Play, APieceOnAnotherPiecesSquareLeavesItTheNextFreeSquareAndWins) {
    DragTo("Knight", At("BackSquare1"));
    rt.StepSeconds(0.3f);
    ASSERT_TRUE(Placed("Knight"));
    ASSERT_TRUE(rt.Get<TransformTargetDrop>("BackSquare1")->HasItem());
    PlayWinningInput("Level100");
    EXPECT_TRUE(level()->IsWon());
    EXPECT_LT(Vector2::Distance(At("Rook"), At("BackSquare2")), 1e-3f) << "the next free square of its row";
}

}  // namespace
