/*
 * Builds the names and parameter lists of the game's analytics events. The two completion events
 * carry their number, zero-padded, in the name itself. The level events extend the list that their
 * SDK base class returns, so the base entries come first.
 */
#include "game/core/CorvaneLogEvents.h"

#include <cstdio>

namespace CorvanexVeltra {

namespace {
// The width is a minimum: 7 with three digits gives "007", while 1000 keeps all four digits.
std::string Padded(int value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}
}  // namespace

std::string CorvaneLogCompleteLevel::EventName() const { return "complete_level_" + Padded(level, 3); }

std::string CorvaneLogCompleteRwd::EventName() const { return "complete_rwd_" + Padded(count, 2); }

std::vector<Veltra::LogParameter> CorvaneLogLevelStart::GetParameters() {
    auto list = VeltraLogLevelStart::GetParameters();
    list.emplace_back("start_count", start_count);
    return list;
}

std::vector<Veltra::LogParameter> CorvaneLogLevelEnd::GetParameters() {
    auto list = VeltraLogLevelEnd::GetParameters();
    list.emplace_back("start_count", start_count);
    list.emplace_back("remain_time", remain_time);
    list.emplace_back("default_time", remain_time);
    return list;
}

std::vector<Veltra::LogParameter> CorvaneLogStepEnd::GetParameters() {
    return {Veltra::LogParameter("level", level), Veltra::LogParameter("start_count", start_count),
            Veltra::LogParameter("id", id)};
}

}  // namespace CorvanexVeltra
