// The scroll view on the simulated clock: following the finger, coasting
// with inertia until it stops, springing back past the edges, clamping, and
// the hooks a subclass adds after the base handling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "support/UiClicks.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr float kViewSize = 400;
constexpr float kContentHeight = 4000;
constexpr float kMaxScroll = kContentHeight - kViewSize;  // content y at the bottom edge

// A scroll view that reports its drags after the base handling, as the
// game's list does.
class HookedScroll : public ScrollRect {
public:
    std::vector<std::string> hooks;
    std::vector<bool> draggingSeen;
    std::vector<float> contentYSeen;
    void OnBeginDrag(PointerEventData& e) override {
        ScrollRect::OnBeginDrag(e);
        Note("begin");
    }
    void OnDrag(PointerEventData& e) override {
        ScrollRect::OnDrag(e);
        Note("drag");
    }
    void OnEndDrag(PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        Note("end");
    }

private:
    void Note(const char* what) {
        hooks.push_back(what);
        draggingSeen.push_back(dragging());
        contentYSeen.push_back(content->anchoredPosition().y);
    }
};

class ScrollRectTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        Canvas* canvas = kit::MakeCanvas();
        // The view covers screen x 70..470, y 280..680.
        RectTransform* view = kit::Panel(canvas->rectTransform(), "Viewport", {.size = {kViewSize, kViewSize}});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        // Content hangs from the view's top edge; its anchored y grows as the
        // list scrolls down.
        content = kit::Panel(view, "Content", {.size = {kViewSize, kContentHeight}});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<HookedScroll>();
        scroll->content = content;
        scroll->viewport = view;
        scroll->horizontal = false;
        scroll->onValueChanged.Subscribe([this](Vector2 p) { changes.push_back(p); });
    }
    float Y() const { return content->anchoredPosition().y; }
    void Run() { rt.StepFrames(input.PendingFrames(), kDt); }
    // A finger pressed at screen y `fromY`, moved `steps` times by `step`
    // pixels per frame, then lifted (the lift frame is run too).
    void Swipe(float fromY, float step, int steps) {
        input.PressScreen({270, fromY});
        for (int i = 1; i <= steps; ++i) input.MoveToScreen({270, fromY + step * i});
        input.Release();
        Run();
    }

    RectTransform* content = nullptr;
    HookedScroll* scroll = nullptr;
    std::vector<Vector2> changes;
    test::InputScript input;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerOnceTheDragBegins) {
    input.PressScreen({270, 300});
    input.MoveToScreen({270, 320});  // past the threshold: the drag begins here
    input.MoveToScreen({270, 350});
    input.MoveToScreen({270, 420});
    Run();
    EXPECT_NEAR(Y(), 100, 1e-3f) << "moved with the finger from where the drag began";
    EXPECT_TRUE(scroll->dragging());
    input.Release();
    Run();
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, InertiaCoastsSlowerAndSlowerThenStops) {
    Swipe(290, 30, 12);  // up 360 px at 1800 px per second
    float releaseY = Y();
    float releaseSpeed = scroll->velocity().y;
    ASSERT_GT(releaseSpeed, 500) << "the release carries the finger's speed";

    // Coasting: every frame a little slower and further, until it stops.
    float lastY = releaseY, lastSpeed = releaseSpeed;
    int frames = 0;
    while (scroll->velocity().y > 0 && frames < 600) {
        rt.StepFrame(kDt);
        ++frames;
        float v = scroll->velocity().y;
        EXPECT_LT(v, lastSpeed);
        if (v > 0) {
            EXPECT_GT(Y(), lastY);
        }
        lastY = Y();
        lastSpeed = v;
    }
    EXPECT_EQ(scroll->velocity().y, 0) << "it stops";
    // The speed falls by decelerationRate each second and the motion ends
    // below 1 unit per second.
    float expectedFrames = std::log(releaseSpeed) / std::log(1 / scroll->decelerationRate) / kDt;
    EXPECT_NEAR(frames, expectedFrames, 2);
    // The glide is the integral of that speed.
    float expectedGlide = releaseSpeed / std::log(1 / scroll->decelerationRate);
    EXPECT_NEAR(Y() - releaseY, expectedGlide, expectedGlide * 0.02f);

    float restY = Y();
    rt.StepSeconds(1, kDt);
    EXPECT_EQ(Y(), restY) << "at rest it stays put";
}

TEST_F(ScrollRectTest, WithoutInertiaItStopsAtTheRelease) {
    scroll->inertia = false;
    Swipe(290, 30, 12);
    float y = Y();
    rt.StepSeconds(0.5f, kDt);
    EXPECT_EQ(Y(), y);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, PressStopsTheCoast) {
    Swipe(290, 30, 12);
    rt.StepFrames(5, kDt);
    ASSERT_GT(scroll->velocity().y, 0);
    input.PressScreen({270, 400});
    Run();
    EXPECT_EQ(scroll->velocity().y, 0);
    float y = Y();
    rt.StepFrames(10, kDt);
    EXPECT_EQ(Y(), y);
    input.Release();
    Run();
}

struct ElasticCase {
    const char* name;
    float startY;
    float edgeY;
};

TEST_F(ScrollRectTest, ElasticContentSpringsBackToTheEdgeAndRestsOnIt) {
    const ElasticCase cases[] = {
        {"one row above the top", -435, 0},
        {"past the bottom", kMaxScroll + 300, kMaxScroll},
    };
    for (const ElasticCase& c : cases) {
        SCOPED_TRACE(c.name);
        content->SetAnchoredPosition({0, c.startY});
        float gap = std::fabs(c.startY - c.edgeY);
        // About 60% of the way back after `elasticity` seconds (critically
        // damped), without ever passing the edge.
        float last = std::fabs(Y() - c.edgeY);
        for (int i = 0; i < 60; ++i) {
            rt.StepFrame(kDt);
            float left = std::fabs(Y() - c.edgeY);
            EXPECT_LE(left, last);
            EXPECT_TRUE(c.startY < c.edgeY ? Y() <= c.edgeY : Y() >= c.edgeY) << "no overshoot";
            if (i == 5) {
                EXPECT_GT(left, gap * 0.25f);
                EXPECT_LT(left, gap * 0.5f);
            }
            last = left;
        }
        EXPECT_NEAR(Y(), c.edgeY, 1e-3f) << "after a second it rests on the edge";
        EXPECT_EQ(scroll->velocity().y, 0);
    }
}

TEST_F(ScrollRectTest, ElasticReturnRunsWhileTheGameIsPaused) {
    rt.SetTimeScale(0);
    content->SetAnchoredPosition({0, -435});
    rt.StepSeconds(1, kDt);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    rt.SetTimeScale(1);
}

TEST_F(ScrollRectTest, PullingPastTheTopGivesLessThanTheFingerAndComesBack) {
    input.PressScreen({270, 600});
    for (int i = 1; i <= 10; ++i) input.MoveToScreen({270, 600 - 30.0f * i});  // down 300 px
    Run();
    // The drag began at 570, so the finger pulled the content 270 px down.
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -270 * 0.5f) << "rubber resistance past the edge";
    input.Release();
    Run();
    rt.StepSeconds(1, kDt);
    EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    input.PressScreen({270, 600});
    for (int i = 1; i <= 10; ++i) input.MoveToScreen({270, 600 - 30.0f * i});
    Run();
    EXPECT_EQ(Y(), 0);
    input.Release();
    Run();

    content->SetAnchoredPosition({0, kMaxScroll - 50});
    Swipe(290, 40, 10);  // a hard flick towards the bottom
    for (int i = 0; i < 300; ++i) {
        rt.StepFrame(kDt);
        EXPECT_LE(Y(), kMaxScroll + 1e-3f);
    }
    EXPECT_NEAR(Y(), kMaxScroll, 1e-3f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, HooksRunAfterTheBaseHandling) {
    input.PressScreen({270, 300});
    input.MoveToScreen({270, 320}).MoveToScreen({270, 380});
    input.Release();
    Run();
    std::vector<std::string> expected = {"begin", "drag", "drag", "end"};
    EXPECT_EQ(scroll->hooks, expected);
    EXPECT_EQ(scroll->draggingSeen, (std::vector<bool>{true, true, true, false}));
    ASSERT_EQ(scroll->contentYSeen.size(), 4u);
    EXPECT_NEAR(scroll->contentYSeen[2], 60, 1e-3f) << "the content had already moved";
}

TEST_F(ScrollRectTest, MouseWheelOverTheViewScrolls) {
    test::InputScript mouse(true);
    scroll->scrollSensitivity = 40;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    mouse.MoveToScreen({270, 480}).Wheel({0, -1}).Wheel({0, -2});
    rt.StepFrames(mouse.PendingFrames(), kDt);
    EXPECT_NEAR(Y(), 120, 1e-3f) << "turning the wheel towards you goes down the list";
    mouse.Wheel({0, 5});
    rt.StepFrames(mouse.PendingFrames(), kDt);
    EXPECT_EQ(Y(), 0) << "clamped at the top";
    mouse.MoveToScreen({20, 20}).Wheel({0, -1});  // off the view
    rt.StepFrames(mouse.PendingFrames(), kDt);
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopOneToBottomZero) {
    rt.StepFrame(kDt);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), kMaxScroll, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), kMaxScroll * 0.75f, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);

    rt.StepFrame(kDt);
    changes.clear();
    scroll->SetVerticalNormalizedPosition(1);
    rt.StepFrame(kDt);
    ASSERT_EQ(changes.size(), 1u) << "one change reported for the move";
    EXPECT_NEAR(changes[0].y, 1, 1e-5f);
    rt.StepFrame(kDt);
    EXPECT_EQ(changes.size(), 1u) << "nothing moved, nothing reported";
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsAndCancelsItsClick) {
    int clicks = 0;
    RectTransform* row = kit::RectOf(test::CountClicks(kit::MakeButton(content, "Row", {.size = {300, 80}}), clicks));
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->SetAnchoredPosition({0, -100});
    // The row sits at screen y 580 (100 below the view's top edge at 680).
    input.PressScreen({270, 580}).Release();
    Run();
    EXPECT_EQ(clicks, 1) << "a tap on the row clicks it";
    input.PressScreen({270, 580});
    for (int i = 1; i <= 5; ++i) input.MoveToScreen({270, 580 + 20.0f * i});
    input.Release();
    Run();
    EXPECT_EQ(clicks, 1) << "a drag that starts on the row scrolls instead";
    EXPECT_GT(Y(), 50);
}

}  // namespace
