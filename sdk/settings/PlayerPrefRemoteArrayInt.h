#pragma once
// An int array mirrored from a remote key into the persistent store under
// the same key, kept as comma-joined decimal text. Once a successful fetch
// holds a text for the key, a read stores it when it differs from the stored
// one; every read answers the stored array, or the default while the store
// has none. So a fetched array stays in force in later runs until a fetch
// changes it.
#include <string>
#include <vector>

#include "sdk/remoteconfig/RemoteConfigKey.h"

namespace Veltra {

class PlayerPrefRemoteArrayInt {
public:
    PlayerPrefRemoteArrayInt(std::string key, std::vector<int> value)
        : defaultValue(std::move(value)), key(std::move(key)) {}
    PlayerPrefRemoteArrayInt(RemoteConfigKey key, std::vector<int> value)
        : defaultValue(std::move(value)), key(ToString(key)) {}

    // A new array; a stored text with a piece that is not a number reads as
    // an empty array.
    std::vector<int> Value() const;

    const std::string& Key() const { return key; }

private:
    std::vector<int> defaultValue;
    std::string key;
};

}  // namespace Veltra
