/*
 * Checks delayed and repeating calls, methods reached by name, object messages and callbacks
 * posted to the main thread, all against a clock the tests advance by hand. Caller and Receiver
 * note what reached them, and the tests compare those notes with the expected times, counts and
 * order. Scheduling something runs nothing by itself; the work happens inside a later frame step.
 * Longer scenarios are checked against a simple model that works out the same order by brute
 * force.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/TestRuntime.h"

using eng::GameObject;
using eng::Scene;

namespace {

// Records the game time of each call, by method name.
class Caller : public eng::Component {
public:
    std::vector<std::pair<std::string, float>> calls;
    // Calls by name are looked up in this table, so a method not added here cannot be reached by a
    // string.
    static void RegisterMethods(eng::MethodTable& m) {
        m.Add("Ping", &Caller::Ping);
        m.Add("Tick", &Caller::Tick);
    }
    void Ping() { calls.push_back({"Ping", eng::Time::time()}); }
    void Tick() { calls.push_back({"Tick", eng::Time::time()}); }
    int Count(const std::string& n) const {
        int c = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto& [name, t] : calls) c += name == n;
        return c;
    }
};

class Scheduling : public eng::test::RuntimeTest {
protected:
    Caller* Make() { return GameObject::Create("Caller")->AddComponent<Caller>(); }
    static constexpr float kDt = 0.1f;
};

TEST_F(Scheduling, InvokeRunsOnceAfterItsDelayInGameTime) {
    Caller* c = Make();
    c->Invoke("Ping", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    // Four frames reach 0.4, short of the delay; the fifth reaches it.
    rt.StepFrames(4, kDt);
    EXPECT_EQ(c->Count("Ping"), 0);
    rt.StepFrame(kDt);  // t = 0.5
    ASSERT_EQ(c->Count("Ping"), 1);
    EXPECT_NEAR(c->calls[0].second, 0.5f, 1e-5f);
    EXPECT_FALSE(c->IsInvoking("Ping"));
    rt.StepFrames(10, kDt);
    EXPECT_EQ(c->Count("Ping"), 1);
}

TEST_F(Scheduling, EachInvokeByNameAddsOneMoreRun) {
    Caller* c = Make();
    c->Invoke("Ping", 0.2f);
    c->Invoke("Ping", 0.2f);
    c->Invoke("Ping", 0.4f);
    rt.StepSeconds(1.0f, kDt);
    EXPECT_EQ(c->Count("Ping"), 3);
}

TEST_F(Scheduling, InvokeRepeatingFirstAfterDelayThenEveryPeriod) {
    Caller* c = Make();
    c->InvokeRepeating("Tick", 0.3f, 1.0f);
    // Frames of 0.05 land on each due time, so the noted times can be compared closely. The run
    // ends one frame after 3.3 and well before 4.3, which leaves four calls.
    rt.StepSeconds(3.35f, kDt / 2);
    std::vector<float> times;
    for (auto& [n, t] : c->calls) times.push_back(t);
    ASSERT_EQ(times.size(), 4u);
    const float expected[] = {0.3f, 1.3f, 2.3f, 3.3f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(times[i], expected[i], 1e-4f);
    c->CancelInvoke("Tick");
    // With no argument this asks about any pending call, not just Tick.
    EXPECT_FALSE(c->IsInvoking());
    rt.StepSeconds(2.0f, kDt);
    EXPECT_EQ(c->calls.size(), 4u);
}

TEST_F(Scheduling, RepeatingCallCatchesUpAfterALongFrame) {
    Caller* c = Make();
    // A quarter has an exact binary value, so the fifth due time is exactly 1.0 and counts as due
    // in a frame at 1.0.
    c->InvokeRepeating("Tick", 0.0f, 0.25f);
    rt.StepFrame(1.0f);  // due at 0 (the frame's start time is 1.0): 0, .25, .5, .75, 1.0
    EXPECT_EQ(c->Count("Tick"), 5);
}

TEST_F(Scheduling, CallablesCancelByHandleAndAllAtOnce) {
    Caller* c = Make();
    int a = 0, b = 0;
    eng::InvokeHandle ha = c->Invoke([&] { ++a; }, 0.1f);
    eng::InvokeHandle hb = c->InvokeRepeating([&] { ++b; }, 0.1f, 0.1f);
    c->Invoke("Ping", 0.1f);
    c->CancelInvoke(ha);
    EXPECT_FALSE(c->IsInvoking(ha));
    EXPECT_TRUE(c->IsInvoking(hb));
    // Three frames, at 0.1, 0.2 and 0.3, give b three runs; a was cancelled before its first.
    rt.StepSeconds(0.3f, kDt);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c->Count("Ping"), 1);
    c->CancelInvoke();
    c->CancelInvoke();  // idempotent
    rt.StepSeconds(0.5f, kDt);
    EXPECT_EQ(b, 3);
}

TEST_F(Scheduling, PausedGameTimeHoldsInvokes) {
    Caller* c = Make();
    c->InvokeRepeating("Tick", 0.1f, 0.1f);
    rt.SetTimeScale(0);
    // Twenty frames pass, but each adds zero game time, so nothing comes due and nothing is saved
    // up for later.
    rt.StepSeconds(2.0f, kDt);
    EXPECT_EQ(c->Count("Tick"), 0);
    rt.SetTimeScale(2);
    // Five frames of 0.2 game seconds each cover two periods, hence ten runs.
    rt.StepSeconds(0.5f, kDt);  // one second of game time
    EXPECT_EQ(c->Count("Tick"), 10);
}

TEST_F(Scheduling, ACallbackMayCancelItselfScheduleMoreOrDestroyItsOwner) {
    Caller* c = Make();
    eng::Ref<Caller> ref = c;
    int runs = 0, follow = 0;
    eng::InvokeHandle self;
    // The callback captures the handle by reference. It is assigned when this call returns, before
    // any frame can run the callback.
    self = c->InvokeRepeating(
        [&] {
            // The second run cancels the series from inside itself; the remaining frames of the
            // second must add no third.
            if (++runs == 2) {
                c->CancelInvoke(self);
                c->Invoke([&] { ++follow; }, 0.0f);  // waits for a later pass
                EXPECT_EQ(follow, 0);
            }
        },
        0.1f, 0.1f);
    rt.StepSeconds(1.0f, kDt);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(follow, 1);

    c->Invoke(
        [&] {
            // The owner dies while its own callback is still running, and the Ref must read false
            // at once, not at the end of the frame.
            eng::DestroyImmediate(c->gameObject());
            EXPECT_FALSE(ref);
        },
        0.1f);
    c->Invoke("Ping", 0.1f);  // dies with its owner
    rt.StepSeconds(0.5f, kDt);
    EXPECT_FALSE(ref);
}

TEST_F(Scheduling, EarlierDueCallsRunFirstWithinAFrame) {
    Caller* c = Make();
    std::vector<int> order;
    c->Invoke([&] { order.push_back(2); }, 0.4f);
    c->Invoke([&] { order.push_back(1); }, 0.2f);
    c->Invoke([&] { order.push_back(3); }, 0.4f);
    // One long frame makes all three due together. The call at 0.2 goes first although it was
    // created second; the two at 0.4 keep their creation order.
    rt.StepFrame(1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Many pending calls, some repeating, some cancelled in bulk (so that the
// cancelled ones are swept out of the due order), against a plain list that
// runs the earliest due call (creation order among equals) until none is due.
struct OrderCase {
    const char* name;
    int calls;
    int repeatEvery;  // every n-th call repeats (0: none)
    int keepEvery;    // after the first frame all but every n-th call are cancelled (0: none)
    // Delays reach at most 19.5 frames, so 30 or 40 frames outlast every one-shot, while 12 leave
    // some pending.
    int frames;
};

TEST_F(Scheduling, ManyPendingCallsRunInDueThenCreationOrder) {
    const OrderCase cases[] = {
        {"a few, with ties", 12, 0, 0, 12},
        {"many one-shots", 700, 0, 0, 40},
        {"repeating among one-shots", 500, 3, 0, 40},
        {"two in three cancelled", 900, 4, 3, 40},
        {"four in five cancelled", 900, 5, 5, 30},
    };
    for (const OrderCase& oc : cases) {
        SCOPED_TRACE(oc.name);
        // A runtime of its own for each case, so pending calls do not carry over into the next.
        eng::test::TestRuntime local;
        Caller* c = GameObject::Create("Caller")->AddComponent<Caller>();
        // The plain-list twin of one scheduled call; label is its creation index.
        struct Model {
            double due, period;  // period < 0: once
            int label;
            bool live = true;
        };
        std::vector<Model> model;
        std::vector<eng::InvokeHandle> handles;
        std::vector<std::pair<int, int>> ran, expected;  // (frame, label)
        // A fixed seed gives the same delays on every run, so a failure can be repeated.
        uint32_t seed = 12345;
        // A linear congruential generator. Unsigned overflow wraps by definition, and the low 8
        // bits are dropped because they are the least random ones.
        auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        const double start = eng::Time::timeAsDouble();
        for (int i = 0; i < oc.calls; ++i) {
            // Delays on half frames, many equal: frame times never sit on a due time.
            const float delay = (static_cast<float>(next() % 20) + 0.5f) * kDt;
            const bool repeats = oc.repeatEvery > 0 && i % oc.repeatEvery == 0;
            // Periods are whole frames, which keeps later due times on half frames too: a delay of
            // 3.5 frames and a period of 2 give 5.5, 7.5 and so on. The number is drawn for
            // one-shots as well, so the sequence of draws does not depend on repeatEvery.
            const float period = (static_cast<float>(next() % 6) + 1.0f) * kDt;
            auto record = [&ran, i] { ran.push_back({eng::Time::frameCount(), i}); };
            handles.push_back(repeats ? c->InvokeRepeating(record, delay, period) : c->Invoke(record, delay));
            // Built from the same float delay that the scheduler got, so both sides start from the
            // same rounding.
            model.push_back({start + static_cast<double>(delay), repeats ? static_cast<double>(period) : -1.0, i});
        }
        for (int f = 0; f < oc.frames; ++f) {
            // The scheduler runs the frame first; then the model is played up to the same time and
            // frame number.
            local.StepFrame(kDt);
            const double now = eng::Time::timeAsDouble();
            for (;;) {
                Model* first = nullptr;
                // The strict comparison keeps the first entry found among equal due times, which
                // is the one created earliest.
                for (Model& m : model)
                    if (m.live && m.due <= now && (!first || m.due < first->due)) first = &m;
                if (!first) break;
                expected.push_back({eng::Time::frameCount(), first->label});
                // A repeating entry moves to its next due time and stays in the search, so it
                // could run again within this frame if still due.
                if (first->period < 0)
                    first->live = false;
                else
                    first->due += first->period;
            }
            // Cancels only after both sides have finished frame one. Some handles may belong to
            // one-shots that have already run; cancelling those must change nothing. With 900
            // calls and keepEvery 3, 600 are cancelled and 300 kept.
            if (f == 0 && oc.keepEvery > 0)
                for (int i = 0; i < oc.calls; ++i)
                    if (i % oc.keepEvery != 0) {
                        c->CancelInvoke(handles[static_cast<size_t>(i)]);
                        model[static_cast<size_t>(i)].live = false;
                    }
        }
        EXPECT_EQ(ran, expected);
        // Guards against two empty lists passing as equal: 900 calls must give more than 225 runs.
        EXPECT_GT(ran.size(), static_cast<size_t>(oc.calls / 4));
    }
}

TEST_F(Scheduling, UnknownNamesAreAConsoleLineNotACrash) {
    Caller* c = Make();
    c->Invoke("Nope", 0.1f);
    c->InvokeRepeating("Nope", 0.1f, 1.0f);
    EXPECT_FALSE(c->IsInvoking());
    EXPECT_FALSE(c->CallMethod("Nope"));
    EXPECT_FALSE(c->StartCoroutine("Nope"));
    EXPECT_FALSE(c->gameObject()->SendMessage("Nope", "x"));
    EXPECT_FALSE(eng::SendMessageTo("Nobody", "Ping", ""));
    rt.StepFrames(3, kDt);
    EXPECT_TRUE(rt.LogContains("Nope"));
    EXPECT_TRUE(rt.LogContains("Nobody"));
    // Six look-ups fail above, five for the method and one for the object, and each must log an
    // error.
    EXPECT_GE(rt.ErrorCount(), 6u);
}

TEST_F(Scheduling, NothingIsScheduledOnAnInactiveObject) {
    Caller* c = Make();
    c->gameObject()->SetActive(false);
    c->Invoke("Ping", 0.1f);
    // A refused call returns a handle that tests false.
    EXPECT_FALSE(c->Invoke([] {}, 0.1f));
    EXPECT_FALSE(c->IsInvoking());
}

// ---- named methods and messages ----

class Receiver : public eng::Component {
public:
    std::vector<std::string> got;
    // Three forms are registered: a method taking the text, one taking nothing, and a lambda that
    // gets the component and casts it back.
    static void RegisterMethods(eng::MethodTable& m) {
        m.Add("OnText", &Receiver::OnText);
        m.Add("Bare", &Receiver::Bare);
        m.Add("Lambda", [](eng::Component& self) { static_cast<Receiver&>(self).got.push_back("lambda"); });
    }
    void OnText(std::string s) { got.push_back("text:" + s); }
    void Bare() { got.push_back("bare"); }
};

TEST_F(Scheduling, MessagesReachEveryReceiverOfTheObject) {
    GameObject* go = GameObject::Create("NativeBridge");
    Receiver* r1 = go->AddComponent<Receiver>();
    Receiver* r2 = go->AddComponent<Receiver>();
    EXPECT_TRUE(eng::SendMessageTo("NativeBridge", "OnText", "{\"ok\":1}"));
    EXPECT_TRUE(go->SendMessage("Bare", "ignored"));  // the no-argument form takes it
    // CallMethod addresses one component, so only r1 gets "lambda"; the messages before it reached
    // both.
    EXPECT_TRUE(r1->CallMethod("Lambda"));
    EXPECT_EQ(r1->got, (std::vector<std::string>{"text:{\"ok\":1}", "bare", "lambda"}));
    EXPECT_EQ(r2->got, (std::vector<std::string>{"text:{\"ok\":1}", "bare"}));
}

TEST_F(Scheduling, BoundMethodsSkipADestroyedTarget) {
    Receiver* r = GameObject::Create("R")->AddComponent<Receiver>();
    auto call = eng::BindMethod(*r, "Bare");
    // The text is fixed when binding, since the event passes no argument.
    auto text = eng::BindMethod(*r, "OnText", "hi");
    eng::EventList list;
    list.AddListener(call);
    list.AddListener(text);
    list.Invoke();
    EXPECT_EQ(r->got, (std::vector<std::string>{"bare", "text:hi"}));
    // From here r dangles, so only the list is used. It still holds both callables, and they have
    // to notice that their target is gone.
    eng::DestroyImmediate(r->gameObject());
    list.Invoke();  // nothing, no crash
    SUCCEED();
}

TEST_F(Scheduling, MainThreadPostsRunAtTheNextFrameOnly) {
    std::vector<int> ran;
    eng::MainThread::Post([&] {
        ran.push_back(1);
        // Posting during a drain adds to the next one, so a callback that keeps posting cannot
        // hold up a frame.
        eng::MainThread::Post([&] { ran.push_back(2); });  // a later drain
    });
    EXPECT_TRUE(ran.empty()) << "never inside Post";
    rt.StepFrame();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    rt.StepFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // From other threads.
    std::atomic<int> count{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) eng::MainThread::Post([&] { ++count; });
        });
    // Joining first means all 400 posts are queued before the count is read. Zero shows that
    // posting threads do not run callbacks themselves.
    for (auto& t : threads) t.join();
    EXPECT_EQ(count.load(), 0);
    rt.StepFrame();
    EXPECT_EQ(count.load(), 400);
}

TEST_F(Scheduling, AThrowingPostedCallbackCostsOnlyItselfAndIsReported) {
    std::vector<int> ran;
    eng::MainThread::Post([&] { ran.push_back(1); });
    eng::MainThread::Post([] { throw std::runtime_error("service answer malformed"); });
    // An int has no what() to report, so this one takes the unknown exception path.
    eng::MainThread::Post([] { throw 42; });
    eng::MainThread::Post([&] { ran.push_back(4); });
    rt.StepFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    // The callbacks that threw must not stay queued to be tried again.
    EXPECT_EQ(eng::MainThread::PendingCount(), 0u);
    std::vector<std::string> errors;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    for (const auto& line : rt.LogLines())
        if (line.level == eng::LogLevel::Error && line.text.rfind("MainThread: ", 0) == 0) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("service answer malformed"), std::string::npos);
    EXPECT_NE(errors[1].find("unknown exception"), std::string::npos);
}

TEST_F(Scheduling, MessagesPostedFromAnotherThreadArriveOnTheNextFrame) {
    Receiver* r = GameObject::Create("Bridge")->AddComponent<Receiver>();
    // Joined at once, so the message is already queued when the empty check runs.
    std::thread([] { eng::PostMessageTo("Bridge", "OnText", "loaded"); }).join();
    EXPECT_TRUE(r->got.empty());
    rt.StepFrame();
    EXPECT_EQ(r->got, (std::vector<std::string>{"text:loaded"}));
}

}  // namespace
