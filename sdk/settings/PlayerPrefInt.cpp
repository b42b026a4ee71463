/*
 * Delays the store read until a value is first needed; a write fills the cache too, so an object
 * written first never reads the store.
 */
#include "sdk/settings/PlayerPrefInt.h"

#include <utility>

#include "engine/core/Teardown.h"
#include "engine/storage/PlayerPrefs.h"

namespace Veltra {

eng::Event<const std::string&, int> PlayerPrefInt::OnChangedValue;
static const int onChangedValueTeardown = eng::AtTeardown([] { PlayerPrefInt::OnChangedValue.Clear(); });

PlayerPrefInt::PlayerPrefInt(std::string name, int defaultValue)
    : currentValue(defaultValue), _name(std::move(name)) {}

int PlayerPrefInt::Value() {
    if (!cached) {
        // Until the first read currentValue still holds the default, which serves as the fallback
        // here.
        currentValue = eng::PlayerPrefs::GetInt(_name, currentValue);
        cached = true;
    }
    return currentValue;
}

void PlayerPrefInt::SetValue(int value) {
    currentValue = value;
    cached = true;
    eng::PlayerPrefs::SetInt(_name, value);
    // Listeners run after the store write, so they can read the new value from either place.
    OnChanged.Invoke(value);
    OnChangedValue.Invoke(_name, value);
}

bool PlayerPrefInt::BoolValue() { return Value() != 0; }

void PlayerPrefInt::SetBoolValue(bool value) {
    // A stored 5 already counts as true, so setting true leaves the 5.
    if (BoolValue() == value) return;
    SetValue(value ? 1 : 0);
}

}  // namespace Veltra
