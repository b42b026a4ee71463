// "Level147", the rings, played by pointer: a ring dragged around the
// middle turns by the pointer's sweep about its centre, measured with both
// pointer points at the camera's depth and scaled by 360 / (2 pi d); the
// level is won once every ring stands within 10 degrees of upright and the
// finger is off, and not while a ring is still turned away or held.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/Camera.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using levels_test::LevelPlay;

const Vector2 kCentre{0, 0.3f};
// A radius inside each ring's band (outermost first) and the ring's depth.
constexpr float kGrip[] = {3.65f, 2.35f, 1.15f};
constexpr float kDepth[] = {0, -0.1f, -0.2f};
constexpr float kCameraZ = -10;

Vector2 OnCircle(float radius, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {kCentre.x + radius * std::cos(a), kCentre.y + radius * std::sin(a)};
}

// The turn the rule gives for the pointer going from `from` to `to` about
// a ring at depth `z`, worked out here on its own terms: the unsigned angle
// between the two three-dimensional arms from the centre to the pointer
// points at the camera's depth, signed by the turning sense, times 360 over
// the circumference of the circle through the pointer point.
double RuleTurn(Vector2 from, Vector2 to, float z) {
    const double dz = kCameraZ - z;
    const double ux = from.x - kCentre.x, uy = from.y - kCentre.y;
    const double vx = to.x - kCentre.x, vy = to.y - kCentre.y;
    const double lu = std::sqrt(ux * ux + uy * uy + dz * dz), lv = std::sqrt(vx * vx + vy * vy + dz * dz);
    const double cosine = std::clamp((ux * vx + uy * vy + dz * dz) / (lu * lv), -1.0, 1.0);
    const double angle = std::acos(cosine) * 180 / std::numbers::pi;
    const double sign = ux * vy - uy * vx >= 0 ? 1 : -1;
    return sign * angle * 360 / (2 * std::numbers::pi * lv);
}

class Level147Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level147"); }
    float Angle(int ring) const {
        return Object("Ring" + std::to_string(ring))->transform()->localEulerAngles().z;
    }
    // Degrees (-180 to 180) the ring stands away from upright.
    float Off(int ring) const {
        float a = std::fmod(Angle(ring), 360.0f);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        return a;
    }
    // An arc of the finger over the ring, from `startDegrees` about the
    // middle through `sweep` degrees, one pointer move per 3 degrees.
    std::vector<Vector2> Arc(int ring, float startDegrees, float sweep) const {
        std::vector<Vector2> path;
        const int steps = std::max(1, static_cast<int>(std::fabs(sweep) / 3));
        for (int i = 0; i <= steps; ++i)
            path.push_back(OnCircle(kGrip[ring - 1], startDegrees + sweep * static_cast<float>(i) / steps));
        return path;
    }
    void Sweep(int ring, float startDegrees, float sweep) {
        input.DragPath(Arc(ring, startDegrees, sweep), 1);
        PlayInput();
    }
    // Turns the ring upright by sweeps of the finger, reading where it
    // stands after each; the finger's sweep is steered by the ring's speed
    // at the grip (a few passes settle it).
    void Straighten(int ring) {
        for (int pass = 0; pass < 6 && std::fabs(Off(ring)) > 2; ++pass) {
            const float r = kGrip[ring - 1];
            const double perDegree = RuleTurn(OnCircle(r, 0), OnCircle(r, 1), kDepth[ring - 1]);
            Sweep(ring, 90, static_cast<float>(-Off(ring) / perDegree));
            rt.StepFrame();
        }
    }
    // The winning input, played as the level's player script: each ring
    // turned upright in turn.
    void WinningInput() {
        for (int ring = 1; ring <= 3; ++ring) Straighten(ring);
        EXPECT_TRUE(PlayUntilWon(1));
    }
};

PLAYER_SCRIPT(Level147, Level147Play, WinningInput);

TEST_F(Level147Play, EachRingStraightenedInTurnWins) {
    PlayWinningInput("Level147");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level147Play, ARingTurnsByTheSweepAboutItsCentreAtTheCameraDepth) {
    struct Case {
        int ring;
        float start;
        float sweep;
    };
    const Case cases[] = {
        {1, 0, 60},     // outer ring, counter-clockwise
        {1, 200, -45},  // outer ring, clockwise
        {2, 90, 90},
        {3, -30, 120},  // near the middle
    };
    for (const Case& c : cases) {
        const float others[] = {Angle(1), Angle(2), Angle(3)};
        const float before = Angle(c.ring);
        const std::vector<Vector2> arc = Arc(c.ring, c.start, c.sweep);
        double expected = 0;
        for (size_t i = 1; i < arc.size(); ++i) expected += RuleTurn(arc[i - 1], arc[i], kDepth[c.ring - 1]);
        input.DragPath(arc, 1);
        PlayInput();
        double turned = Angle(c.ring) - before;
        while (turned > 180) turned -= 360;
        while (turned < -180) turned += 360;
        EXPECT_NEAR(turned, expected, 0.02 * std::fabs(expected) + 0.2)
            << "ring " << c.ring << " from " << c.start << " by " << c.sweep;
        EXPECT_EQ(turned > 0, c.sweep > 0) << "turns with the finger";
        for (int other = 1; other <= 3; ++other)
            if (other != c.ring) {
                EXPECT_EQ(Angle(other), others[other - 1]) << "ring " << other << " stays";
            }
    }
}

TEST_F(Level147Play, TheTurnLagsTheSweepNearTheMiddleAndLeadsItFartherOut) {
    const float inner0 = Angle(3), outer0 = Angle(1);
    Sweep(3, 0, 60);
    Sweep(1, 0, 60);
    const float inner = Angle(3) - inner0, outer = Angle(1) - outer0;
    EXPECT_LT(inner, 60) << "at 1.15 units the ring turns less than the finger";
    EXPECT_GT(outer, 60) << "at 3.65 units more";
    EXPECT_GT(outer, inner);
}

TEST_F(Level147Play, EveryRingUprightWinsButNotWhileOneIsTurnedAwayOrHeld) {
    ASSERT_EQ(level()->GetCountItem(), 1);
    EXPECT_TRUE(HintPicturesLoad(1));
    for (int ring = 1; ring <= 3; ++ring) EXPECT_GT(std::fabs(Off(ring)), 10) << "ring " << ring << " starts turned";

    Straighten(1);
    Straighten(2);
    EXPECT_LE(std::fabs(Off(1)), 2);
    EXPECT_LE(std::fabs(Off(2)), 2);
    // The inner ring left 25 degrees away: no win.
    const float sweepTo25 = static_cast<float>(
        (25 - Off(3)) / RuleTurn(OnCircle(kGrip[2], 0), OnCircle(kGrip[2], 1), kDepth[2]));
    Sweep(3, 90, sweepTo25);
    ASSERT_GT(std::fabs(Off(3)), 10);
    rt.StepSeconds(1);
    EXPECT_FALSE(level()->IsWon());
    EXPECT_EQ(level()->GetCountItem(), 1);

    // Turned upright but still held: not yet; let go: won.
    const float r = kGrip[2];
    const double perDegree = RuleTurn(OnCircle(r, 0), OnCircle(r, 1), kDepth[2]);
    std::vector<Vector2> arc = Arc(3, 90, static_cast<float>(-Off(3) / perDegree));
    input.Press(arc.front());
    for (size_t i = 1; i < arc.size(); ++i) input.MoveTo(arc[i]);
    input.Wait(30);
    rt.StepFrames(input.PendingFrames());
    ASSERT_LE(std::fabs(Off(3)), 10);
    EXPECT_FALSE(level()->IsWon()) << "the finger is still on the ring";
    input.Release();
    PlayInput();
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(3));
}

}  // namespace
