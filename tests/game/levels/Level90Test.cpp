// "Level90", the cake rings, played with the pointer and the clock: a tap
// brings the cake to the middle at full size; each ring turns by the angle
// the finger sweeps about its centre and, let go within 5 degrees of its
// target, snaps there; with all four right the cake's finish plays, it
// reports and goes back small beside the other cake, and the level is won.
// The rings take the pointer also under a popup.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "game/levels/h_series/Level90/Level90_Cake_H.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kDeg = 57.29578f;
std::string Ring(int i) { return "Ring" + std::to_string(i); }

class Level90Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level90"); }
    float AngleAbout(Vector2 centre, Vector2 p) const { return std::atan2(p.y - centre.y, p.x - centre.x) * kDeg; }
    // How far the ring must turn for its stripe to point at the arrow.
    float TurnToArrow(int i) const {
        const Vector2 c = At(Ring(i));
        return Level90_Ring_H::ShortestTurn(AngleAbout(c, At("Arrow")), AngleAbout(c, At(Ring(i) + "Stripe")));
    }
    float RingAngle(int i) const { return Object(Ring(i))->transform()->localEulerAngles().z; }
    bool Right(int i) const { return rt.Get<Level90_Circle_H>(Ring(i))->_trueRotate; }
    // The finger presses the ring on its stripe and sweeps `degrees` about
    // its centre, in steps of at most 15 degrees, then lets go.
    void Turn(int i, float degrees) {
        const Vector2 c = At(Ring(i));
        const Vector2 s = At(Ring(i) + "Stripe");
        const float r = Vector2::Distance(c, s);
        const float from = AngleAbout(c, s);
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(degrees) / 15)));
        input.Press(s);
        for (int k = 1; k <= steps; ++k) {
            const float a = (from + degrees * static_cast<float>(k) / static_cast<float>(steps)) / kDeg;
            input.MoveTo({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        input.Release();
        PlayInput();
        rt.StepSeconds(0.25f);
    }
    void CentreTheCake() {
        Tap("Cake");
        rt.StepSeconds(Level90_Cake_H::kCentreTime + 0.05f);
    }

    // The winning input: the cake tapped, then each ring's stripe turned
    // up to the arrow.
    void WinningInput() {
        CentreTheCake();
        for (int i = 1; i <= 4; ++i) Turn(i, TurnToArrow(i));
        EXPECT_TRUE(PlayUntilWon(3));
    }
};

PLAYER_SCRIPT(Level90, Level90Play, WinningInput);

TEST_F(Level90Play, FourRingsTurnedRightWinTheLevel) {
    PlayWinningInput("Level90");
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Right(i)) << Ring(i);
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    rt.StepSeconds(0.6f);
    EXPECT_NEAR(Local("Cake").x, -2.5f, 1e-3f) << "the cake went back to its place";
    EXPECT_NEAR(Object("Cake")->transform()->localScale().x, Level90_Cake_H::kSmallScale, 1e-3f);
    EXPECT_NEAR(Object("CakeOther")->transform()->localScale().x, Level90_Cake_H::kSmallScale, 1e-3f);
    EXPECT_TRUE(HintPicturesLoad(1));
}

TEST_F(Level90Play, TheRingsTakeNoTouchUntilTheCakeIsTapped) {
    const float before = RingAngle(1);
    Turn(1, 60);
    EXPECT_NEAR(RingAngle(1), before, 1e-3f) << "the press went to the cake";
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(Local("Cake").x, 0.0f, 1e-3f) << "and brought it to the middle";
    EXPECT_NEAR(Object("CakeOther")->transform()->localScale().x, 0.0f, 1e-3f);
    Turn(1, 60);
    EXPECT_NEAR(Level90_Ring_H::ShortestTurn(before + 60, RingAngle(1)), 0.0f, 0.5f) << "now the ring turns";
}

TEST_F(Level90Play, ARingSnapsOnlyWithinFiveDegreesOfItsTarget) {
    CentreTheCake();
    const float target = rt.Get<Level90_Circle_H>(Ring(2))->targetAngleZ;
    Turn(2, TurnToArrow(2) + 12);
    EXPECT_FALSE(Right(2));
    EXPECT_NEAR(std::fabs(Level90_Ring_H::ShortestTurn(target, RingAngle(2))), 12.0f, 0.5f) << "it keeps its angle";
    Turn(2, -9);
    EXPECT_TRUE(Right(2));
    EXPECT_NEAR(Level90_Ring_H::ShortestTurn(target, RingAngle(2)), 0.0f, 1e-2f) << "it snapped to its target";
    // Turned away again it stops counting.
    Turn(2, 30);
    EXPECT_FALSE(Right(2));
    EXPECT_FALSE(level()->IsWon());
}

TEST(Level90Rings, TheReleaseTestTakesTheShortestTurnBothWays) {
    struct Case {
        float target, angle, turn;
        bool counts;
    };
    const Case cases[] = {
        {0, 357, 3, true},
        {350, 10, -20, false},
        {0, 5, -5, true},
        {0, 5.01f, -5.01f, false},
        {180, 0, 180, false},
        {90, 90, 0, true},
    };
    for (const Case& c : cases) {
        const float d = Level90_Ring_H::ShortestTurn(c.target, c.angle);
        EXPECT_NEAR(d, c.turn, 1e-4f) << c.target << " from " << c.angle;
        EXPECT_EQ(std::fabs(d) <= 5, c.counts) << c.target << " from " << c.angle;
    }
}

TEST_F(Level90Play, RingsTurnedRightUnderThePausePopupStillWin) {
    CentreTheCake();
    for (int i = 1; i <= 3; ++i) Turn(i, TurnToArrow(i));
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    ASSERT_TRUE(PendingGame());
    Turn(4, TurnToArrow(4));
    EXPECT_TRUE(Right(4)) << "the ring takes the pointer under the popup";
    ASSERT_TRUE(PlayUntilWon(3)) << "the cake's report closes the pause popup and counts";
    EXPECT_TRUE(WinPopupOpens(3));
}

}  // namespace
