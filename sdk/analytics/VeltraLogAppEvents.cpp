/*
 * Lays out the parameters of the screen time, scene time, suspend and resume events, each after
 * the level and mode head. Events that differ only in name share one method through their base
 * class.
 */
#include "sdk/analytics/VeltraLogAppEvents.h"

namespace Veltra {

std::vector<LogParameter> VeltraLogSpentTime::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("type", type, 0);
    list.emplace_back("name", name, 0);
    list.emplace_back("placement", placement, 0);
    // A float holds every whole number only up to 16,777,216, so 16,777,217 goes out as
    // 16,777,216.
    list.emplace_back("time_msec", static_cast<float>(time_msec), 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    return list;
}

std::vector<LogParameter> VeltraLogSceneTime::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("placement", placement, 0);
    list.emplace_back("millisecond", millisecond, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    return list;
}

std::vector<LogParameter> VeltraLogScreenState::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("firebase_screen", firebase_screen, 0);
    return list;
}

}  // namespace Veltra
