/*
 * Feeds raw touch, mouse, wheel and key events and checks what the input queries report frame by
 * frame. Events are only queued when fed, and beginning a frame applies them, so each check
 * follows a call to Frame. When a release comes right after its press, it waits for the next frame
 * together with everything queued behind it, so no short tap is lost. The state is static and
 * shared, which is why the fixture resets it both before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

using namespace eng;

namespace {

class InputState : public ::testing::Test {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override { InputFeed::Reset(); }
    // Stands in for a full engine frame. No scene or runtime is needed, because these queries
    // depend on the feed alone.
    static void Frame() { InputFeed::BeginFrame(); }
};

// Two events fed together spread over two frames. The touch is still listed in the frame of its
// release, with phase Ended, and leaves the list one frame later.
TEST_F(InputState, QuickTapIsSeenAsPressThenReleaseInTwoFrames) {
    InputFeed::TouchDown(0, {100, 200});
    InputFeed::TouchUp(0, {100, 200});
    Frame();
    EXPECT_TRUE(Input::PrimaryDown());
    EXPECT_TRUE(Input::PrimaryHeld());
    EXPECT_FALSE(Input::PrimaryUp());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_FALSE(Input::PrimaryDown());
    EXPECT_FALSE(Input::PrimaryHeld());
    EXPECT_TRUE(Input::PrimaryUp());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_FALSE(Input::PrimaryUp());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(InputFeed::HasPending());
}

TEST_F(InputState, MouseTapBetweenFramesIsNotLost) {
    InputFeed::MouseDown({5, 6});
    InputFeed::MouseUp({7, 8});
    Frame();
    EXPECT_TRUE(Input::PrimaryDown());
    EXPECT_EQ(Input::PrimaryPointerId(), -1);
    // The position is held back along with the release: the press frame shows (5, 6), and (7, 8)
    // appears only in the next one.
    EXPECT_EQ(Vector2(Input::PointerScreenPos()), Vector2(5, 6));
    Frame();
    EXPECT_TRUE(Input::PrimaryUp());
    EXPECT_EQ(Vector2(Input::PointerScreenPos()), Vector2(7, 8));
    EXPECT_EQ(Input::TouchCount(), 0);  // the mouse is not a touch
}

TEST_F(InputState, TouchPhasesAndDeltasFollowTheFinger) {
    struct Step {
        // When false nothing is fed for this step, and the finger must turn Stationary by itself.
        bool move;
        Vector2 to;
        TouchPhase phase;
        Vector2 delta;
    };
    InputFeed::TouchDown(3, {10, 10});
    Frame();
    ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes an index into the current touches, not a finger id: finger 3 is found at
    // index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // Each delta is measured from the previous frame: x going from 10 to 15 gives {5, 0}. A move
    // to the same point gives zero and counts as Stationary.
    const Step steps[] = {
        {false, {}, TouchPhase::Stationary, {0, 0}},
        {true, {15, 10}, TouchPhase::Moved, {5, 0}},
        {true, {15, 10}, TouchPhase::Stationary, {0, 0}},  // moved to where it already was
        {true, {15, 30}, TouchPhase::Moved, {0, 20}},
    };
    for (const auto& s : steps) {
        if (s.move) InputFeed::TouchMove(3, s.to);
        Frame();
        ASSERT_EQ(Input::TouchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_EQ(t.deltaPosition, s.delta);
    }
    // Several moves between two frames add up.
    InputFeed::TouchMove(3, {20, 30});
    InputFeed::TouchMove(3, {25, 35});
    Frame();
    // From (15, 30) by way of (20, 30) to (25, 35) makes (10, 5). Keeping only the last move would
    // give (5, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
    EXPECT_EQ(Input::PointerDelta(), Vector2(10, 5));
    EXPECT_EQ(Vector2(Input::PointerScreenPos()), Vector2(25, 35));
    InputFeed::TouchCancel(3);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Cancelling releases the primary pointer just as lifting the finger does.
    EXPECT_TRUE(Input::PrimaryUp());
}

TEST_F(InputState, PrimaryStaysWithTheFirstFingerUntilAllAreLifted) {
    InputFeed::TouchDown(0, {1, 1});
    Frame();
    InputFeed::TouchDown(1, {50, 50});
    Frame();
    EXPECT_FALSE(Input::PrimaryDown()) << "a second finger is no new press";
    EXPECT_EQ(Input::TouchCount(), 2);
    InputFeed::TouchMove(1, {60, 60});
    Frame();
    EXPECT_EQ(Vector2(Input::PointerScreenPos()), Vector2(1, 1)) << "other fingers do not move the pointer";
    // Lifts the primary finger while finger 1 stays down. From here until finger 1 is lifted too
    // there is no primary pointer.
    InputFeed::TouchUp(0, {2, 2});
    Frame();
    EXPECT_TRUE(Input::PrimaryUp());
    Frame();
    EXPECT_FALSE(Input::PrimaryHeld()) << "the remaining finger does not take over";
    EXPECT_FALSE(Input::PrimaryDown());
    InputFeed::TouchUp(1, {60, 60});
    Frame();
    // Finger 1 was never primary, so lifting it reports no release.
    EXPECT_FALSE(Input::PrimaryUp());
    InputFeed::TouchDown(1, {70, 70});
    Frame();
    EXPECT_TRUE(Input::PrimaryDown());
    // The same finger becomes primary this time, because no other was down when it touched.
    EXPECT_EQ(Input::PrimaryPointerId(), 1);
}

// Finger 4 is fed together with the release of finger 0, yet its press shows one frame later. One
// frame therefore never reports the end of one gesture and the start of another for the primary
// pointer.
TEST_F(InputState, NewPressInTheFrameOfAReleaseWaitsAFrame) {
    InputFeed::TouchDown(0, {1, 1});
    Frame();
    InputFeed::TouchUp(0, {1, 1});
    InputFeed::TouchDown(4, {9, 9});
    Frame();
    EXPECT_TRUE(Input::PrimaryUp());
    EXPECT_FALSE(Input::PrimaryDown());
    Frame();
    EXPECT_TRUE(Input::PrimaryDown());
    EXPECT_EQ(Input::PrimaryPointerId(), 4);
    EXPECT_EQ(Vector2(Input::PointerScreenPos()), Vector2(9, 9));
}

// While a touch is primary, a mouse press neither starts a new press nor moves the pointer, and
// the pointer id stays that of the finger.
TEST_F(InputState, MouseDoesNotStealAPressedTouchPointer) {
    InputFeed::TouchDown(0, {1, 1});
    Frame();
    InputFeed::MouseDown({100, 100});
    InputFeed::MouseMove({120, 120});
    Frame();
    EXPECT_FALSE(Input::PrimaryDown());
    EXPECT_EQ(Input::PrimaryPointerId(), 0);
    EXPECT_EQ(Vector2(Input::PointerScreenPos()), Vector2(1, 1));
}

TEST_F(InputState, AtMostTenTouches) {
    Log::SetEcho(false);
    Log::StartCapture();
    // Ids run from 0 to 10, so the eleventh finger, id 10, is the one over the limit. It is
    // dropped with a log line and the first ten stay.
    for (int i = 0; i < 11; ++i) InputFeed::TouchDown(i, {float(i), 0});
    Frame();
    EXPECT_EQ(Input::TouchCount(), Input::kMaxTouches);
    EXPECT_TRUE(Log::Contains("finger 10 ignored"));
    Log::StopCapture();
    // Echo and capture are global to the log, so they are put back for the tests that follow.
    Log::SetEcho(true);
}

TEST_F(InputState, GetTouchOutOfRangeGivesADefaultAndAConsoleLine) {
    Log::SetEcho(false);
    Log::StartCapture();
    // No finger is down, so even index 0 is out of range.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2(0, 0));
    EXPECT_TRUE(Log::Contains("out of range"));
    Log::StopCapture();
    Log::SetEcho(true);
}

TEST_F(InputState, WheelAddsUpWithinAFrameAndClearsAfter) {
    InputFeed::Wheel({0, 1});
    InputFeed::Wheel({0, 2});
    Frame();
    // The sum 1 + 2, not just the latest turn. The next frame starts from zero again.
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    Frame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputState, KeysGoDownHoldAndUpOneFrameEach) {
    InputFeed::KeyDown(KeyCode::Space);
    InputFeed::KeyDown(KeyCode::Space);  // auto-repeat is not a new press
    InputFeed::KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The key counts as held in the frame it goes down, although its release is already queued.
    // That release shows in the next frame, where held is false.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::AnyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    InputFeed::KeyDown(KeyCode::None);
    InputFeed::KeyDown(KeyCode::Count);
    Frame();
    EXPECT_FALSE(Input::AnyKeyDown()) << "invalid key codes are ignored";
}

TEST_F(InputState, EventsHeldBackKeepTheirOrder) {
    // A release that must wait holds back everything queued after it.
    InputFeed::TouchDown(0, {0, 0});
    InputFeed::TouchUp(0, {0, 0});
    InputFeed::KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::PrimaryDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // The release and the key press are both still queued. Escape could have been applied at once,
    // but would then have overtaken the release.
    EXPECT_TRUE(InputFeed::HasPending());
    Frame();
    EXPECT_TRUE(Input::PrimaryUp());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputState, FrameSourcesFeedTheFrameTheyRunIn) {
    int frames = 0;
    // Sources run while a frame begins, before its events are applied, so a touch fed on the
    // second run is already visible in that frame.
    int id = InputFeed::AddFrameSource([&] {
        if (++frames == 2) InputFeed::TouchDown(7, {3, 4});
    });
    Frame();
    EXPECT_FALSE(Input::PrimaryDown());
    Frame();
    EXPECT_TRUE(Input::PrimaryDown());
    // The callback refers to the local counter, so it must be gone before the test returns. The
    // count staying at 2 after another frame proves that it is.
    InputFeed::RemoveFrameSource(id);
    Frame();
    EXPECT_EQ(frames, 2);
}

TEST_F(InputState, ResetReleasesEverything) {
    InputFeed::TouchDown(0, {1, 1});
    InputFeed::KeyDown(KeyCode::W);
    Frame();
    // Still queued when Reset runs, which must drop it along with the applied state. Reset also
    // reports no release: neither a touch nor an up event is left behind.
    InputFeed::TouchMove(0, {5, 5});
    InputFeed::Reset();
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PrimaryHeld());
    EXPECT_FALSE(Input::PrimaryUp());
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(InputFeed::HasPending());
}

}  // namespace
