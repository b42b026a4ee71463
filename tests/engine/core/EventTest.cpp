/*
 * Pins down who gets called when an event or event list is raised, in which order, and what
 * becomes of listeners whose owner is destroyed. The first tests use plain lambdas and need no
 * runtime. The later ones derive from the runtime fixture, because their listeners and calls are
 * tied to components of live game objects. Sink is their shared target: it can be reached by
 * member pointer or by registered name, and writes each arrival to got, which the tests then
 * compare. Objects must be destroyed before the raise under test, since that raise is where the
 * effect shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "support/TestRuntime.h"

namespace {

TEST(Events, RaiseRunsASnapshotInSubscriptionOrder) {
    eng::Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference. The real token arrives
    // with the Subscribe below, before the first raise reads it.
    eng::EventToken second = 0;
    e += [&](int v) {
        calls.push_back("first " + std::to_string(v));
        e -= second;                                   // removed: still runs in this raise
        e += [&](int) { calls.push_back("late"); };    // added: runs from the next raise
    };
    second = e.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    EXPECT_TRUE(e.HasListeners());
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    // The second raise removes an already removed token, which must be harmless, and adds another
    // "late" listener. That newcomer is outside this raise's snapshot, so "late" appears once, not
    // twice.
    e(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
    e.Clear();
    EXPECT_FALSE(e.HasListeners());
    e.Invoke(3);  // no listeners: nothing
}

TEST(Events, EventListSkipsEmptyEntriesAndCanBeCleared) {
    eng::EventList list;
    int n = 0;
    list.AddListener([&] { ++n; });
    // An empty listener takes up an entry but is passed over when raised: the count is 3, while n
    // becomes 1 + 10 = 11.
    list.AddListener(nullptr);
    list.AddListener([&] { n += 10; });
    list.Invoke();
    EXPECT_EQ(n, 11);
    EXPECT_EQ(list.Count(), 3u);
    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(n, 11);
}

}  // namespace

// ---- listeners bound to an owner, and calls wired by scenes ----

namespace {

// Records what reaches it, by kind of argument.
class Sink : public eng::Component {
public:
    std::vector<std::string> got;
    // Makes these methods callable by name. The argument type is part of the match, so a name
    // called with another kind of argument is reported as not registered. Calls through a member
    // pointer do not depend on these names.
    static void RegisterMethods(eng::MethodTable& m) {
        m.Add("Ping", &Sink::Ping);
        m.Add("Count", &Sink::Count);
        m.Add("Scale", &Sink::Scale);
        m.Add("Flag", &Sink::Flag);
        m.Add("Say", &Sink::Say);
        m.Add("Point", &Sink::Point);
    }
    void Ping() { got.push_back("ping"); }
    void Count(int n) { got.push_back("int " + std::to_string(n)); }
    void Scale(float f) { got.push_back("float " + std::to_string(f)); }
    void Flag(bool b) { got.push_back(b ? "bool true" : "bool false"); }
    void Say(const std::string& s) { got.push_back("text " + s); }
    // The null branch is needed: an object argument destroyed before the raise arrives here as
    // null.
    void Point(eng::GameObject* go) { got.push_back("object " + (go ? go->name : std::string("none"))); }
};

class OwnedEvents : public eng::test::RuntimeTest {
protected:
    Sink* MakeSink(const std::string& name) {
        return eng::GameObject::Create(name)->AddComponent<Sink>();
    }
};

TEST_F(OwnedEvents, AListenerOfADestroyedOwnerIsNotCalledAndIsDropped) {
    eng::Event<int> e;
    Sink* owner = MakeSink("Owner");
    Sink* other = MakeSink("Other");
    std::vector<std::string> calls;
    e.Subscribe(*owner, [&](int v) { calls.push_back("owner " + std::to_string(v)); });
    // Binding through a Ref must follow the same rule as binding through a plain reference, as on
    // the line above.
    e.Subscribe(eng::Ref<Sink>(other), [&](int v) { calls.push_back("other " + std::to_string(v)); });
    e.Subscribe([&](int v) { calls.push_back("free " + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"owner 1", "other 1", "free 1"}));

    eng::DestroyImmediate(owner->gameObject());
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"other 2", "free 2"}));
    // Read after the raise, so the test accepts dropping the entry either at destruction or during
    // that raise. Three listeners minus the dead one leaves 2.
    EXPECT_EQ(e.ListenerCount(), 2u) << "the dead owner's listener is gone from the list";

    // Destroyed at the end of a frame, as scripts destroy things.
    eng::Destroy(other->gameObject());
    // Destroy takes effect at the end of the frame. Without this step the owner would still be
    // alive and "other 3" would be recorded.
    rt.StepFrame();
    calls.clear();
    e.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"free 3"}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST_F(OwnedEvents, AnOwnerDestroyedByAnEarlierListenerIsSkippedInTheSameRaise) {
    eng::Event<> e;
    Sink* first = MakeSink("First");
    Sink* second = MakeSink("Second");
    // The second owner is alive when the raise begins and dead when its turn comes, so life has to
    // be checked right before each call. This differs from a listener removed by token, which
    // still runs in the current raise.
    e.Subscribe(*first, [&] { eng::DestroyImmediate(second->gameObject()); });
    e.Subscribe(*second, &Sink::Ping);
    e.Invoke();
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST_F(OwnedEvents, AMemberSubscriptionCallsItsTargetInSubscriptionOrder) {
    eng::Event<> e;
    Sink* a = MakeSink("A");
    Sink* b = MakeSink("B");
    std::vector<std::string> order;
    e.Subscribe(*a, &Sink::Ping);
    e += [&] { order.push_back("lambda"); };
    e.Subscribe(*b, &Sink::Ping);
    e.Invoke();
    EXPECT_EQ(a->got, (std::vector<std::string>{"ping"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"ping"}));
    EXPECT_EQ(order, (std::vector<std::string>{"lambda"}));
    eng::DestroyImmediate(a->gameObject());
    e.Invoke();
    // One ping from each raise. Nothing is read from the first sink any more, as it is destroyed.
    EXPECT_EQ(b->got.size(), 2u);
}

TEST_F(OwnedEvents, ACopiedOrAssignedEventHasNoListeners) {
    eng::Event<> e;
    int calls = 0;
    e += [&] { ++calls; };
    // Copying must not carry listeners over, as their captures belong to the original. A copied
    // list would bring calls to 1 here.
    eng::Event<> copy(e);
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy.HasListeners());
    eng::Event<> assigned;
    assigned += [&] { calls += 10; };
    // Assignment also drops what the destination had. If it kept its own listener, calls would be
    // 10; if it took over the source's, calls would be 1.
    assigned = e;
    assigned.Invoke();
    EXPECT_EQ(calls, 0);
    e.Invoke();
    EXPECT_EQ(calls, 1) << "the original keeps its own";
}

// One row of the table below: the test's name suffix, the registered method name, the constant
// argument and the line Sink should record.
struct ArgCase {
    const char* what;
    const char* method;
    eng::EventArg arg;
    const char* expected;
};

class WiredCalls : public OwnedEvents, public ::testing::WithParamInterface<ArgCase> {};

TEST_P(WiredCalls, ANamedCallPassesItsConstantArgument) {
    Sink* sink = MakeSink("Sink");
    eng::EventArg arg = GetParam().arg;
    // The table is built before a runtime exists, so its object row can hold no live object. The
    // empty Ref marks the kind of argument and is replaced here by the sink's own object, which
    // gives "object Sink".
    if (std::holds_alternative<eng::Ref<eng::Object>>(arg)) arg = eng::Ref<eng::Object>(sink->gameObject());
    eng::EventList list;
    list.AddCall(*sink, GetParam().method, arg);
    list.Invoke();
    EXPECT_EQ(sink->got, (std::vector<std::string>{GetParam().expected}));
}

// Empty braces in the first row stand for no argument. The float row expects six decimals because
// std::to_string prints 0.5 as 0.500000.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WiredCalls,
    ::testing::Values(ArgCase{"None", "Ping", {}, "ping"}, ArgCase{"Int", "Count", 4, "int 4"},
                      ArgCase{"Float", "Scale", 0.5f, "float 0.500000"}, ArgCase{"Bool", "Flag", true, "bool true"},
                      ArgCase{"Text", "Say", std::string("hi"), "text hi"},
                      ArgCase{"Object", "Point", eng::Ref<eng::Object>(), "object Sink"}),
    [](const ::testing::TestParamInfo<ArgCase>& i) { return std::string(i.param.what); });

TEST_F(OwnedEvents, MemberCallsTakeTheirArgumentAndADestroyedTargetIsSkipped) {
    Sink* sink = MakeSink("Sink");
    Sink* gone = MakeSink("Gone");
    eng::EventList list;
    list.AddCall(*sink, &Sink::Count, 7);
    list.AddCall(*sink, &Sink::Say, "text");
    // Destroying an argument does not cancel its call: the target is alive, so Point runs and gets
    // null. Destroying the target does cancel it, for the member pointer, the name and the owned
    // lambda below.
    list.AddCall(*sink, &Sink::Point, gone->gameObject());
    list.AddCall(*gone, &Sink::Ping);
    list.AddCall(*gone, "Ping");
    int owned = 0;
    list.AddListener(*gone, [&] { ++owned; });
    eng::DestroyImmediate(gone->gameObject());
    list.Invoke();
    EXPECT_EQ(sink->got, (std::vector<std::string>{"int 7", "text text", "object none"}));
    EXPECT_EQ(owned, 0);
}

TEST_F(OwnedEvents, ACallOfAnArgumentKindTheTypeDoesNotRegisterIsAConsoleLine) {
    Sink* sink = MakeSink("Sink");
    eng::EventList list;
    // Count is registered with an int, so a text argument finds no match even though the name
    // exists. The failure does not end the raise, because the unknown name after it is reported
    // too.
    list.AddCall(*sink, "Count", std::string("four"));
    list.AddCall(*sink, "Nope");
    list.Invoke();
    EXPECT_TRUE(sink->got.empty());
    EXPECT_TRUE(rt.LogContains("Method 'Count' with a text argument is not registered on Sink of 'Sink'"));
    EXPECT_TRUE(rt.LogContains("Method 'Nope' with no argument is not registered on Sink of 'Sink'"));
}

TEST_F(OwnedEvents, NamedMethodsBelongToTheTypeAndServeEveryInstance) {
    Sink* a = MakeSink("A");
    Sink* b = MakeSink("B");
    EXPECT_TRUE(a->HasMethod("Say"));
    // The table is shared by the type, but a call acts on the instance it was made through: the
    // int reaches b alone and the text reaches a alone.
    EXPECT_TRUE(b->CallMethod("Count", eng::EventArg(2)));
    EXPECT_TRUE(a->CallMethodWithText("Say", "x"));
    EXPECT_EQ(a->got, (std::vector<std::string>{"text x"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"int 2"}));
}

}  // namespace
