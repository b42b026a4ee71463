// "Level33", the sad bear, played with the pointer: the balloon, the honey
// and the music box cheer it up; the last one plays its happy animation,
// then its win animation, and the win is reported 2 s after that starts.
// The last part finished while an earlier part's happy animation still
// plays wins too, from that animation's end. A part finished while the bear
// is sad gets a love reaction and no happy animation.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/EmojiControl.h"
#include "game/core/SpineAnim.h"

namespace {

using levels_test::LevelPlay;

constexpr float kHappy = 1.5f, kSad = 1.2f;

class Level33Play : public LevelPlay {
protected:
    const std::string& Asked() const { return rt.Get<SpineAnim>("Bear")->NameAnimation; }

    // The winning input: each thing, with time for the bear to be happy
    // and idle again in between.
    void CheerUp() {
        Tap("MusicBox");
        rt.StepSeconds(kHappy + 0.1f);
        DragTo("Balloon", At("BalloonSpot"));
        rt.StepSeconds(kHappy + 0.1f);
        DragTo("Honey", At("HoneySpot"));
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        CheerUp();
        EXPECT_EQ(Asked(), "Happy");
        rt.StepSeconds(kHappy + 0.05f);
        EXPECT_EQ(Asked(), "Win");
        rt.StepSeconds(1.8f);
        EXPECT_EQ(level()->GetCountItem(), 1) << "2 s after the win animation starts";
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level33, Level33Play, WinningInput);

TEST_F(Level33Play, EachThingCheersTheBearUpAndTheLastOneWins) {
    StartLevelWithHints("Level33");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level33");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level33Play, TheLastPartDuringAnEarlierHappyAnimationWinsWhenThatOneEnds) {
    StartLevel("Level33");
    Tap("MusicBox");
    EXPECT_EQ(Asked(), "Happy");
    DragTo("Balloon", At("BalloonSpot"));
    DragTo("Honey", At("HoneySpot"));  // well within the music box's 1.5 s
    EXPECT_EQ(Asked(), "Happy");
    rt.StepSeconds(kHappy);
    EXPECT_EQ(Asked(), "Win") << "the happy animation's end starts the win";
    ASSERT_TRUE(PlayUntilWon(2.1f)) << OpenItems();
}

TEST_F(Level33Play, APartFinishedWhileTheBearIsSadGetsOnlyALoveReaction) {
    StartLevel("Level33");
    Tap("Bear");
    EXPECT_EQ(Asked(), "Sad");
    Tap("MusicBox");
    EXPECT_EQ(Asked(), "Sad");
    EXPECT_TRUE(EmojiControl::Instance->IsLove);
    Tap("Bear");
    EXPECT_EQ(Asked(), "Sad") << "poked again while sad: nothing new";
    rt.StepSeconds(kSad + 0.05f);
    EXPECT_EQ(Asked(), "Idle");
    EXPECT_EQ(level()->GetCountItem(), 1);
}

}  // namespace
