// The scripted input of the harness: what each gesture feeds, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/InputScript.h"
#include "support/TestRuntime.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/Input.h"
#include "engine/input/PointerView.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace eng;

namespace {

// What the input state showed in each frame, read before any Update.
struct FrameSample {
    int touches = 0;
    bool down = false, held = false, up = false;
    Vector2 world;
    // Copied in full, since the input state moves on with the next frame.
    std::vector<Touch> all;
    bool space = false, escape = false;
    Vector2 wheel;
};

class Sampler : public Component {
public:
    // One sample per Update, so after SetUp clears it the index equals the frame number within the
    // script.
    std::vector<FrameSample> frames;
    void Update() override {
        FrameSample s;
        s.touches = Input::TouchCount();
        s.down = Input::PrimaryDown();
        s.held = Input::PrimaryHeld();
        s.up = Input::PrimaryUp();
        s.world = ColliderPointer::PointerWorldPoint();
        // Bounded by the count just read, as asking for an index beyond it would log a line and
        // return a default touch.
        for (int i = 0; i < s.touches; ++i) s.all.push_back(Input::GetTouch(i));
        s.space = Input::GetKeyDown(KeyCode::Space);
        s.escape = Input::GetKeyDown(KeyCode::Escape);
        s.wheel = Input::MouseScrollDelta();
        frames.push_back(s);
    }
};

class InputScriptTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        rt.BuildScene([this](Scene&) { sampler = GameObject::Create("Sampler")->AddComponent<Sampler>(); });
        rt.StepFrame();  // Start
        // Drops what was sampled while the scene started, so that frames[0] is the first scripted
        // frame.
        sampler->frames.clear();
    }
    // Adds no spare frame, which lets the tests compare frames.size() with the exact length of the
    // script.
    void Run() { rt.StepFrames(input.PendingFrames()); }
    Sampler* sampler = nullptr;
    test::InputScript input;
};

TEST_F(InputScriptTest, DragPressesMovesEvenlyAndReleasesAtTheEnd) {
    input.Drag({0, 0}, {2, 1}, 4);
    // One press, 4 moves and one release. Each move covers a quarter of the way, 0.5 in x and 0.25
    // in y, and the release repeats the end point.
    EXPECT_EQ(input.PendingFrames(), 6);
    Run();
    EXPECT_TRUE(input.Done());
    const auto& f = sampler->frames;
    ASSERT_EQ(f.size(), 6u);
    EXPECT_TRUE(f[0].down);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(f[size_t(i)].held);
        EXPECT_NEAR(f[size_t(i)].world.x, 0.5f * float(i), 1e-4f);
        EXPECT_NEAR(f[size_t(i)].world.y, 0.25f * float(i), 1e-4f);
        EXPECT_EQ(f[size_t(i)].all[0].phase, TouchPhase::Moved);
    }
    EXPECT_TRUE(f[5].up);
    EXPECT_NEAR(f[5].world.x, 2.0f, 1e-4f);
}

// Two legs of 2 steps each, between a press and a release, make 6 frames. The corner is reached at
// frame 2 and the end at frame 4.
TEST_F(InputScriptTest, DragPathVisitsEveryPoint) {
    input.DragPath({{0, 0}, {1, 0}, {1, 1}}, 2);
    Run();
    const auto& f = sampler->frames;
    ASSERT_EQ(f.size(), 6u);
    EXPECT_NEAR(f[2].world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(f[2].world.y, 0.0f, 1e-4f);
    EXPECT_NEAR(f[4].world.y, 1.0f, 1e-4f);
}

// The gap grows from 1 to 3 in 4 steps, 0.5 per frame, so it is 2 at frame 2. Both fingers go down
// in the first frame and lift in the last.
TEST_F(InputScriptTest, PinchSpreadsTwoFingers) {
    input.Pinch({0, 0}, 1, 3, 4);
    Run();
    const auto& f = sampler->frames;
    ASSERT_EQ(f.size(), 6u);
    // Touch positions are in screen units, so they are mapped back before measuring. It reads two
    // touches without checking, hence the fatal check on the count before its first use.
    auto gap = [](const FrameSample& s) {
        return Vector2::Distance(Vector2(PointerView::ScreenToWorld(Vector3(s.all[0].position))),
                                 Vector2(PointerView::ScreenToWorld(Vector3(s.all[1].position))));
    };
    ASSERT_EQ(f[0].touches, 2);
    EXPECT_NEAR(gap(f[0]), 1.0f, 1e-3f);
    EXPECT_NEAR(gap(f[2]), 2.0f, 1e-3f);
    EXPECT_NEAR(gap(f[4]), 3.0f, 1e-3f);
    EXPECT_EQ(f[5].all[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f[5].all[1].phase, TouchPhase::Ended);
    EXPECT_EQ(f[0].all[0].fingerId, 0);
    EXPECT_EQ(f[0].all[1].fingerId, 1);
}

// 90 degrees in 3 steps is 30 per frame, with frame 0 as the press at 0 and frame 3 at the full
// turn.
TEST_F(InputScriptTest, TwistTurnsTheLineBetweenTwoFingers) {
    input.Twist({0, 0}, 1, 0, 90, 3);
    Run();
    const auto& f = sampler->frames;
    ASSERT_EQ(f.size(), 5u);
    auto angle = [](const FrameSample& s) {
        Vector2 d = s.all[0].position - s.all[1].position;
        return std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    };
    EXPECT_NEAR(angle(f[0]), 0.0f, 1e-3f);
    EXPECT_NEAR(angle(f[3]), 90.0f, 1e-3f);
    // Each frame's deltas turn the previous line into the current one.
    const Touch &a = f[2].all[0], &b = f[2].all[1];
    Vector2 before = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
    // Frame 2 stands at 60 degrees. Taking each finger's delta off its position gives back frame
    // 1, at 30.
    EXPECT_NEAR(std::atan2(before.y, before.x) * Mathf::Rad2Deg, 30.0f, 1e-2f);
}

TEST_F(InputScriptTest, KeysAndWheel) {
    // A key takes two frames, one down and one up, so Escape goes down at frame 2 and the wheel
    // turns at frame 4.
    input.Key(KeyCode::Space).Key(KeyCode::Escape).Wheel({0, -2});
    Run();
    const auto& f = sampler->frames;
    ASSERT_EQ(f.size(), 5u);
    EXPECT_TRUE(f[0].space);
    EXPECT_FALSE(f[1].space);
    EXPECT_TRUE(f[2].escape);
    EXPECT_EQ(f[4].wheel, Vector2(0, -2));
}

TEST_F(InputScriptTest, CancelEndsTheTouchAsCancelled) {
    input.Press({0, 0}).Cancel();
    Run();
    ASSERT_EQ(sampler->frames.size(), 2u);
    EXPECT_EQ(sampler->frames[1].all[0].phase, TouchPhase::Canceled);
    // A cancelled touch still counts as a release of the primary pointer. Only the phase tells the
    // two apart.
    EXPECT_TRUE(sampler->frames[1].up);
}

TEST_F(InputScriptTest, ClearLiftsWhatIsStillDown) {
    input.Press({0, 0}).Wait(5);
    rt.StepFrames(2);
    input.Clear();
    // Of the 6 queued frames 4 were left. Clear drops them and queues a single one that lifts the
    // finger.
    EXPECT_EQ(input.PendingFrames(), 1);
    Run();
    EXPECT_TRUE(sampler->frames.back().up);
}

TEST_F(InputScriptTest, PressOnANamedObjectFindsAPointInsideItsShape) {
    // An L whose bounding box centre (1, 1) lies outside it.
    GameObject* l = GameObject::Create("L");
    l->transform()->SetPosition({1, 1, 0});
    l->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
    input.PressObject("L").Release();
    Run();
    // Asks the shape itself rather than expecting fixed coordinates, since any point inside the L
    // is a valid choice.
    EXPECT_TRUE(l->GetComponent<PolygonCollider2D>()->OverlapPoint(sampler->frames[0].world));
    EXPECT_TRUE(sampler->frames[0].down);
}

TEST_F(InputScriptTest, ObjectPointIsTakenWhenTheFrameIsPlayed) {
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<PolygonCollider2D>();
    input.Wait(1).TapObject(*box);
    // Plays only the wait. The object then moves while its tap is still queued, and frame 1 must
    // press at the new position (2, -1).
    rt.StepFrame();
    box->transform()->SetPosition({2, -1, 0});
    Run();
    EXPECT_NEAR(sampler->frames[1].world.x, 2.0f, 1e-4f);
    EXPECT_NEAR(sampler->frames[1].world.y, -1.0f, 1e-4f);
}

TEST_F(InputScriptTest, ScriptedTouchIsTheSamePointOnEveryScreenMapping) {
    // A mapping of another screen: world points still land where they were aimed.
    PointerView::Set([](const Vector3& s) { return Vector3(s.x / 100 - 3, s.y / 100 - 4, s.z); },
                     [](const Vector3& w) { return Vector3((w.x + 3) * 100, (w.y + 4) * 100, w.z); });
    // The two functions undo each other: x 1.5 goes to 450 on the screen and back to 1.5, y -2
    // goes to 200 and back to -2. A script with a built-in screen size would miss both.
    input.Tap({1.5f, -2});
    Run();
    EXPECT_NEAR(sampler->frames[0].world.x, 1.5f, 1e-4f);
    EXPECT_NEAR(sampler->frames[0].world.y, -2.0f, 1e-4f);
    // The mapping is shared by the whole process, so later tests would inherit it without this.
    PointerView::ResetDefault();
}

}  // namespace
