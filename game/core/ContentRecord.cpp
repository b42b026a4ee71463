#include "game/core/ContentRecord.h"

std::optional<eng::Json> ParseRemoteObject(std::string_view text) {
    if (text.empty()) return std::nullopt;
    eng::Json parsed = eng::Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}
