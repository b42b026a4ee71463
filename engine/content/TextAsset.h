#pragma once
// The text of a ".txt" or ".json" file of the content store.
#include <string>

namespace eng {

struct TextAsset {
    std::string name;  // the last part of the path it was loaded from
    std::string text;
};

}  // namespace eng
