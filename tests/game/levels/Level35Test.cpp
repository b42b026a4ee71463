// "Level35", the smoothie kitchen, played with the pointer over four
// screens: the fridge opened and the basket taken; the apple and the carrot
// each washed under the tap for a second in all (left lying there, or over
// several passes) and put on the plate; the cucumber sliced on the board;
// the lid on the blender and Blend pressed, which wins.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kSlide = 1.05f, kWash = 1;

class Level35Play : public LevelPlay {
protected:
    void Wash(const std::string& item) {
        DragTo(item, At("Water"));
        rt.StepSeconds(kWash + 0.1f);
        DragTo(item, At(item + "Spot"));
        rt.StepSeconds(0.25f);
    }
    // The winning input, screen by screen.
    void MakeTheSmoothie() {
        Tap("Fridge");
        Tap("Basket");
        rt.StepSeconds(kSlide);
        Wash("Apple");
        Wash("Carrot");
        rt.StepSeconds(kSlide);
        DragTo("Cucumber", At("Board"));
        rt.StepSeconds(0.25f);
        Tap("Knife");
        rt.StepSeconds(0.7f + kSlide);
        DragTo("Lid", At("LidSpot"));
        rt.StepSeconds(0.25f);
        Tap("Blend");
    }
    bool Placed(const std::string& name) { return !rt.Get<TouchSpriteRenderer>(name)->enabled(); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        MakeTheSmoothie();
        EXPECT_FALSE(Shown("Phase1")) << "each finished screen is put away";
        EXPECT_FALSE(Shown("Phase3"));
        EXPECT_NEAR(At("Phase4").x, 0, 1e-3f);
        EXPECT_EQ(Object("AppleDirt")->transform()->parent(), Object("Water")->transform()) << "left under the water";
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level35, Level35Play, WinningInput);

TEST_F(Level35Play, FourScreensToTheBlendWin) {
    StartLevelWithHints("Level35");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level35");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level35Play, WashingAddsUpOverPassesAndAnUnwashedItemTakesNoPlace) {
    StartLevel("Level35");
    Tap("Fridge");
    Tap("Basket");
    rt.StepSeconds(kSlide);
    DragTo("Apple", At("AppleSpot"));
    rt.StepSeconds(0.25f);
    EXPECT_FALSE(Placed("Apple")) << "not washed yet";
    const Vector2 left = At("Apple");
    EXPECT_NEAR(left.x, At("AppleSpot").x, 0.01f) << "left where it was let go";

    DragTo("Apple", At("Water"));
    rt.StepSeconds(0.6f);
    DragTo("Apple", {2.5f, -3});
    rt.StepSeconds(1);
    EXPECT_TRUE(Shown("AppleDirt"));
    EXPECT_NE(Object("AppleDirt")->transform()->parent(), Object("Water")->transform()) << "0.6 s is not enough";
    DragTo("Apple", At("Water"));
    rt.StepSeconds(0.45f);
    EXPECT_EQ(Object("AppleDirt")->transform()->parent(), Object("Water")->transform()) << "0.6 + 0.4 s washes it";
    DragTo("Apple", {0, -3});
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Placed("Apple")) << "washed but away from its place: it stays";
    DragTo("Apple", At("AppleSpot"));
    EXPECT_TRUE(Placed("Apple"));
}

TEST_F(Level35Play, TheKnifeCutsOnlyAnItemOnTheBoard) {
    StartLevel("Level35");
    Tap("Fridge");
    Tap("Basket");
    rt.StepSeconds(kSlide);
    Wash("Apple");
    Wash("Carrot");
    rt.StepSeconds(kSlide);
    Tap("Knife");
    rt.StepSeconds(0.7f);
    EXPECT_TRUE(Shown("Cucumber")) << "nothing on the board";
    const Vector2 home = At("Cucumber");
    DragTo("Cucumber", {2, -2});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Cucumber").x, home.x, 1e-3f) << "away from the board: home";
    DragTo("Cucumber", At("Board"));
    rt.StepSeconds(0.25f);
    Tap("Knife");
    rt.StepSeconds(0.7f);
    EXPECT_FALSE(Shown("Cucumber"));
    EXPECT_TRUE(Shown("Slice4"));
}

}  // namespace
