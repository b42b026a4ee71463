/*
 * Builds the level table from parsed JSON, rejecting the whole table on one bad level name, and
 * looks values up by a linear walk.
 */
#include "sdk/remoteconfig/RemoteDataByLevel.h"

#include "sdk/core/NumberText.h"

namespace Veltra {

std::optional<RemoteDataByLevel> RemoteDataByLevel::FromJson(const eng::Json& json) {
    if (!json.is_object()) return std::nullopt;
    RemoteDataByLevel table;
    auto it = json.find("data");
    if (it == json.end() || it->is_null()) return table;
    if (!it->is_object()) return std::nullopt;
    table.data.reserve(it->size());
    for (const auto& [name, value] : it->items()) {
        auto level = NumberText::ParseInt32(name);
        if (!level) return std::nullopt;
        table.data.emplace_back(*level, value);
    }
    return table;
}

const eng::Json* RemoteDataByLevel::ValueForLevel(int level) const {
    const eng::Json* remembered = nullptr;
    for (const auto& [entryLevel, value] : data) {
        // With levels 1, 5 and 20, level 7 passes 1 and 5 and stops at 20, so 5's value answers;
        // level 0 stops at once and gives null.
        if (level < entryLevel) break;
        remembered = &value;
    }
    return remembered;
}

}  // namespace Veltra
