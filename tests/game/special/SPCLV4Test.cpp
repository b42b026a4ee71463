// "SPCLV4", the steak sandwich, played with the pointer: the steak onto the
// board, the knives' cut-scene, then the slices onto the bread.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

constexpr float kPass = 0.6f;

class SPCLV4Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(4); }
    void Drop(const std::string& name, Vector2 to) {
        input.PressObject(name).MoveTo({0, -3.5f}).Wait(3).MoveTo(to).Wait(3).Release();
        PlayInput();
    }
    float Line(const std::string& name) { return rt.Get<eng::SpriteRenderer>(name)->material()->GetFloat("Process"); }

    // ---- the winning input ----
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        WaitForScene(0.05f);
        Drop("Steak", At("BoardSpot"));
        rt.StepSeconds(3 * kPass + 0.3f);  // the three knife passes
        Drop("Slices", At("BreadTop"));
        EXPECT_TRUE(PlayUntilWon(level()->TimeDone + 2));
    }
};
PLAYER_SCRIPT(SPCLV4, SPCLV4Play, WinningInput);

TEST_F(SPCLV4Play, SteakCutOnTheBoardThenTheSlicesOnTheBreadWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("SPCLV4");
    EXPECT_TRUE(Shown("Sandwich"));
    EXPECT_FALSE(Shown("SteakOnBoard"));
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(SPCLV4Play, TheFirstKnifeShowsItsSlicesInTurnThenTheSecondMakesTwoPassesAndTheSlicesAreReady) {
    rt.StepFrames(3);
    EXPECT_FALSE(Shown("SteakCut"));
    Drop("Steak", At("BoardSpot"));
    ASSERT_TRUE(Shown("SteakCut"));
    EXPECT_TRUE(Shown("KnifeAcross"));
    EXPECT_FALSE(Shown("CutAcross1"));
    // Slice i shows from a fifth of the pass times i + 1.
    rt.StepSeconds(0.25f * kPass);
    EXPECT_TRUE(Shown("CutAcross1"));
    EXPECT_FALSE(Shown("CutAcross2"));
    EXPECT_NEAR(Line("SteakOnBoard"), 0.25f, 0.1f) << "the cut line follows the pass";
    rt.StepSeconds(0.4f * kPass);
    EXPECT_TRUE(Shown("CutAcross3"));
    EXPECT_FALSE(Shown("CutAcross4"));
    rt.StepSeconds(0.45f * kPass);
    EXPECT_TRUE(Shown("CutAcross4")) << "every slice shows at the pass's end";
    EXPECT_FALSE(Shown("KnifeAcross"));
    EXPECT_TRUE(Shown("KnifeAlong")) << "the second knife takes over";
    EXPECT_FALSE(Shown("SlicesReady"));
    rt.StepSeconds(kPass);
    EXPECT_TRUE(Shown("CutAlong2"));
    EXPECT_TRUE(Shown("KnifeAlong")) << "its second pass";
    EXPECT_FALSE(Shown("SlicesReady"));
    rt.StepSeconds(kPass);
    EXPECT_FALSE(Shown("KnifeAlong"));
    EXPECT_TRUE(Shown("SlicesReady"));
    EXPECT_FALSE(Shown("SteakOnBoard"));
    EXPECT_EQ(StepManager::index, 1);
}

TEST_F(SPCLV4Play, TheSlicesCannotBeTakenBeforeTheKnivesAreDone) {
    rt.StepFrames(3);
    Drop("Steak", At("BoardSpot"));
    rt.StepSeconds(0.5f * kPass);
    EXPECT_FALSE(Shown("Slices")) << "nothing on the board to take yet";
    EXPECT_FALSE(level()->IsWon());
}

}  // namespace
