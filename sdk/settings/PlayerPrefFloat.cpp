/*
 * Answers reads from memory and passes a noticeable change on to the store, then to the listeners.
 */
#include "sdk/settings/PlayerPrefFloat.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/storage/PlayerPrefs.h"

namespace Veltra {

// _currentValue is declared before _name, so the store is read before name is moved from.
PlayerPrefFloat::PlayerPrefFloat(std::string name, float defaultValue)
    : _currentValue(eng::PlayerPrefs::GetFloat(name, defaultValue)), _name(std::move(name)) {}

void PlayerPrefFloat::SetValue(float value) {
    if (eng::Mathf::Approximately(value, _currentValue)) return;
    _currentValue = value;
    eng::PlayerPrefs::SetFloat(_name, value);
    OnChanged.Invoke(value);
}

}  // namespace Veltra
