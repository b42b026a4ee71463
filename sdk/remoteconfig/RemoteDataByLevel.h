#pragma once
// A remote table of values by player level: {"data": {"1": 10, "5": 20,
// "20": 30}} gives 10 for levels 1 to 4, 20 for 5 to 19 and 30 from 20 up.
// The entries keep the order of the text.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/remoteconfig/RemoteJson.h"

namespace Veltra {

class RemoteDataByLevel {
public:
    // Level to value, in the order of the text.
    std::vector<std::pair<int, eng::Json>> data;

    // The table of a parsed {"data": {...}} object; a missing or null "data"
    // is an empty table. None when the value is not of that shape or a level
    // is not a decimal integer.
    static std::optional<RemoteDataByLevel> FromJson(const eng::Json& json);

    // Walks the entries in order, remembering each value until the first
    // level above `level`; none when nothing was remembered. With levels in
    // ascending order that is the value of the largest level not above
    // `level`.
    const eng::Json* ValueForLevel(int level) const;

    // That value converted to T; the default when there is none or it does
    // not convert.
    template <typename T>
    T GetValueByLevel(int level, T defaultValue) const {
        const eng::Json* value = ValueForLevel(level);
        if (!value) return defaultValue;
        T converted{};
        return RemoteJson::Read(*value, converted) ? converted : defaultValue;
    }
};

}  // namespace Veltra
