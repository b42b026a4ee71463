// The window's letterbox and the pointer mapping through it, and the real
// frame time the desktop loop steps by.
#include <gtest/gtest.h>

#include "engine/backend/sdl/FrameClock.h"
#include "engine/backend/sdl/Letterbox.h"

using eng::FrameClock;
using eng::Letterbox;
using eng::Vector2;

namespace {

// The text becomes part of the test's name, so it must be unique and hold only letters and digits.
struct FitCase {
    const char* what;
    int windowW, windowH, screenW, screenH;
    Letterbox expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

// The smaller of the two scales wins and the spare room is split evenly. For LargerAndWider the
// height decides: 1080 / 960 = 1.125, the width 540 * 1.125 = 607.5 becomes 608, and x is (1920 -
// 608) / 2 = 656. A window of no size gives an empty box.
TEST_P(LetterboxFit, KeepsTheAspectAndCentres) {
    const FitCase& c = GetParam();
    Letterbox b = Letterbox::Fit(c.windowW, c.windowH, c.screenW, c.screenH);
    EXPECT_EQ(b.x, c.expected.x);
    EXPECT_EQ(b.y, c.expected.y);
    EXPECT_EQ(b.width, c.expected.width);
    EXPECT_EQ(b.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{"SameSize", 540, 960, 540, 960, {0, 0, 540, 960}},
                      FitCase{"HalfSize", 270, 480, 540, 960, {0, 0, 270, 480}},
                      FitCase{"WideWindowBarsLeftAndRight", 1000, 960, 540, 960, {230, 0, 540, 960}},
                      FitCase{"TallWindowBarsAboveAndBelow", 540, 1200, 540, 960, {0, 120, 540, 960}},
                      FitCase{"LargerAndWider", 1920, 1080, 540, 960, {656, 0, 608, 1080}},
                      FitCase{"ZeroSizedWindow", 0, 0, 540, 960, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.what); });

TEST(Letterbox, WindowPointsMapToScreenPointsFromTheBottomLeft) {
    // 1000 x 960 window, picture 540 x 960 at x 230.
    Letterbox b = Letterbox::Fit(1000, 960, 540, 960);
    // ToScreen maps exact points and adds no half pixel, so the picture's corners land exactly on
    // the screen's.
    Vector2 topLeft = b.ToScreen({230, 0}, 540, 960);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 960);
    Vector2 centre = b.ToScreen({500, 480}, 540, 960);
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
    Vector2 bottomRight = b.ToScreen({770, 960}, 540, 960);
    EXPECT_FLOAT_EQ(bottomRight.x, 540);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
}

TEST(Letterbox, ScaledWindowScalesThePointer) {
    Letterbox b = Letterbox::Fit(270, 480, 540, 960);
    // The picture is half size, so distances double: 135 becomes 270, and 120 from the top becomes
    // 240, which is 720 from the bottom.
    Vector2 p = b.ToScreen({135, 120}, 540, 960);
    EXPECT_FLOAT_EQ(p.x, 270);
    EXPECT_FLOAT_EQ(p.y, 720);
}

TEST(Letterbox, BarsAreOutsideThePicture) {
    Letterbox b = Letterbox::Fit(1000, 960, 540, 960);
    EXPECT_FALSE(b.Contains({229.5f, 400}));
    EXPECT_TRUE(b.Contains({230.5f, 400}));
    EXPECT_TRUE(b.Contains({769.5f, 400}));
    EXPECT_FALSE(b.Contains({770.5f, 400}));
    // ToScreen does not clamp by itself: this point maps to 760, 980, and ClampToScreen brings it
    // back to the corner.
    Vector2 clamped = eng::ClampToScreen(b.ToScreen({990, -20}, 540, 960), 540, 960);
    EXPECT_FLOAT_EQ(clamped.x, 540);
    EXPECT_FLOAT_EQ(clamped.y, 960);
}

TEST(FrameClock, FirstFrameIsAnOrdinaryFrame) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.Tick(1000.0), FrameClock::kOrdinaryFrameTime);
}

TEST(FrameClock, StepsByTheRealTimeBetweenFrames) {
    FrameClock clock;
    clock.Tick(10.0);
    EXPECT_NEAR(clock.Tick(10.02), 0.02f, 1e-5f);
    EXPECT_NEAR(clock.Tick(10.05), 0.03f, 1e-5f);
}

TEST(FrameClock, StallIsClamped) {
    FrameClock clock;
    clock.Tick(10.0);
    EXPECT_FLOAT_EQ(clock.Tick(15.0), FrameClock::kMaxFrameTime);
    // The clock remembers the real time of the stalled tick, so the time cut off by the clamp is
    // dropped and not paid out over later frames.
    EXPECT_NEAR(clock.Tick(15.01), 0.01f, 1e-5f);
}

TEST(FrameClock, TimeAwayIsNotSimulated) {
    FrameClock clock;
    clock.Tick(10.0);
    // Resume makes the next tick count as a first one. Without it the long gap would come out as a
    // clamped stall, not an ordinary frame.
    clock.Resume();
    EXPECT_FLOAT_EQ(clock.Tick(600.0), FrameClock::kOrdinaryFrameTime);
    EXPECT_NEAR(clock.Tick(600.016), 0.016f, 1e-5f);
}

TEST(FrameClock, ClockGoingBackGivesZero) {
    FrameClock clock;
    clock.Tick(10.0);
    // Without this floor the step would be -1 s.
    EXPECT_FLOAT_EQ(clock.Tick(9.0), 0.0f);
}

TEST(FrameClock, WaitKeepsToTheTargetRate) {
    FrameClock clock;
    clock.Tick(10.0);
    // The wait is what remains of the frame since the last tick: 16.67 ms less the 5 ms already
    // used. A rate of -1 falls back to 60.
    EXPECT_NEAR(clock.WaitBeforeNextFrame(10.005, 60), 1.0 / 60 - 0.005, 1e-9);
    EXPECT_NEAR(clock.WaitBeforeNextFrame(10.005, 30), 1.0 / 30 - 0.005, 1e-9);
    EXPECT_NEAR(clock.WaitBeforeNextFrame(10.005, -1), 1.0 / 60 - 0.005, 1e-9);
    EXPECT_EQ(clock.WaitBeforeNextFrame(10.5, 60), 0.0);  // late: no wait
}

}  // namespace
