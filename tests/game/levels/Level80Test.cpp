// "Level80", paper folding, played with taps: the first sheet's flaps left
// then right, the second's top, middle (under the top, locked until it is
// open) and bottom.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/step_drag/Level80/PaperManager.h"
#include "game/toolkit/StepManager.h"

namespace {

using levels_test::LevelPlay;

constexpr float kComesIn = 2 + 1.15f;  // the wait, then the move
constexpr int kFoldFrames = 30;        // a half turn at 6 degrees a frame

class Level80Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level80"); }

    // Taps the flap and lets its fold run out.
    void Flip(const std::string& flap) {
        input.TapObject(flap).Wait(kFoldFrames + 4);
        PlayInput();
    }
    bool Open(const std::string& flap) { return rt.Get<itemTouch_Level80>(flap)->isOpen; }
    bool Solved(const std::string& sheet) { return rt.Get<PaperManager>(sheet)->isDone; }
    bool Tappable(const std::string& flap) { return rt.Get<eng::Collider2D>(flap)->enabled(); }

    // The winning input: each sheet's flaps in order, once it is in.
    void WinningInput() {
        WaitForScene(kComesIn + 0.1f);
        Flip("Paper1Left");
        Flip("Paper1Right");
        rt.StepSeconds(kComesIn + 0.1f);
        for (const char* flap : {"Paper2Top", "Paper2Middle", "Paper2Bottom"}) Flip(flap);
        EXPECT_TRUE(Solved("Paper1"));
        EXPECT_TRUE(Solved("Paper2"));
        EXPECT_TRUE(Shown("Paper2Picture"));
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level80, Level80Play, WinningInput);

TEST_F(Level80Play, BothSheetsOpenedInOrderWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level80");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    rt.StepSeconds(2);
    EXPECT_LT((At("Paper1Picture") - At("Paper1Frame")).magnitude(), 1e-3f) << "the picture flew to its frame";
    EXPECT_LT(At("Paper1").y, -15) << "the sheet dropped away";
}

TEST_F(Level80Play, AWrongOrderStaysUnsolvedUntilAFlapIsShutAndOpenedAgain) {
    rt.StepSeconds(kComesIn + 0.1f);
    Flip("Paper1Right");
    Flip("Paper1Left");
    EXPECT_TRUE(Open("Paper1Left"));
    EXPECT_TRUE(Open("Paper1Right"));
    EXPECT_FALSE(Solved("Paper1")) << "every flap open, in the wrong order";
    KeepPicture("level80_open");
    Flip("Paper1Right");
    EXPECT_FALSE(Open("Paper1Right"));
    EXPECT_FALSE(Solved("Paper1"));
    input.TapObject("Paper1Right");
    PlayInput();
    EXPECT_TRUE(Solved("Paper1")) << "solved at the tap that set the order right";
    EXPECT_EQ(StepManager::index, 1);
}

TEST_F(Level80Play, TapsDuringAFoldAreIgnored) {
    rt.StepSeconds(kComesIn + 0.1f);
    input.TapObject("Paper1Left").Wait(5).TapObject("Paper1Right").Wait(3).TapObject("Paper1Left");
    PlayInput();
    EXPECT_TRUE(Open("Paper1Left")) << "the second tap on the left came during its fold";
    EXPECT_FALSE(Open("Paper1Right"));
    rt.StepFrames(kFoldFrames);
    Flip("Paper1Right");
    EXPECT_TRUE(Open("Paper1Right"));
}

TEST_F(Level80Play, ASheetTakesTapsOnlyAfterItsWaitAndMove) {
    rt.StepSeconds(kComesIn - 0.1f);
    Flip("Paper1Left");
    EXPECT_FALSE(Open("Paper1Left")) << "still coming in";
    rt.StepSeconds(0.2f);
    Flip("Paper1Left");
    EXPECT_TRUE(Open("Paper1Left"));
    input.TapObject("Paper1Right");
    PlayInput();
    ASSERT_TRUE(Solved("Paper1"));
    rt.StepSeconds(kComesIn - 0.2f);
    input.TapObject("Paper2Top");
    PlayInput();
    EXPECT_FALSE(Open("Paper2Top")) << "the second sheet is still on its way";
    rt.StepSeconds(0.3f);
    Flip("Paper2Top");
    EXPECT_TRUE(Open("Paper2Top"));
}

TEST_F(Level80Play, TheMiddleFlapUnlocksOnlyWithTheTopOpenWhichThenStaysOpen) {
    rt.StepSeconds(kComesIn + 0.1f);
    Flip("Paper1Left");
    Flip("Paper1Right");
    rt.StepSeconds(kComesIn + 0.1f);
    EXPECT_FALSE(Tappable("Paper2Middle"));
    Flip("Paper2Bottom");  // out of order, and free
    Flip("Paper2Top");
    EXPECT_TRUE(Tappable("Paper2Middle"));
    EXPECT_FALSE(Tappable("Paper2Top"));
    KeepPicture("level80_second");
    Flip("Paper2Middle");
    EXPECT_FALSE(Solved("Paper2"));
    Flip("Paper2Bottom");
    Flip("Paper2Bottom");
    EXPECT_TRUE(Solved("Paper2"));
}

}  // namespace

namespace {

// A flap given no fold direction ends its fold at once instead of keeping
// the sheet from taking taps for good.
TEST_F(Level80Play, AFlapWithoutAFoldDirectionDoesNotHoldTheSheet) {
    rt.Get<itemTouch_Level80>("Paper1Left")->targetRotate = {0, 0, 0};
    rt.StepSeconds(kComesIn + 0.1f);
    Flip("Paper1Left");
    EXPECT_TRUE(Open("Paper1Left"));
    EXPECT_TRUE(rt.Get<PaperManager>("Paper1")->isTouch);
    Flip("Paper1Right");
    EXPECT_TRUE(Solved("Paper1"));
}

}  // namespace
