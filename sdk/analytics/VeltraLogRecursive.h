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

    // A new run (tests): the lists are read again at the next call.
    static void ResetForTesting();

private:
    static void SendMilestone(const std::string& name);
    // The list, read from the configuration on first use; none (and not
    // kept) while no analytics service, so no configuration, exists.
    static const std::vector<int>* CompleteLevelsNeedLog();
    static const std::vector<int>* LevelsNeedLogIaaIap();

    static inline std::optional<std::vector<int>> completeLevelsNeedLog;
    static inline std::optional<std::vector<int>> levelsNeedLogIaaIap;
    static inline PlayerPrefListInt completeLevelLogged{"complete_level_logged"};
    static inline PlayerPrefListInt levelsLogIaaIap{"log_iaa_iap_level"};
    static inline const int teardown_ = eng::AtTeardown(&VeltraLogRecursive::ResetForTesting);
};

}  // namespace Veltra
