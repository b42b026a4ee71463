/*
 * Fills the three lists with their keys and defaults; the start and interstitial lists share one
 * default, while paid ads default to a single 0.
 */
#include "sdk/remoteconfig/FirebaseDefaultSettings.h"

namespace Veltra {

namespace {
const std::vector<int> kStartMilestones = {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
}  // namespace

FirebaseDefaultSettings::FirebaseDefaultSettings()
    : logLevelStart("log_level_start_array", kStartMilestones),
      logInterstitialAdsStart("log_interstitial_ads_start_array", kStartMilestones),
      logPaidAd("log_paid_ad_array", {0}) {}

}  // namespace Veltra
