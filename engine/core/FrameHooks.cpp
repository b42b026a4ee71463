#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <deque>

namespace eng::FrameHooks {
namespace {
struct Entry {
    int id;
    FramePhase phase;
    Hook hook;
};
struct Table {
    // A deque keeps entries in place while a hook adds hooks; removed
    // entries are blanked while hooks run and dropped afterwards.
    std::deque<Entry> entries;
    int running = 0;
    bool holes = false;
    int next = 0;
};
Table& T() {
    // Never destroyed: objects with static lifetime remove their hooks from
    // their destructors, which may run after this table's would have.
    static Table* table = new Table;
    return *table;
}
}  // namespace

int Add(FramePhase phase, Hook hook) {
    Table& t = T();
    t.entries.push_back({++t.next, phase, std::move(hook)});
    return t.next;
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
    if (--t.running == 0 && t.holes) {
        t.entries.erase(std::remove_if(t.entries.begin(), t.entries.end(), [](const Entry& e) { return e.id == 0; }),
                        t.entries.end());
        t.holes = false;
    }
}

}  // namespace eng::FrameHooks
