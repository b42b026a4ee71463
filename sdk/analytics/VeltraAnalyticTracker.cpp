/*
 * Reports the revenue of a paid ad impression to two services and keeps the running total.
 * LogRevenue drives it: the analytics events go out first, then the attribution record, then a
 * console line, and last the amount is added to the total. The total has no copy in memory, so
 * getter and setter both work on the stored preferences. The analytics events depend on
 * FirebaseReady while the total does not, so revenue earned before analytics starts still counts.
 */
#include "sdk/analytics/VeltraAnalyticTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Culture.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraTrackingHelper.h"
#include "services/analytics/Analytics.h"

namespace Veltra {

namespace {

// The bound is relative, a millionth of the larger magnitude: near 100 it is about 0.0001, so 100
// and 100.00005 count as equal. The tiny floor serves two zeros, whose relative bound would be 0
// and fail the strict comparison.
bool Approximately(float a, float b) {
    const float bound = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < bound;
}

}  // namespace

float VeltraAnalyticTracker::vt_ltv_iaa() { return eng::PlayerPrefs::GetFloat(kLtvIaaKey, 0); }

void VeltraAnalyticTracker::set_vt_ltv_iaa(float total) {
    const float stored = vt_ltv_iaa();
    if (Approximately(total, stored)) return;
    // Analytics drops the property while it is unavailable, yet the total is stored all the same.
    // The old total was read before the write, so listeners get the change, which is negative when
    // the new total is lower.
    VeltraFirebase::analytic.SetUserProperty(kLtvIaaKey, eng::Culture::FormatInvariant(total));
    eng::PlayerPrefs::SetFloat(kLtvIaaKey, total);
    if (OnLtvIaaAdded.HasListeners()) OnLtvIaaAdded.Invoke(total - stored);
}

int VeltraAnalyticTracker::GetNetworkType(AdsPlatform platform) {
    switch (platform) {
        case AdsPlatform::applovinmax: return 3;
        case AdsPlatform::googleadmob: return 1;
        case AdsPlatform::ironsource: return 2;
    }
    // A value outside the three cases throws. Under LogRevenue that comes after the analytics
    // events but before the attribution record and the total, so a new platform needs its case
    // here.
    throw std::out_of_range("platform");
}

void VeltraAnalyticTracker::LogRevenue(AdsPlatform platform, const std::string& adId, const std::string& adapter,
                                       double revenue, const std::string& precision, AdTypeLog adType,
                                       const std::string& fb_instance_id, const std::string& placement,
                                       const std::string& currencyCode) {
    const std::string format = ToString(adType);
    LogFirebaseRevenue(platform, adId, adapter, revenue, precision, format, fb_instance_id, placement, currencyCode);
    LogAppsFlyerAdRevenue(platform, adapter, revenue, format, {}, placement, currencyCode);
    eng::Log::Info("[User Value]: LogRevenue: value: " + eng::Culture::FormatInvariant(revenue));
    set_vt_ltv_iaa(vt_ltv_iaa() + static_cast<float>(revenue));
}

void VeltraAnalyticTracker::LogFirebaseRevenue(AdsPlatform platform, const std::string& adId,
                                               const std::string& adapter, double revenue,
                                               const std::string& precision, const std::string& adType,
                                               const std::string& fb_instance_id, const std::string& placement,
                                               const std::string& currencyCode) {
    // Events are dropped here, not queued. Revenue goes out in two forms: 0.0025 gives a
    // valuemicros of 2500, and value is the same amount rounded through float.
    if (!FirebaseReady) return;
    // Straight to the service: no availability test, no connection type.
    const std::vector<svc::AnalyticsParameter> parameters = {
        {"valuemicros", revenue * 1000000.0},
        {"value", static_cast<double>(static_cast<float>(revenue))},
        {"currency", currencyCode},
        {"precision", precision},
        {"ad_format", adType},
        {"fb_instance_id", fb_instance_id},
        {"ad_placement", placement},
        {"ad_source", VeltraTrackingHelper::GetNetworkName(adapter, platform)},
        {"ad_platform", ToString(platform)},
        {"ad_id", adId},
    };
    svc::AnalyticsInstance().LogEvent("paid_ad_impression", parameters);
    if (platform != AdsPlatform::googleadmob) svc::AnalyticsInstance().LogEvent("ad_impression", parameters);
}

void VeltraAnalyticTracker::LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                                  const std::string& adType, const std::string&,
                                                  const std::string& placement, const std::string& currencyCode) {
    VeltraAppsFlyer::AdRevenue record;
    record.monetizationNetwork = VeltraTrackingHelper::GetNetworkName(adapter, platform);
    record.mediationNetwork = GetNetworkType(platform);
    record.currencyIso4217Code = currencyCode;
    record.eventRevenue = revenue;
    record.additionalParameters = {{"af_quantity", "1"}, {"ad_type", adType}, {"ad_unit", adType},
                                   {"placement", placement}, {"segment", placement}};
    VeltraAppsFlyer::LogAdRevenue(record);
}

}  // namespace Veltra
