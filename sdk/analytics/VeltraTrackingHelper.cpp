#include "sdk/analytics/VeltraTrackingHelper.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"

namespace Veltra {

void VeltraTrackingHelper::Enqueue(std::shared_ptr<VeltraLogBase> event) {
    if (!event) return;
    queue.push_back(std::move(event));
    if (queue.size() <= kMaxQueued) return;
    queue.pop_front();
    ++dropped;
    // The first drop, then one line per further kMaxQueued, so the console
    // stays readable when the service never starts.
    if (dropped % kMaxQueued == 1)
        eng::Log::Warning("VeltraTrackingHelper: the not-ready queue holds its " + std::to_string(kMaxQueued) +
                          " newest events; " + std::to_string(dropped) + " older events dropped so far");
}

bool VeltraTrackingHelper::TryToPostQueues() {
    if (!VeltraAnalyticTracker::FirebaseReady) return false;
    // Taken out first: what the posts do cannot reach the list being posted.
    auto posting = std::move(queue);
    queue.clear();
    for (auto& event : posting) event->Post(event->PostAf);
    if (dropped > 0)
        eng::Log::Warning("VeltraTrackingHelper: posted " + std::to_string(posting.size()) +
                          " queued events; " + std::to_string(dropped) + " older ones were dropped before");
    dropped = 0;
    return true;
}

void VeltraTrackingHelper::ResetForTesting() {
    queue.clear();
    dropped = 0;
}

}  // namespace Veltra
