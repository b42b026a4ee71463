// "Level167", the flower in a vase, played with the pointer: the tap turned
// on, the vase under it, the flower in.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/toolkit/StepManager.h"

namespace {

using levels_test::LevelPlay;

class Level167Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level167"); }
    void Drop(const std::string& item, const std::string& onto) {
        input.PressObject(item).MoveTo({0, -2}).Wait(14).MoveTo(At(onto)).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.1f);
    }

    // The winning input: the tap, the vase, the flower.
    void WinningInput() {
        WaitForScene(0.05f);
        input.TapObject("Tap");
        PlayInput();
        Drop("Vase", "UnderTap");
        Drop("Flower", "VaseMouth");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level167, Level167Play, WinningInput);

TEST_F(Level167Play, TheTapTheVaseAndTheFlowerWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level167");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    EXPECT_TRUE(Shown("FlowerOn"));
}

TEST_F(Level167Play, TheTapTurnsTheWaterOnOnceAndForAll) {
    rt.StepFrames(3);
    EXPECT_FALSE(Shown("Water"));
    for (int tap = 0; tap < 2; ++tap) {
        input.TapObject("Tap").Wait(3);
        PlayInput();
        EXPECT_TRUE(Shown("Water")) << "tap " << tap + 1;
    }
}

}  // namespace
