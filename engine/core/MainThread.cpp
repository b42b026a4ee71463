#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace eng::MainThread {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
// The batch being run; kept between drains so a steady frame reuses its
// capacity instead of allocating.
std::vector<std::function<void()>> gRunning;
}  // namespace

void Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(fn));
}

void Drain() {
    {
        std::lock_guard lock(gMutex);
        if (gQueue.empty()) return;
        gRunning.swap(gQueue);
    }
    // A callback that drains again (re-entry) finds only later posts.
    std::vector<std::function<void()>> batch;
    batch.swap(gRunning);
    for (auto& fn : batch) fn();
    batch.clear();
    if (gRunning.empty()) gRunning.swap(batch);
}

size_t PendingCount() {
    std::lock_guard lock(gMutex);
    return gQueue.size();
}

void Clear() {
    std::lock_guard lock(gMutex);
    gQueue.clear();
}

}  // namespace eng::MainThread
