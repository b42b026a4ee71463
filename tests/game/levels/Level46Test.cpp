// "Level46", the TV, played with the pointer: tapped too early it stays
// dark; the plug and the aerial in place leave the picture off however
// often the scene checks it; the TV's own tap turns the picture on and wins.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

class Level46Play : public levels_test::LevelPlay {
protected:
    // The winning input.
    void ConnectTheTV() {
        DragOnto("Plug", "SocketSpot");
        DragOnto("Aerial", "AerialSpot");
    }
    void TurnItOn() { Tap("TV"); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        TurnItOn();
        EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("TV")->enabled()) << "not plugged in yet";
        EXPECT_FALSE(Shown("TVPicture"));
        ConnectTheTV();
        EXPECT_FALSE(Shown("TVPicture")) << "both checks ran while the TV was still off";
        EXPECT_EQ(level()->GetCountItem(), 1);
        TurnItOn();
        EXPECT_TRUE(Shown("TVPicture"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level46, Level46Play, WinningInput);

TEST_F(Level46Play, ThePictureComesOnlyWithTheTVsOwnTapAfterPlugAndAerial) {
    StartLevelWithHints("Level46");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level46");
    KeepPicture("Level46_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace
