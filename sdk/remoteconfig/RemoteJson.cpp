/*
 * Supplies the non-template helpers that the header's typed reads rely on.
 */
#include "sdk/remoteconfig/RemoteJson.h"

namespace Veltra::RemoteJson {

namespace {
// Folds only ASCII A to Z, so the result does not depend on the locale and other bytes must match
// exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::optional<eng::Json> Parse(std::string_view text) {
    return eng::TryParseJson(text);
}

}  // namespace Veltra::RemoteJson
