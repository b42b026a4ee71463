// "SPCLV8", bedtime eyes, played with the pointer: the smudge under the
// eyes rubbed away, then each eyelid drawn over its eye.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "game/levels/step_drag/common/ReachTargets.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

constexpr Vector2 kSmudgeAt{0, 0.2f}, kSmudgeSize{5.6f, 1.4f};

class SPCLV8Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(8); }

    // Rubs across the whole smudge, starting on it.
    void RubSmudge() {
        input.DragPath(levels_test::Rows(kSmudgeAt, kSmudgeSize, 0.5f, -0.1f), 10);
        PlayInput();
        rt.StepSeconds(0.5f);
    }
    void ShutEye(const std::string& side) {
        input.PressObject(side + "Lid").MoveTo({0, -2}).Wait(2).MoveTo(At(side + "EyeTarget")).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    bool Shut(const std::string& side) { return rt.Get<ItemTarget_Lv133>(side + "EyeTarget")->isDone; }

    // ---- the winning input ----
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        RubSmudge();
        ShutEye("Left");
        ShutEye("Right");
        EXPECT_TRUE(PlayUntilWon(level()->TimeDone + 1));
    }
};
PLAYER_SCRIPT(SPCLV8, SPCLV8Play, WinningInput);

TEST_F(SPCLV8Play, SmudgeRubbedAwayThenBothEyesShutWins) {
    ASSERT_TRUE(HintPicturesLoad(2));
    rt.StepFrames(3);
    PlayWinningInput("SPCLV8");
    EXPECT_GE(Rubbed("Smudge"), 0.9f);
    EXPECT_FALSE(Shown("SmudgeLayer"));
    for (const char* side : {"Left", "Right"}) {
        const std::string n = side;
        EXPECT_TRUE(Shown(n + "EyeShut")) << n;
        EXPECT_FALSE(Shown(n + "EyeOpen")) << n;
    }
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(SPCLV8Play, AnEyelidBeforeTheSmudgeIsCleanShutsNothingAndOneEyeKeepsTheStepOpen) {
    rt.StepFrames(3);
    const Vector2 rest = At("LeftLid");
    ShutEye("Left");
    EXPECT_FALSE(Shut("Left")) << "the smudge's step is current";
    EXPECT_LT((At("LeftLid") - rest).magnitude(), 1e-3f) << "it goes back";

    RubSmudge();
    ASSERT_EQ(StepManager::index, 1);
    ShutEye("Left");
    EXPECT_TRUE(Shut("Left"));
    EXPECT_LT((At("LeftLid") - rest).magnitude(), 1e-3f) << "a used eyelid still goes back";
    EXPECT_EQ(StepManager::index, 1) << "the right eye is still open";
    EXPECT_FALSE(level()->IsWon());
}

}  // namespace
