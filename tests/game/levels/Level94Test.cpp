// "Level94", water the plant, played with the pointer: the can let go beside
// the plant stays there; let go over it, the flower opens and the kit
// controller completes the level a moment later.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/toolkit/components/DragDropComponent.h"

namespace {

using levels_test::LevelPlay;

class Level94Play : public LevelPlay {
protected:
    // The winning input: the can over the plant, held there, let go.
    void WaterThePlant() {
        const eng::Vector2 plant = At("Plant");
        input.PressObject("WateringCan").MoveTo(plant).Wait(10).ReleaseAt(plant);
        PlayInput();
        rt.StepFrames(3);
    }
    void WinningInput() {
        WaterThePlant();
        EXPECT_TRUE(Shown("Flower"));
        EXPECT_FALSE(rt.Get<DragDropComponent>("WateringCan")->enabled()) << "watered once";
        rt.StepSeconds(1.0f);
        EXPECT_FALSE(level()->IsWon()) << "the flower shows a moment first";
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level94, Level94Play, WinningInput);

TEST_F(Level94Play, TheCanOverThePlantOpensTheFlowerAndTheKitCompletesTheLevel) {
    StartLevelWithHints("Level94");
    ASSERT_TRUE(HintPicturesLoad(1));
    EXPECT_FALSE(Shown("Flower"));
    EXPECT_EQ(level()->GetCountItem(), 0) << "won through the kit, with no task";

    const eng::Vector2 aside{-2, 3.5f};
    input.PressObject("WateringCan").MoveTo(aside).Wait(10).ReleaseAt(aside);
    PlayInput();
    rt.StepSeconds(1.5f);
    EXPECT_FALSE(Shown("Flower"));
    EXPECT_FALSE(level()->IsWon());

    PlayWinningInput("Level94");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(4));
}

}  // namespace
