#pragma once
// A text under one key of the persistent store, with a default. Reads go to
// the store every time; a write stores only a text that differs from what a
// read gives now (so writing the default to an absent key stores nothing).
#include <string>
#include <string_view>

namespace Veltra {

class PlayerPrefString {
public:
    PlayerPrefString(std::string name, std::string defaultValue);

    std::string Value() const;
    void SetValue(std::string_view value);

    // The key is stored and its text is not empty.
    bool Exist() const;
    void Clear();

private:
    std::string _name;
    std::string _default;
};

}  // namespace Veltra
