#pragma once
// The list of libraries an app build must hold, as the SDK inspector
// downloads it: a JSON array of library objects. Keys are matched without
// regard to case; other keys are ignored, missing ones leave a list absent
// and a flag false.
//
//   [{"name": "AppLovin MAX",
//     "classesName": ["com.applovin.sdk.AppLovinSdk"],
//     "classes": [{"name": "com.applovin.sdk.AppLovinSdk",
//                  "fields": ["VERSION", {"name": "VERSION_CODE", "type": "int"}],
//                  "methods": [{"name": "getInstance", "requireContext": true}]}],
//     "deps": [ ...libraries this one needs... ]}]
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Veltra {

// A static method to call: with the app's activity as its one argument, or
// none; its answer a boolean that must be true, or an object that must not
// be null.
struct ClassMethodRequireData {
    std::string name;
    bool requireContext = false;
    bool isBool = false;
};

// The object form of a field entry.
struct ClassFieldRequireData {
    std::string name;
    std::string type;
};

struct ClassRequireData {
    std::string name;
    // Each a field name (text) or a ClassFieldRequireData object.
    std::optional<std::vector<eng::Json>> fields;
    std::optional<std::vector<ClassMethodRequireData>> methods;
};

struct LibRequiredData {
    std::string name;
    std::optional<std::vector<std::string>> classesName;
    std::optional<std::vector<std::string>> classesNameXOR;
    std::optional<std::vector<ClassRequireData>> classes;
    std::optional<std::vector<LibRequiredData>> deps;

    // The libraries of a JSON array; none, with the reason in `error`, when
    // the text is not such an array (any member of the wrong kind included).
    static std::optional<std::vector<LibRequiredData>> fromJSONArray(std::string_view json,
                                                                     std::string* error = nullptr);
};

// One verdict of the inspector.
struct LibRequiredDataValidateResult {
    std::string Name;
    bool IsValid = false;
    // False when the library names a class, field or method that the SDK
    // does not know: nothing of it was looked up or called.
    bool IsChecked = true;
    // The dependencies' verdicts; absent on the analytics-project row.
    std::optional<std::vector<LibRequiredDataValidateResult>> deps;
};

// A signing certificate's digests, as lower-case hexadecimal bytes joined by
// ":".
struct SignatureInfo {
    std::string sha1;
    std::string sha256;
};

}  // namespace Veltra
