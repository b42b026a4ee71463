/*
 * Turns ad revenue and ad-close events into value events for analytics. Initialize reads the
 * thresholds, opens the saved counters and sums, and only then subscribes the two handlers.
 * OnWatchAds just counts closed ads, while OnLtvIaaAdded hands the same amount to four independent
 * schemes, which add to their own sums, post through Post and start again from zero. The Kelpa
 * scheme also reads the counts that OnWatchAds keeps. All state is static, and the handlers do
 * nothing until Initialize has created it.
 */
#include "sdk/analytics/VeltraTrackingUserValue.h"

#include "engine/core/Log.h"
#include "engine/storage/Culture.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/CustomVeltraLog.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogRecursive.h"
#include "sdk/settings/UserData.h"

namespace Veltra {

// These starting values equal the fallbacks Initialize passes to the remote config, so change both
// together.
int VeltraTrackingUserValue::levelThreshold = 36;
int VeltraTrackingUserValue::eCPMThreshold = 10;
int VeltraTrackingUserValue::logInterval = 10;
// Null until Initialize and again after ResetForTesting; the two event handlers test one of these
// pointers to tell whether tracking is running.
std::unique_ptr<PlayerPrefInt> VeltraTrackingUserValue::countByLevel;
std::unique_ptr<PlayerPrefInt> VeltraTrackingUserValue::countByECPM;
std::unique_ptr<PlayerPrefInt> VeltraTrackingUserValue::adsCount;
std::unique_ptr<PlayerPrefInt> VeltraTrackingUserValue::rwdAdsCount;
std::unique_ptr<PlayerPrefFloat> VeltraTrackingUserValue::accumulatedValueByLevel;
std::unique_ptr<PlayerPrefFloat> VeltraTrackingUserValue::accumulatedValueByECPM;
std::vector<PindleIAAConfig> VeltraTrackingUserValue::pindleIAAConfigs;
std::vector<KelpaWatchAdsConfig> VeltraTrackingUserValue::kelpaWatchAdsConfigs;
std::vector<KelpaWatchAdsConfig> VeltraTrackingUserValue::kelpaWatchRwdAdsConfigs;

namespace {

// Kept so that another Initialize can remove the earlier subscriptions; without them each revenue
// increase would be counted twice.
eng::EventToken ltvToken = 0;
eng::EventToken watchToken = 0;

// One entry with the class defaults: pct 50, day 3, threshold 0.1 and value_log 0, which posts as
// pindle_iaa_top50_day3.
std::vector<PindleIAAConfig> DefaultPindle() { return {PindleIAAConfig{}}; }

// The remote JSON array of objects read into entries; none when the text is
// absent, empty or not such an array.
std::vector<PindleIAAConfig> ReadPindle(const eng::Json& json) {
    // Elements that are not objects are skipped, and a missing field keeps its class default, so
    // an empty object yields the default entry. The two saved values stay null here;
    // LoadRemoteConfig attaches them.
    std::vector<PindleIAAConfig> list;
    for (const auto& item : json) {
        if (!item.is_object()) continue;
        PindleIAAConfig c;
        // Numbers out of range for their field keep the default.
        if (auto it = item.find("pct"); it != item.end()) eng::jsonrec::Take(*it, c.pct);
        if (auto it = item.find("day"); it != item.end()) eng::jsonrec::Take(*it, c.day);
        if (auto it = item.find("threshold"); it != item.end()) eng::jsonrec::Take(*it, c.threshold);
        if (auto it = item.find("value_log"); it != item.end()) eng::jsonrec::Take(*it, c.value_log);
        list.push_back(std::move(c));
    }
    return list;
}

// Reads the watch counts for one Kelpa list. Only a value that is not an array gives 5, 10, 15; an
// empty array gives no targets and so switches that list off. Elements that are not integers, such
// as 5.5 or text, are left out.
std::vector<int> ReadTargets(const char* key) {
    const std::vector<int> fallback = {5, 10, 15};
    eng::Json json = VeltraFirebase::remote.GetRemoteConfig<eng::Json>(key, eng::Json());
    if (!json.is_array()) return fallback;
    std::vector<int> targets;
    for (const auto& v : json)
        if (int t = 0; v.is_number_integer() && eng::jsonrec::Take(v, t)) targets.push_back(t);
    return targets;
}

}  // namespace

// The key holds pct, day and value_log but not threshold: a new remote threshold continues the
// same saved sum, while a new value_log moves to another key. Changing this format abandons sums
// already saved on devices.
std::string VeltraTrackingUserValue::GetValueAccumulatedKey(const PindleIAAConfig& c) {
    return "pindle_iaa_accumulated_value_" + std::to_string(c.pct) + "_" + std::to_string(c.day) + "_" +
           eng::Culture::FormatDevice(c.value_log);
}

void VeltraTrackingUserValue::Initialize() {
    const auto& remote = VeltraFirebase::remote;
    levelThreshold = remote.GetRemoteInt("tracking_user_value_level_threshold", 36);
    eCPMThreshold = remote.GetRemoteInt("tracking_user_value_eCPM_threshold", 10);
    logInterval = remote.GetRemoteInt("tracking_user_value_log_interval", 10);
    // The saved objects must exist before the subscriptions below, since the handlers use them
    // without testing each one.
    countByLevel = std::make_unique<PlayerPrefInt>("User_Value_Count_By_Level", 0);
    accumulatedValueByLevel = std::make_unique<PlayerPrefFloat>("User_Value_AccumulatedValue_By_Level", 0);
    countByECPM = std::make_unique<PlayerPrefInt>("User_Value_Count_By_Ecpm", 0);
    accumulatedValueByECPM = std::make_unique<PlayerPrefFloat>("User_Value_AccumulatedValue_By_Ecpm", 0);
    // Creates the ad counters and both config lists, which the revenue handler needs from its
    // first call.
    LoadRemoteConfig();
    // A second start replaces the first subscriptions.
    VeltraAnalyticTracker::OnLtvIaaAdded.Unsubscribe(ltvToken);
    AdsModule::VeltraAds::OnAdShowComplete.Unsubscribe(watchToken);
    ltvToken = VeltraAnalyticTracker::OnLtvIaaAdded.Subscribe(&VeltraTrackingUserValue::OnLtvIaaAdded);
    watchToken = AdsModule::VeltraAds::OnAdShowComplete.Subscribe(&VeltraTrackingUserValue::OnWatchAds);
}

void VeltraTrackingUserValue::LoadRemoteConfig() {
    // Reopens the saved counts under fixed keys; 0 is the default for a player with none yet.
    adsCount = std::make_unique<PlayerPrefInt>("kelpa_watch_ads_count", 0);
    rwdAdsCount = std::make_unique<PlayerPrefInt>("kelpa_watch_rwd_ads_count", 0);

    eng::Json pindle = VeltraFirebase::remote.GetRemoteConfig<eng::Json>("pindle_iaa_config", eng::Json());
    // The default entry stands in only when the remote value is not an array. An empty array is
    // accepted and leaves Pindle with nothing to post.
    pindleIAAConfigs = pindle.is_array() ? ReadPindle(pindle) : DefaultPindle();
    for (auto& c : pindleIAAConfigs) {
        // Same three parts as GetValueAccumulatedKey, so an entry's sum and its passed flag change
        // keys together.
        const std::string tail = std::to_string(c.pct) + "_" + std::to_string(c.day) + "_" +
                                 eng::Culture::FormatDevice(c.value_log);
        c.value_accumulated = std::make_shared<PlayerPrefFloat>(GetValueAccumulatedKey(c), 0);
        c.passedThreshold = std::make_shared<PlayerPrefInt>("pindle_iaa_passed_threshold_" + tail, 0);
    }

    // One value_log serves all the Kelpa targets. At its default of 0, a target that has posted
    // once posts again on every later increase of zero or more.
    const float valueLog = VeltraFirebase::remote.GetRemoteFloat("kelpa_value_log", 0);
    // Builds one list from its remote key, with the saved keys made from the stem and the target;
    // the two stems keep the all-ads and rewarded buckets apart even where targets are equal.
    auto build = [valueLog](const char* key, const std::string& stem) {
        std::vector<KelpaWatchAdsConfig> list;
        for (int target : ReadTargets(key)) {
            KelpaWatchAdsConfig c;
            c.target = target;
            c.value_accumulated = std::make_shared<PlayerPrefFloat>(stem + "_accumulated_value_" + std::to_string(target), 0);
            c.passedThreshold = std::make_shared<PlayerPrefInt>(stem + "_passed_threshold_" + std::to_string(target), 0);
            c.value_log = valueLog;
            list.push_back(std::move(c));
        }
        return list;
    };
    kelpaWatchAdsConfigs = build("kelpa_watch_ads", "kelpa_watch_ads");
    kelpaWatchRwdAdsConfigs = build("kelpa_watch_rwd_ads", "kelpa_watch_rwd_ads");
}

void VeltraTrackingUserValue::OnWatchAds(AdsModule::AdPlacement adPlacement) {
    // Both counters are created together in LoadRemoteConfig, so testing one covers the other.
    if (!adsCount) return;
    adsCount->SetValue(adsCount->Value() + 1);
    // A rewarded ad counts in both totals, so it advances both Kelpa lists.
    if (adPlacement == AdsModule::AdPlacement::Rewarded) rwdAdsCount->SetValue(rwdAdsCount->Value() + 1);
}

void VeltraTrackingUserValue::OnLtvIaaAdded(float value) {
    // Stands for all the saved values: null before Initialize and after a reset, when Log and the
    // checks below would dereference null.
    if (!countByLevel) return;
    Log(" iaa add ");
    CheckLogLevel(value);
    CheckLogECPM(value);
    AddAccumulatedPindleValue(value);
    AddAccumulatedKelpaValue(value);
}

// Posts once logInterval amounts are gathered and the player's level is high enough. With interval
// 10 and threshold 36, ten calls fill the bucket and the eleventh posts their sum as
// user_start_level_36. Below level 36 the bucket keeps growing: after 25 amounts, the first call
// at level 36 posts all 25 together.
void VeltraTrackingUserValue::CheckLogLevel(float value) {
    if (countByLevel->Value() >= logInterval && UserData::GetLevel() >= levelThreshold) {
        // Posted before the reset, because the event takes its value from the bucket. The code XXX
        // marks the amount as having no currency.
        Post("user_start_level_" + std::to_string(levelThreshold), accumulatedValueByLevel->Value(), nonCurrencyCode);
        accumulatedValueByLevel->SetValue(0);
        countByLevel->SetValue(0);
        Log(" level post ");
        return;
    }
    countByLevel->SetValue(countByLevel->Value() + 1);
    accumulatedValueByLevel->SetValue(accumulatedValueByLevel->Value() + value);
    Log(" level accumulated ");
}

// Same cycle as CheckLogLevel with its own count and sum, gated by the best rewarded eCPM instead
// of the level. The two can therefore post on different calls.
void VeltraTrackingUserValue::CheckLogECPM(float value) {
    if (countByECPM->Value() >= logInterval && VeltraLogRecursive::vt_max_eCPM_rewarded() >= static_cast<float>(eCPMThreshold)) {
        Post("user_rwd_value_" + std::to_string(eCPMThreshold), accumulatedValueByECPM->Value(), nonCurrencyCode);
        accumulatedValueByECPM->SetValue(0);
        countByECPM->SetValue(0);
        Log(" ecpm post ");
        return;
    }
    countByECPM->SetValue(countByECPM->Value() + 1);
    accumulatedValueByECPM->SetValue(accumulatedValueByECPM->Value() + value);
    Log(" ecpm accumulated ");
}

void VeltraTrackingUserValue::AddAccumulatedPindleValue(float value) {
    for (auto& c : pindleIAAConfigs) {
        c.value_accumulated->SetValue(c.value_accumulated->Value() + value);
        // The first post waits for threshold, later ones for value_log. With 0.1 and 0, amounts
        // 0.06 and 0.05 post about 0.11 together, and a following 0.02 posts at once. The flag is
        // saved, so a restart does not bring the first threshold back.
        const float limit = c.passedThreshold->BoolValue() ? c.value_log : c.threshold;
        if (c.value_accumulated->Value() >= limit) {
            Post("pindle_iaa_top" + std::to_string(c.pct) + "_day" + std::to_string(c.day), c.value_accumulated->Value(),
                 "USD");
            c.value_accumulated->SetValue(0);
            c.passedThreshold->SetBoolValue(true);
        }
    }
}

void VeltraTrackingUserValue::AddAccumulatedKelpaValue(float value) {
    // Runs one list against its ad count. Each target has its own bucket and receives the full
    // amount, so several targets can post from one increase.
    auto walk = [value](std::vector<KelpaWatchAdsConfig>& list, int n, void (*post)(KelpaWatchAdsConfig&)) {
        for (auto& c : list) {
            c.value_accumulated->SetValue(c.value_accumulated->Value() + value);
            if (!c.passedThreshold->BoolValue()) {
                // The first post needs a count of target - 1: target 5 posts on the first revenue
                // that arrives with 4 or more closed ads counted. After that the count no longer
                // matters, only value_log.
                if (n >= c.target - 1) post(c);
            } else if (c.value_accumulated->Value() >= c.value_log) {
                post(c);
            }
        }
    };
    walk(kelpaWatchAdsConfigs, adsCount->Value(), &PostEventKelpaWatchAds);
    walk(kelpaWatchRwdAdsConfigs, rwdAdsCount->Value(), &PostEventKelpaWatchRwdAds);
}

void VeltraTrackingUserValue::PostEventKelpaWatchAds(KelpaWatchAdsConfig& c) {
    Post("kelpa_watch_" + std::to_string(c.target) + "_ads", c.value_accumulated->Value(), "USD");
    // Reset after the post has read the sum; the flag then moves this target to the value_log rule
    // for good.
    c.value_accumulated->SetValue(0);
    c.passedThreshold->SetBoolValue(true);
}

void VeltraTrackingUserValue::PostEventKelpaWatchRwdAds(KelpaWatchAdsConfig& c) {
    Post("kelpa_watch_" + std::to_string(c.target) + "_rwd_ads", c.value_accumulated->Value(), "USD");
    c.value_accumulated->SetValue(0);
    c.passedThreshold->SetBoolValue(true);
}

void VeltraTrackingUserValue::Post(const std::string& name, float value, const std::string& currency) {
    // Shared ownership lets an event posted before analytics has started outlive this call in the
    // not-ready queue.
    auto log = std::make_shared<CustomVeltraLog>(
        name, std::vector<LogParameter>{LogParameter(ParameterEnum::value, value), LogParameter(ParameterEnum::currency, currency)});
    log->Post(false);
}

// Reads the level and eCPM values without null tests, so it may run only after Initialize; its
// callers are all behind the test in OnLtvIaaAdded.
void VeltraTrackingUserValue::Log(const std::string& message) {
    eng::Log::Info("[User Value]: " + message + ": level - " + std::to_string(UserData::GetLevel()) + ", ecpm - " +
                   eng::Culture::FormatDevice(accumulatedValueByECPM->Value()) + ", count level - " +
                   std::to_string(countByLevel->Value()) + ", coutEcpm - " + std::to_string(countByECPM->Value()) +
                   ", accumulatedValueByECPM - " + eng::Culture::FormatDevice(accumulatedValueByECPM->Value()) +
                   ", accumulatedValueByLevel - " + eng::Culture::FormatDevice(accumulatedValueByLevel->Value()));
}

void VeltraTrackingUserValue::ResetForTesting() {
    // The events themselves are cleared at teardown; the tokens go with them.
    ltvToken = watchToken = 0;
    // Releasing these makes both handlers return early. The thresholds keep their last values,
    // which the next Initialize reads anew.
    countByLevel.reset();
    countByECPM.reset();
    adsCount.reset();
    rwdAdsCount.reset();
    accumulatedValueByLevel.reset();
    accumulatedValueByECPM.reset();
    pindleIAAConfigs.clear();
    kelpaWatchAdsConfigs.clear();
    kelpaWatchRwdAdsConfigs.clear();
}

}  // namespace Veltra
