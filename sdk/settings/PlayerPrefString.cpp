/*
 * Keeps no copy of the text, so each read goes to the store and sees writes made elsewhere.
 */
#include "sdk/settings/PlayerPrefString.h"

#include <utility>

#include "engine/storage/PlayerPrefs.h"

namespace Veltra {

PlayerPrefString::PlayerPrefString(std::string name, std::string defaultValue)
    : _name(std::move(name)), _default(std::move(defaultValue)) {}

std::string PlayerPrefString::Value() const { return eng::PlayerPrefs::GetString(_name, _default); }

void PlayerPrefString::SetValue(std::string_view value) {
    // Setting the default while the key is absent stores nothing, since Value already answers it.
    if (value != Value()) eng::PlayerPrefs::SetString(_name, value);
}

bool PlayerPrefString::Exist() const {
    // A stored empty text counts as absent.
    return eng::PlayerPrefs::HasKey(_name) && !eng::PlayerPrefs::GetString(_name).empty();
}

void PlayerPrefString::Clear() { eng::PlayerPrefs::DeleteKey(_name); }

}  // namespace Veltra
