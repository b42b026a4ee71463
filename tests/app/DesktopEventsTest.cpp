// Window events as the engine receives them: the mouse and fingers as
// pointers in screen pixels (through the letterbox), keys, focus, the
// background and closing the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "support/TestRuntime.h"

using namespace eng;
using Kind = DesktopHost::TestEvent::Kind;

namespace {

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
    void TearDown() override {
        host_.reset();
        Screen::Reset();
    }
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
        const bool open = host_->PumpEvents();
        rt.StepFrame();
        return open;
    }

    std::unique_ptr<DesktopHost> host_;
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
    EXPECT_EQ(Input::PrimaryPointerId(), -1);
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
    Post(Kind::MouseUp, 150, 100);
    Frame();
    EXPECT_FALSE(Input::PrimaryUp());
}

TEST_F(DesktopEvents, DragOffThePictureStaysOnTheScreenEdge) {
    Post(Kind::Resize, 400, 1200);
    Post(Kind::MouseDown, 150, 400);
    Frame();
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
    EXPECT_NEAR(Input::GetTouch(1).position.x, 160, 0.01f);
    EXPECT_NEAR(Input::GetTouch(1).position.y, 100, 0.01f);
    Post(Kind::TouchUp, 40, 40, 9001);
    Post(Kind::TouchUp, 160, 300, 77);
    Frame();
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
    EXPECT_FALSE(Input::PrimaryHeld());
}

TEST_F(DesktopEvents, MinimisingPausesAndRestoringResumes) {
    int pauses = 0, resumes = 0;
    EventToken t = Application::pauseChanged.Subscribe([&](bool paused) { (paused ? pauses : resumes)++; });
    Post(Kind::Minimised);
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
    EXPECT_FALSE(host_->PumpEvents());
}

TEST_F(DesktopEvents, FrameTimeIsRealAndBounded) {
    const float first = host_->NextFrameTime();
    EXPECT_FLOAT_EQ(first, 1.0f / 60.0f);
    const float next = host_->NextFrameTime();
    EXPECT_GE(next, 0.0f);
    EXPECT_LE(next, 0.1f);
}

}  // namespace
