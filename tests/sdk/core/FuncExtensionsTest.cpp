/*
 * Checks how lists of predicates are evaluated through InvokeOr, InvokeAnd and InvokeOrExcept,
 * where the answer alone cannot show at which callback the round stopped. The tests fill a
 * MulticastFunc from Probe or Gate callbacks, invoke it, and then compare both the answer and the
 * trace the callbacks left behind. Probe keeps names in the order asked; Gate keeps a count and is
 * bound as object plus method, which lets two separate bindings be compared for equality. The
 * callbacks point back at these objects, so a Probe or Gate has to outlive the invocations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/core/FuncExtensions.h"

using Veltra::FuncExtensions;
using Veltra::MulticastFunc;

namespace {

// Records which callbacks were asked, in order.
struct Probe {
    std::vector<std::string> asked;
    MulticastFunc<>::Callable Answer(std::string name, bool answer) {
        // `name` is copied into the lambda but `this` is a bare pointer, so the Probe must stay
        // where it is while the callable can still run.
        return MulticastFunc<>::Callable([this, name, answer] {
            asked.push_back(name);
            return answer;
        });
    }
};

struct Gate {
    int asked = 0;
    bool open = true;
    bool IsOpen() {
        ++asked;
        return open;
    }
    bool Allows(int placement) {
        ++asked;
        // The argument picks the answer: 1 gives true and 3 gives false, so one binding serves
        // both outcomes.
        return placement != 3;
    }
};

TEST(FuncExtensions, EmptyPredicateAnswersFalseToOrAndTrueToAnd) {
    MulticastFunc<> none;
    MulticastFunc<int> noneOfInt;
    EXPECT_FALSE(FuncExtensions::InvokeOr(none));
    EXPECT_FALSE(FuncExtensions::InvokeOr(noneOfInt, 1));
    EXPECT_FALSE(FuncExtensions::InvokeOrExcept(none, {}));
    EXPECT_TRUE(FuncExtensions::InvokeAnd(none));
    EXPECT_TRUE(FuncExtensions::InvokeAnd(noneOfInt, 1));
}

TEST(FuncExtensions, OrStopsAtTheFirstTrue) {
    Probe p;
    MulticastFunc<> f;
    f += p.Answer("a", false);
    // "c" would answer true as well, so the result cannot tell whether the round stopped here; the
    // trace {"a", "b"} can.
    f += p.Answer("b", true);
    f += p.Answer("c", true);
    EXPECT_TRUE(FuncExtensions::InvokeOr(f));
    EXPECT_EQ(p.asked, (std::vector<std::string>{"a", "b"}));

    Probe q;
    MulticastFunc<> allFalse;
    allFalse += q.Answer("a", false);
    allFalse += q.Answer("b", false);
    EXPECT_FALSE(FuncExtensions::InvokeOr(allFalse));
    EXPECT_EQ(q.asked, (std::vector<std::string>{"a", "b"}));
}

TEST(FuncExtensions, AndStopsAtTheFirstFalse) {
    Probe p;
    MulticastFunc<> f;
    f += p.Answer("a", true);
    f += p.Answer("b", false);
    f += p.Answer("c", true);
    EXPECT_FALSE(FuncExtensions::InvokeAnd(f));
    EXPECT_EQ(p.asked, (std::vector<std::string>{"a", "b"}));
}

TEST(FuncExtensions, TypedFormsPassTheArgument) {
    Gate gate;
    std::vector<int> seen;
    MulticastFunc<int> f;
    f += MulticastFunc<int>::Callable([&](int placement) {
        seen.push_back(placement);
        return true;
    });
    f += MulticastFunc<int>::Callable::Of<&Gate::Allows>(&gate);
    EXPECT_TRUE(FuncExtensions::InvokeAnd(f, 1));
    EXPECT_FALSE(FuncExtensions::InvokeAnd(f, 3));
    EXPECT_TRUE(FuncExtensions::InvokeOr(f, 3));  // the first answers true; the gate is not asked
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 3}));
    // The two And calls reach the gate, since the recorder before it answers true; the Or call
    // ends at the recorder. That makes 2 questions for 3 invocations.
    EXPECT_EQ(gate.asked, 2);
}

TEST(FuncExtensions, OrExceptSkipsTheSameObjectAndMethod) {
    Gate first, second;
    first.open = true;
    second.open = true;
    MulticastFunc<> f;
    f += MulticastFunc<>::Callable::Of<&Gate::IsOpen>(&first);
    f += MulticastFunc<>::Callable::Of<&Gate::IsOpen>(&second);

    // A fresh binding of the same object and method counts as the same callback.
    std::vector<MulticastFunc<>::Callable> excluded{MulticastFunc<>::Callable::Of<&Gate::IsOpen>(&first)};
    EXPECT_TRUE(FuncExtensions::InvokeOrExcept(f, excluded));
    // `first` is open and would have answered true, so a count of 0 proves it was skipped and not
    // merely outvoted.
    EXPECT_EQ(first.asked, 0);
    EXPECT_EQ(second.asked, 1);

    excluded.push_back(MulticastFunc<>::Callable::Of<&Gate::IsOpen>(&second));
    EXPECT_FALSE(FuncExtensions::InvokeOrExcept(f, excluded));
    // With both callbacks excluded nobody is asked, and the answer is that of an empty Or. The sum
    // is still 1 from the call before.
    EXPECT_EQ(first.asked + second.asked, 1);

    // Nothing excluded: the first callback decides.
    EXPECT_TRUE(FuncExtensions::InvokeOrExcept(f, {}));
    EXPECT_EQ(first.asked, 1);
}

TEST(FuncExtensions, PlainCallablesAreEqualOnlyToThemselves) {
    Probe p;
    MulticastFunc<> f;
    // Add returns the callable that identifies the entry; the exclusion list and `-=` below both
    // match by it.
    auto a = f.Add(p.Answer("a", true));
    auto b = f.Add(p.Answer("b", true));
    std::vector<MulticastFunc<>::Callable> excluded{a};
    EXPECT_TRUE(FuncExtensions::InvokeOrExcept(f, excluded));
    EXPECT_EQ(p.asked, (std::vector<std::string>{"b"}));

    f -= b;
    f -= a;
    EXPECT_TRUE(f.Empty());
}

TEST(FuncExtensions, ACallbackThatChangesTheListDoesNotDisturbTheRound) {
    Probe p;
    MulticastFunc<> f;
    f += MulticastFunc<>::Callable([&] {
        p.asked.push_back("clear");
        // The list is emptied in the middle of its own round. The round still goes on to "b", so
        // it must not depend on the live list; returning true gives And a reason to continue.
        f.Clear();
        return true;
    });
    f += p.Answer("b", true);
    EXPECT_TRUE(FuncExtensions::InvokeAnd(f));
    EXPECT_EQ(p.asked, (std::vector<std::string>{"clear", "b"}));
    EXPECT_TRUE(f.Empty());
}

}  // namespace
