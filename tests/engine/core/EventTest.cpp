#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace {

TEST(Events, RaiseRunsASnapshotInSubscriptionOrder) {
    eng::Event<int> e;
    std::vector<std::string> calls;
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
