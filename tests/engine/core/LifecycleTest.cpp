/*
 * Fixes the order of lifecycle calls from creation to teardown, including changes made while a
 * frame is running. Recorder components write each call as a line in a Journal, and most tests
 * build a scene, step frames and compare the lines in full. Rules about order alone sit in a table
 * that one parameterized test runs. The rest use small components that count or note what reaches
 * them: timers and routines, objects that destroy themselves, fixed steps and platform notices.
 * Creation and destruction are both delayed, to the end of the scene builder and to the end of the
 * frame, so where a test steps decides what it sees.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestRuntime.h"

using coretest::Journal;
using coretest::Recorder;
using eng::GameObject;
using eng::Scene;
using eng::test::TestRuntime;
using Lines = std::vector<std::string>;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // Fixed steps stay out of these journals unless a test asks for them.
    void SetUp() override { eng::Time::SetFixedDeltaTime(100.0f); }
    Journal j;  // outlives the runtime: teardown hooks still write to it
    // Keep this below the journal: members are destroyed in reverse order, so the runtime goes
    // first and its last calls still have somewhere to write.
    TestRuntime rt;
};

TEST_F(Lifecycle, SceneBuiltInCodeSeesEveryCallInOrder) {
    // Undoes the long step from SetUp, because this test wants to see FixedUpdate.
    eng::Time::SetFixedDeltaTime(0.02f);
    rt.BuildScene([&](Scene&) {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Recorder>(j);
        GameObject* b = GameObject::Create("B", a->transform());
        b->AddComponent<Recorder>(j);
        j.Add("built");  // nothing runs while the builder runs
    });
    // Every active object is created before any first frame.
    EXPECT_EQ(j.lines, (Lines{"built", "A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
    j.Clear();

    rt.StepFrame();
    // Each phase finishes for both objects before the next one begins. No FixedUpdate yet: the
    // first frame brings 1/60 s, about 0.0167, which is less than 0.02.
    EXPECT_EQ(j.lines, (Lines{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
    j.Clear();

    // Destroying the parent takes the child along. Both still get the whole next frame, then both
    // are disabled before either is destroyed.
    eng::Destroy(rt.Find("A"));
    EXPECT_TRUE(j.lines.empty()) << "destruction waits for the end of the frame";
    rt.StepFrame();
    // Second frame: 2/60 s have passed, so one fixed step is due.
    EXPECT_EQ(j.lines, (Lines{"A:FixedUpdate", "B:FixedUpdate", "A:Update", "B:Update", "A:LateUpdate",
                              "B:LateUpdate", "A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"}));
    EXPECT_EQ(rt.Find("A"), nullptr);
}

// A table of order rules: each case builds a scene, acts, and compares the
// whole journal ("|" lines are the script's own marks).
struct OrderCase {
    // Becomes the test's name suffix, so it is limited to letters, digits and underscores.
    const char* name;
    // Gets the runtime and journal as arguments because the table exists before any fixture does,
    // so there is nothing to capture.
    std::function<void(TestRuntime&, Journal&)> script;
    Lines expected;
};

// The mark goes in before the frame, so the lines after it belong to that frame or to what the
// script does next.
void Step(TestRuntime& rt, Journal& j) {
    j.Add("|step");
    rt.StepFrame();
}

const OrderCase kOrderCases[] = {
    {"EveryObjectAwakeBeforeAnyStart",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) {
             GameObject::Create("A")->AddComponent<Recorder>(j);
             GameObject::Create("B")->AddComponent<Recorder>(j);
         });
         Step(rt, j);
     },
     {"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "|step", "A:Start", "B:Start", "A:Update", "B:Update",
      "A:LateUpdate", "B:LateUpdate"}},

    {"HiddenObjectIsCreatedAtItsFirstActivation",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) {
             GameObject* h = GameObject::Create("H");
             h->AddComponent<Recorder>(j);
             // Comes after AddComponent and still prevents Awake, since nothing is woken until the
             // builder returns. That is why no H line precedes the first "|step".
             h->SetActive(false);
         });
         Step(rt, j);
         j.Add("|show");
         rt.Find("H")->SetActive(true);
         // Start waited through activation and runs in this frame, ahead of Update.
         Step(rt, j);
         j.Add("|hide");
         rt.Find("H")->SetActive(false);
         j.Add("|show");
         rt.Find("H")->SetActive(true);  // created once, started once
         Step(rt, j);
     },
     {"|step", "|show", "H:Awake", "H:OnEnable", "|step", "H:Start", "H:Update", "H:LateUpdate", "|hide",
      "H:OnDisable", "|show", "H:OnEnable", "|step", "H:Update", "H:LateUpdate"}},

    {"ChildOfHiddenParentWakesWithTheParent",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) {
             GameObject* p = GameObject::Create("P");
             p->AddComponent<Recorder>(j);
             GameObject::Create("C", p->transform())->AddComponent<Recorder>(j);
             // The child's own active flag is untouched; it is held back by the parent. Showing
             // the parent wakes both, and with no step after that there is no Start.
             p->SetActive(false);
         });
         j.Add("|show");
         rt.Find("P")->SetActive(true);
     },
     {"|show", "P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"}},

    {"FirstFrameWaitsUntilTheComponentIsEnabled",
     [](TestRuntime& rt, Journal& j) {
         // Being disabled holds back OnEnable and Start but not Awake. The two empty steps show
         // that the first frame is postponed, not lost.
         rt.BuildScene([&](Scene&) { GameObject::Create("D")->AddComponent<Recorder>(j)->SetEnabled(false); });
         Step(rt, j);
         Step(rt, j);
         j.Add("|enable");
         rt.Get<Recorder>("D")->SetEnabled(true);
         Step(rt, j);
     },
     // Created even while disabled; its first frame only once enabled.
     {"D:Awake", "|step", "|step", "|enable", "D:OnEnable", "|step", "D:Start", "D:Update", "D:LateUpdate"}},

    {"DisabledBeforeDestroyed",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) { GameObject::Create("X")->AddComponent<Recorder>(j); });
         Step(rt, j);
         // Requested between frames, so the object still gets Update and LateUpdate of the next
         // one before it goes.
         eng::Destroy(rt.Find("X"));
         Step(rt, j);
     },
     {"X:Awake", "X:OnEnable", "|step", "X:Start", "X:Update", "X:LateUpdate", "|step", "X:Update",
      "X:LateUpdate", "X:OnDisable", "X:OnDestroy"}},

    {"NeverCreatedObjectGetsNoDestroyCall",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) {
             GameObject* h = GameObject::Create("H");
             h->AddComponent<Recorder>(j);
             h->SetActive(false);
         });
         // The object was hidden from the beginning and had no Awake, so it gets neither OnDisable
         // nor OnDestroy. Those two are paired with calls that did happen.
         eng::Destroy(rt.Find("H"));
         Step(rt, j);
     },
     {"|step"}},

    {"DestroyedComponentGoesAloneAtFrameEnd",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) {
             GameObject* o = GameObject::Create("O");
             // Both components sit on one object, so explicit labels are needed to tell their
             // lines apart.
             o->AddComponent<Recorder>(j, "first");
             o->AddComponent<Recorder>(j, "second");
         });
         Step(rt, j);
         // Finds the first recorder and destroys that component alone. The object and the second
         // recorder carry on in the following frame.
         eng::Destroy(rt.Find("O")->GetComponent<Recorder>());
         Step(rt, j);
         Step(rt, j);
     },
     {"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable", "|step", "first:Start", "second:Start",
      "first:Update", "second:Update", "first:LateUpdate", "second:LateUpdate", "|step", "first:Update",
      "second:Update", "first:LateUpdate", "second:LateUpdate", "first:OnDisable", "first:OnDestroy", "|step",
      "second:Update", "second:LateUpdate"}},

    {"ComponentAddedAtRunTimeWakesInsideAddComponent",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) { GameObject::Create("O"); });
         Step(rt, j);
         j.Add("|add");
         // Outside a builder, Awake and OnEnable run before AddComponent returns, hence before
         // "|added". Whatever Awake needs has to be passed as a constructor argument, like the
         // journal here; setting it on the returned pointer would be too late.
         rt.Find("O")->AddComponent<Recorder>(j);
         j.Add("|added");
         Step(rt, j);
     },
     {"|step", "|add", "O:Awake", "O:OnEnable", "|added", "|step", "O:Start", "O:Update", "O:LateUpdate"}},

    {"EnabledDuringUpdateStartsNextFrame",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) {
             // L is created before K but enabled after it. In the second frame K updates first, so
             // the update order follows enabling, not creation.
             GameObject::Create("L")->AddComponent<Recorder>(j)->SetEnabled(false);
             Recorder* k = GameObject::Create("K")->AddComponent<Recorder>(j);
             k->onUpdate = [](Recorder& self) {
                 // Limited to frame 1. L gets OnEnable at once but neither Update nor LateUpdate
                 // in that frame; its Start opens the next one.
                 if (eng::Time::frameCount() == 1) eng::GameObject::Find("L")->GetComponent<Recorder>()->SetEnabled(true);
             };
         });
         Step(rt, j);
         Step(rt, j);
     },
     {"L:Awake", "K:Awake", "K:OnEnable", "|step", "K:Start", "K:Update", "L:OnEnable", "K:LateUpdate", "|step",
      "L:Start", "K:Update", "L:Update", "K:LateUpdate", "L:LateUpdate"}},

    {"DeactivatingTheParentDisablesChildrenWithoutRecreating",
     [](TestRuntime& rt, Journal& j) {
         rt.BuildScene([&](Scene&) {
             GameObject* p = GameObject::Create("P");
             GameObject::Create("C", p->transform())->AddComponent<Recorder>(j);
         });
         Step(rt, j);
         j.Add("|hide");
         // The child is disabled through its parent. Showing the parent again brings OnEnable
         // without a second Awake or Start.
         rt.Find("P")->SetActive(false);
         Step(rt, j);
         j.Add("|show");
         rt.Find("P")->SetActive(true);
         Step(rt, j);
     },
     {"C:Awake", "C:OnEnable", "|step", "C:Start", "C:Update", "C:LateUpdate", "|hide", "C:OnDisable", "|step",
      "|show", "C:OnEnable", "|step", "C:Update", "C:LateUpdate"}},
};

// Repeats the members and set-up of the plain fixture, so each case gets a new runtime and an
// empty journal.
class LifecycleOrder : public ::testing::TestWithParam<OrderCase> {
protected:
    void SetUp() override { eng::Time::SetFixedDeltaTime(100.0f); }
    Journal j;
    TestRuntime rt;
};

TEST_P(LifecycleOrder, FollowsTheRules) {
    GetParam().script(rt, j);
    EXPECT_EQ(j.lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- deactivation stops what the owner started ----

class Ticker : public eng::Component {
public:
    // Three ways of running later, counted apart: a tick every 0.1 s, a routine step per frame and
    // a single call after 0.5 s.
    int ticks = 0, routineSteps = 0, calls = 0;
    void Start() override {
        InvokeRepeating([this] { ++ticks; }, 0.1f, 0.1f);
        Invoke([this] { ++calls; }, 0.5f);
        StartCoroutine(Loop());
    }
    eng::Routine Loop() {
        while (true) {
            ++routineSteps;
            co_await eng::NextFrame();
        }
    }
};

TEST_F(Lifecycle, DeactivatingStopsRoutinesAndRepeatingCalls) {
    rt.BuildScene([](Scene&) { GameObject::Create("T")->AddComponent<Ticker>(); });
    // Seven frames of 0.05 s. At 0.35 s the third tick has passed and the single call has not, so
    // the repeating and the delayed call are both still pending when the object is switched off.
    rt.StepSeconds(0.35f, 0.05f);
    Ticker* t = rt.Get<Ticker>("T");
    const int ticks = t->ticks, steps = t->routineSteps;
    EXPECT_EQ(ticks, 3);
    EXPECT_GT(steps, 0);
    EXPECT_TRUE(t->IsInvoking());

    rt.Find("T")->SetActive(false);
    EXPECT_FALSE(t->IsInvoking());
    rt.StepSeconds(1.0f, 0.05f);
    rt.Find("T")->SetActive(true);  // nothing comes back by itself
    // Long enough for about ten more ticks and the delayed call, had any of them survived the
    // switch.
    rt.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(t->ticks, ticks);
    EXPECT_EQ(t->routineSteps, steps);
    EXPECT_EQ(t->calls, 0);
}

TEST_F(Lifecycle, DisablingTheComponentKeepsItsRoutinesAndCalls) {
    rt.BuildScene([](Scene&) { GameObject::Create("T")->AddComponent<Ticker>(); });
    rt.StepFrame(0.05f);
    Ticker* t = rt.Get<Ticker>("T");
    // Start has already run in the frame before, so the timers exist. Disabling the component,
    // unlike deactivating its object, leaves them running: by 0.65 s the single call has happened
    // and at least five ticks have passed.
    t->SetEnabled(false);
    rt.StepSeconds(0.6f, 0.05f);
    EXPECT_GE(t->ticks, 5);
    EXPECT_EQ(t->calls, 1);
    EXPECT_GT(t->routineSteps, 5);
}

// ---- destroying oneself ----

class SelfDestroyer : public eng::Component {
public:
    // Where the object destroys itself from: its own Update, a delayed call or a coroutine. Each
    // is a moment when the engine is in the middle of running that component.
    enum class How { InUpdate, InInvoke, InRoutine } how = How::InUpdate;
    Journal* j = nullptr;
    explicit SelfDestroyer(How h, Journal& journal) : how(h), j(&journal) {}
    void Start() override {
        if (how == How::InInvoke) Invoke([this] { Gone(); }, 0.0f);
        if (how == How::InRoutine) StartCoroutine(Later());
    }
    void Update() override {
        if (how == How::InUpdate) Gone();
        // Still runs in the frame that called Gone above. Members can be used here because
        // destruction waits for the end of the frame.
        j->Add("update");
    }
    eng::Routine Later() {
        co_await eng::NextFrame();
        Gone();
        j->Add("after destroy call");  // the step still runs to its end
        // The object is destroyed at the end of this frame while the routine is suspended here, so
        // the line below is not reached.
        co_await eng::NextFrame();
        j->Add("never");
    }
    void Gone() {
        eng::Destroy(gameObject());
        eng::Destroy(gameObject());  // twice is harmless
    }
    void OnDestroy() override { j->Add("destroyed"); }
};

class SelfDestroy : public Lifecycle, public ::testing::WithParamInterface<SelfDestroyer::How> {};

TEST_P(SelfDestroy, IsSafeAndHappensAtTheEndOfThatFrame) {
    rt.BuildScene([&](Scene&) { GameObject::Create("S")->AddComponent<SelfDestroyer>(GetParam(), j); });
    // The Ref turns empty once the object is destroyed, which makes it usable as the stop
    // condition. The limit of 10 frames keeps a failure from looping on.
    eng::Ref<GameObject> ref = rt.Find("S");
    ASSERT_TRUE(rt.StepUntil([&] { return !ref; }, 10));
    const auto destroyed = std::find(j.lines.begin(), j.lines.end(), "destroyed");
    ASSERT_NE(destroyed, j.lines.end());
    // Two Destroy calls must still lead to one OnDestroy.
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "destroyed"), 1);
    EXPECT_EQ(destroyed + 1, j.lines.end()) << "nothing of it runs after its destruction";
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "never"), 0);
    // A delayed call or routine left over from the destroyed object would run during these frames.
    rt.StepFrames(3);
}

INSTANTIATE_TEST_SUITE_P(Ways, SelfDestroy,
                         ::testing::Values(SelfDestroyer::How::InUpdate, SelfDestroyer::How::InInvoke,
                                           SelfDestroyer::How::InRoutine));

// ---- additions and removals while the frame iterates ----

class Spawner : public eng::Component {
public:
    Journal* j = nullptr;
    explicit Spawner(Journal& journal) : j(&journal) {}
    void Update() override {
        // Frame 1 is left alone so that the other objects have started and are in the update lists
        // before they are changed.
        if (eng::Time::frameCount() != 2) return;
        // Destroy an object later in the list now, add new ones, disable one.
        eng::DestroyImmediate(GameObject::Find("Victim"));
        // Wakes at once, in the middle of the update pass, but must not join the pass that is
        // running.
        GameObject::Create("Born")->AddComponent<Recorder>(*j);
        GameObject::Find("Sleeper")->GetComponent<Recorder>()->SetEnabled(false);
    }
};

TEST_F(Lifecycle, AdditionsAndRemovalsDuringIterationAreSafe) {
    rt.BuildScene([&](Scene&) {
        // Created first so that it updates first. The victim and the sleeper are still ahead in
        // the same pass when it acts.
        GameObject::Create("Spawner")->AddComponent<Spawner>(j);
        GameObject::Create("Victim")->AddComponent<Recorder>(j);
        GameObject::Create("Sleeper")->AddComponent<Recorder>(j);
        GameObject::Create("Stay")->AddComponent<Recorder>(j);
    });
    rt.StepFrame();
    j.Clear();
    rt.StepFrame();  // frame 2: the spawner acts first
    // No Update line: the victim is gone before its turn in this frame. The sleeper likewise gets
    // neither Update nor LateUpdate after being disabled.
    EXPECT_EQ(j.With("Victim"), (Lines{"Victim:OnDisable", "Victim:OnDestroy"}));
    EXPECT_EQ(j.With("Born"), (Lines{"Born:Awake", "Born:OnEnable"})) << "a newcomer waits for the next frame";
    EXPECT_EQ(j.With("Sleeper"), (Lines{"Sleeper:OnDisable"}));
    // Sits behind the removed and disabled entries, and must be neither skipped nor run twice
    // because of them.
    EXPECT_EQ(j.With("Stay"), (Lines{"Stay:Update", "Stay:LateUpdate"}));
    j.Clear();
    rt.StepFrame();
    EXPECT_EQ(j.With("Born"), (Lines{"Born:Start", "Born:Update", "Born:LateUpdate"}));
    EXPECT_TRUE(j.With("Sleeper").empty());
}

TEST_F(Lifecycle, ManyRemovalsKeepTheOrderOfTheRest) {
    rt.BuildScene([&](Scene&) {
        for (int i = 0; i < 20; ++i) GameObject::Create("R" + std::to_string(i))->AddComponent<Recorder>(j);
    });
    rt.StepFrame();
    // Marks the ten even-numbered objects. The next step carries that out, and the journal is
    // cleared after it, so the last step shows survivors only.
    for (int i = 0; i < 20; i += 2) eng::Destroy(rt.Find("R" + std::to_string(i)));
    rt.StepFrame();
    j.Clear();
    rt.StepFrame();
    Lines expected;
    for (int i = 1; i < 20; i += 2) expected.push_back("R" + std::to_string(i) + ":Update");
    // Ten survivors with one Update and one LateUpdate each make 20 lines.
    EXPECT_EQ(j.With("R").size(), 20u);
    Lines updates;
    // The colon in the search text matters: "Update" alone would match the LateUpdate lines too.
    for (const auto& l : j.lines)
        if (l.find(":Update") != std::string::npos) updates.push_back(l);
    EXPECT_EQ(updates, expected);
}

// ---- fixed steps ----

class FixedCounter : public eng::Component {
public:
    int fixed = 0;
    float seenDt = 0;
    void FixedUpdate() override {
        ++fixed;
        // Read inside the callback, because deltaTime gives the fixed step there and the frame's
        // own length elsewhere.
        seenDt = eng::Time::deltaTime();
    }
};

TEST_F(Lifecycle, FixedStepsFollowTheAccumulatorAndTheCap) {
    eng::Time::SetFixedDeltaTime(0.02f);
    rt.BuildScene([](Scene&) { GameObject::Create("F")->AddComponent<FixedCounter>(); });
    auto* f = rt.Get<FixedCounter>("F");
    // A hundred frames of 0.01 s feed steps of 0.02 s: each step needs two frames, which gives 50.
    rt.StepSeconds(1.0f, 0.01f);
    EXPECT_EQ(f->fixed, 50);
    EXPECT_FLOAT_EQ(f->seenDt, 0.02f) << "deltaTime reads the fixed step inside FixedUpdate";

    f->fixed = 0;
    // One second holds 50 steps of 0.02 s, but a single frame runs no more than the cap. Without
    // it, a slow frame would cause still more work in the next.
    rt.StepFrame(1.0f);  // a stall: at most the cap
    EXPECT_EQ(f->fixed, eng::Time::maximumFixedStepsPerFrame());

    f->fixed = 0;
    // With a scale of 0 the 60 frames add no scaled time. Nothing may be left over from the stall
    // either, or steps would show up here.
    eng::Time::SetTimeScale(0);
    rt.StepSeconds(1.0f);
    EXPECT_EQ(f->fixed, 0) << "no fixed steps while time stands still";
}

// ---- platform notices ----

class Notices : public eng::Component {
public:
    // Both directions of each notice have a word of their own, so the list shows order and value
    // together.
    Lines seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(Lifecycle, PlatformNoticesReachActiveObjectsOnly) {
    rt.BuildScene([](Scene&) {
        GameObject::Create("On")->AddComponent<Notices>();
        GameObject* off = GameObject::Create("Off");
        off->AddComponent<Notices>();
        off->SetActive(false);
        GameObject* kept = GameObject::Create("Kept");
        kept->AddComponent<Notices>()->SetEnabled(false);  // disabled still hears
        // Also checks that an object kept across scene loads is reached, not just those belonging
        // to the current scene.
        eng::DontDestroyOnLoad(kept);
    });
    // No frame is stepped afterwards, so the notices have to be delivered during these calls.
    rt.runtime().NotifyFocus(false);
    rt.runtime().NotifyPause(true);
    rt.runtime().NotifyQuit();
    rt.runtime().NotifyQuit();  // once
    EXPECT_EQ(rt.Get<Notices>("On")->seen, (Lines{"blur", "pause", "quit"}));
    EXPECT_EQ(rt.Get<Notices>("Kept")->seen, (Lines{"blur", "pause", "quit"}));
    EXPECT_TRUE(rt.Get<Notices>("Off")->seen.empty());
}

// ---- teardown ----

TEST(RuntimeReset, TearingDownRunsTheHooksAndLeavesNoObjects) {
    // Declared outside the inner block so that it can be read after the runtime is gone. The test
    // uses no fixture, because it has to decide itself when the runtime ends.
    Journal j;
    // Taken before the runtime exists, as the baseline that the count must return to.
    const size_t before = eng::LiveObjectCount();
    {
        TestRuntime rt;
        rt.BuildScene([&](Scene&) {
            GameObject* k = GameObject::Create("K");
            k->AddComponent<Recorder>(j);
            // Being kept across scene loads does not spare an object from teardown: it gets the
            // same two calls as the scene's own object.
            eng::DontDestroyOnLoad(k);
            GameObject::Create("S")->AddComponent<Recorder>(j);
        });
        rt.StepFrame();
        // Leaves only the lines written by the runtime's destructor at the end of this block.
        j.Clear();
    }
    EXPECT_EQ(j.With("K"), (Lines{"K:OnDisable", "K:OnDestroy"}));
    EXPECT_EQ(j.With("S"), (Lines{"S:OnDisable", "S:OnDestroy"}));
    EXPECT_EQ(eng::LiveObjectCount(), before);
    // Time is reached through static functions, so a second runtime in the same process shows
    // whether the first left anything behind: the frame count must be 0 and the kept object gone.
    TestRuntime fresh;
    EXPECT_EQ(eng::Time::frameCount(), 0);
    EXPECT_EQ(fresh.Find("K"), nullptr);
}

}  // namespace
