#pragma once
// Analytics-side tracking state shared across the SDK: whether the analytics
// service has started, the player's lifetime ad value, and the one place
// where a paid ad impression's revenue is reported.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Teardown.h"
#include "sdk/analytics/AdTypeLog.h"

namespace Veltra {

class VeltraAnalyticTracker {
public:
    // The analytics service has started; set by its start-up and never
    // cleared in a run. Events posted before wait in the not-ready queue.
    static inline bool FirebaseReady = false;
    static inline const int FirebaseReadyTeardown = eng::ResetAtTeardown(FirebaseReady);

    // Raised with each increase of the lifetime ad value.
    static inline eng::Event<float> OnLtvIaaAdded;
    static inline const int OnLtvIaaAddedTeardown = eng::AtTeardown([] { OnLtvIaaAdded.Clear(); });

    // The player's lifetime ad revenue, read straight from the persistent
    // float "vt_ltv_iaa" (0 when absent).
    static float vt_ltv_iaa();
    // A new total: nothing happens when it is about the stored one; else the
    // user property "vt_ltv_iaa" is set, the total stored, and
    // OnLtvIaaAdded raised with the difference.
    static void set_vt_ltv_iaa(float total);

    // One paid impression: "paid_ad_impression" (and "ad_impression" unless
    // the platform is googleadmob) straight to the analytics service while
    // it has started, the attribution service's ad-revenue record, a console
    // line, and the revenue added to the lifetime ad value.
    static void LogRevenue(AdsPlatform platform, const std::string& adId, const std::string& adapter, double revenue,
                           const std::string& precision, AdTypeLog adType, const std::string& fb_instance_id,
                           const std::string& placement, const std::string& currencyCode);
    static void LogFirebaseRevenue(AdsPlatform platform, const std::string& adId, const std::string& adapter,
                                   double revenue, const std::string& precision, const std::string& adType,
                                   const std::string& fb_instance_id, const std::string& placement,
                                   const std::string& currencyCode);
    static void LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                      const std::string& adType, const std::string& firebase_instance_id,
                                      const std::string& placement, const std::string& currencyCode);

    static constexpr const char* kLtvIaaKey = "vt_ltv_iaa";

    // A new run's state (tests).
    static void ResetForTesting() { FirebaseReady = false; }

private:
    static int GetNetworkType(AdsPlatform platform);
};

}  // namespace Veltra
