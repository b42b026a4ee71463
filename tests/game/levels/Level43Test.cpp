// Level 43 played by pointer: the cleaner bottle tapped away, the scrubber
// paints foam over the tub, then the shower rinses it off and reports.
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kFoam{0, 1.21f}, kFoamSize{5.6f, 2.6f};
constexpr Vector2 kScrubTip{-0.74f, 0.33f}, kShowerTip{-0.86f, 0};

class Level43Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level43");
        rt.StepSeconds(1.1f);  // the foam is readied
    }
    void Scrub() {
        DragAlong("Scrubber", Rows(kFoam, kFoamSize, 0.5f, 0.6f, {.marginY = 0.3f, .tip = kScrubTip}), 6);
        rt.StepSeconds(0.3f);
    }
    void Rinse() {
        DragAlong("Shower", Rows(kFoam, kFoamSize, 1.0f, 1.2f, {.marginY = 0.6f, .tip = kShowerTip}), 6);
        rt.StepSeconds(0.3f);
    }
    // The winning input: the bottle, the foam, the rinse.
    void CleanTheTub() {
        Tap("Vim");
        Scrub();
        Rinse();
    }
    // The winning input, played as the level's player script: it waits for
    // the foam to be readied first.
    void WinningInput() {
        WaitForScene(1.1f);
        CleanTheTub();
        EXPECT_FALSE(Shown("Scrubber"));
        EXPECT_FALSE(Shown("Shower"));
        EXPECT_FALSE(Shown("Dirty"));
        EXPECT_TRUE(Shown("Sparkle"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level43, Level43Play, WinningInput);

TEST_F(Level43Play, FoamThenRinseWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level43");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level43Play, EachToolWaitsForWhatBlocksIt) {
    // The bottle still shows: the scrubber moves but paints nothing.
    Scrub();
    EXPECT_TRUE(Shown("Scrubber"));
    EXPECT_NEAR(Rubbed("Foam"), 1, 1e-4f);
    // The scrubber is still there: the shower shows its water, rinses nothing.
    Tap("Vim");
    DragAlong("Shower", Rows(kFoam, {2, 1}, 1.0f, 0.2f, {.tip = kShowerTip}), 3);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Shower"));
    EXPECT_NEAR(Rubbed("Foam"), 1, 1e-4f) << "nothing painted, nothing rinsed";
    EXPECT_EQ(level()->GetCountItem(), 1);

    // The scrubber done at 95 %: the shower's surface starts whole whatever
    // the scrubber left bare, with the wide spray's reach.
    Scrub();
    EXPECT_FALSE(Shown("Scrubber"));
    EXPECT_NEAR(Rubbed("Foam"), 0, 1e-4f) << "whole for the rinse";
    EXPECT_NEAR(Reach("Foam").x, kShowerTip.x, 1e-4f);
}

}  // namespace
