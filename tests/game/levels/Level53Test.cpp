// Level 53 played by pointer: the vase lifted off, the spray covers the
// grime with cleaner (mirrored by the finger's side), then the feather
// duster wipes it away, which wins the level.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/core/EmojiControl.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kGrime{-0.03f, 2.85f}, kGrimeSize{4.4f, 2.4f};
constexpr float kNozzleY = 1.26f;

class Level53Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level53");
        rt.StepSeconds(1.1f);  // the cleaner is readied
    }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    // Rows of the finger under the grime: the nozzle is 1.26 above it and
    // 1.01 to its side, so the finger sweeps wide of the grime.
    void Spray() {
        DragAlong("Spray", Rows(kGrime, kGrimeSize, 1.0f, 0.6f, {.marginY = 0.3f, .tip = {0, kNozzleY}}), 8);
        rt.StepSeconds(0.3f);
    }
    void Dust() {
        DragAlong("Duster", Rows(kGrime, kGrimeSize, 1.5f, 1.0f, {.marginY = 0.5f}), 6);
        rt.StepSeconds(0.3f);
    }
    // The winning input: the vase, the cleaner, the dusting.
    void CleanTheShelf() {
        Tap("Vase");
        Spray();
        rt.StepSeconds(0.2f);  // the duster's surface is readied 0.1 s after
        Dust();
    }
    // The winning input, played as the level's player script: it waits for
    // the cleaner to be readied first.
    void WinningInput() {
        WaitForScene(1.1f);
        CleanTheShelf();
        EXPECT_FALSE(Shown("Spray"));
        EXPECT_FALSE(Shown("Duster"));
        EXPECT_FALSE(Shown("GrimeLayer"));
        EXPECT_FALSE(Shown("Dirty"));
        EXPECT_TRUE(Shown("Sparkle"));
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level53, Level53Play, WinningInput);

TEST_F(Level53Play, SprayThenDustWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(1));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level53");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level53Play, APressBeforeItsRequirementSendsTheToolHomeWithOneWrongAction) {
    struct Case {
        const char* tool;
        bool vaseFirst;
    };
    for (const Case c : {Case{"Spray", false}, Case{"Duster", true}}) {
        SCOPED_TRACE(c.tool);
        if (c.vaseFirst) Tap("Vase");
        const Vector2 home = At(c.tool);
        ASSERT_FALSE(Angry());
        DragAlong(c.tool, Rows(kGrime, kGrimeSize, 1.0f, 0.6f, {.tip = {0, kNozzleY}}), 4);
        rt.StepSeconds(0.4f);
        EXPECT_TRUE(Angry()) << "one wrong action";
        EXPECT_NEAR(At(c.tool).x, home.x, 1e-3f);
        EXPECT_NEAR(At(c.tool).y, home.y, 1e-3f);
        EXPECT_NEAR(Rubbed("Grime"), 1, 1e-4f) << "nothing painted";
        rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);  // the face calms down
    }
}

// The duster's "Action" is on from an accepted press to its release: it
// sways while held and stands straight again afterwards. A press its gate
// refuses (the spray still at work) sets nothing.
TEST_F(Level53Play, TheDusterSwaysWhileAnAcceptedPressHoldsIt) {
    auto* sway = rt.Get<eng::Animator>("Duster");
    Tap("Vase");
    input.PressObject("Duster").MoveTo(At("Duster") + Vector2{0, 0.5f}).Wait(20);
    PlayInput();
    EXPECT_FALSE(sway->GetBool("Action")) << "refused while the spray's bridge is on";
    input.Release();
    PlayInput();
    rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);

    Spray();
    rt.StepSeconds(0.2f);
    input.PressObject("Duster").MoveTo(At("Duster") + Vector2{0, 0.5f}).Wait(12);
    PlayInput();
    EXPECT_TRUE(sway->GetBool("Action"));
    EXPECT_TRUE(sway->IsInState("Action"));
    EXPECT_GT(std::fabs(std::remainder(Object("Duster")->transform()->eulerAngles().z, 360.0f)), 3) << "it sways";
    input.Release();
    PlayInput();
    EXPECT_FALSE(sway->GetBool("Action"));
    rt.StepSeconds(0.5f);
    EXPECT_TRUE(sway->IsInState("Idle"));
    EXPECT_NEAR(std::remainder(Object("Duster")->transform()->eulerAngles().z, 360.0f), 0, 0.5f) << "straight at rest";
}

TEST_F(Level53Play, TheSprayMirrorsByTheFingersSide) {
    Tap("Vase");
    input.PressObject("Spray");
    for (int f = 0; f < 4; ++f) input.MoveTo({-2, 0});
    PlayInput();
    EXPECT_NEAR(Reach("Grime").x, -1.01f, 1e-4f);
    EXPECT_GT(Object("Spray")->transform()->localScale().x, 0);
    for (int f = 0; f < 4; ++f) input.MoveTo({2, 0});
    PlayInput();
    EXPECT_NEAR(Reach("Grime").x, 1.01f, 1e-4f);
    EXPECT_NEAR(Reach("Grime").y, kNozzleY, 1e-4f);
    EXPECT_LT(Object("Spray")->transform()->localScale().x, 0);
    input.Release();
    PlayInput();
}

}  // namespace
