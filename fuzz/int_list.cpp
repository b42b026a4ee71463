// The remote integer lists ("1,[3-6],[10-50%10]"): never more than the cap,
// and a list written back as plain numbers reads to the same list.
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "sdk/core/VeltraSdkHelper.h"

void fuzz::Run(std::string_view input) {
    using Veltra::VeltraSdkHelper;
    const std::vector<int> list = VeltraSdkHelper::GetIntListFromRegex(input);
    fuzz::Check(list.size() <= VeltraSdkHelper::kMaxListEntries, "a list longer than its cap", input);
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(list[i]);
    }
    fuzz::Check(VeltraSdkHelper::GetIntListFromRegex(text) == list, "a list written back reads changed", text);
    (void)VeltraSdkHelper::HasDuplicate(list);
}
