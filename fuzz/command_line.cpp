// The desktop program's command line: arguments separated by NUL bytes. Any
// list parses or gives an error without a crash; the options of one that
// parsed are inside their documented ranges.
#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopOptions.h"
#include "fuzz/FuzzTarget.h"

void fuzz::Run(std::string_view input) {
    std::vector<std::string> args{"veltra"};
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\0', start);
        if (end == std::string_view::npos) end = input.size();
        args.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const auto result = eng::ParseDesktopOptions(static_cast<int>(args.size()), argv.data());
    if (!result.ok()) return;
    const eng::DesktopOptions& o = result.options;
    using O = eng::DesktopOptions;
    fuzz::Check(o.width >= O::kMinSide && o.width <= O::kMaxSide && o.height >= O::kMinSide && o.height <= O::kMaxSide,
                "a window size out of range", input);
    fuzz::Check(o.headlessSeconds >= 0 && o.headlessSeconds <= O::kMaxSeconds, "a headless run out of range", input);
    fuzz::Check(o.quitAfter >= 0 && o.quitAfter <= O::kMaxSeconds, "a quit time out of range", input);
}
