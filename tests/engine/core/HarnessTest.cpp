/*
 * Checks the test runtime's own stepping: how many frames a span of time takes, what the clocks
 * read afterwards, and the order of work inside a frame. The tests drive frames through the
 * fixture's runtime and observe them through the static clock, lambdas that append to local
 * vectors, and small components. Hooks and components capture those vectors by reference or
 * pointer, so hooks are removed by id before a test ends. The two order tests record the exact
 * sequence, which other tests can rely on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"

#include "support/TestRuntime.h"

namespace {

class Harness : public eng::test::RuntimeTest {};

TEST_F(Harness, StepsBySecondsInWholeFramesOfTheGivenLength) {
    rt.StepSeconds(1.0f);
    // Without a given length a step lasts 1/60 s, so one second takes 60 frames.
    EXPECT_EQ(rt.frame(), 60);
    EXPECT_NEAR(eng::Time::time(), 1.0f, 1e-4f);
    rt.SetTimeScale(0.5f);
    // One second in frames of 0.1 s adds 10 frames, 60 + 10 = 70. At half speed each adds 0.05 s
    // of scaled time, so time goes from 1.0 to 1.5 while the unscaled clocks go from 1.0 to 2.0.
    rt.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(rt.frame(), 70);
    EXPECT_NEAR(eng::Time::time(), 1.5f, 1e-4f);
    EXPECT_NEAR(eng::Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(eng::Time::realtimeSinceStartup(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 0.1f);
}

TEST_F(Harness, BeforeEachFrameRunsAheadOfEveryStep) {
    std::vector<int> seen;
    int id = rt.BeforeEachFrame([&](int next) {
        seen.push_back(next);
        // The callback is given the number of the coming frame while the clock still shows the
        // last finished one.
        EXPECT_EQ(eng::Time::frameCount(), next - 1) << "before the frame begins";
    });
    rt.StepFrames(3);
    rt.RemoveBeforeEachFrame(id);
    rt.StepFrame();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(Harness, StepUntilStopsWhenTheConditionHolds) {
    // The condition ends the stepping as soon as it holds, and the result tells whether it did.
    // The second call gives up after its limit of 3 frames, leaving the count at 5 + 3 = 8.
    EXPECT_TRUE(rt.StepUntil([] { return eng::Time::frameCount() == 5; }));
    EXPECT_EQ(rt.frame(), 5);
    EXPECT_FALSE(rt.StepUntil([] { return false; }, 3));
    EXPECT_EQ(rt.frame(), 8);
}

TEST_F(Harness, AStepInsideAFrameIsRefused) {
    struct Nested : eng::Component {
        eng::Runtime* r = nullptr;
        // Runs inside a frame, so this request is turned down with a console line and the frame
        // count stays at 1.
        void Update() override { r->Step(0.1f); }
    };
    eng::GameObject::Create("N")->AddComponent<Nested>()->r = &rt.runtime();
    rt.StepFrame();
    EXPECT_EQ(rt.frame(), 1);
    EXPECT_TRUE(rt.LogContains("inside a frame"));
}

TEST_F(Harness, FrameHooksRunInTheirPlaces) {
    std::vector<std::string> order;
    struct Mark : eng::Component {
        std::vector<std::string>* o = nullptr;
        void FixedUpdate() override { o->push_back("FixedUpdate"); }
        void Update() override { o->push_back("Update"); }
        void LateUpdate() override { o->push_back("LateUpdate"); }
        void Start() override {
            // The vector is passed as a parameter, not captured. Parameters are copied into the
            // coroutine's frame, while the lambda object and its captures are gone after this
            // statement, long before the loop resumes.
            StartCoroutine([](std::vector<std::string>* o) -> eng::Routine {
                while (true) {
                    co_await eng::NextFrame();
                    o->push_back("routine");
                }
            }(o));
            StartCoroutine([](std::vector<std::string>* o) -> eng::Routine {
                while (true) {
                    co_await eng::WaitForEndOfFrame();
                    o->push_back("end of frame");
                }
            }(o));
            // The period equals the frame length used below, so the call is due once in the
            // recorded frame.
            InvokeRepeating([this] { o->push_back("invoke"); }, 0, 0.02f);
        }
    };
    using eng::FramePhase;
    std::vector<int> ids;
    for (auto [phase, name] : {std::pair{FramePhase::PhysicsStep, "physics"}, {FramePhase::Contacts, "contacts"},
                               {FramePhase::Input, "input"}, {FramePhase::Tweens, "tweens"},
                               {FramePhase::Commit, "commit"}})
        ids.push_back(eng::FrameHooks::Add(phase, [&order, n = std::string(name)](float) { order.push_back(n); }));
    eng::GameObject::Create("M")->AddComponent<Mark>()->o = &order;
    rt.StepFrame(0.02f);  // Start, end of frame (first wait)
    // Drops the start-up frame, so the comparison covers one ordinary frame in which both routines
    // are already waiting.
    order.clear();
    rt.StepFrame(0.02f);
    // The hooks refer to a local vector and must be gone before it is.
    for (int id : ids) eng::FrameHooks::Remove(id);
    EXPECT_EQ(order, (std::vector<std::string>{"FixedUpdate", "physics", "contacts", "input", "Update", "routine",
                                               "invoke", "tweens", "LateUpdate", "end of frame", "commit"}));
}

TEST_F(Harness, HooksOfAPhaseRunInTheirDeclaredOrderNotTheOrderTheyCameIn) {
    using eng::FramePhase;
    using eng::HookOrder;
    std::vector<std::string> order;
    std::vector<int> ids;
    // Each hook keeps its own copy of the name and the extra action, since both parameters end
    // with this call. The ids are gathered even when a running hook calls this helper, so the
    // clean-up finds them all.
    auto add = [&](HookOrder o, std::string name, std::function<void()> also = {}) {
        ids.push_back(eng::FrameHooks::Add(FramePhase::Input, o, [&order, name, also](float) {
            order.push_back(name);
            if (also) also();
        }));
    };
    bool added = false;
    add(HookOrder::Default, "default one");
    add(HookOrder::PointerInput, "pointer");
    // Added without an order, it counts as Default and follows "default one", which came first.
    ids.push_back(eng::FrameHooks::Add(FramePhase::Input, [&order](float) { order.push_back("default two"); }));
    add(HookOrder::ContentLoads, "loads", [&] {
        // Without this guard every frame would add one more late hook.
        if (added) return;
        added = true;
        // Added while the phase runs: it runs in this pass, last, and in
        // its own place from the next frame on.
        add(HookOrder::ContentLoads, "late loads");
    });
    rt.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"loads", "pointer", "default one", "default two", "late loads"}));
    order.clear();
    rt.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"loads", "late loads", "pointer", "default one", "default two"}));
    for (int id : ids) eng::FrameHooks::Remove(id);
    order.clear();
    rt.StepFrame();
    // Covers the hook added during the phase as well, whose id was stored like the others.
    EXPECT_TRUE(order.empty());
}

}  // namespace
