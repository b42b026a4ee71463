#pragma once
// The Java classes, static fields and static methods of the vendor
// libraries the SDK knows, and so the only ones the SDK inspector looks up
// or calls. The downloaded list of required libraries says what to check,
// never what runs: a class lookup runs the class's static initialiser and a
// static call runs vendor code, so a list naming anything else is shown as
// not checked instead. Every member here is a side-effect-free read or a
// getter of the library's shared instance.
#include <string_view>

#include "sdk/debug/LibRequiredData.h"

namespace Veltra {

class InspectorAllowList {
public:
    static bool HasClass(std::string_view className);
    static bool HasField(std::string_view className, std::string_view field);
    static bool HasMethod(std::string_view className, std::string_view method, bool requireContext);

    // Whether everything the library's own check would look up or call is
    // on the list (its dependencies are judged on their own). When not,
    // `offending` names the first thing that is not.
    static bool Covers(const LibRequiredData& lib, std::string* offending = nullptr);
};

}  // namespace Veltra
