// "Level128", the needle, played with the pointer: the needle's tip taken
// over every balloon of a board drops them; letting go of a cleared board
// brings the next one in with the counter out of three, and the third
// board wins. The stage ends at the release, not at the last balloon.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const int kBalloons[] = {4, 8, 10};

class Level128Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level128"); }

    // How far above the needle's middle its tip lies.
    float Tip() const { return Local("NeedleTip").y; }
    std::string Balloon(int board, int i) const { return "Balloon" + std::to_string(board) + "_" + std::to_string(i); }
    // Needle places that bring the tip onto each balloon of the board,
    // resting a moment on each.
    std::vector<Vector2> OverBalloons(int board) const {
        std::vector<Vector2> path;
        for (int i = 1; i <= kBalloons[board - 1]; ++i) {
            const Vector2 hook = At(Balloon(board, i) + "Hook");
            const Vector2 needle{hook.x, hook.y - Tip()};
            path.push_back(needle);
            path.push_back(needle);
        }
        return path;
    }
    bool Dropped(int board, int i) const {
        return Object(Balloon(board, i))->transform()->localPosition().y < -1;
    }
    std::string Counter() const { return rt.Get<eng::Text>("StageText")->text(); }
    float BoardX(int board) const { return Object("Board" + std::to_string(board))->transform()->localPosition().x; }

    // The winning input, played as the level's player script.
    void WinningInput() {
        EXPECT_EQ(Counter(), "1/3");
        for (int board = 1; board <= 3; ++board) {
            DragAlong("Needle", OverBalloons(board), 4);
            rt.StepSeconds(1.1f);
            for (int i = 1; i <= kBalloons[board - 1]; ++i)
                EXPECT_NEAR(Object(Balloon(board, i))->transform()->localPosition().y, -25, 1e-3f)
                    << Balloon(board, i) << " has dropped";
            EXPECT_EQ(level()->MoveCount, board) << "one move per cleared board";
            if (board < 3) {
                EXPECT_EQ(Counter(), std::to_string(board + 1) + "/3");
                EXPECT_NEAR(BoardX(board), 14.5f, 1e-3f);
                EXPECT_NEAR(BoardX(board + 1), 0, 1e-3f);
                EXPECT_FALSE(level()->IsWon());
            }
            EXPECT_NEAR(At("Needle").y, -5.2f, 1e-3f) << "the needle is back at rest";
        }
        EXPECT_EQ(Counter(), "3/3");
        ASSERT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level128, Level128Play, WinningInput);

TEST_F(Level128Play, ThreeBoardsClearedOneAfterTheOtherWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level128");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level128Play, TheBoardEndsAtTheReleaseNotAtTheLastBalloon) {
    rt.StepSeconds(0.3f);
    // Over every balloon, and the finger stays down.
    std::vector<Vector2> path = OverBalloons(1);
    input.PressObject("Needle");
    for (size_t i = 0; i < path.size(); ++i) input.MoveTo(path[i]).Wait(3);
    PlayInput();
    rt.StepSeconds(1.1f);
    for (int i = 1; i <= kBalloons[0]; ++i) EXPECT_TRUE(Dropped(1, i)) << Balloon(1, i);
    EXPECT_EQ(level()->MoveCount, 0);
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_NEAR(BoardX(1), 0, 1e-3f) << "still on the first board while the needle is held";

    // Let go away from everything: the board ends.
    input.MoveTo({0, -3.0f}).Release();
    PlayInput();
    rt.StepSeconds(1.1f);
    EXPECT_EQ(level()->MoveCount, 1);
    EXPECT_EQ(Counter(), "2/3");
    EXPECT_NEAR(BoardX(2), 0, 1e-3f);
}

TEST_F(Level128Play, ABalloonDropsOnlyWithinHalfAUnitOfTheTip) {
    rt.StepSeconds(0.3f);
    DragAlong("Needle", OverBalloons(1), 4);
    rt.StepSeconds(1.1f);
    ASSERT_EQ(Counter(), "2/3");
    const Vector2 balloon = At(Balloon(2, 3) + "Hook");  // right of the middle, on the top row
    input.PressObject("Needle").MoveTo({balloon.x - 0.65f, balloon.y - Tip()}).Wait(6);
    PlayInput();
    EXPECT_FALSE(Dropped(2, 3)) << "0.65 away is out of reach";
    input.MoveTo({balloon.x - 0.4f, balloon.y - Tip()}).Wait(6);
    PlayInput();
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Dropped(2, 3)) << "0.4 away it drops";
    EXPECT_FALSE(Dropped(2, 2)) << "its neighbour is out of reach";
    const float strung = At(Balloon(2, 3)).y - At(Balloon(2, 3) + "String").y;
    EXPECT_NEAR(strung, 0.75f, 1e-3f) << "the string drops with its balloon";
    EXPECT_NEAR(At(Balloon(2, 2)).y - At(Balloon(2, 2) + "String").y, 0.75f, 1e-3f);
    input.Release();
    PlayInput();
    rt.StepSeconds(1.1f);
    EXPECT_EQ(Counter(), "2/3") << "balloons are left on the board";
    EXPECT_EQ(level()->MoveCount, 1);
}

}  // namespace
