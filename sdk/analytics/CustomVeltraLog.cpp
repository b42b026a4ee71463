/*
 * Builds events from a name and a parameter list supplied by the caller, with a fixed table of
 * names for the consent events.
 */
#include "sdk/analytics/CustomVeltraLog.h"

#include <array>
#include <utility>

#include "sdk/core/EnumNames.h"

namespace Veltra {

std::string ToString(veltra_log_enum log) {
    using namespace std::string_view_literals;
    static constexpr std::array kNames = {"cmp_impression"sv, "cmp_user_consent"sv, "cmp_user_do_not_consent"sv};
    return EnumName(kNames, static_cast<int32_t>(log));
}

CustomVeltraLog::CustomVeltraLog(std::string_view name, std::vector<LogParameter> logs)
    : _logs(std::move(logs)), _name(name) {}

// Translates the enumerator to its name and delegates, so both constructors store the same state.
CustomVeltraLog::CustomVeltraLog(veltra_log_enum log, std::vector<LogParameter> logs)
    : CustomVeltraLog(ToString(log), std::move(logs)) {}

}  // namespace Veltra
