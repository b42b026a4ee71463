#pragma once
// Whole numbers read from text the way the SDK's stored and remote texts are
// written: optional blanks around the number, an optional leading sign, ASCII
// decimal digits, nothing else, and the value within the type's range.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Veltra::NumberText {

bool IsWhiteSpace(char c);

std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

}  // namespace Veltra::NumberText
