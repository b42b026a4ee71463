#pragma once
// User-value tracking: value events for user acquisition built from ad
// revenue. Four schemes run side by side on every increase of the lifetime
// ad value, each gathering revenue in persistent buckets and posting an
// event ("value" float, "currency" text) when its rule passes:
//   level  "user_start_level_{threshold}" once the player's level reached it
//   eCPM   "user_rwd_value_{threshold}" once the best rewarded eCPM reached it
//   Pindle "pindle_iaa_top{pct}_day{day}" per configured value threshold
//   Kelpa  "kelpa_watch_{n}_ads" / "kelpa_watch_{n}_rwd_ads" per count of
//          watched ads (every closed ad / closed rewarded ads)
// Start-up calls Initialize once when it completes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Teardown.h"
#include "sdk/ads/AdType.h"
#include "sdk/settings/PlayerPrefFloat.h"
#include "sdk/settings/PlayerPrefInt.h"

namespace Veltra {

class PindleIAAConfig {
public:
    int pct = 50;
    int day = 3;
    float threshold = 0.1f;
    float value_log = 0;
    std::shared_ptr<PlayerPrefFloat> value_accumulated;
    std::shared_ptr<PlayerPrefInt> passedThreshold;
};

class KelpaWatchAdsConfig {
public:
    int target = 0;
    std::shared_ptr<PlayerPrefFloat> value_accumulated;
    std::shared_ptr<PlayerPrefInt> passedThreshold;
    float value_log = 0;
};

class VeltraTrackingUserValue {
public:
    static void Initialize();
    static void LoadRemoteConfig();
    static void OnLtvIaaAdded(float value);
    static void OnWatchAds(AdsModule::AdPlacement adPlacement);

    static int levelThreshold;
    static int eCPMThreshold;
    static int logInterval;
    static constexpr const char* nonCurrencyCode = "XXX";

    static const std::vector<PindleIAAConfig>& PindleConfigs() { return pindleIAAConfigs; }
    static const std::vector<KelpaWatchAdsConfig>& KelpaWatchAdsConfigs() { return kelpaWatchAdsConfigs; }
    static const std::vector<KelpaWatchAdsConfig>& KelpaWatchRwdAdsConfigs() { return kelpaWatchRwdAdsConfigs; }
    static std::string GetValueAccumulatedKey(const PindleIAAConfig& config);

    // Unsubscribed, lists emptied (tests and every runtime reset).
    static void ResetForTesting();

private:
    static void CheckLogLevel(float value);
    static void CheckLogECPM(float value);
    static void AddAccumulatedPindleValue(float value);
    static void AddAccumulatedKelpaValue(float value);
    static void PostEventKelpaWatchAds(KelpaWatchAdsConfig& config);
    static void PostEventKelpaWatchRwdAds(KelpaWatchAdsConfig& config);
    static void Post(const std::string& name, float value, const std::string& currency);
    static void Log(const std::string& message);

    static std::unique_ptr<PlayerPrefInt> countByLevel, countByECPM, adsCount, rwdAdsCount;
    static std::unique_ptr<PlayerPrefFloat> accumulatedValueByLevel, accumulatedValueByECPM;
    static std::vector<PindleIAAConfig> pindleIAAConfigs;
    static std::vector<KelpaWatchAdsConfig> kelpaWatchAdsConfigs;
    static std::vector<KelpaWatchAdsConfig> kelpaWatchRwdAdsConfigs;
    static inline const int teardown_ = eng::AtTeardown(&VeltraTrackingUserValue::ResetForTesting);
};

}  // namespace Veltra
