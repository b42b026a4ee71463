// "Level99", the sort row, played with the pointer and the clock: a block
// dragged onto its neighbour pushes it into its own home slot and takes
// the neighbour's; let go anywhere, it slides back to its home. The row
// starts with no block on its slot; sorted 1 to 5 it wins the level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/levels/h_series/Level99/Level99_DragDropSort_H.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr int kPieceCount = 5;
std::string Block(int n) { return "Block" + std::to_string(n); }
std::string Slot(int n) { return "Slot" + std::to_string(n); }

class Level99Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level99"); }
    // The block numbers from the left, as the row stands now.
    std::vector<int> Row() const {
        std::vector<int> row(kPieceCount, 0);
        for (int n = 1; n <= kPieceCount; ++n)
            for (int s = 1; s <= kPieceCount; ++s)
                if (Vector2::Distance(At(Block(n)), At(Slot(s))) < 0.3f) row[s - 1] = n;
        return row;
    }
    // Drags the block onto the one beside it until they swap, then lets go.
    void SwapOnto(int block, int neighbour) {
        DragTo(Block(block), At(Block(neighbour)));
        rt.StepSeconds(0.3f);
    }

    // The winning input: neighbours swapped while out of order, left to
    // right, until the row reads 1 to 5.
    void WinningInput() {
        for (int pass = 0; pass < kPieceCount; ++pass)
            for (int s = 0; s + 1 < kPieceCount; ++s) {
                const std::vector<int> row = Row();
                if (row[s] > row[s + 1]) SwapOnto(row[s], row[s + 1]);
            }
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level99, Level99Play, WinningInput);

TEST_F(Level99Play, TheSortedRowWinsTheLevel) {
    const std::vector<int> start = Row();
    for (int s = 0; s < kPieceCount; ++s) {
        EXPECT_NE(start[s], 0) << "a block stands on every slot";
        EXPECT_NE(start[s], s + 1) << "no block starts on its own slot";
    }
    PlayWinningInput("Level99");
    EXPECT_EQ(Row(), (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level99Play, ADragOntoANeighbourSwapsTheTwoHomes) {
    const std::vector<int> start = Row();
    const int left = start[0], right = start[1];
    const Vector2 leftHome = At(Block(left)), rightHome = At(Block(right));
    SwapOnto(left, right);
    EXPECT_LT(Vector2::Distance(At(Block(left)), rightHome), 1e-3f) << "it slides to its new home";
    EXPECT_LT(Vector2::Distance(At(Block(right)), leftHome), 1e-3f) << "the neighbour was pushed into its home";
    EXPECT_FALSE(level()->IsWon());
}

TEST_F(Level99Play, ABlockLetGoAwayFromTheRowSlidesBackHome) {
    const int block = Row()[2];
    const Vector2 home = At(Block(block));
    DragTo(Block(block), {home.x, home.y + 3});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At(Block(block)), home), 1e-3f);
    EXPECT_FALSE(rt.Get<Level99_DragDropSort_H>(Block(block))->isTruePos);
}

}  // namespace
