/*
 * Each change loads the current list, edits that copy and saves it whole, which also notifies the
 * listeners.
 */
#include "sdk/settings/PlayerPrefListInt.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/VeltraSdkUtils.h"

namespace Veltra {

std::vector<int> PlayerPrefListInt::Current() const {
    // The key's presence, not its text, selects the default, so a saved empty list stays empty.
    if (!eng::PlayerPrefs::HasKey(key)) return defaultValue;
    return VeltraSdkUtils::ListIntFromString(eng::PlayerPrefs::GetString(key, VeltraSdkUtils::ToString(defaultValue)));
}

bool PlayerPrefListInt::Contains(int value) const {
    auto list = Current();
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool PlayerPrefListInt::AddDistinct(int add) {
    if (Contains(add)) return false;
    Add(add);
    return true;
}

void PlayerPrefListInt::Add(int add) {
    // The first change builds on the default: with default {1,2}, adding 3 stores "1,2,3".
    auto list = Current();
    list.push_back(add);
    Save(list);
}

void PlayerPrefListInt::Remove(int remove) {
    auto list = Current();
    if (auto it = std::find(list.begin(), list.end(), remove); it != list.end()) list.erase(it);
    // Saved even when nothing matched, so the event is still raised and a default list becomes
    // stored.
    Save(list);
}

void PlayerPrefListInt::RemoveAll(int remove) {
    auto list = Current();
    std::erase(list, remove);
    Save(list);
}

void PlayerPrefListInt::Clear() { Save({}); }

void PlayerPrefListInt::Save(const std::vector<int>& temp) {
    eng::PlayerPrefs::SetString(key, VeltraSdkUtils::ToString(temp));
    OnChangedValue.Invoke(key, temp);
}

}  // namespace Veltra
