// Level 9 played by pointer: five screens, one tool at a time, each tool
// bringing in the next; the hint advances on entering screens 2, 3 and 5,
// at the end of screen 3 and when the body is opened.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

// A release within five units of this point on each axis makes the bottle pour; elsewhere the
// bottle slides back to kVinegarRest, which the vinegar test checks.
const Vector2 kPlate{1.2f, 1.6f};
const Vector2 kVinegarRest{-0.18f, -5.32f};

// Where to hold a tool so that its tip, `tip` above its middle, is on `at`.
Vector2 TipOn(Vector2 at, float tip) { return {at.x, at.y - tip}; }

// Each helper plays one tool's step and then waits out the animation that brings in the next tool
// or screen, so they work only in the order ToScissors4 and ToScreen5 give. The waits run slightly
// over the animations, as in 1.1 s for a 1 s move; a shorter one would press a tool that is still
// on its way.
class Level9Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level9"); }
    // The screen in view stands at x 0; one that has been left is parked at 14.5.
    float ScreenX(int n) const { return At("Phase" + std::to_string(n)).x; }
    // A tool that is busy or not yet usable stays in the scene with this component disabled, so
    // the flag tells whether a press would take it. The named object must carry the component.
    bool Touchable(const std::string& name) const {
        return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    // A tool swept over a list of points (its tip `tip` above them) and let go.
    void Sweep(const std::string& tool, const std::vector<Vector2>& over, float tip, int frames = 8) {
        std::vector<Vector2> path;
        // Each point goes in twice, which gives the drag a stretch of no length where the tool
        // stands still over its target. With tip 1.1, the point (-2.3, 2.2) becomes a hold at
        // (-2.3, 1.1).
        for (Vector2 p : over) path.insert(path.end(), 2, TipOn(p, tip));
        DragAlong(tool, path, frames);
        rt.StepSeconds(0.3f);
    }

    void Screen1() {
        // Down the left side, across and up the right, so one unbroken drag meets all four legs;
        // letting go earlier would send the scissors home.
        Sweep("Scissors", {{-2.3f, 2.2f}, {-2.3f, 0.8f}, {2.3f, 0.8f}, {2.3f, 2.2f}}, 1.1f);
        rt.StepSeconds(1.5f);  // 0.5 s, then the screens slide
    }
    void Screen2() {
        Sweep("Scissors1", {{-1.2f, 0.1f}, {1.2f, 0.1f}}, 0);
        rt.StepSeconds(1.1f);  // the pusher comes in
        Sweep("Pusher", {{-3.0f, 3.4f}, {3.0f, 3.4f}}, 1.0f);
        rt.StepSeconds(1.5f);
    }
    void Hammer() {
        // One drag for each claw, since the hammer strikes where it is let go and cannot be
        // touched again until the strike is over, within 0.7 s.
        for (float x : {-2.4f, 2.4f}) {
            DragTo("Hammer", TipOn({x, 3.0f}, 1.1f));
            rt.StepSeconds(0.7f);
        }
    }
    void ClearBits() {
        for (int i = 1; i <= 3; ++i) {
            // The bits are let go at y -6.5, -5.5 and -4.5, a unit apart, so they do not land on
            // one another.
            DragTo("Bit" + std::to_string(i), {0, -7.5f + static_cast<float>(i)});
            rt.StepSeconds(0.1f);
        }
        rt.StepSeconds(2.1f);  // 1 s, then the screens slide
    }
    void OpenShell() {
        DragTo("Opener", TipOn({0, 0.2f}, 1.2f));
        rt.StepSeconds(1.1f);
    }
    void TakeOutInsides() {
        for (int i = 1; i <= 3; ++i) {
            DragTo("Insides" + std::to_string(i), {-3.5f, -4});  // any release takes it out
            rt.StepSeconds(0.1f);
        }
        rt.StepSeconds(1.1f);
    }
    void PushA() {
        Sweep("PusherA", {{-2.6f, 0.4f}, {2.6f, 0.4f}}, 1.0f);
        rt.StepSeconds(1.1f);
    }
    void CutBody() {
        // Let go with the tip on the body. This has to come before CutLegs, because the same
        // scissors pass over the legs without effect while the body is whole.
        DragTo("Scissors4", TipOn({0, 1.5f}, 1.1f));
        rt.StepSeconds(1.1f);
    }
    void CutLegs() {
        Sweep("Scissors4", {{-2.6f, 2.6f}, {2.6f, 2.6f}}, 1.1f);
        rt.StepSeconds(1.1f);
    }
    void PushB() {
        Sweep("PusherB", {{-2.6f, 1.5f}, {2.6f, 1.5f}}, 1.0f);
        rt.StepSeconds(2.1f);
    }
    // Up to the screen-4 scissors, still to cut the body.
    void ToScissors4() {
        Screen1();
        Screen2();
        Hammer();
        ClearBits();
        OpenShell();
        TakeOutInsides();
        PushA();
    }
    void ToScreen5() {
        ToScissors4();
        CutBody();
        CutLegs();
        PushB();
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        // The whole level counts as a single item, however many tools it takes. This check ends
        // the script if it fails; the later ones are EXPECTs, so a wrong value on the way does not
        // stop the remaining moves.
        ASSERT_EQ(level()->GetCountItem(), 1);
        EXPECT_EQ(level()->Phase, 0);

        Screen1();
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown("Leg1_" + std::to_string(i)));
        EXPECT_NEAR(ScreenX(1), 14.5f, 1e-3f);
        EXPECT_NEAR(ScreenX(2), 0, 1e-3f);
        EXPECT_EQ(level()->Phase, 1);
        // MoveCount rises once for a finished tool, not for each leg: four legs cut make 1, then
        // the second scissors and the pusher make 3.
        EXPECT_EQ(level()->MoveCount, 1);

        Screen2();
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_TRUE(Shown("Stub2_" + n));
            EXPECT_FALSE(Shown("Leg2_" + n));
            EXPECT_NEAR(At("Feeler2_" + n).y, 0.5f, 1e-3f) << "pushed down";
        }
        EXPECT_NEAR(ScreenX(3), 0, 1e-3f);
        EXPECT_EQ(level()->Phase, 2);
        EXPECT_EQ(level()->MoveCount, 3);

        // The first strike is written out instead of calling Hammer(), to look at the tool 0.1 s
        // in, while it is still striking. The two waits add up to the same 0.7 s.
        DragTo("Hammer", TipOn({-2.4f, 3.0f}, 1.1f));
        rt.StepSeconds(0.1f);
        EXPECT_FALSE(Touchable("Hammer")) << "striking";
        rt.StepSeconds(0.6f);
        EXPECT_TRUE(Shown("Cracked1"));
        EXPECT_FALSE(Shown("Claw1"));
        EXPECT_TRUE(Touchable("Hammer")) << "back for the other claw";
        EXPECT_EQ(level()->MoveCount, 3) << "only the last strike counts";
        DragTo("Hammer", TipOn({2.4f, 3.0f}, 1.1f));
        rt.StepSeconds(0.7f);
        EXPECT_TRUE(Shown("Cracked2"));
        EXPECT_FALSE(Touchable("Hammer")) << "it leaves after the last claw";
        EXPECT_EQ(level()->MoveCount, 4);

        ClearBits();
        EXPECT_EQ(level()->Phase, 3);
        EXPECT_EQ(level()->MoveCount, 7);
        EXPECT_NEAR(ScreenX(4), 0, 1e-3f);

        EXPECT_FALSE(Touchable("Insides1")) << "under the shell";
        OpenShell();
        // The hint phase moves on here without a change of screen, which is why five screens have
        // six phases, 0 to 5.
        EXPECT_EQ(level()->Phase, 4);
        EXPECT_EQ(level()->MoveCount, 8);
        EXPECT_TRUE(Touchable("Insides1"));
        TakeOutInsides();
        EXPECT_EQ(level()->MoveCount, 11);
        EXPECT_NEAR(At("PusherA").x, 0, 1e-3f);
        PushA();
        EXPECT_EQ(level()->MoveCount, 12);
        CutBody();
        EXPECT_FALSE(Shown("Body4"));
        EXPECT_TRUE(Shown("OpenBody"));
        EXPECT_NEAR(At("HalfLeft").x, -3, 1e-3f);
        EXPECT_NEAR(At("HalfRight").x, 3, 1e-3f);
        EXPECT_EQ(level()->MoveCount, 13);
        CutLegs();
        EXPECT_EQ(level()->MoveCount, 14);
        PushB();
        EXPECT_EQ(level()->Phase, 5);
        EXPECT_EQ(level()->MoveCount, 15);
        EXPECT_NEAR(ScreenX(5), 0, 1e-3f);

        DragTo("Vinegar", kPlate);
        rt.StepSeconds(0.6f);
        EXPECT_EQ(level()->MoveCount, 16);
        EXPECT_TRUE(PlayUntilWon(3)) << "the emptied bottle reports the level";
    }
};

// Registers the script under the scene's name, by which PlayWinningInput finds it. The misplay
// road plays it too, with wrong moves between the steps, and judges only the win.
PLAYER_SCRIPT(Level9, Level9Play, WinningInput);

TEST_F(Level9Play, TheFiveScreensWinTheLevelWithSixHintPhases) {
    EXPECT_TRUE(HintPicturesLoad(6));
    PlayWinningInput("Level9");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(level()->Phase, 5);
    EXPECT_TRUE(WinPopupOpens(3));
}

// Progress is kept on the legs, not on the tool: the leg that was cut stays cut, while the
// scissors return to (0, -5) ready for another drag.
TEST_F(Level9Play, ALegToolLetGoWithLegsLeftGoesHomeAndCountsNothing) {
    Sweep("Scissors", {{-2.3f, 2.2f}}, 1.1f);
    rt.StepSeconds(0.3f);  // the cut leg flies off
    EXPECT_FALSE(Shown("Leg1_1"));
    EXPECT_TRUE(Shown("Leg1_2"));
    EXPECT_NEAR(At("Scissors").x, 0, 1e-3f);
    EXPECT_NEAR(At("Scissors").y, -5, 1e-3f);
    EXPECT_TRUE(Touchable("Scissors"));
    EXPECT_EQ(level()->MoveCount, 0);
    EXPECT_NEAR(ScreenX(1), 0, 1e-3f);
    // A drag that passes no leg within half a unit of the tip cuts nothing.
    Sweep("Scissors", {{-1.2f, 1.5f}, {1.2f, 1.5f}}, 1.1f);
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(Shown("Leg1_" + std::to_string(i)));
}

// The last point lets go with the tip at y -3, well below the body's 1.5, so the release cuts
// nothing either. The closing steps show that the early pass did not spoil the legs for the proper
// cut.
TEST_F(Level9Play, TheScreen4ScissorsCutNoLegBeforeTheBody) {
    ToScissors4();
    const int moves = level()->MoveCount;
    // Over both legs, then let go below the body.
    Sweep("Scissors4", {{-2.6f, 2.6f}, {2.6f, 2.6f}, {0, -3.0f}}, 1.1f);
    EXPECT_NEAR(At("LegB1").x, -2.6f, 1e-3f);
    EXPECT_NEAR(At("LegB2").x, 2.6f, 1e-3f);
    EXPECT_TRUE(Shown("Body4"));
    EXPECT_NEAR(At("Scissors4").y, -5, 1e-3f) << "only sent home";
    EXPECT_EQ(level()->MoveCount, moves);
    CutBody();
    CutLegs();
    EXPECT_GT(At("LegB1").x, 5) << "after the body cut the legs go";
}

TEST_F(Level9Play, TheVinegarPoursWithinFiveUnitsOfThePlate) {
    ToScreen5();
    const int moves = level()->MoveCount;
    // Each release is 5.1 units off along one axis and level with the plate on the other, at
    // (-3.9, 1.6) and (1.2, -3.5), so a single axis out of range is enough to refuse it.
    for (Vector2 away : {Vector2{-5.1f, 0}, Vector2{0, -5.1f}}) {
        DragTo("Vinegar", {kPlate.x + away.x, kPlate.y + away.y});
        rt.StepSeconds(0.3f);
        EXPECT_NEAR(At("Vinegar").x, kVinegarRest.x, 1e-3f) << away.x << ", " << away.y;
        EXPECT_NEAR(At("Vinegar").y, kVinegarRest.y, 1e-3f);
        EXPECT_EQ(level()->MoveCount, moves);
    }
    // The reach is measured on each axis apart, not as a circle: 4.9 off on both is about 6.9
    // units in a straight line, and the bottle still pours.
    DragTo("Vinegar", {kPlate.x - 4.9f, kPlate.y - 4.9f});
    rt.StepSeconds(0.6f);
    EXPECT_EQ(level()->MoveCount, moves + 1) << "it pours";
    EXPECT_NEAR(Object("Vinegar")->transform()->localEulerAngles().z, 120, 1e-2f) << "tipped over the plate";
    EXPECT_GT(At("Vinegar").y, 3.9f) << "shaking above it";
    EXPECT_TRUE(PlayUntilWon(3));
}

}  // namespace
