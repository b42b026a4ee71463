// "Level176", the bin, played with the pointer: the pedal opens the lid,
// the paper and then the peel go in.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/levels/step_drag/Level176/OnOffThungRac_Lv176.h"
#include "game/toolkit/StepManager.h"

namespace {

using levels_test::LevelPlay;

class Level176Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level176"); }
    void Drop(const std::string& item, const std::string& onto) {
        input.PressObject(item).MoveTo({0, -2}).Wait(14).MoveTo(At(onto)).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.1f);
    }
    void Tap() {
        input.TapObject("Pedal");
        PlayInput();
    }
    eng::Vector3 ArmAt() { return rt.Find("PedalArm")->transform()->localPosition(); }

    // The winning input: open the bin, then each piece into it.
    void WinningInput() {
        WaitForScene(0.05f);
        Tap();
        rt.StepSeconds(0.4f);
        Drop("Paper", "PaperMouth");
        Drop("Peel", "PeelMouth");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level176, Level176Play, WinningInput);

TEST_F(Level176Play, TheRubbishInTheBinWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level176");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level176Play, ThePedalSendsTheLidAwayThenBackAndIgnoresTapsWhileItSlides) {
    rt.StepFrames(3);
    const eng::Vector2 lid = At("Lid");
    Tap();
    EXPECT_GT(At("Lid").y, 1000) << "out of view";
    rt.StepFrames(5);
    Tap();  // during the slide
    EXPECT_GT(At("Lid").y, 1000) << "ignored";
    rt.StepSeconds(0.4f);
    EXPECT_NEAR(ArmAt().x, OnOffThungRac_Lv176::kOnAt.x, 1e-3f);
    Tap();
    EXPECT_LT((At("Lid") - lid).magnitude(), 1e-3f) << "back at its place";
    rt.StepSeconds(0.4f);
    EXPECT_NEAR(ArmAt().x, OnOffThungRac_Lv176::kOffAt.x, 1e-3f);
}

}  // namespace
