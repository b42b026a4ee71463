#pragma once
// The text of an enumeration value from its table of member names, which
// lists the members in value order from 0; a value outside the table gives
// its decimal text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Veltra {

inline std::string EnumName(std::span<const std::string_view> names, int32_t value) {
    if (value >= 0 && static_cast<size_t>(value) < names.size()) return std::string(names[value]);
    return std::to_string(value);
}

}  // namespace Veltra
