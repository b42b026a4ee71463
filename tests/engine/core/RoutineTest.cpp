/*
 * Tests the coroutines that components run: how long each kind of wait lasts, how routines start,
 * stop, fail and get torn down, and which predicates a wait accepts. Time moves only when a test
 * steps its runtime, so the expected frame numbers are exact. A routine runs up to its first wait
 * inside StartCoroutine and goes on from there as frames are stepped. Guard locals count the
 * routine frames that have been freed, which shows whether a routine was really ended or merely
 * left waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "support/TestRuntime.h"

using eng::GameObject;
using eng::Routine;
using eng::RoutineHandle;

namespace {

// Counts destroyed routine frames through a local's destructor.
struct Guard {
    // Must point to something that outlives the routine frame, since the destructor writes through
    // it.
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// ---- the waits, as a table ----

class Probe : public eng::Component {
public:
    // Set by the test between AddComponent and the first stepped frame, because Start calls it.
    std::function<Routine(Probe&)> make;
    // The initial -1 doubles as the table's value for a wait that never ended.
    int resumedAt = -1;         // frame in which the wait ended
    bool resumedAfterLate = false;
    // Cleared in Update and set in LateUpdate, so its value at the moment of resuming tells on
    // which side of this frame's LateUpdate the routine went on.
    bool lateSeen = false;
    int startFrame = -1;
    eng::AsyncOperationPtr op = std::make_shared<eng::AsyncOperation>();
    eng::WaitForCallback callback;

    void Start() override {
        startFrame = eng::Time::frameCount();
        StartCoroutine(make(*this));
    }
    void Update() override {
        lateSeen = false;
        // Fixed frames for the two outside events: the AsyncOperation cases expect 3 and the
        // Callback case expects 4.
        if (eng::Time::frameCount() == 3) op->Complete();
        if (eng::Time::frameCount() == 4) callback.Trigger()();
    }
    void LateUpdate() override { lateSeen = true; }
    void Resumed() {
        resumedAt = eng::Time::frameCount();
        resumedAfterLate = lateSeen;
    }
};

// Awaited in frame 1, this ends in frame 3, and the NestedRoutine case expects the parent to go on
// in that same frame.
Routine TwoFrames() {
    co_await eng::NextFrame();
    co_await eng::NextFrame();
}

struct WaitCase {
    const char* name;
    float timeScale;
    std::function<Routine(Probe&)> make;
    int expectedFrame;  // -1: still waiting after 20 frames
    // Compared only when expectedFrame is positive; a wait that never ended has no side of
    // LateUpdate to check.
    bool afterLate = false;
};

// Waits begin in frame 1 and each frame lasts 0.1 s. Half a second therefore takes five more
// frames and ends in frame 6. At double speed a frame adds 0.2 s, so 0.2, 0.4, 0.6 passes the mark
// in frame 4. At scale 0 the scaled wait never ends, while the realtime one still ends in frame 6.
const WaitCase kWaits[] = {
    {"NextFrame", 1, [](Probe& p) -> Routine { co_await eng::NextFrame(); p.Resumed(); }, 2},
    {"SecondsScaled", 1, [](Probe& p) -> Routine { co_await eng::WaitForSeconds(0.5f); p.Resumed(); }, 6},
    {"SecondsScaledAtDoubleSpeed", 2, [](Probe& p) -> Routine { co_await eng::WaitForSeconds(0.5f); p.Resumed(); }, 4},
    {"SecondsScaledStandStill", 0, [](Probe& p) -> Routine { co_await eng::WaitForSeconds(0.5f); p.Resumed(); }, -1},
    {"SecondsRealtime", 1,
     [](Probe& p) -> Routine { co_await eng::WaitForSecondsRealtime(0.5f); p.Resumed(); }, 6},
    {"SecondsRealtimeStandStill", 0,
     [](Probe& p) -> Routine { co_await eng::WaitForSecondsRealtime(0.5f); p.Resumed(); }, 6},
    {"EndOfFrame", 1, [](Probe& p) -> Routine { co_await eng::WaitForEndOfFrame(); p.Resumed(); }, 1, true},
    {"UntilLater", 1,
     [](Probe& p) -> Routine {
         co_await eng::WaitUntil([] { return eng::Time::frameCount() >= 3; });
         p.Resumed();
     },
     3},
    {"UntilAlreadyTrue", 1,
     [](Probe& p) -> Routine {
         // A condition that already holds costs no frame: the routine goes on in frame 1, where it
         // started.
         co_await eng::WaitUntil([] { return true; });
         p.Resumed();
     },
     1},
    {"While", 1,
     [](Probe& p) -> Routine {
         co_await eng::WaitWhile([] { return eng::Time::frameCount() < 4; });
         p.Resumed();
     },
     4},
    {"AsyncOperation", 1, [](Probe& p) -> Routine { co_await p.op; p.Resumed(); }, 3},
    {"AsyncOperationStandStill", 0, [](Probe& p) -> Routine { co_await p.op; p.Resumed(); }, 3},
    {"NestedRoutine", 1, [](Probe& p) -> Routine { co_await TwoFrames(); p.Resumed(); }, 3},
    // Triggered in Update of frame 4: the routine pass right after sees it.
    {"Callback", 1, [](Probe& p) -> Routine { co_await p.callback; p.Resumed(); }, 4},
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {
protected:
    // A fresh runtime for each case makes the frame count begin anew, which the expected frames
    // rely on.
    eng::test::TestRuntime rt;
};

TEST_P(RoutineWaits, ResumeInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    rt.SetTimeScale(c.timeScale);
    Probe* p = GameObject::Create("P")->AddComponent<Probe>();
    p->make = c.make;
    rt.StepFrames(20, 0.1f);
    EXPECT_EQ(p->startFrame, 1);
    EXPECT_EQ(p->resumedAt, c.expectedFrame);
    if (c.expectedFrame > 0) {
        EXPECT_EQ(p->resumedAfterLate, c.afterLate);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- starting and stopping ----

class Runner : public eng::Component {
public:
    std::vector<std::string> log;
    // Guards in the member routines write here, so their frames have to be freed while this
    // component still exists.
    int destroyed = 0;
    // Filled in by the test once StartCoroutine returns, so a routine may read it only after its
    // first wait.
    RoutineHandle self;

    // Ties the string to the method, so that routines can be started and stopped by name.
    static void RegisterMethods(eng::MethodTable& m) { m.AddRoutine("Named", &Runner::Named); }
    // The tag is taken by value so that it lives in the routine frame and stays valid across the
    // waits.
    Routine Steps(std::string tag) {
        Guard g{&destroyed};
        log.push_back(tag + ":first");
        co_await eng::NextFrame();
        log.push_back(tag + ":second");
        co_await eng::NextFrame();
        log.push_back(tag + ":third");
    }
    // Has no co_await, so it is a plain function that passes on the routine made by Steps; one
    // frame and one Guard result, not two.
    Routine Named() { return Steps("named"); }
    Routine StopsItself() {
        Guard g{&destroyed};
        co_await eng::NextFrame();
        // Stopping the running routine does not cut it off here: the body carries on to its next
        // co_await and is ended there. The second call shows that repeating the stop does no harm.
        StopCoroutine(self);
        StopCoroutine(self);
        log.push_back("goes on to its next wait");
        co_await eng::NextFrame();
        log.push_back("never");
    }
    Routine DestroysOwner() {
        Guard g{&destroyed};
        co_await eng::NextFrame();
        eng::Destroy(gameObject());
        log.push_back("owner going");
        co_await eng::NextFrame();
        log.push_back("never");
    }
    Routine Throws() {
        Guard g{&destroyed};
        // Waiting first makes the exception come up while a frame is stepped, not inside
        // StartCoroutine.
        co_await eng::NextFrame();
        throw std::runtime_error("boom");
    }
    Routine NestedThrows() {
        Guard g{&destroyed};
        co_await Throws();
        log.push_back("never");
    }
};

class Routines : public eng::test::RuntimeTest {
protected:
    Runner* Make() { return GameObject::Create("R")->AddComponent<Runner>(); }
};

TEST_F(Routines, FirstStepRunsInsideStartCoroutine) {
    Runner* r = Make();
    r->log.push_back("before");
    // "a:first" lands between the two pushes because the body runs before StartCoroutine returns.
    // The second step follows in frame 1 and the third in frame 2, so three frames are enough to
    // finish.
    RoutineHandle h = r->StartCoroutine(r->Steps("a"));
    r->log.push_back("after");
    EXPECT_EQ(r->log, (std::vector<std::string>{"before", "a:first", "after"}));
    EXPECT_TRUE(h.IsRunning());
    rt.StepFrames(3);
    EXPECT_EQ(r->log.back(), "a:third");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(r->destroyed, 1);
}

TEST_F(Routines, StopByHandleDestroysTheFrameAndIsIdempotent) {
    Runner* r = Make();
    RoutineHandle h = r->StartCoroutine(r->Steps("a"));
    RoutineHandle other = r->StartCoroutine(r->Steps("b"));
    r->StopCoroutine(h);
    EXPECT_EQ(r->destroyed, 1) << "the frame is gone at once";
    r->StopCoroutine(h);
    r->StopCoroutine(RoutineHandle{});
    EXPECT_FALSE(h.IsRunning());
    rt.StepFrames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a:first", "b:first", "b:second", "b:third"}));
    r->StopCoroutine(other);  // after it finished
    EXPECT_EQ(r->destroyed, 2);
}

TEST_F(Routines, StopByNameStopsOnlyThoseStartedByThatName) {
    Runner* r = Make();
    r->StartCoroutine("Named");
    r->StartCoroutine("Named");
    // Runs the same body but was not started by name, so StopCoroutine("Named") leaves it alone:
    // two frames are freed, and the third only by StopAllCoroutines.
    RoutineHandle direct = r->StartCoroutine(r->Named());
    r->StopCoroutine("Named");
    EXPECT_EQ(r->destroyed, 2);
    EXPECT_TRUE(direct.IsRunning());
    r->StopAllCoroutines();
    EXPECT_EQ(r->destroyed, 3);
    EXPECT_FALSE(direct.IsRunning());
}

TEST_F(Routines, ARoutineMayStopItself) {
    Runner* r = Make();
    r->self = r->StartCoroutine(r->StopsItself());
    rt.StepFrames(4);
    EXPECT_EQ(r->log, (std::vector<std::string>{"goes on to its next wait"}));
    EXPECT_EQ(r->destroyed, 1);
    EXPECT_FALSE(r->self.IsRunning());
}

TEST_F(Routines, ARoutineMayDestroyItsOwner) {
    Runner* r = Make();
    eng::Ref<Runner> ref = r;
    // The counter lives outside the Runner because it is read after the Runner is gone.
    int* destroyed = new int(0);
    // The lambda captures nothing and takes parameters instead: parameters are copied into the
    // routine frame, while captures would stay in the lambda temporary, which dies at the end of
    // this statement.
    r->StartCoroutine([](Runner& self, int* d) -> Routine {
        Guard g{d};
        co_await eng::NextFrame();
        eng::Destroy(self.gameObject());
        co_await eng::NextFrame();
        ADD_FAILURE() << "resumed after its owner was destroyed";
    }(*r, destroyed));
    rt.StepFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(*destroyed, 1);
    delete destroyed;
}

// A predicate may end its own routine while the runner tests it: the wait's
// callable has to outlive that call. Its captures are too big to sit inside
// the std::function, so a callable freed under the call is a read of freed
// memory.
TEST_F(Routines, APredicateMayEndItsOwnRoutine) {
    enum Ending { StopsIt, DestroysOwner };
    for (Ending ending : {StopsIt, DestroysOwner}) {
        SCOPED_TRACE(ending == StopsIt ? "stops its routine" : "destroys its owner");
        Runner* r = Make();
        eng::Ref<Runner> ref = r;
        int destroyed = 0, calls = 0;
        bool answered = false;
        r->StartCoroutine([](Runner* self, Ending how, int* d, int* n, bool* answer) -> Routine {
            Guard g{d};
            co_await eng::WaitUntil([self, how, n, answer, a = 7L, b = 9L] {
                // The first call comes from the await itself, inside StartCoroutine, and the
                // second from frame 1, where the routine is ended. The count must then stay at 2
                // over the remaining frames, even though the second answer was true.
                if (++*n < 2) return false;  // the test when awaited
                if (how == StopsIt)
                    self->StopAllCoroutines();
                else
                    eng::DestroyImmediate(self->gameObject());
                *answer = a + b == 16;  // its own state, after the routine ended
                return *answer;
            });
            ADD_FAILURE() << "resumed after it was ended";
        }(r, ending, &destroyed, &calls, &answered));
        rt.StepFrames(3);
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(answered);
        EXPECT_EQ(destroyed, 1);
        // Stopping the routine leaves the owner alive; only the other ending takes it away.
        EXPECT_EQ(static_cast<bool>(ref), ending == StopsIt);
    }
}

TEST_F(Routines, OwnerDestroyedFromTheRoutineMemberEndsIt) {
    Runner* r = Make();
    eng::Ref<Runner> ref = r;
    r->StartCoroutine(r->DestroysOwner());
    // One frame is enough: the routine resumes and calls Destroy, and the object goes at the end
    // of that same frame. The counter inside the Runner can't be read afterwards, so only the
    // reference is checked.
    rt.StepFrame();
    EXPECT_FALSE(ref);
}

TEST_F(Routines, AnExceptionEndsTheWholeRoutineWithAConsoleLine) {
    Runner* r = Make();
    RoutineHandle h = r->StartCoroutine(r->NestedThrows());
    rt.StepFrames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(r->destroyed, 2);  // the nested frame and its parent
    EXPECT_TRUE(rt.LogContains("boom"));
    EXPECT_TRUE(std::find(r->log.begin(), r->log.end(), "never") == r->log.end());
}

TEST_F(Routines, NothingStartsOnAnInactiveObject) {
    Runner* r = Make();
    r->gameObject()->SetActive(false);
    // Calling Steps creates the frame without running its body. As the start is refused, the Guard
    // is never built and nothing is logged, so the count stays 0.
    RoutineHandle h = r->StartCoroutine(r->Steps("a"));
    EXPECT_FALSE(h);
    EXPECT_EQ(r->destroyed, 0) << "its body never ran (and its frame is freed: no leak)";
    EXPECT_TRUE(r->log.empty());
    EXPECT_TRUE(rt.LogContains("inactive"));
}

TEST_F(Routines, AwaitingAStartedRoutineWaitsForItsEnd) {
    Runner* r = Make();
    RoutineHandle inner = r->StartCoroutine(r->Steps("inner"));
    int doneAt = -1;
    r->StartCoroutine([](RoutineHandle h, int& at) -> Routine {
        co_await h;
        at = eng::Time::frameCount();
    }(inner, doneAt));
    rt.StepFrames(5);
    EXPECT_EQ(doneAt, 2);  // inner ends in frame 2's pass, before its waiter is looked at
}

TEST_F(Routines, TeardownFreesWaitingFrames) {
    // Declared outside the block so that it is still there when the runtime's end frees the
    // waiting frame.
    int destroyed = 0;
    {
        eng::test::TestRuntime local;
        Runner* r = GameObject::Create("R")->AddComponent<Runner>();
        r->StartCoroutine([](int* d) -> Routine {
            Guard g{d};
            // Far longer than the single frame stepped, so only teardown can end this wait.
            co_await eng::WaitForSeconds(100);
        }(&destroyed));
        local.StepFrame();
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace

// ---- waits on predicates that own what they capture ----

namespace {

// Holds a shared_ptr by value, so destroying a copy of this lambda has work to do: it gives up a
// reference.
auto OwningPredicate() {
    return [box = std::make_shared<int>(7)] { return *box == 7; };
}
// Captures just a raw pointer and owns nothing; the caller keeps the value alive.
auto BorrowingPredicate(const int* value) {
    return [value] { return *value == 7; };
}

// Two safe ways to keep a shared value alive across a wait: the owning
// predicate named before the wait, or a predicate that borrows the routine's
// own local.
class SharedWait : public eng::Component {
public:
    bool byReference = false;
    bool go = false;
    long useAfter = 0;
    void Start() override { StartCoroutine(byReference ? Borrowing() : Named()); }
    Routine Named() {
        auto box = std::make_shared<int>(7);
        std::function<bool()> ready = [this, box] { return go && *box == 7; };
        // Moved, not copied: a copy left behind in the local would still hold a reference, and the
        // count read below would be 2 instead of 1.
        co_await eng::WaitUntil(std::move(ready));
        useAfter = box.use_count();
    }
    Routine Borrowing() {
        auto box = std::make_shared<int>(7);
        // Capturing by reference is sound here because box lives in the routine frame, which
        // persists through the wait. No extra reference is taken, so the count stays 1.
        co_await eng::WaitUntil([this, &box] { return go && *box == 7; });
        useAfter = box.use_count();
    }
};

}  // namespace

TEST(RoutinePredicates, OwningLambdasAreRefusedAndNamedOnesKeepTheirCaptures) {
    // Checked at compile time, so a change in what the waits accept stops the build. The calls
    // stand inside decltype and are never run, which is why a null pointer will do as an argument.
    static_assert(!std::is_constructible_v<eng::WaitUntil, decltype(OwningPredicate())>);
    static_assert(!std::is_constructible_v<eng::WaitWhile, decltype(OwningPredicate())>);
    static_assert(std::is_constructible_v<eng::WaitUntil, decltype(BorrowingPredicate(nullptr))>);
    static_assert(std::is_constructible_v<eng::WaitUntil, std::function<bool()>>);

    for (bool byReference : {false, true}) {
        SCOPED_TRACE(byReference ? "borrowing a local" : "named");
        eng::test::TestRuntime rt;
        auto* c = GameObject::Create("S")->AddComponent<SharedWait>();
        c->byReference = byReference;  // read by Start, in the first frame
        rt.StepFrames(3, 0.1f);
        // Zero means the line after the wait has not run, since a live box would report at least
        // 1.
        EXPECT_EQ(c->useAfter, 0);  // still waiting
        c->go = true;
        rt.StepFrames(2, 0.1f);
        EXPECT_EQ(c->useAfter, 1);  // the routine's own reference is the last one, and alive
    }
}
