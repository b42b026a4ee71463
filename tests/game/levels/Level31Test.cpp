// "Level31", the puppy's party, played with the pointer: the music box onto
// the table starts the dance, then the hat onto the puppy.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/toolkit/StepManager.h"

namespace {

using levels_test::LevelPlay;

// Drop plays a whole drag and lets it settle, and Playing reads the puppy's current animation, so
// a test can compare the name before and after a drop. The winning input drops the music box
// before the hat, because a hat dropped first goes back to its place.
class Level31Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level31"); }
    void Drop(const std::string& item, const std::string& onto) {
        // At(onto) is read while the gesture is being built, before PlayInput runs it, so the
        // target must already be where it will be at the release.
        input.PressObject(item).MoveTo({0, -2}).Wait(14).MoveTo(At(onto)).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.1f);
    }
    std::string Playing() {
        // An empty track 0 gives an empty name, which fails a comparison instead of dereferencing
        // null.
        auto track = rt.Get<eng::SkeletonAnimation>("Puppy")->state().GetCurrent(0);
        return track ? track->animationName() : std::string{};
    }

    // The winning input: the music, then the hat.
    void WinningInput() {
        WaitForScene(0.05f);
        Drop("MusicBox", "TableTop");
        Drop("Hat", "PuppyHead");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level31, Level31Play, WinningInput);

TEST_F(Level31Play, MusicThenTheHatWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level31");
    ASSERT_TRUE(level()->IsWon());
    // The wait grows with the level's own TimeDone, leaving 1 s beyond it.
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level31Play, TheMusicStartsADanceThatKeepsGoing) {
    rt.StepFrames(3);
    EXPECT_EQ(Playing(), "sit");
    Drop("MusicBox", "TableTop");
    EXPECT_EQ(Playing(), "dance");
    rt.StepSeconds(2);
    EXPECT_EQ(Playing(), "dance") << "it loops";
    EXPECT_TRUE(Shown("MusicBoxOn"));
}

TEST_F(Level31Play, TheHatBeforeTheMusicGoesHome) {
    rt.StepFrames(3);
    // Taken before the drag, since At("Hat") afterwards gives only where the hat ended up.
    const eng::Vector2 rest = At("Hat");
    Drop("Hat", "PuppyHead");
    rt.StepSeconds(0.3f);
    EXPECT_LT((At("Hat") - rest).magnitude(), 1e-3f);
    EXPECT_FALSE(Shown("HatOn"));
    EXPECT_EQ(Playing(), "sit");
}

}  // namespace
