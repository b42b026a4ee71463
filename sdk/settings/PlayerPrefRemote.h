#pragma once
// Persistent values mirrored from remote configuration. The key is both the
// store key and the remote key. Once a fetch has finished and the remote side
// holds a value for the key, a read copies that value into the store when it
// differs; every read then answers the stored value, or the default when the
// key is absent. So a fetched value keeps answering in later runs until a
// fetch brings another.
#include <string>
#include <string_view>

#include "sdk/remoteconfig/RemoteConfigKey.h"

namespace Veltra {

class PlayerPrefRemoteInt {
public:
    PlayerPrefRemoteInt(std::string key, int value) : key(std::move(key)), value(value) {}
    PlayerPrefRemoteInt(RemoteConfigKey key, int value) : key(ToString(key)), value(value) {}
    int Value() const;

    std::string key;
    int value;
};

class PlayerPrefRemoteBool {
public:
    PlayerPrefRemoteBool(std::string key, bool value) : key(std::move(key)), value(value) {}
    PlayerPrefRemoteBool(RemoteConfigKey key, bool value) : key(ToString(key)), value(value) {}
    bool Value() const;

    std::string key;
    bool value;
};

class PlayerPrefRemoteFloat {
public:
    PlayerPrefRemoteFloat(std::string key, float value) : key(std::move(key)), value(value) {}
    PlayerPrefRemoteFloat(RemoteConfigKey key, float value) : key(ToString(key)), value(value) {}
    float Value() const;

    std::string key;
    float value;
};

class PlayerPrefRemoteString {
public:
    PlayerPrefRemoteString(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    PlayerPrefRemoteString(RemoteConfigKey key, std::string value) : key(ToString(key)), value(std::move(value)) {}
    std::string Value() const;
    // Value, or the default when Value is empty.
    std::string DefaultValueWhenEmpty() const;

    std::string key;
    std::string value;
};

}  // namespace Veltra
