#include "sdk/analytics/VeltraLogRecursive.h"

#include <algorithm>
#include <cstdio>

#include "sdk/analytics/LogParameter.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace Veltra {

namespace {

bool Holds(const std::vector<int>* list, int value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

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
    if (!list) {
        const VeltraFirebaseConfig* config = VeltraFirebase::GetConfig();
        if (!config) return nullptr;
        list = (config->*read)();
    }
    return &*list;
}

}  // namespace

const std::vector<int>* VeltraLogRecursive::CompleteLevelsNeedLog() {
    return ReadOnce(completeLevelsNeedLog, &VeltraFirebaseConfig::CompleteLevelsLog);
}

const std::vector<int>* VeltraLogRecursive::LevelsNeedLogIaaIap() {
    return ReadOnce(levelsNeedLogIaaIap, &VeltraFirebaseConfig::LevelLogAfIaaIaa);
}

void VeltraLogRecursive::CheckLogCompleteLevelUA(int level) {
    if (!Holds(CompleteLevelsNeedLog(), level) || completeLevelLogged.Contains(level)) return;
    completeLevelLogged.AddDistinct(level);
    SendMilestone("complete_level_" + ZeroPadded(level, 3));
}

bool VeltraLogRecursive::NeedLogIaaIap(int level) {
    if (!Holds(LevelsNeedLogIaaIap(), level) || levelsLogIaaIap.Contains(level)) return false;
    levelsLogIaaIap.AddDistinct(level);
    return true;
}

void VeltraLogRecursive::SendMilestone(const std::string& name) {
    std::vector<LogParameter> list{LogParameter(ParameterEnum::value, VeltraAnalyticTracker::vt_ltv_iaa(), 0)};
    VeltraFirebase::analytic.LogEvent(name, list);
    VeltraAppsFlyer::SendEvent(name, ToTextMap(list));
}

void VeltraLogRecursive::ResetForTesting() {
    completeLevelsNeedLog.reset();
    levelsNeedLogIaaIap.reset();
}

}  // namespace Veltra
