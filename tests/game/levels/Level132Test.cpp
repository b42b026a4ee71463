// "Level132", clearing the floor, played with the pointer: the ball and the
// car into the box, which drops away, then the book onto the shelf.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/toolkit/StepManager.h"

namespace {

using levels_test::LevelPlay;

class Level132Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level132"); }
    void Drop(const std::string& item, const std::string& onto) {
        input.PressObject(item).MoveTo({0, -2}).Wait(14).MoveTo(At(onto)).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.1f);
    }

    // The winning input: the toys, then the book.
    void WinningInput() {
        WaitForScene(0.05f);
        Drop("Ball", "BallSpot");
        Drop("Car", "CarSpot");
        Drop("Book", "ShelfGap");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level132, Level132Play, WinningInput);

TEST_F(Level132Play, ToysThenTheBookWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level132");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level132Play, TheFullBoxSwellsDropsAwayAndCountsOneMove) {
    rt.StepFrames(3);
    const float y = At("ToyBox").y;
    const int moves = level()->MoveCount;
    Drop("Ball", "BallSpot");
    Drop("Car", "CarSpot");
    EXPECT_EQ(StepManager::index, 1);
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(rt.Find("ToyBox")->transform()->localScale().x, 1.15f, 1e-3f) << "swollen";
    EXPECT_EQ(level()->MoveCount, moves);
    rt.StepSeconds(0.7f);
    EXPECT_NEAR(At("ToyBox").y, y - 30, 1e-3f);
    EXPECT_NEAR(At("BallInBox").y, At("ToyBox").y + 0.6f * 1.15f, 1e-3f) << "the toys went with it";
    EXPECT_EQ(level()->MoveCount, moves + 1) << "one move, after the drop";
}

}  // namespace
