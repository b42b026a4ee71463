#include "engine/core/FrameHooks.h"

#include <vector>

namespace eng::FrameHooks {
namespace {
struct Entry {
    int id;
    FramePhase phase;
    Hook hook;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
int gNext = 0;
}  // namespace

int Add(FramePhase phase, Hook hook) {
    Entries().push_back({++gNext, phase, std::move(hook)});
    return gNext;
}

void Remove(int id) {
    auto& e = Entries();
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it->id == id) { e.erase(it); return; }
}

void Run(FramePhase phase, float dt) {
    auto& e = Entries();
    // Index loop: a hook may add or remove hooks while it runs.
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].phase == phase) {
            auto hook = e[i].hook;
            hook(dt);
        }
}

}  // namespace eng::FrameHooks
