/*
 * Screens remote text before a merge; valid JSON arrays and bare numbers are refused too.
 */
#include "game/core/ContentRecord.h"

std::optional<eng::Json> ParseRemoteObject(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto parsed = eng::TryParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}
