/*
 * Builds the parameter lists for the play and progress events. GetParameters takes the head from
 * BaseLogs where the event has one, appends its own values in a fixed order and returns the list
 * by value. Building is not free of side effects: a level start also writes user properties and
 * UserData and may use up a one-time record kept by VeltraLogRecursive, so it should run once per
 * event sent. A level end adds its milestone check in Post instead, after the base class has
 * handled the event.
 */
#include "sdk/analytics/VeltraLogLevelEvents.h"

#include <utility>

#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogRecursive.h"
#include "sdk/settings/UserData.h"

namespace Veltra {

namespace {

// "placement", "step", "location", "screen" after the head.
std::vector<LogParameter> TutorialParameters(std::vector<LogParameter> list, const std::string& placement, int step,
                                             const std::string& location, const std::string& screen) {
    // The list is taken by value, so the temporary from BaseLogs() is moved in and the same vector
    // goes out again with four more entries.
    list.emplace_back("placement", placement, 0);
    list.emplace_back("step", step, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    return list;
}

}  // namespace

// ---- level start ----------------------------------------------------------------

std::vector<LogParameter> VeltraLogLevelStart::GetParameters() {
    // Runs when the parameters are built, which for a queued event is at the flush and not when
    // the game created it. It comes before BaseLogs, so whatever reads the stored mode or level
    // from here on sees this level's values.
    if (setUserProperty) {
        VeltraFirebase::analytic.SetUserProperty(ToString(UserPropertyName::level), std::to_string(level));
        VeltraFirebase::analytic.SetUserProperty(ToString(UserPropertyName::mode), mode);
        UserData::SetMode(mode);
        UserData::SetLevel(level, mode);
    }
    // level_start_turn inherits this method, so both events share the one record per level behind
    // "vt_ltv_iaa": with level 5 listed, the first classic start of level 5 carries the value and
    // later ones do not.
    std::vector<LogParameter> list = BaseLogs();
    if (!continue_with.empty()) list.emplace_back("continue_with", continue_with, 0);
    // Zero is left out, so a missing "continue_times" means the level was not continued.
    if (continue_times > 0) list.emplace_back("continue_times", continue_times, 0);
    list.emplace_back("is_first_play", is_first_play, 0);
    list.emplace_back("start_count", start_count, 0);
    // Asked only in "classic": the question also records the level.
    if (mode == "classic" && VeltraLogRecursive::NeedLogIaaIap(level))
        list.emplace_back("vt_ltv_iaa", VeltraAnalyticTracker::vt_ltv_iaa(), 0);
    return list;
}

// ---- level end ------------------------------------------------------------------

VeltraLogLevelEnd::VeltraLogLevelEnd(int level, int phase, int play_time, bool success, bool is_first_play,
                                     std::string mode)
    : play_time(play_time), is_first_play(is_first_play), success(success) {
    // These three are inherited members, which a constructor's initialiser list cannot name;
    // this-> is needed because the arguments have the same names.
    this->level = level;
    this->phase = phase;
    this->mode = std::move(mode);
}

std::vector<LogParameter> VeltraLogLevelEnd::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    if (!continue_with.empty()) list.emplace_back("continue_with", continue_with, 0);
    if (continue_times > 0) list.emplace_back("continue_times", continue_times, 0);
    list.emplace_back("start_count", start_count, 0);
    list.emplace_back("use_booster_count", use_booster_count, 0);
    list.emplace_back("play_time", play_time, 0);
    list.emplace_back("move_count", move_count, 0);
    list.emplace_back("success", success, 0);
    list.emplace_back("is_first_play", is_first_play, 0);
    // A failure sends the cause even when it is empty; a success never sends it, whatever the
    // field holds.
    if (!success) list.emplace_back("lose_cause", lose_cause, 0);
    return list;
}

void VeltraLogLevelEnd::Post(bool logAf) {
    // The base post goes first, so with a ready service the level end is sent before its
    // milestone. level_end_turn inherits this override, so a successful turn end checks the same
    // milestone.
    VeltraLogBasicMode::Post(logAf);
    // Also when the post was only queued, and again at the flush: the
    // milestone's own record keeps it from being sent twice.
    if (success) VeltraLogRecursive::CheckLogCompleteLevelUA(level);
}

// ---- the others -----------------------------------------------------------------

std::vector<LogParameter> VeltraLogLevelUp::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    if (!character.empty()) list.emplace_back("character", character, 0);
    return list;
}

std::vector<LogParameter> VeltraLogUseBooster::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("name", name, 0);
    list.emplace_back("placement", placement, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    return list;
}

VeltraLogTutorialBegin::VeltraLogTutorialBegin(std::string placementValue, int stepValue)
    : placement(std::move(placementValue)), step(stepValue) {}

std::vector<LogParameter> VeltraLogTutorialBegin::GetParameters() {
    return TutorialParameters(BaseLogs(), placement, step, location, screen);
}

VeltraLogTutorialComplete::VeltraLogTutorialComplete(std::string placementValue, int stepValue)
    : placement(std::move(placementValue)), step(stepValue) {}

std::vector<LogParameter> VeltraLogTutorialComplete::GetParameters() {
    // Same four parameters as the begin event, but BaseLogs here is that of VeltraLogBasic, so the
    // two heads come from different base classes.
    return TutorialParameters(BaseLogs(), placement, step, location, screen);
}

std::vector<LogParameter> VeltraLogStartFeature::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("start_count", start_count, 0);
    return list;
}

std::vector<LogParameter> VeltraLogFeatureResult::GetParameters() {
    // Shared by the feature end and progress events, which differ only in the event name; a change
    // here alters both.
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("start_count", start_count, 0);
    list.emplace_back("success", success ? "True" : "False", 0);
    return list;
}

std::vector<LogParameter> VeltraLogDownloadLevelData::GetParameters() {
    // Starts from an empty list because this event derives from VeltraLogBase directly and sends
    // no head.
    std::vector<LogParameter> list;
    list.emplace_back("phase", phase, 0);
    list.emplace_back("map_id", map_id, 0);
    return list;
}

}  // namespace Veltra
