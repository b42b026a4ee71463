// "Level36", Santa's sack, played with the pointer: each present into the
// sack and the hat onto Santa make him cheer once, then go back to his
// idle; a second item during the cheer does not start it again. The last
// item wins.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/SpineAnim.h"

namespace {

class Level36Play : public levels_test::LevelPlay {
protected:
    const std::string& Playing() const { return rt.Get<SpineAnim>("Santa")->currentAnimation; }

    // The winning input.
    void FillTheSack() {
        for (const char* present : {"PresentRed", "PresentGreen", "PresentBlue"}) DragOnto(present, "SackMouth");
    }
    void PutOnTheHat() { DragOnto("Hat", "HatSpot"); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        DragOnto("PresentRed", "SackMouth");
        EXPECT_FALSE(Shown("PresentRed"));
        EXPECT_EQ(Playing(), "Idle_2");
        rt.StepSeconds(0.5f);
        DragOnto("PresentGreen", "SackMouth");  // during the cheer: it runs on, not anew
        EXPECT_EQ(Playing(), "Idle_2");
        rt.StepSeconds(0.9f);  // 1.5 s after the first present
        EXPECT_EQ(Playing(), "Idle_1") << "one run of the cheer, then the idle";
        DragOnto("PresentBlue", "SackMouth");
        EXPECT_EQ(Playing(), "Idle_2") << "after the idle, he cheers again";
        PutOnTheHat();
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level36, Level36Play, WinningInput);

TEST_F(Level36Play, SantaCheersOnceAtATimeAndTheLastItemWins) {
    StartLevelWithHints("Level36");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level36");
    KeepPicture("Level36_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace
