// "Level28", laying the table, played with the pointer: a bell rung too
// early makes the face cross and rings nothing; each plate goes onto a
// free mat, and one let go on a taken mat goes back; the bell rung
// with every plate down wins.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

class Level28Play : public levels_test::LevelPlay {
protected:
    bool TouchOn(const char* name) const { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }

    // The winning input: a plate onto each mat, then the bell.
    void LayTheTable() {
        DragOnto("Plate1", "Mat1");
        DragOnto("Plate2", "Mat2");
        DragOnto("Plate3", "Mat3");
    }
    void RingTheBell() { Tap("Bell"); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        LayTheTable();
        for (const char* plate : {"Plate1", "Plate2", "Plate3"}) EXPECT_FALSE(TouchOn(plate)) << plate;
        EXPECT_EQ(At("Plate2"), At("Mat2"));
        RingTheBell();
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level28, Level28Play, WinningInput);

TEST_F(Level28Play, TheBellRungEarlyIsCrossThePlatesGoOnTheMatsAndTheBellWins) {
    StartLevelWithHints("Level28");
    ASSERT_TRUE(HintPicturesLoad(1));
    RingTheBell();
    EXPECT_TRUE(EmojiControl::Instance->IsAngry) << "no plate is down yet";
    EXPECT_TRUE(TouchOn("Bell"));
    EXPECT_EQ(level()->GetCountItem(), 4);
    PlayWinningInput("Level28");
    KeepPicture("Level28_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level28Play, APlateLetGoOnATakenMatGoesBackAndThenOntoAFreeOne) {
    StartLevel("Level28");
    DragOnto("Plate2", "Mat2");
    const eng::Vector2 start = At("Plate1");
    DragOnto("Plate1", "Mat2");
    EXPECT_TRUE(TouchOn("Plate1")) << "the middle mat is taken and the others are out of reach";
    EXPECT_EQ(At("Plate1"), start) << "back at its start at once";
    DragOnto("Plate1", "Mat1");
    EXPECT_FALSE(TouchOn("Plate1"));
    EXPECT_EQ(At("Plate1"), At("Mat1"));
}

}  // namespace
