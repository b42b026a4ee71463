// "Level127", cookie cutting, played with the pointer: the heart cutter
// onto its outline, then the star cutter onto its own.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/levels/step_drag/common/ReachTargets.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kEdge = 0.5f;  // the cutter's edge below its middle

class Level127Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level127"); }

    // Takes the cutter and brings its edge onto the world point, then lets go.
    void Cut(const std::string& cutter, Vector2 edgeAt) {
        input.PressObject(cutter + "Cutter").MoveTo({0, -2}).Wait(2).MoveTo(edgeAt + Vector2{0, kEdge}).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    bool CutOut(const std::string& cutter) { return rt.Get<ItemTarget_Lv133>(cutter + "Target")->isDone; }
    // The winning input: each cutter's edge onto its outline, in turn.
    void WinningInput() {
        WaitForScene(0.05f);
        Cut("Heart", At("HeartTarget"));
        Cut("Star", At("StarTarget"));
        for (const char* c : {"Heart", "Star"}) {
            const std::string n = c;
            EXPECT_TRUE(Shown(n + "Cookie")) << n;
            EXPECT_FALSE(Shown(n + "Spot")) << n;
        }
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level127, Level127Play, WinningInput);

TEST_F(Level127Play, BothCookiesCutInTurnWin) {
    ASSERT_TRUE(HintPicturesLoad(1));
    rt.StepFrames(3);
    EXPECT_TRUE(Shown("HeartSpot"));
    EXPECT_FALSE(Shown("HeartCookie"));
    PlayWinningInput("Level127");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level127Play, APlacedCutterRestsHalfAUnitAboveItsSpotAtZMinusTwoAndNoLongerReacts) {
    rt.StepFrames(3);
    const Vector2 spot = At("HeartTarget");
    Cut("Heart", spot + Vector2{0.4f, -0.3f});  // within the reach of 0.5
    ASSERT_TRUE(CutOut("Heart"));
    const eng::Vector3 p = rt.Find("HeartCutter")->transform()->position();
    EXPECT_NEAR(p.x, spot.x, 1e-4f);
    EXPECT_NEAR(p.y, spot.y + 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, -2, 1e-4f);
    EXPECT_EQ(StepManager::index, 1);
    input.Press({p.x, p.y}).MoveTo({0, -3}).Wait(3).Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_LT((At("HeartCutter") - Vector2{p.x, p.y}).magnitude(), 1e-4f) << "it stays on the dough";
}

TEST_F(Level127Play, ACutterInAnotherStepFollowsTheFingerReachesNothingAndGoesBack) {
    rt.StepFrames(3);
    const Vector2 rest = At("StarCutter");
    input.PressObject("StarCutter").MoveTo(At("StarTarget") + Vector2{0, kEdge}).Wait(3);
    PlayInput();
    EXPECT_LT((At("StarCutter") - (At("StarTarget") + Vector2{0, kEdge})).magnitude(), 1e-3f) << "it follows";
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(CutOut("Star"));
    EXPECT_LT((At("StarCutter") - rest).magnitude(), 1e-3f);
    EXPECT_EQ(StepManager::index, 0);
    EXPECT_FALSE(level()->IsWon());
}

}  // namespace
