// "Level133", drying the puppy, played with the pointer: the towel's corner
// over each wet patch, then the bow onto the head.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

// Dry subtracts this from each patch's height, so the towel's middle stops one unit below the
// patch and its corner lies on it.
constexpr float kTowelTip = 1.0f;

class Level133Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level133"); }
    // An empty track 0 gives an empty name, so a comparison fails cleanly instead of reading a
    // null track.
    std::string Playing() {
        auto track = rt.Get<eng::SkeletonAnimation>("Puppy")->state().GetCurrent(0);
        return track ? track->animationName() : std::string{};
    }
    // One press carries the towel over all three patches, and the release comes only after the
    // last.
    void Dry() {
        input.PressObject("Towel").MoveTo({0, -3}).Wait(3);
        for (int i = 1; i <= 3; ++i) input.MoveTo(At("Wet" + std::to_string(i)) - Vector2{0, kTowelTip}).Wait(2);
        input.Release();
        PlayInput();
    }
    void PutBow() {
        input.PressObject("Bow").MoveTo({0, -2}).Wait(3).MoveTo(At("HeadSpot")).Wait(2).Release();
        PlayInput();
    }

    // The winning input: dry, then the bow.
    void WinningInput() {
        WaitForScene(0.05f);
        Dry();
        PutBow();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level133, Level133Play, WinningInput);

TEST_F(Level133Play, DriedAndBowedWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level133");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    EXPECT_TRUE(Shown("BowOn"));
}

TEST_F(Level133Play, TheSequencePlaysInTurnThenWagsAndASecondStartRunsTheEndOnce) {
    rt.StepFrames(3);
    EXPECT_EQ(Playing(), "sit");
    EXPECT_NEAR((At("HeadSpot") - (At("Puppy") + Vector2{0, 1.9f})).magnitude(), 0, 1e-3f) << "the spot is on the head bone";
    Dry();
    EXPECT_EQ(StepManager::index, 1);
    // Counted from the end of Dry, the checks fall at 0.3 s (shake), 0.9 s (jump) and 1.4 s (wag,
    // with the first heart).
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Playing(), "shake");
    rt.StepSeconds(0.6f);
    EXPECT_EQ(Playing(), "jump");
    EXPECT_FALSE(Shown("Heart1"));
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Playing(), "wag");
    EXPECT_TRUE(Shown("Heart1"));
    // Each run of the sequence's end moves on to the next heart, so Heart1 still showing after 2.2
    // s of wagging means no loop has run it again.
    rt.StepSeconds(2.2f);
    EXPECT_TRUE(Shown("Heart1")) << "the wag's loops run nothing";
    PutBow();
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Playing(), "jump") << "the last move again";
    rt.StepSeconds(0.6f);
    EXPECT_EQ(Playing(), "wag");
    EXPECT_FALSE(Shown("Heart1"));
    EXPECT_TRUE(Shown("Heart2")) << "the end ran once for the second start";
}

// PutBow runs here without Dry, so the step index has not reached the bow's turn and the drop on
// the head must not count.
TEST_F(Level133Play, TheBowOutOfTurnGoesHome) {
    rt.StepFrames(3);
    const Vector2 rest = At("Bow");
    PutBow();
    rt.StepSeconds(0.3f);
    EXPECT_LT((At("Bow") - rest).magnitude(), 1e-3f);
    EXPECT_FALSE(Shown("BowOn"));
}

}  // namespace
