#pragma once
// Analytics-side tracking state shared across the SDK: whether the analytics
// service has started, and the player's lifetime ad value.
#include "engine/core/Teardown.h"

namespace Veltra {

class VeltraAnalyticTracker {
public:
    // The analytics service has started; set by its start-up and never
    // cleared in a run. Events posted before wait in the not-ready queue.
    static inline bool FirebaseReady = false;
    static inline const int FirebaseReadyTeardown = eng::ResetAtTeardown(FirebaseReady);

    // The player's lifetime ad revenue, read straight from the persistent
    // float "vt_ltv_iaa" (0 when absent).
    static float vt_ltv_iaa();

    static constexpr const char* kLtvIaaKey = "vt_ltv_iaa";

    // A new run's state (tests).
    static void ResetForTesting() { FirebaseReady = false; }
};

}  // namespace Veltra
