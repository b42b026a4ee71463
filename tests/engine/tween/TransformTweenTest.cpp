// Transform tween kinds on a headless runtime, and tweens inside the frame:
// time scale, kill by transform, routines waiting for a tween.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAwait.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

// Steps transform tweens through whole frames of a headless runtime and compares positions, scales
// and angles with values worked out by hand. Make places an object at a local position, a tween is
// started on it, and Run or StepFrame then moves time on. Both go through the fixture's shared rt,
// so time scale and frame order take part in the results. The last test builds runtimes of its own
// instead, since it checks what outlives one.
class TransformTweenTest : public test::RuntimeTest {
protected:
    Transform& Make(const char* name, Vector3 at = {}, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        return *go->transform();
    }
    void Run(float seconds, float dt = 0.125f) {
        // Rounding gives a whole number of frames even when the division is slightly off: 0.5 /
        // 0.125 is 4. The default step is a power of two, so its sums are exact in float.
        for (long i = std::lround(seconds / dt); i > 0; --i) rt.StepFrame(dt);
    }
};

TEST_F(TransformTweenTest, WorldAndLocalMovesUnderAMovedParent) {
    Transform& parent = Make("Parent", {10, 0, 0});
    Transform& child = Make("Child", {1, 1, 0}, &parent);
    // The target is in world space. With the parent at x = 10, reaching world 0 needs a local x of
    // -10.
    Tween::MoveTo(child, {0, 0, 0}, 0.5f);
    Run(0.5f);
    EXPECT_EQ(child.position(), Vector3(0, 0, 0));
    EXPECT_EQ(child.localPosition(), Vector3(-10, 0, 0));
    Tween::LocalMoveTo(child, {2, 2, 0}, 0.5f);
    // Both tweens run in the same frames. The parent ends at (10, 5, 0) and the child's local
    // offset at (2, 2, 0), which gives world (12, 7, 0).
    Tween::LocalMoveY(parent, 5, 0.5f);
    Run(0.5f);
    EXPECT_EQ(child.localPosition(), Vector3(2, 2, 0));
    EXPECT_EQ(child.position(), Vector3(12, 7, 0));
}

TEST_F(TransformTweenTest, RelativeMoveIsMeasuredFromTheStart) {
    Transform& plate = Make("Plate", {3, 1, 0});
    // The offset is added to the value found when the delay ends: 4 + 15 = 19, where reading it at
    // creation would give 18. Delay and move take 1.25 s, and the two runs cover 1.375 s.
    Tween::LocalMoveX(plate, 15, 1).SetRelative().SetDelay(0.25f);
    Run(0.125f);
    plate.SetLocalPosition({4, 1, 0});  // moved during the delay
    Run(1.25f);
    EXPECT_FLOAT_EQ(plate.localPosition().x, 19);
}

TEST_F(TransformTweenTest, ScaleUniformVectorAndOneAxis) {
    Transform& t = Make("Item");
    Tween::ScaleTo(t, 1.1f, 0.25f);
    Run(0.25f);
    EXPECT_EQ(t.localScale(), Vector3(1.1f, 1.1f, 1.1f));
    Tween::ScaleTo(t, Vector3(1, 1, 0), 0.25f);
    Run(0.25f);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 0));
    // Two single-axis tweens share one scale. Each must leave the other's axis alone, and z has to
    // keep the 0 written before.
    Tween::ScaleX(t, 2, 0.5f);
    Tween::ScaleY(t, 4.75f, 0.5f).SetEase(Ease::InBack);
    Run(0.5f);
    EXPECT_EQ(t.localScale(), Vector3(2, 4.75f, 0));
}

TEST_F(TransformTweenTest, WorldRotationAndRelativeTurnsBeyond360) {
    Transform& parent = Make("Arm");
    parent.SetLocalEulerAngles({0, 0, 30});
    Transform& hand = Make("Hand", {}, &parent);
    // The world angle of 90 is made of the parent's 30 and a local 60.
    Tween::RotateTo(hand, {0, 0, 90}, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(hand.eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(hand.localEulerAngles().z, 60, 1e-3);
    // A wheel of fortune: three whole turns back, then 10 degrees more.
    Transform& wheel = Make("Wheel");
    Tween::LocalRotateTo(wheel, {0, 0, -1090}, 2, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    Run(1);
    // Half of the turn is -545, which reads as 175 once two whole turns are added. The full -1090
    // reads as 350.
    EXPECT_NEAR(wheel.localEulerAngles().z, NormalizeAngle360(-545), 1e-2);
    Run(1);
    EXPECT_NEAR(wheel.localEulerAngles().z, NormalizeAngle360(-1090), 1e-3);
}

TEST_F(TransformTweenTest, ZeroDurationRotationLandsAndCompletes) {
    Transform& t = Make("Needle");
    int done = 0;
    // A zero duration still needs one frame to land and call back. The angle reads back in 0 to
    // 360, so -135 shows as 225.
    Tween::LocalRotateTo(t, {0, 0, -135}, 0).OnComplete([&] { ++done; });
    rt.StepFrame();
    EXPECT_NEAR(t.localEulerAngles().z, 225, 1e-3);
    EXPECT_EQ(done, 1);
}

TEST_F(TransformTweenTest, JumpArcsAndAZeroCountIsOneArc) {
    struct Case { int jumps; int arcs; };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        Transform& t = Make("Frog");
        Tween::JumpTo(t, {4, 0, 0}, 2, c.jumps, 1).SetEase(Ease::Linear);
        // Sample the height at the middle of each expected arc and between arcs.
        std::vector<float> heights;
        // The jump lasts 1 s, so 96 samples cover it. With three arcs each gets 32 samples, and
        // the 16th falls on the top, where the height is 2.
        const float dt = 1.0f / 96;
        for (int i = 1; i <= 96; ++i) {
            rt.StepFrame(dt);
            heights.push_back(t.position().y);
        }
        int peaks = 0;
        // A peak rises strictly on its left but may be level on its right, so two equal samples at
        // the top count once. The first and last samples lack a neighbour and are left out.
        for (std::size_t i = 1; i + 1 < heights.size(); ++i)
            if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1]) ++peaks;
        EXPECT_EQ(peaks, c.arcs) << c.jumps;
        EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 2, 0.01f) << c.jumps;
        EXPECT_EQ(t.position(), Vector3(4, 0, 0));
        Destroy(t.gameObject());
    }
}

TEST_F(TransformTweenTest, LocalJumpGoesToALocalPoint) {
    Transform& parent = Make("Shelf", {0, 10, 0});
    Transform& t = Make("Cup", {0, 0, 0}, &parent);
    // Read as a world point, the target would end at local y = -9, because the shelf stands at y =
    // 10.
    Tween::LocalJumpTo(t, {3, 1, 0}, 4, 1, 1);
    Run(1);
    EXPECT_EQ(t.localPosition(), Vector3(3, 1, 0));
}

TEST_F(TransformTweenTest, ShakeStaysWithinItsStrengthAndComesBack) {
    Transform& t = Make("Phone", {1, 2, 0});
    Tween::ShakePosition(t, 0.2f, 0.1f, 10, 90, false, true);
    float furthest = 0;
    // Twelve frames of 1/60 s add up to the 0.2 s duration, so the object must be exactly home
    // after the loop.
    for (int i = 0; i < 12; ++i) {
        rt.StepFrame(1.0f / 60);
        furthest = std::max(furthest, Vector3::Distance(t.position(), {1, 2, 0}));
        EXPECT_LE(Vector3::Distance(t.position(), {1, 2, 0}), 0.1f + 1e-5f);
    }
    EXPECT_GT(furthest, 0.02f);  // it did shake
    EXPECT_EQ(t.position(), Vector3(1, 2, 0));
}

TEST_F(TransformTweenTest, PunchSpringsBackToTheStart) {
    Transform& t = Make("Button");
    Tween::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f);
    Run(0.125f, 1.0f / 64);
    EXPECT_GT(t.localScale().x, 1.0f);  // pushed out first
    Run(0.5f);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(TransformTweenTest, PathGoesThroughItsPointsEvenlyByLength) {
    Transform& t = Make("Ant");
    // Legs of length 3 and 1: a quarter of the time is 1 along the first leg.
    Tween::PathTo(t, {{3, 0, 0}, {3, 1, 0}}, 1).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(t.position().x, 1, 1e-4);
    Run(0.625f);  // 3.5 of 4
    EXPECT_NEAR(t.position().x, 3, 1e-4);
    EXPECT_NEAR(t.position().y, 0.5f, 1e-4);
    Run(0.125f);
    EXPECT_EQ(t.position(), Vector3(3, 1, 0));
}

TEST_F(TransformTweenTest, KillByTransformStopsEveryTweenOnIt) {
    Transform& bag = Make("Bag");
    Transform& other = Make("Other");
    int completes = 0;
    Tween::MoveX(bag, 14.5f, 1).OnComplete([&] { ++completes; });
    Tween::ScaleTo(bag, 1.1f, 1).OnComplete([&] { ++completes; });
    Tween::MoveX(other, 3, 1).OnComplete([&] { ++completes; });
    Run(0.5f);
    EXPECT_TRUE(Tween::IsTweening(&bag));
    // The count covers the move and the scale. Neither completes, so the one completion at the end
    // belongs to the other object.
    EXPECT_EQ(Tween::KillTarget(&bag), 2);
    const Vector3 at = bag.position();
    Run(1);
    EXPECT_EQ(bag.position(), at);
    EXPECT_EQ(completes, 1);
}

TEST_F(TransformTweenTest, TimeScaleStopsScaledTweensButNotUnscaledOnesOrDelayedCalls) {
    Transform& a = Make("Scaled");
    Transform& b = Make("Unscaled");
    int calls = 0;
    Tween::LocalMoveX(a, 1, 1).SetEase(Ease::Linear);
    Tween::LocalMoveX(b, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    // Set before the first frame, so the scaled tween gets no time at all while the other two run
    // on.
    rt.SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(a.localPosition().x, 0);
    EXPECT_NEAR(b.localPosition().x, 0.5f, 1e-4);
    EXPECT_EQ(calls, 1);
    rt.SetTimeScale(2);
    // 0.25 s at scale 2 is 0.5 s of scaled time, half of the one-second move.
    Run(0.25f);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4);
}

// A routine that waits for a tween, then for another one that gets killed.
class Waiter : public Component {
public:
    std::vector<int> steps;
    // Kept as a member so that the test can kill the tween from outside the routine.
    TweenHandle second;
    Routine Run() {
        steps.push_back(1);
        co_await Tween::LocalMoveX(*transform(), 5, 0.5f);
        steps.push_back(2);
        // Ten seconds is far longer than the test runs, so step 3 can be reached through the kill
        // and not through a normal end.
        second = Tween::LocalMoveX(*transform(), 0, 10);
        co_await WaitForCompletion(second);
        steps.push_back(3);
    }
};

TEST_F(TransformTweenTest, ARoutineWaitsForATweensCompletionOrKill) {
    Waiter* w = nullptr;
    rt.BuildScene([&](Scene&) { w = GameObject::Create("Waiter")->AddComponent<Waiter>(); });
    rt.StepFrame();
    // The routine runs up to its first co_await inside this call, so step 1 is there before
    // another frame passes.
    w->StartCoroutine(w->Run());
    EXPECT_EQ(w->steps, std::vector<int>{1});
    Run(0.375f);
    EXPECT_EQ(w->steps, std::vector<int>{1});
    // 0.625 s have now passed, beyond the 0.5 s of the first tween.
    Run(0.25f);
    EXPECT_EQ(w->steps, (std::vector<int>{1, 2}));
    w->second.Kill();
    Run(0.125f);
    EXPECT_EQ(w->steps, (std::vector<int>{1, 2, 3}));
}

TEST(TweenRuntime, TweensEndWhenTheRuntimeIsTornDown) {
    TweenHandle move, call;
    int calls = 0;
    {
        // The inner scope ends this runtime while both tweens have almost 5 s left. The handles
        // live outside it and must still answer.
        test::TestRuntime rt;
        Transform& t = *GameObject::Create("Temp")->transform();
        move = Tween::MoveTo(t, {1, 1, 0}, 5);
        call = Tween::DelayedCall(5, [&] { ++calls; });
        rt.StepFrame();
        EXPECT_TRUE(move.IsActive());
    }
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    test::TestRuntime next;
    // Six seconds pass the call's 5 s delay, so a call that had survived into the new runtime
    // would show in the count.
    next.StepSeconds(6);
    EXPECT_EQ(calls, 0);
}

}  // namespace
