// "Level154", the snowman, played with the pointer and the clock: the hat,
// the nose and the scarf, each carried a unit above the finger, go onto
// their own places, which then show them; a piece let go elsewhere keeps
// its place and turns back. After the finale the finished snowman slides in
// on its own screen, waves, and the end of its wave wins the level.
#include <gtest/gtest.h>

#include "TrackerPlay.h"

namespace {

using eng::Vector2;

class Level154Play : public levels_test::TrackerPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level154"); }
    // The winning input: the three pieces onto their places, then the wave.
    void WinningInput() {
        Place(levels_test::kLevel154Input);
        EXPECT_TRUE(rt.Get<eng::SpriteRenderer>("HatPlace")->enabled()) << "the place shows the piece";
        EXPECT_FALSE(rt.Get<eng::SpriteRenderer>("Hat")->enabled());
        rt.StepSeconds(2.5f);
        EXPECT_TRUE(Shown("FinalScreen"));
        EXPECT_NEAR(Local("FinalScreen").x, 0.0f, 1e-3f);
        EXPECT_FALSE(Shown("PlayScreen")) << "the play screen slid away";
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level154, Level154Play, WinningInput);

TEST_F(Level154Play, TheDressedSnowmanWavesAndWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_FALSE(Shown("FinalScreen"));
    PlayWinningInput("Level154");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level154Play, APieceLetGoElsewhereKeepsItsPlaceAndTurnsBack) {
    const float angle = rt.Find("Nose")->transform()->eulerAngles().z;
    const Vector2 finger{-1.5f, -1.0f};
    DragTo("Nose", finger);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Nose"), finger + Vector2{0, 1}), 0.05f);
    EXPECT_NEAR(rt.Find("Nose")->transform()->eulerAngles().z, angle, 0.5f);
    EXPECT_EQ(level()->GetCountItem(), 5) << "three pieces, the tracker and the wave";
}

}  // namespace
