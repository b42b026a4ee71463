// Window events as the engine receives them: the mouse and fingers as
// pointers in screen pixels (through the letterbox), the held mouse also as
// a touch, keys, focus, the background and closing the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/input/IPointerHandler.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/PointerView.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/PointerEventLog.h"
#include "support/TestRuntime.h"

using namespace eng;
using Kind = DesktopHost::TestEvent::Kind;

namespace {

// Each test gets its own headless 200 x 400 window. Posted events wait in the host until
// PumpEvents hands them to the engine, and the runtime step after that is what Input's answers are
// read from. So a test posts, calls Frame, then checks. Two events posted before one Frame arrive
// together, while a Frame between them makes them separate steps of a gesture.
class DesktopEvents : public test::RuntimeTest {
protected:
    void SetUp() override {
        DesktopHostSettings s;
        s.width = 200;
        s.height = 400;
        s.headless = true;
        s.sound = false;
        std::string error;
        host_ = DesktopHost::Open(s, error);
        ASSERT_TRUE(host_) << error;
    }
    // The host goes first because closing it puts back the screen size from before it opened.
    // Resetting the screen before that would let the closing window overwrite the reset.
    void TearDown() override {
        host_.reset();
        Screen::Reset();
    }
    // Only queues the event. Coordinates are window pixels from the top left with y downwards, the
    // opposite of the screen points Input reports.
    void Post(Kind kind, float x = 0, float y = 0, long long finger = 0) {
        DesktopHost::TestEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.finger = finger;
        host_->PostForTest(e);
    }
    void Key(Kind kind, int key) {
        DesktopHost::TestEvent e;
        e.kind = kind;
        e.key = key;
        host_->PostForTest(e);
    }
    // The events reach the engine, and a frame reads them.
    bool Frame() {
        // Pumping comes before the step so that the events just posted show in this very frame.
        // The result is the pump's own answer, false once the window has been closed.
        const bool open = host_->PumpEvents();
        rt.StepFrame();
        return open;
    }

    std::unique_ptr<DesktopHost> host_;
};

// The screen point (origin bottom left) of a window point on the 200 x 400
// window, which shows the screen unscaled.
Vector2 ScreenOf(float x, float y) { return {x + 0.5f, 400 - (y + 0.5f)}; }

// Counts the collider route's messages to its object.
class PointerCount : public Component, public IPointerHandler {
public:
    int downs = 0, drags = 0, ups = 0, buttons = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseDrag() override { ++drags; }
    void OnMouseUp() override { ++ups; }
    void OnMouseUpAsButton() override { ++buttons; }
};

TEST_F(DesktopEvents, OpeningSetsTheScreenSize) {
    EXPECT_EQ(Screen::Width(), 200);
    EXPECT_EQ(Screen::Height(), 400);
    EXPECT_EQ(host_->videoDriver(), "offscreen");
    EXPECT_TRUE(host_->headless());
}

TEST_F(DesktopEvents, MouseIsThePrimaryPointerWithTheOriginAtTheBottomLeft) {
    Post(Kind::MouseDown, 20, 30);
    Frame();
    EXPECT_TRUE(Input::PrimaryDown());
    // The mouse is pointer -1 even while it also plays a touch, whose finger id is 0, so the two
    // ids stay apart.
    EXPECT_EQ(Input::PrimaryPointerId(), -1);
    // A mouse event stands for the middle of its window pixel, hence the half: x 20 reads as 20.5,
    // and y 30 reads as 400 - 30.5 = 369.5 from the bottom.
    EXPECT_FLOAT_EQ(Input::PointerScreenPos().x, 20.5f);
    EXPECT_FLOAT_EQ(Input::PointerScreenPos().y, 400 - 30.5f);
    Post(Kind::MouseMove, 60, 90);
    Frame();
    EXPECT_TRUE(Input::PrimaryHeld());
    EXPECT_FLOAT_EQ(Input::PointerScreenPos().x, 60.5f);
    EXPECT_FLOAT_EQ(Input::PointerScreenPos().y, 400 - 90.5f);
    Post(Kind::MouseUp, 60, 90);
    Frame();
    EXPECT_TRUE(Input::PrimaryUp());
}

TEST_F(DesktopEvents, ResizedWindowMapsThroughTheLetterbox) {
    // 400 x 1200: the 200 x 400 screen shows at twice its size, 400 x 800
    // from y 200, with bars above and below.
    Post(Kind::Resize, 400, 1200);
    // The half pixel is added before the scale is undone: x is 150.5 / 2 = 75.25, and y is (400.5
    // - 200) / 2 = 100.25 below the top of the picture, or 299.75 from the bottom.
    Post(Kind::MouseDown, 150, 400);
    Frame();
    ASSERT_TRUE(Input::PrimaryDown());
    EXPECT_NEAR(Input::PointerScreenPos().x, 75.25f, 0.01f);
    EXPECT_NEAR(Input::PointerScreenPos().y, 400 - 100.25f, 0.01f);
    Post(Kind::MouseUp, 150, 400);
    Frame();
}

TEST_F(DesktopEvents, PressOnTheBarsPressesNothing) {
    Post(Kind::Resize, 400, 1200);
    Post(Kind::MouseDown, 150, 100);  // above the picture
    Frame();
    EXPECT_FALSE(Input::PrimaryDown());
    EXPECT_FALSE(Input::PrimaryHeld());
    // The release is checked too: a press that was refused must not leave a lone release for the
    // game to act on.
    Post(Kind::MouseUp, 150, 100);
    Frame();
    EXPECT_FALSE(Input::PrimaryUp());
}

TEST_F(DesktopEvents, DragOffThePictureStaysOnTheScreenEdge) {
    Post(Kind::Resize, 400, 1200);
    Post(Kind::MouseDown, 150, 400);
    Frame();
    // The press began on the picture, so the drag goes on outside it and each axis is clamped.
    // Unclamped, x would be 420.5 / 2 = 210.25 on a screen 200 wide, and y would be 519.75 on a
    // screen 400 high.
    Post(Kind::MouseMove, 420, -40);
    Frame();
    EXPECT_TRUE(Input::PrimaryHeld());
    EXPECT_FLOAT_EQ(Input::PointerScreenPos().x, 200);
    EXPECT_FLOAT_EQ(Input::PointerScreenPos().y, 400);
    Post(Kind::MouseUp, 420, -40);
    Frame();
    EXPECT_TRUE(Input::PrimaryUp());
}

TEST_F(DesktopEvents, FingersAreTouchesAndTheFirstIsThePrimaryPointer) {
    // The finger number is the window's own and may be large. The engine sees a small slot number
    // instead, below kMaxTouches, which is why the test compares slots with each other and never
    // with 9001 or 77.
    Post(Kind::TouchDown, 40, 40, 9001);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::TouchSupported());
    EXPECT_TRUE(Input::PrimaryDown());
    const int first = Input::GetTouch(0).fingerId;
    EXPECT_EQ(Input::PrimaryPointerId(), first);
    Post(Kind::TouchDown, 160, 300, 77);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_NE(Input::GetTouch(1).fingerId, first);
    EXPECT_LT(Input::GetTouch(1).fingerId, Input::kMaxTouches);
    // Unlike the mouse, a finger gets no half pixel: window 160, 300 reads as 160, 100.
    EXPECT_NEAR(Input::GetTouch(1).position.x, 160, 0.01f);
    EXPECT_NEAR(Input::GetTouch(1).position.y, 100, 0.01f);
    Post(Kind::TouchUp, 40, 40, 9001);
    Post(Kind::TouchUp, 160, 300, 77);
    Frame();
    // A lifted finger still counts as a touch in the frame that reports its end, so it takes a
    // second frame for the count to reach zero.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopEvents, HeldMouseIsOneTouchThroughItsPhases) {
    // One gesture, frame by frame: what the posted events are, and what the
    // touch and the primary pointer show in the frame after them.
    struct Step {
        // With post false nothing is sent, and x and y only say where the resting pointer should
        // still be. The delta is in screen pixels with y upwards, measured from the step before:
        // going from window y 30 to 90 gives 40, -60 for the second step.
        Kind kind;
        float x, y;
        bool post;
        TouchPhase phase;
        Vector2 delta;
        bool primaryDown, primaryUp;
    };
    const Step steps[] = {
        {Kind::MouseDown, 20, 30, true, TouchPhase::Began, {0, 0}, true, false},
        {Kind::MouseMove, 60, 90, true, TouchPhase::Moved, {40, -60}, false, false},
        {Kind::MouseMove, 60, 90, false, TouchPhase::Stationary, {0, 0}, false, false},
        {Kind::MouseMove, 50, 95, true, TouchPhase::Moved, {-10, -5}, false, false},
        {Kind::MouseUp, 70, 100, true, TouchPhase::Ended, {20, -5}, false, true},
    };
    // The steps depend on each other and must run in this order. The release moves as well, from
    // 50, 95 to 70, 100, so the ended touch carries a delta of 20, -5 instead of losing that last
    // movement.
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "at window " << step.x << ", " << step.y);
        if (step.post) Post(step.kind, step.x, step.y);
        Frame();
        ASSERT_EQ(Input::TouchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, step.phase);
        EXPECT_FLOAT_EQ(t.position.x, ScreenOf(step.x, step.y).x);
        EXPECT_FLOAT_EQ(t.position.y, ScreenOf(step.x, step.y).y);
        EXPECT_FLOAT_EQ(t.deltaPosition.x, step.delta.x);
        EXPECT_FLOAT_EQ(t.deltaPosition.y, step.delta.y);
        // The mouse stays the one primary pointer, at the touch's place.
        EXPECT_EQ(Input::PrimaryPointerId(), -1);
        EXPECT_EQ(Input::PrimaryDown(), step.primaryDown);
        EXPECT_EQ(Input::PrimaryUp(), step.primaryUp);
        // In the frame of the release the pointer is up and no longer held, so the two are never
        // true together here.
        EXPECT_EQ(Input::PrimaryHeld(), !step.primaryUp);
        EXPECT_FLOAT_EQ(Input::PointerScreenPos().x, t.position.x);
        EXPECT_FLOAT_EQ(Input::PointerScreenPos().y, t.position.y);
    }
    // The ended touch lasts one frame. One more frame without events must clear both it and the
    // release.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PrimaryHeld());
    EXPECT_FALSE(Input::PrimaryUp());
}

TEST_F(DesktopEvents, QuickClickIsOneTouchBeganThenEnded) {
    // Press and release between two frames: each phase gets its own frame,
    // and the primary pointer goes down and up once.
    Post(Kind::MouseDown, 20, 30);
    Post(Kind::MouseUp, 20, 30);
    std::vector<TouchPhase> phases;
    int downs = 0, ups = 0;
    // Two frames are enough for the two phases. The other two would reveal a phase, press or
    // release that is reported again.
    for (int i = 0; i < 4; ++i) {
        Frame();
        for (int k = 0; k < Input::TouchCount(); ++k) phases.push_back(Input::GetTouch(k).phase);
        downs += Input::PrimaryDown();
        ups += Input::PrimaryUp();
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

// Hovering moves the primary pointer but makes no touch; that takes a held button.
TEST_F(DesktopEvents, MouseWithoutTheButtonPlaysNoTouch) {
    Post(Kind::MouseMove, 20, 30);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FLOAT_EQ(Input::PointerScreenPos().x, ScreenOf(20, 30).x);
}

TEST_F(DesktopEvents, MousePressWhileAFingerIsDownPlaysNoTouch) {
    Post(Kind::TouchDown, 40, 40, 9001);
    Frame();
    Post(Kind::MouseDown, 100, 200);
    Post(Kind::MouseMove, 120, 220);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 40);
    // The finger keeps its own place and phase although the mouse moved in the same frame, so
    // mouse movement does not leak into a real touch. The mouse button itself is still tracked.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::MouseButtonHeld());
    Post(Kind::TouchUp, 40, 40, 9001);
    Post(Kind::MouseUp, 120, 220);
    Frame();
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// The mouse's touch holds slot 0, so the finger must get a different one, or the two gestures
// would mix. The mouse was first and stays the primary pointer, and its release ends only its own
// touch.
TEST_F(DesktopEvents, FingerDownWhileTheMouseIsHeldTakesAnotherSlot) {
    Post(Kind::MouseDown, 20, 30);
    Frame();
    Post(Kind::TouchDown, 160, 300, 77);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_NE(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::PrimaryPointerId(), -1);
    Post(Kind::MouseUp, 20, 30);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Post(Kind::TouchUp, 160, 300, 77);
    Frame();
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopEvents, MouseGestureReachesAColliderOnce) {
    // The object is placed at the world point under the press, so the press lands in the middle of
    // its collider whatever the camera shows.
    const Vector2 press = ScreenOf(100, 200);
    const Vector3 world = PointerView::ScreenToWorld({press.x, press.y, 0});
    GameObject* go = GameObject::Create("Item");
    go->transform()->SetPosition({world.x, world.y, 0});
    go->AddComponent<BoxCollider2D>(Vector2{1, 1});
    PointerCount* item = go->AddComponent<PointerCount>();
    Post(Kind::MouseDown, 100, 200);
    Frame();
    // A small move that stays on the collider, so the release still counts as a click on the
    // object.
    Post(Kind::MouseMove, 102, 201);
    Frame();
    Post(Kind::MouseUp, 102, 201);
    Frame();
    // An extra frame, so that a message delivered late a second time would be counted. The held
    // mouse is both a pointer and a touch, and each count would exceed one if both reached the
    // object.
    Frame();
    EXPECT_EQ(item->downs, 1);
    EXPECT_EQ(item->drags, 1);
    EXPECT_EQ(item->ups, 1);
    EXPECT_EQ(item->buttons, 1);
}

TEST_F(DesktopEvents, MouseClickOnAUIButtonClicksOnce) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    canvas->Refresh();
    RectTransform* box = RectTransform::Create("Button", canvas->rectTransform());
    box->SetSizeDelta({100, 100});  // centred: window 50..150 by 150..250
    box->gameObject()->AddComponent<Image>();
    int clicks = 0;
    box->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    std::vector<std::string> log;
    test::PointerEventLog* events = box->gameObject()->AddComponent<test::PointerEventLog>(&log);

    Post(Kind::MouseMove, 90, 190);  // hovering first, as a mouse does
    Frame();
    Post(Kind::MouseDown, 100, 200);
    Frame();
    // The pointer shifts by 2 and 1 pixels between press and release, well inside the button, and
    // this must still make a click.
    Post(Kind::MouseMove, 102, 201);
    Frame();
    Post(Kind::MouseUp, 102, 201);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
    const auto of = test::PointerEventLog::Of(log, "Button");
    EXPECT_EQ(std::count(of.begin(), of.end(), "down"), 1);
    EXPECT_EQ(std::count(of.begin(), of.end(), "up"), 1);
    EXPECT_EQ(std::count(of.begin(), of.end(), "click"), 1);
    // One entry means the button did not meet the mouse and its touch as two separate pointers.
    EXPECT_EQ(events->pointerIds.size(), 1u);
}

TEST_F(DesktopEvents, LosingTheFocusCancelsTheMouseTouch) {
    Post(Kind::MouseDown, 20, 30);
    Frame();
    Post(Kind::FocusLost);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The touch is cancelled, not ended, so a game can tell an interrupted gesture from a finished
    // one. The primary pointer has no such distinction and simply goes up.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::PrimaryUp());
    Post(Kind::FocusGained);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopEvents, LosingTheFocusEndsAHeldPress) {
    Post(Kind::MouseDown, 20, 30);
    Frame();
    ASSERT_TRUE(Input::PrimaryHeld());
    Post(Kind::FocusLost);
    Frame();
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(Input::PrimaryUp());
    Post(Kind::FocusGained);
    Frame();
    EXPECT_TRUE(Application::IsFocused());
    // The button may be let go while another window has the focus, and that release might never
    // arrive. So the press ends with the focus, and getting the focus back must not revive it.
    EXPECT_FALSE(Input::PrimaryHeld());
}

TEST_F(DesktopEvents, MinimisingPausesAndRestoringResumes) {
    int pauses = 0, resumes = 0;
    // The event is static and the handler refers to this test's local counters, so it has to be
    // unsubscribed before they go out of scope.
    EventToken t = Application::pauseChanged.Subscribe([&](bool paused) { (paused ? pauses : resumes)++; });
    Post(Kind::Minimised);
    // Pumping alone is enough: the pause takes effect while events are read, without a runtime
    // step.
    host_->PumpEvents();
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_TRUE(host_->InBackground());
    Post(Kind::Minimised);  // no change, no second notice
    host_->PumpEvents();
    Post(Kind::Restored);
    host_->PumpEvents();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_FALSE(host_->InBackground());
    Application::pauseChanged.Unsubscribe(t);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

TEST_F(DesktopEvents, KeysReachTheEngine) {
    Key(Kind::KeyDown, 27);
    // The lower case character code stands for the key itself, so 'a' arrives as KeyCode::A. Code
    // 27 arrives as Escape.
    Key(Kind::KeyDown, 'a');
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Key(Kind::KeyUp, 27);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(DesktopEvents, ClosingTheWindowEndsTheLoop) {
    EXPECT_TRUE(host_->PumpEvents());
    Post(Kind::Close);
    EXPECT_FALSE(host_->PumpEvents());
    // Nothing is posted before this second call: once closed, the window stays closed for every
    // later pump tested here.
    EXPECT_FALSE(host_->PumpEvents());
}

TEST_F(DesktopEvents, FrameTimeIsRealAndBounded) {
    // The first frame has no earlier one to measure from, so it gets the ordinary 1/60 s. The next
    // is real elapsed time, which varies by machine, so only its bounds are checked.
    const float first = host_->NextFrameTime();
    EXPECT_FLOAT_EQ(first, 1.0f / 60.0f);
    const float next = host_->NextFrameTime();
    EXPECT_GE(next, 0.0f);
    EXPECT_LE(next, 0.1f);
}

// A window opened for a moment, as a screenshot does, hands the screen size
// and touch support back as they were when it closes: later runtimes in the
// same program must not go on reading the closed window's device (a touch
// game stops seeing touches once touch reads as unsupported).
class DesktopHostClosed : public test::RuntimeTest {
protected:
    // Screen size and touch support are shared by the whole program, and the last case leaves
    // touch unsupported, so both are put back for the tests that follow.
    void TearDown() override {
        Screen::Reset();
        InputFeed::SetTouchSupported(true);
    }
};

TEST_F(DesktopHostClosed, HandsBackTheScreenAndTouchItTookOver) {
    struct Case {
        int width, height;
        bool touch;
        bool fingerWhileOpen;  // a finger makes the window report touch
    };
    // Touch is tried from both starting values, since a host that always left the same value
    // behind would pass one of them. In the second case the finger turns support on, and closing
    // must turn it off again. Neither size is the window's 200 x 400, so a size left behind would
    // show.
    for (const Case c : {Case{540, 960, true, false}, Case{300, 500, false, true}}) {
        SCOPED_TRACE(c.touch ? "touch supported before" : "no touch before");
        Screen::SetSize(c.width, c.height);
        InputFeed::SetTouchSupported(c.touch);
        DesktopHostSettings s;
        s.width = 200;
        s.height = 400;
        s.headless = true;
        s.sound = false;
        std::string error;
        std::unique_ptr<DesktopHost> host = DesktopHost::Open(s, error);
        ASSERT_TRUE(host) << error;
        ASSERT_EQ(Screen::Width(), 200);
        if (c.fingerWhileOpen) {
            DesktopHost::TestEvent e;
            e.kind = Kind::TouchDown;
            e.x = 50;
            e.y = 50;
            host->PostForTest(e);
            host->PumpEvents();
            ASSERT_TRUE(Input::TouchSupported());
        }
        // Destroying the host is what closes the window and restores the earlier values.
        host.reset();
        EXPECT_EQ(Screen::Width(), c.width);
        EXPECT_EQ(Screen::Height(), c.height);
        EXPECT_EQ(Input::TouchSupported(), c.touch);
    }
}

}  // namespace
