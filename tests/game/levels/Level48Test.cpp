// "Level48", the rabbit's lunch, played with the pointer: the rabbit waits
// in its idle while food is left; the last food wins the level, and on the
// win the rabbit cheers once, then goes back to its idle before the win
// popup.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/SpineAnim.h"

namespace {

class Level48Play : public levels_test::LevelPlay {
protected:
    const std::string& Playing() const { return rt.Get<SpineAnim>("Rabbit")->currentAnimation; }

    // The winning input, played as the level's player script: the rabbit
    // idles while food is left, and cheers on the win.
    void WinningInput() {
        for (const char* food : {"Carrot1", "Carrot2", "Carrot3"}) DragOnto(food, "BowlSpot");
        EXPECT_NE(Playing(), "Idle_2") << "food is left";
        DragOnto("Lettuce", "BowlSpot");
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
        EXPECT_EQ(Playing(), "Idle_2");
    }
};
PLAYER_SCRIPT(Level48, Level48Play, WinningInput);

TEST_F(Level48Play, TheRabbitCheersOnlyOnTheWinThenIdlesBeforeThePopup) {
    StartLevelWithHints("Level48");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level48");
    rt.StepSeconds(1.6f);
    EXPECT_EQ(Playing(), "Idle_1") << "one run of the cheer, then the idle";
    KeepPicture("Level48_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace
