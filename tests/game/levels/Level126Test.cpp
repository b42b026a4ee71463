// "Level126", the bookshelf, played with the pointer and the clock: each
// book, carried a unit above the finger, stands in its own gap; a book let
// go elsewhere goes back to where it lay, at its start angle and order. The
// last book wins the level at once.
#include <gtest/gtest.h>

#include "TrackerPlay.h"

namespace {

using eng::Vector2;

class Level126Play : public levels_test::TrackerPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level126"); }
    // The winning input: every book into its gap; the last one wins at once.
    void WinningInput() {
        Place(levels_test::kLevel126Input);
        EXPECT_TRUE(level()->IsWon()) << "no finale: the last book wins";
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level126, Level126Play, WinningInput);

TEST_F(Level126Play, EveryBookOnTheShelfWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level126");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_LT(Vector2::Distance(At("BookYellow"), At("BookYellowRest")), 0.5f);
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level126Play, ABookLetGoElsewhereGoesBackToWhereItLay) {
    const Vector2 start = At("BookBlue");
    const float angle = rt.Find("BookBlue")->transform()->eulerAngles().z;
    const int order = rt.Get<eng::SpriteRenderer>("BookBlue")->sortingOrder();
    DragTo("BookBlue", At("BookRedGap") - Vector2{0, 1});  // another book's gap
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("BookBlue"), start), 1e-3f);
    EXPECT_NEAR(rt.Find("BookBlue")->transform()->eulerAngles().z, angle, 0.5f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("BookBlue")->sortingOrder(), order);
    EXPECT_EQ(level()->GetCountItem(), 4);
}

}  // namespace
