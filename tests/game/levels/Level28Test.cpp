// "Level28", laying the table, played with the pointer: a bell rung too
// early makes the face cross and rings nothing; each plate goes onto a
// free mat, and one let go on a taken mat goes back; the bell rung
// with every plate down wins.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

class Level28Play : public levels_test::LevelPlay {
protected:
    bool TouchOn(const char* name) const { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }

    // Whether a laid plate lies on the mat.
    bool MatTaken(int mat) const {
        for (const char* plate : {"Plate1", "Plate2", "Plate3"})
            if (!TouchOn(plate) && eng::Vector2::Distance(At(plate), At("Mat" + std::to_string(mat))) < 0.05f)
                return true;
        return false;
    }
    // The winning input: a plate onto each mat, then the bell. Any plate
    // takes any free mat: a plate whose mat another took goes onto the
    // first free one, a round later for one left out.
    void LayTheTable() {
        for (int round = 0; round < 3; ++round)
            for (int i = 1; i <= 3; ++i) {
                const std::string plate = "Plate" + std::to_string(i);
                if (!TouchOn(plate.c_str())) continue;
                int mat = MatTaken(i) ? 1 : i;
                while (mat < 3 && MatTaken(mat)) ++mat;
                DragOnto(plate, "Mat" + std::to_string(mat));
            }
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

// A plate laid on another plate's mat leaves that plate a free mat, and the
// table is laid and the bell wins.
TEST_F(Level28Play, APlateOnAnotherPlatesMatLeavesItAFreeMatAndTheBellWins) {
    StartLevel("Level28");
    DragOnto("Plate3", "Mat1");
    ASSERT_FALSE(TouchOn("Plate3"));
    LayTheTable();
    for (int mat = 1; mat <= 3; ++mat) EXPECT_TRUE(MatTaken(mat)) << mat;
    RingTheBell();
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

}  // namespace
