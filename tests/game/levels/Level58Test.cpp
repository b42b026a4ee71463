// "Level58", the reveal, played with the pointer and the clock: a pot let
// go off the basket slides back and turns back; one let go in the basket
// goes into the first free frame (the leftmost, whichever pot it is),
// vanishes, and that frame shows its picture. Every pot in wins the level.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kPots[] = {"PotBlue", "PotRed", "PotGreen"};

class Level58Play : public LevelPlay {
protected:
    // The winning input: every pot into the basket.
    void FillBasket() {
        for (const char* pot : kPots) {
            DragTo(pot, At("Basket"));
            rt.StepFrames(2);
        }
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        FillBasket();
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown("Frame" + std::to_string(i) + "Picture")) << i;
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level58, Level58Play, WinningInput);

TEST_F(Level58Play, EachPotUncoversTheNextPicture) {
    StartLevelWithHints("Level58");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown("Frame" + std::to_string(i) + "Picture"));

    const Vector2 start = At("PotRed");
    const float angle = Object("PotRed")->transform()->eulerAngles().z;
    DragTo("PotRed", {At("Basket").x + 2.0f, At("Basket").y});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("PotRed"), start), 1e-3f) << "off the basket it slides back";
    EXPECT_NEAR(Object("PotRed")->transform()->eulerAngles().z, angle, 0.5f);

    PlayWinningInput("Level58");
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

// Whichever pot goes in first fills the first frame of the list.
TEST_F(Level58Play, TheRightmostPotFillsTheLeftmostFrameFirst) {
    StartLevelWithHints("Level58");
    DragTo("PotBlue", At("Basket"));
    EXPECT_FALSE(Shown("PotBlue"));
    EXPECT_TRUE(Shown("Frame1Picture"));
    EXPECT_FALSE(Shown("Frame2Picture"));
    EXPECT_FALSE(Shown("Frame3Picture"));
}

}  // namespace
