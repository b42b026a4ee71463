#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <deque>

namespace eng::FrameHooks {
namespace {
struct Entry {
    int id;
    FramePhase phase;
    HookOrder order;
    Hook hook;
};
struct Table {
    // A deque keeps entries in place while a hook adds hooks; removed
    // entries are blanked while hooks run and dropped afterwards.
    std::deque<Entry> entries;
    int running = 0;
    bool holes = false;
    bool unsorted = false;  // hooks were added while hooks ran
    int next = 0;
};
Table& T() {
    // Never destroyed: objects with static lifetime remove their hooks from
    // their destructors, which may run after this table's would have.
    static Table* table = new Table;
    return *table;
}
}  // namespace

int Add(FramePhase phase, Hook hook) { return Add(phase, HookOrder::Default, std::move(hook)); }

int Add(FramePhase phase, HookOrder order, Hook hook) {
    Table& t = T();
    const int id = ++t.next;
    Entry entry{id, phase, order, std::move(hook)};
    if (t.running > 0) {
        // Entries stay in place while hooks run: a hook added meanwhile goes
        // last, runs in this same pass when its phase is the running one,
        // and takes its place once the hooks are done.
        t.entries.push_back(std::move(entry));
        t.unsorted = true;
    } else {
        // Kept sorted by order, stable: equal orders keep registration order.
        auto at = std::upper_bound(t.entries.begin(), t.entries.end(), order,
                                   [](HookOrder o, const Entry& e) { return o < e.order; });
        t.entries.insert(at, std::move(entry));
    }
    return id;
}

void Remove(int id) {
    Table& t = T();
    for (auto it = t.entries.begin(); it != t.entries.end(); ++it) {
        if (it->id != id) continue;
        if (t.running > 0) {
            it->id = 0;  // the hook itself may be running: keep its callable alive
            t.holes = true;
        } else {
            t.entries.erase(it);
        }
        return;
    }
}

void Run(FramePhase phase, float dt) {
    Table& t = T();
    ++t.running;
    // Index loop: a hook may add or remove hooks while it runs; hooks added
    // for this phase run in this same pass.
    for (size_t i = 0; i < t.entries.size(); ++i) {
        Entry& e = t.entries[i];
        if (e.id != 0 && e.phase == phase && e.hook) e.hook(dt);
    }
    if (--t.running > 0) return;
    if (t.holes) {
        t.entries.erase(std::remove_if(t.entries.begin(), t.entries.end(), [](const Entry& e) { return e.id == 0; }),
                        t.entries.end());
        t.holes = false;
    }
    if (t.unsorted) {
        std::stable_sort(t.entries.begin(), t.entries.end(),
                         [](const Entry& a, const Entry& b) { return a.order < b.order; });
        t.unsorted = false;
    }
}

}  // namespace eng::FrameHooks
