// "Level38", the flower bed, played with the pointer: each weed goes with a
// tap; each flower takes either free hole, a taken one sends it no further.
// The last of the five wins.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

class Level38Play : public levels_test::LevelPlay {
protected:
    bool TouchOn(const char* name) const { return rt.Get<TouchSpriteRenderer>(name)->enabled(); }

    // The winning input.
    void PullTheWeeds() {
        for (const char* weed : {"Weed1", "Weed2", "Weed3"}) Tap(weed);
    }
    void PlantTheFlowers() {
        DragOnto("Flower1", "Hole2");
        DragOnto("Flower2", "Hole1");
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        PullTheWeeds();
        EXPECT_FALSE(Shown("Weed2"));
        EXPECT_EQ(level()->GetCountItem(), 2);
        DragOnto("Flower1", "Hole2");
        rt.StepSeconds(0.2f);
        EXPECT_EQ(At("Flower1"), At("Hole2"));
        DragOnto("Flower2", "Hole2");
        EXPECT_TRUE(TouchOn("Flower2")) << "that hole is taken";
        PlantTheFlowers();
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level38, Level38Play, WinningInput);

TEST_F(Level38Play, TheWeedsGoWithATapAndEachFlowerTakesAFreeHole) {
    StartLevelWithHints("Level38");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level38");
    KeepPicture("Level38_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace
