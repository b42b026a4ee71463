/*
 * Decides when a milestone is due and sends it. Level milestones look the level up in a configured
 * list and in a stored record, which is written before sending. Ad milestones raise a stored count
 * first and then look for that count in their list, so each count comes up once. The lists are
 * cached in static optionals through ReadOnce, and SendMilestone is the common way out to both
 * services.
 */
#include "sdk/analytics/VeltraLogRecursive.h"

#include <algorithm>
#include <cstdio>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/LogParameter.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace Veltra {

namespace {

// A null list, meaning no configuration yet, holds nothing, so callers need no check of their own.
bool Holds(const std::vector<int>* list, int value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// Names of values stored on the device: renaming one makes existing installs start again from 0.
constexpr const char* kShowRewardedCountKey = "show_rewarded_count";
constexpr const char* kPaidImpressionCountKey = "paid_ad_impression_count";
constexpr const char* kMaxEcpmKey = "vt_max_eCPM_rewarded";

// Pads but never cuts: 7 with three digits gives "007", 1234 gives "1234".
std::string ZeroPadded(int value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

}  // namespace

namespace {

// The list read from the started service's configuration the first time;
// none, and not kept, while there is no started service.
const std::vector<int>* ReadOnce(std::optional<std::vector<int>>& list,
                                 std::vector<int> (VeltraFirebaseConfig::*read)() const) {
    // An empty list counts as read and is kept too; only a missing configuration leads to another
    // try at the next call.
    if (!list) {
        const VeltraFirebaseConfig* config = VeltraFirebase::GetConfig();
        if (!config) return nullptr;
        list = (config->*read)();
    }
    // Points into the static optional passed in, so it holds until ResetForTesting empties it.
    return &*list;
}

}  // namespace

const std::vector<int>* VeltraLogRecursive::CompleteLevelsNeedLog() {
    return ReadOnce(completeLevelsNeedLog, &VeltraFirebaseConfig::CompleteLevelsLog);
}

const std::vector<int>* VeltraLogRecursive::LevelsNeedLogIaaIap() {
    return ReadOnce(levelsNeedLogIaaIap, &VeltraFirebaseConfig::LevelLogAfIaaIaa);
}

const std::vector<int>* VeltraLogRecursive::CompleteRewardedNeedLog() {
    return ReadOnce(completeRewardedNeedLog, &VeltraFirebaseConfig::CompleteRewardAdsLog);
}

const std::vector<int>* VeltraLogRecursive::PaidAdImpressionNeedLog() {
    return ReadOnce(paidAdImpressionNeedLog, &VeltraFirebaseConfig::PaidAdImpressionLog);
}

void VeltraLogRecursive::CheckLogCompleteRewardedAdsUA() {
    // The count is stored before the list is consulted, so views count even without a
    // configuration. With 1 and 5 listed, the first sends "complete_rwd" and the fifth
    // "complete_rwd_05".
    const int count = eng::PlayerPrefs::GetInt(kShowRewardedCountKey, 0) + 1;
    eng::PlayerPrefs::SetInt(kShowRewardedCountKey, count);
    if (!Holds(CompleteRewardedNeedLog(), count)) return;
    SendMilestone(count == 1 ? std::string("complete_rwd") : "complete_rwd_" + ZeroPadded(count, 2));
}

void VeltraLogRecursive::CheckLogPaidAdsImpressionUA() {
    const int count = eng::PlayerPrefs::GetInt(kPaidImpressionCountKey, 0) + 1;
    eng::PlayerPrefs::SetInt(kPaidImpressionCountKey, count);
    if (!Holds(PaidAdImpressionNeedLog(), count)) return;
    // No special name for the first one here: count 1 gives "paid_ad_impression_01".
    SendMilestone("paid_ad_impression_" + ZeroPadded(count, 2));
}

float VeltraLogRecursive::vt_max_eCPM_rewarded() { return eng::PlayerPrefs::GetFloat(kMaxEcpmKey, 0); }

void VeltraLogRecursive::set_vt_max_eCPM_rewarded(float value) { eng::PlayerPrefs::SetFloat(kMaxEcpmKey, value); }

void VeltraLogRecursive::CheckECPMRewarded(double revenue) {
    // Revenue of 0.0125 gives 12.5. The stored maximum starts at 0, so zero or negative revenue is
    // never stored.
    const float ecpm = static_cast<float>(revenue * 1000.0);
    // A NaN compares false and is never stored.
    if (vt_max_eCPM_rewarded() < ecpm) set_vt_max_eCPM_rewarded(ecpm);
}

void VeltraLogRecursive::CheckLogCompleteLevelUA(int level) {
    // Without a configuration this returns before recording, so the level can still send its
    // milestone at a later completion.
    if (!Holds(CompleteLevelsNeedLog(), level) || completeLevelLogged.Contains(level)) return;
    completeLevelLogged.AddDistinct(level);
    SendMilestone("complete_level_" + ZeroPadded(level, 3));
}

bool VeltraLogRecursive::NeedLogIaaIap(int level) {
    // Asking uses up the answer: a true result is given once per level, so call this only when the
    // event is really being built.
    if (!Holds(LevelsNeedLogIaaIap(), level) || levelsLogIaaIap.Contains(level)) return false;
    levelsLogIaaIap.AddDistinct(level);
    return true;
}

void VeltraLogRecursive::SendMilestone(const std::string& name) {
    // Built once, so both services get the same value.
    std::vector<LogParameter> list{LogParameter(ParameterEnum::value, VeltraAnalyticTracker::vt_ltv_iaa(), 0)};
    VeltraFirebase::analytic.LogEvent(name, list);
    VeltraAppsFlyer::SendEvent(name, ToTextMap(list));
}

// Forgets only the cached lists; the stored counts and level records stay.
void VeltraLogRecursive::ResetForTesting() {
    completeLevelsNeedLog.reset();
    levelsNeedLogIaaIap.reset();
    completeRewardedNeedLog.reset();
    paidAdImpressionNeedLog.reset();
}

}  // namespace Veltra
