#pragma once
// One-time user-acquisition milestones. Each milestone goes, when it is
// reached, straight to the analytics service and to the attribution service
// (not through the not-ready queue), carrying the lifetime ad value as
// "value". Which levels are milestones comes from remote configuration with
// the analytics configuration asset's lists as defaults, read once per run
// at the first call that needs them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Teardown.h"
#include "sdk/settings/PlayerPrefListInt.h"

namespace Veltra {

class VeltraLogRecursive {
public:
    // The first completion of a listed level sends "complete_level_" and the
    // level zero-padded to three digits (complete_level_007), once per
    // install: the level is recorded before it is sent.
    static void CheckLogCompleteLevelUA(int level);
    // Whether this classic level_start carries the lifetime ad value: true
    // once per install for each listed level, which it then records.
    static bool NeedLogIaaIap(int level);

    // One more earned rewarded ad (stored "show_rewarded_count"); a listed
    // count sends "complete_rwd" (count 1) or "complete_rwd_" and the count
    // zero-padded to two digits.
    static void CheckLogCompleteRewardedAdsUA();
    // One more paid impression (stored "paid_ad_impression_count"); a listed
    // count sends "paid_ad_impression_" and the count zero-padded to two
    // digits.
    static void CheckLogPaidAdsImpressionUA();
    // Keeps the highest rewarded eCPM (revenue x 1000) in
    // "vt_max_eCPM_rewarded".
    static void CheckECPMRewarded(double revenue);
    static float vt_max_eCPM_rewarded();
    static void set_vt_max_eCPM_rewarded(float value);

    // A new run (tests): the lists are read again at the next call.
    static void ResetForTesting();

private:
    static void SendMilestone(const std::string& name);
    // The list, read from the configuration on first use; none (and not
    // kept) while no analytics service, so no configuration, exists.
    static const std::vector<int>* CompleteLevelsNeedLog();
    static const std::vector<int>* LevelsNeedLogIaaIap();
    static const std::vector<int>* CompleteRewardedNeedLog();
    static const std::vector<int>* PaidAdImpressionNeedLog();

    static inline std::optional<std::vector<int>> completeLevelsNeedLog;
    static inline std::optional<std::vector<int>> levelsNeedLogIaaIap;
    static inline std::optional<std::vector<int>> completeRewardedNeedLog;
    static inline std::optional<std::vector<int>> paidAdImpressionNeedLog;
    static inline PlayerPrefListInt completeLevelLogged{"complete_level_logged"};
    static inline PlayerPrefListInt levelsLogIaaIap{"log_iaa_iap_level"};
    static inline const int teardown_ = eng::AtTeardown(&VeltraLogRecursive::ResetForTesting);
};

}  // namespace Veltra
