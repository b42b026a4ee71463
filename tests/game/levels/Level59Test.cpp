// "Level59", the dog fling, played with the pointer and the clock: the dog
// follows the finger; let go right after a step of at least 0.05 world
// units it jumps off sideways, in the direction of that step, to world x
// +-20 at the height it was let go, in a second, and its task (the level's
// only one) is done at the let-go; a slower last step, or a finger that
// rested one event before lifting, sends it back to its seat.
#include <cmath>

#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

class Level59Play : public LevelPlay {
protected:
    // Presses the dog, walks the finger `steps` even steps of `step` on x,
    // optionally rests one drag event, and lifts it.
    void Swipe(float step, int steps, bool restFirst = false) {
        const Vector2 from = At("Dog");
        input.Press(from);
        for (int i = 1; i <= steps; ++i) input.MoveTo({from.x + step * static_cast<float>(i), from.y});
        if (restFirst) input.Wait(1);
        input.Release();
        PlayInput();
    }

    // The winning input: one quick swipe to the right.
    void Fling() { Swipe(0.3f, 6); }
    // The winning input, played as the level's player script.
    void WinningInput() {
        Fling();
        rt.StepSeconds(1.05f);
        EXPECT_NEAR(At("Dog").x, 20.0f, 1e-3f);
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level59, Level59Play, WinningInput);

TEST_F(Level59Play, AQuickSwipeThrowsTheDogOffAndWins) {
    StartLevelWithHints("Level59");
    EXPECT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level59");
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

// The last drag step decides, on its bound. The finger's point goes to the
// screen and back, which costs a few millionths of a unit, so the step on
// the bound is 0.05 plus such a hair.
TEST_F(Level59Play, TheLastStepDecidesTheFling) {
    constexpr float kBound = 0.05f + 1e-5f;
    const struct {
        const char* what;
        float step;
        bool rest;
        bool flung;
    } kCases[] = {
        {"a last step of 0.05 to the right", kBound, false, true},
        {"a last step of 0.05 to the left", -kBound, false, true},
        {"a last step of 0.049", 0.049f, false, false},
        {"a quick swipe that rests one event", 0.3f, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        StartLevelWithHints("Level59");
        const Vector2 seat = At("Dog");
        Swipe(c.step, 8, c.rest);
        const float letGoY = seat.y;  // a level swipe keeps the dog's height
        EXPECT_EQ(level()->GetCountItem(), c.flung ? 0 : 1) << "the task is done at the let-go";
        rt.StepSeconds(0.5f);
        if (c.flung) {
            EXPECT_GT(At("Dog").y, letGoY + 1.0f) << "it jumps up on its way, as high as its height + 1";
            rt.StepSeconds(0.55f);
            EXPECT_NEAR(At("Dog").x, std::copysign(20.0f, c.step), 1e-3f);
            EXPECT_NEAR(At("Dog").y, letGoY, 1e-3f) << "it lands at the height it was let go";
        } else {
            EXPECT_LT(Vector2::Distance(At("Dog"), seat), 1e-3f) << "it goes back to its seat";
            EXPECT_NEAR(Object("Dog")->transform()->localScale().x, 1.0f, 1e-3f);
        }
    }
}

}  // namespace
