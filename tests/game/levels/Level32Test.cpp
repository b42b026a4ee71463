// "Level32", the birthday cake, played with the pointer: the match will
// not strike before the three toppings are on; then it lights the candle
// and the level is won. The controller's editing aid lists the scene's
// tasks.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level32/Level32_Controller.h"

namespace {

class Level32Play : public levels_test::LevelPlay {
protected:
    // The winning input.
    void Decorate() {
        for (const char* topping : {"Cherry", "Star", "Candle"}) DragOnto(topping, std::string(topping) + "Spot");
    }
    void LightTheCandle() { Tap("Match"); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        Decorate();
        EXPECT_EQ(At("Star"), At("StarSpot"));
        LightTheCandle();
        EXPECT_TRUE(Shown("Flame"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level32, Level32Play, WinningInput);

TEST_F(Level32Play, TheMatchWaitsForTheToppingsThenLightsTheCandleAndWins) {
    StartLevelWithHints("Level32");
    ASSERT_TRUE(HintPicturesLoad(1));
    LightTheCandle();
    EXPECT_FALSE(Shown("Flame")) << "nothing is on the cake yet";
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Match")->enabled());
    PlayWinningInput("Level32");
    KeepPicture("Level32_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level32Play, TheEditingAidListsEveryTaskOfTheScene) {
    StartLevel("Level32");
    auto* controller = rt.Get<Level32_Controller>("Level32_Controller");
    controller->listItemGames.clear();
    controller->QuickFillListItems();
    EXPECT_EQ(controller->listItemGames.size(), 4u);
}

}  // namespace
