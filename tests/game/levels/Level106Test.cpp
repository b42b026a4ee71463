// "Level106", the picture puzzle, played with the pointer and the clock:
// each piece, carried a unit above the finger, goes into its own quarter;
// a miss stays where it was let go at its held order; half a second after
// the last piece the sparkle shows, and the level is won 1.5 s later.
#include <gtest/gtest.h>

#include "TrackerPlay.h"

namespace {

using eng::Vector2;

class Level106Play : public levels_test::TrackerPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level106"); }
    // The winning input: every piece into its quarter, then the finale.
    void WinningInput() {
        Place(levels_test::kLevel106Input);
        EXPECT_EQ(level()->GetCountItem(), 1) << "the tracker waits for its finale";
        rt.StepSeconds(0.45f);
        EXPECT_FALSE(Shown("Sparkle"));
        rt.StepSeconds(0.1f);
        EXPECT_TRUE(Shown("Sparkle"));
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level106, Level106Play, WinningInput);

TEST_F(Level106Play, ThePictureIsWonAfterItsSparkle) {
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_FALSE(Shown("Sparkle"));
    PlayWinningInput("Level106");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level106Play, AMissStaysAboveTheFingerAtItsHeldOrder) {
    const Vector2 finger{0, -1.0f};
    DragTo("PieceSun", finger);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("PieceSun"), finger + Vector2{0, 1}), 0.05f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("PieceSun")->sortingOrder(), 10);
    EXPECT_NEAR(rt.Find("PieceSun")->transform()->eulerAngles().z, 0.0f, 0.5f);
    EXPECT_EQ(level()->GetCountItem(), 5);
}

}  // namespace
