#include "sdk/core/VeltraSdkUtils.h"

#include "engine/core/Log.h"
#include "sdk/core/NumberText.h"

namespace Veltra {

std::string VeltraSdkUtils::ToString(std::span<const int> numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::vector<int> VeltraSdkUtils::ListIntFromString(std::string_view text) {
    std::vector<int> result;
    if (text.empty()) return result;
    while (true) {
        size_t comma = text.find(',');
        auto n = NumberText::ParseInt32(text.substr(0, comma));
        if (!n) {
            eng::Log::Error("Parse err");
            return {};
        }
        result.push_back(*n);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return result;
}

}  // namespace Veltra
