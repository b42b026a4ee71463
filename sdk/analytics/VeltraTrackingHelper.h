#pragma once
// The not-ready queue: events posted before the analytics service has
// started wait here, oldest first, held by shared ownership (the posted
// object itself when its poster shares it), until the service start-up's flush posts
// them. The queue keeps the newest kMaxQueued events: a run whose analytics
// service never starts cannot grow it without end; what is dropped is
// counted and reported on the console.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Teardown.h"
#include "sdk/analytics/AdTypeLog.h"
#include "sdk/analytics/VeltraLogBase.h"

namespace eng {
class Component;
}

namespace Veltra {

class VeltraTrackingHelper {
public:
    static constexpr size_t kMaxQueued = 1000;

    static const std::deque<std::shared_ptr<VeltraLogBase>>& NotReadyQueues() { return queue; }
    // Appends a queued event, dropping the oldest beyond kMaxQueued.
    static void Enqueue(std::shared_ptr<VeltraLogBase> event);
    // Events dropped from the queue in this run.
    static size_t DroppedCount() { return dropped; }

    // When the analytics service has started: posts every queued event in
    // queue order (with its own attribution choice), empties the queue and
    // answers true. Otherwise answers false and leaves the queue as it is.
    static bool TryToPostQueues();

    // The short network name of an adapter name (its text after the last
    // "."), by the first row of mediationDict whose fragment it holds; the
    // platform's own name when none does (applovinmax, admob, ironsource).
    static std::string GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform);
    // The table lookup alone, for a lower-cased name.
    static std::optional<std::string> FindNetworkName(std::string_view splitLower);
    // Fragment of a lower-cased adapter name -> network name, searched in order.
    static const std::vector<std::pair<std::string, std::string>>& mediationDict();

    // Cross-promotion through the attribution SDK: a click on a promoted app
    // (recorded, and the app's store page opened; `go` is the component that
    // runs the request) and an impression of one.
    static void CrossAppPromotionClick(std::string_view appId, std::string_view campaign, const TextMap& parameters,
                                       eng::Component* go);
    static void CrossAppPromotionImpression(std::string_view promotedAppID, std::string_view campaign,
                                            const TextMap& parameters);

    // An empty queue, nothing dropped (tests).
    static void ResetForTesting();

private:
    static inline std::deque<std::shared_ptr<VeltraLogBase>> queue;
    static inline size_t dropped = 0;
    static inline const int teardown_ = eng::AtTeardown(&VeltraTrackingHelper::ResetForTesting);
};

}  // namespace Veltra
