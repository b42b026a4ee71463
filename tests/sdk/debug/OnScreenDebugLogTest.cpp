// The on-screen log of sent analytics events: what it keeps, how it opens
// and closes, and that it is only there when the developer tools are on.
#include <gtest/gtest.h>

#include <string>

#include "sdk/debug/DebugToolsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/debug/CanvasGui.h"
#include "sdk/debug/OnScreenDebugLog.h"
#include "sdk/debug/VeltraDebugView.h"

namespace Veltra::Testing {
namespace {

// Works on the one log window reached through OnScreenDebugLog::Instance, which is null until
// something opens it. The lines and the event it listens to are static, so they exist apart from
// the window.
class DebugLog : public DebugToolsRun {
protected:
    static OnScreenDebugLog* Window() { return OnScreenDebugLog::Instance.get(); }
    // A collapsed window counts as not open: its object is still active, but IsShow is false.
    static bool IsOpen() { return Window() && Window()->gameObject()->activeInHierarchy() && Window()->IsShow; }
    static size_t Subscribers() { return VeltraFirebase::analytic.OnLogEvent.ListenerCount(); }

    // Presses the button of that label drawn on the last pass; the window's
    // next pass, in the step that follows, answers it.
    void Press(const std::string& label, float dt = eng::test::kFrameDt) {
        // Buttons exist only once a pass has drawn them, so a test must step a frame between
        // opening the window and its first Press.
        ASSERT_NE(Window(), nullptr);
        ASSERT_NE(Window()->DrawnGui(), nullptr) << "no pass has run yet";
        eng::Button* button = Window()->DrawnGui()->FindButton(label);
        ASSERT_NE(button, nullptr) << label << " is not drawn";
        button->Press();
        rt.StepFrame(dt);
    }
};

TEST_F(DebugLog, KeepsTheNewest31LinesNewestFirst) {
    VeltraDebugView::OpenDebugLogScreen();
    // One event more than the log holds: event_1 falls off the back, leaving event_32 in front and
    // event_2 last.
    for (int i = 1; i <= 32; ++i) VeltraFirebase::analytic.LogEvent("event_" + std::to_string(i));

    ASSERT_EQ(OnScreenDebugLog::events.size(), 31u);
    EXPECT_EQ(OnScreenDebugLog::events.front(), "LogEvent: event_32\t \n");
    EXPECT_EQ(OnScreenDebugLog::events.back(), "LogEvent: event_2\t \n");
    // Each line ends in a line break and the lines are joined by one, so an
    // empty line stands between two events.
    EXPECT_EQ(OnScreenDebugLog::GetCachedText().rfind("LogEvent: event_32\t \n\nLogEvent: event_31", 0), 0u);
}

TEST_F(DebugLog, LineListsTheParametersInBrackets) {
    VeltraDebugView::OpenDebugLogScreen();
    // The name is followed by a tab and a space, then " - [key: value]" for each parameter in the
    // order given. Without parameters the line ends right after the space.
    VeltraFirebase::analytic.LogEvent("level_start", {LogParameter("level", 3), LogParameter("mode", std::string("normal"))});
    VeltraFirebase::analytic.LogEvent("app_open", std::vector<LogParameter>{});

    ASSERT_EQ(OnScreenDebugLog::events.size(), 2u);
    EXPECT_EQ(OnScreenDebugLog::events[1], "LogEvent: level_start\t  - [level: 3] - [mode: normal]\n");
    EXPECT_EQ(OnScreenDebugLog::events[0], "LogEvent: app_open\t \n");
}

TEST_F(DebugLog, OpeningTwiceSubscribesOnce) {
    VeltraDebugView::OpenDebugLogScreen();
    VeltraDebugView::OpenDebugLogScreen();
    // A second handler would write each event twice, so the single line below checks the same rule
    // from the other side.
    EXPECT_EQ(Subscribers(), 1u);
    VeltraFirebase::analytic.LogEvent("one");
    EXPECT_EQ(OnScreenDebugLog::events.size(), 1u);
}

TEST_F(DebugLog, ClosedWindowCollectsNothingAndReopensWithItsLines) {
    VeltraDebugView::OpenDebugLogScreen();
    VeltraFirebase::analytic.LogEvent("before");
    // Closing takes the handler off the event but keeps the window object and its lines. That is
    // why "while_closed" is lost and "before" is still there after reopening.
    VeltraDebugView::CloseDebugLogScreen();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Subscribers(), 0u);
    VeltraFirebase::analytic.LogEvent("while_closed");

    eng::GameObject* object = Window()->gameObject();
    VeltraDebugView::OpenDebugLogScreen();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Window()->gameObject(), object) << "reopening uses the same window";
    VeltraFirebase::analytic.LogEvent("after");
    ASSERT_EQ(OnScreenDebugLog::events.size(), 2u);
    EXPECT_EQ(OnScreenDebugLog::events[0], "LogEvent: after\t \n");
    EXPECT_EQ(OnScreenDebugLog::events[1], "LogEvent: before\t \n");
}

TEST_F(DebugLog, WithoutAWindowALineIsDroppedButTheListStillTrimmed) {
    // The list is full at 31. Log first drops the oldest line to make room and then finds no
    // window to write for, so 30 remain and "lost" is not among them.
    OnScreenDebugLog::events.assign(31, "old\n");
    OnScreenDebugLog::Log("lost");
    EXPECT_EQ(OnScreenDebugLog::events.size(), 30u);
    EXPECT_EQ(OnScreenDebugLog::events.front(), "old\n");
    OnScreenDebugLog::Clear("ignored");
    EXPECT_EQ(OnScreenDebugLog::events.size(), 30u) << "Clear needs a live window";
}

// "Close 1" then "Close 2": the gap between the two presses decides.
struct CloseCase {
    const char* name;
    bool pressFirst;
    float gap;  // seconds of game time from the first press to the second
    bool closes;
};

// Runs the timing test once per case on top of the open-and-press helpers.
class DebugLogClose : public DebugLog, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DebugLogClose, ClosesOnlyWhenCloseTwoFollowsCloseOneWithinTwoSeconds) {
    const CloseCase& c = GetParam();
    VeltraDebugView::OpenDebugLogScreen();
    // Quarter-second frames keep the game clock exact.
    rt.StepFrame(0.25f);
    // The case without a first press steps a frame of the same length, so the cases differ only in
    // the press and the gap. For a gap of 1.9 the frames after the first press last 0.25 and 1.65
    // seconds. A gap of exactly 2.0 no longer closes, so the limit itself is outside.
    if (c.pressFirst) Press("Close 1", 0.25f);
    else rt.StepFrame(0.25f);
    rt.StepFrame(0.25f);
    // The second press is answered by the pass of a frame that ends `gap`
    // after the first press's frame.
    Press("Close 2", c.gap - 0.25f);
    EXPECT_EQ(IsOpen(), !c.closes);
    if (c.closes) {
        EXPECT_EQ(Subscribers(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Gaps, DebugLogClose,
                         ::testing::Values(CloseCase{"NoCloseOne", false, 1.0f, false},
                                           CloseCase{"Within", true, 1.9f, true},
                                           CloseCase{"AtTwoSeconds", true, 2.0f, false},
                                           CloseCase{"Later", true, 3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugLog, ClearEmptiesTheLogAndShowBringsItBack) {
    VeltraDebugView::OpenDebugLogScreen();
    VeltraFirebase::analytic.LogEvent("one");
    rt.StepFrame();
    // Both the list and the joined text have to be emptied, since the text is cached apart from
    // the lines.
    Press("Clear");
    EXPECT_TRUE(OnScreenDebugLog::events.empty());
    EXPECT_EQ(OnScreenDebugLog::GetCachedText(), "");

    // Show flips the state: called on an open window it collapses it, and the "Show" button drawn
    // afterwards opens it again. A frame is needed after each change before the new set of buttons
    // can be looked up.
    Window()->Show();  // collapsed: only the "Show" button
    rt.StepFrame();
    EXPECT_EQ(Window()->DrawnGui()->FindButton("Close 1"), nullptr);
    Press("Show");
    EXPECT_TRUE(Window()->IsShow);
    rt.StepFrame();
    EXPECT_NE(Window()->DrawnGui()->FindButton("Close 1"), nullptr);
}

TEST_F(DebugLog, SizeButtonsMoveTheFontWithoutBoundsAndColorCycles) {
    VeltraDebugView::OpenDebugLogScreen();
    rt.StepFrame();
    OnScreenDebugLog* w = Window();
    const float scale = w->ScaleFactor();  // 320 dpi / 80
    EXPECT_FLOAT_EQ(scale, 4.0f);
    EXPECT_EQ(w->TextStyle().fontSize, 64);

    // One press adds 10 to DpiScalingFactor and 0.2 to FontScale. A recomputed scale would be 320
    // / 90, about 3.56, but the first value of 4 is kept, so only FontScale changes the font size.
    Press("Size +");
    EXPECT_EQ(w->DpiScalingFactor, 90);
    EXPECT_FLOAT_EQ(w->FontScale, 1.2f);
    EXPECT_FLOAT_EQ(w->ScaleFactor(), scale) << "the scale factor is fixed at its first computation";
    EXPECT_EQ(w->TextStyle().fontSize, 77);  // 4 x 16 x 1.2 = 76.8

    // Eight steps of 0.2 down from 1.2 give -0.4. Nothing stops the value at zero, and the font
    // size turns negative with it.
    for (int i = 0; i < 8; ++i) Press("Size -");
    EXPECT_NEAR(w->FontScale, -0.4f, 1e-5f);
    EXPECT_EQ(w->TextStyle().fontSize, -26);  // 4 x 16 x -0.4 = -25.6

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->TextStyle().textColor, ConsoleBase::fontColor[i]);
        Press("Color");
    }
    EXPECT_EQ(w->ColorIndex(), 0) << "five colours, then back to white";
}

TEST_F(DebugLog, ScreenWithoutDpiGivesZeroSizes) {
    // Has to come before the window opens, because the scale factor is kept from its first
    // computation. Here it is 0 / 80 = 0, and the font size follows.
    eng::Screen::SetDpi(0);
    VeltraDebugView::OpenDebugLogScreen();
    EXPECT_FLOAT_EQ(Window()->ScaleFactor(), 0.0f);
    EXPECT_EQ(Window()->FontSize(), 0);
    eng::Screen::Reset();
}

TEST_F(DebugLog, TransportHookStartedTwiceAndStoppedOnceLeavesNoHandler) {
    VeltraDebugView::StartTransportDebugView("10.0.0.2", 8080);
    // The second start replaces address and port without adding a second handler, so one stop is
    // enough to leave the event without listeners.
    VeltraDebugView::StartTransportDebugView("10.0.0.3", 8081);
    EXPECT_EQ(Subscribers(), 1u);
    VeltraDebugView::StopTransportDebugView();
    EXPECT_EQ(Subscribers(), 0u);
    EXPECT_EQ(VeltraDebugView::ip, "10.0.0.3");
    EXPECT_EQ(VeltraDebugView::port, 8081);
}

TEST_F(DebugLog, WindowSurvivesASceneLoad) {
    VeltraDebugView::OpenDebugLogScreen();
    rt.BuildScene("Other", [](eng::Scene&) {});
    rt.StepFrame();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(IsOpen());
}

// The tools show event parameters and ids: without the setting nothing opens.
class DebugLogOff : public DebugLog {
protected:
    // Runs after the base constructor has turned the tools on, so it replaces that setting before
    // the test body opens anything.
    DebugLogOff() { SetDeveloperTools(false); }
};

TEST_F(DebugLogOff, DoesNotOpenOrCollect) {
    VeltraDebugView::OpenDebugLogScreen();
    EXPECT_EQ(rt.Find("ScreenDebugLog"), nullptr);
    EXPECT_EQ(Subscribers(), 0u);
    VeltraFirebase::analytic.LogEvent("hidden");
    EXPECT_TRUE(OnScreenDebugLog::events.empty());
    EXPECT_TRUE(rt.LogContains("developer tools are off"));
}

TEST_F(DebugLogOff, AWindowPlacedInASceneHidesItself) {
    // A component placed in a scene does not go through OpenDebugLogScreen, so it has to check the
    // setting itself and switch its own object off.
    rt.BuildScene([](eng::Scene&) { eng::GameObject::Create("Placed")->AddComponent<OnScreenDebugLog>(); });
    ASSERT_NE(rt.Find("Placed"), nullptr);
    EXPECT_FALSE(rt.Find("Placed")->activeSelf());
}

}  // namespace
}  // namespace Veltra::Testing
