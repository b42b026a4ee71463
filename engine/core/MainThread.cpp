#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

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
    // One failing callback costs only itself: the rest of the batch was
    // posted by others who still expect their calls.
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThread: a posted callback ended by an exception: ") + e.what());
        } catch (...) {
            Log::Error("MainThread: a posted callback ended by an unknown exception");
        }
    }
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
