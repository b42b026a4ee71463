/*
 * Parses the stored text once into memory; later reads use that value, and a changed one is
 * written back as text before listeners hear of it.
 */
#include "sdk/settings/PlayerPrefLong.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/NumberText.h"

namespace Veltra {

PlayerPrefLong::PlayerPrefLong(std::string name, int64_t defaultValue)
    : _currentValue(defaultValue), _name(std::move(name)) {
    // name has been moved from by now, so the member is used.
    std::string text = eng::PlayerPrefs::GetString(_name);
    if (text.empty()) return;
    if (auto parsed = NumberText::ParseInt64(text)) {
        _currentValue = *parsed;
    } else {
        // The stored text is left as it is; the next write replaces it.
        eng::Log::Error("Input string was not in a correct format: \"" + text + "\" stored under " + _name);
    }
}

void PlayerPrefLong::SetValue(int64_t value) {
    // Setting the default while the store has no entry writes nothing and raises no event.
    if (value == _currentValue) return;
    _currentValue = value;
    eng::PlayerPrefs::SetString(_name, std::to_string(value));
    OnChanged.Invoke(value);
}

}  // namespace Veltra
