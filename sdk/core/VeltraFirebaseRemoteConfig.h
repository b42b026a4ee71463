#pragma once
// The one door to remote configuration: typed reads of remote keys, each with
// the caller's default.
//
// This build has no fetch yet: the fetch status stays NotStarted, no key holds
// a fetched value, and every getter answers the caller's default, as any
// getter does before remote configuration is initialised.
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/RemoteConfigKey.h"

namespace Veltra {

enum class ConfigFetchStatus : int32_t {
    NotStarted = 0,
    Fetching = 1,
    Fetched = 2,
    FetchedFail = 3,
};

class VeltraFirebaseRemoteConfig {
public:
    static inline ConfigFetchStatus FetchStatus = ConfigFetchStatus::NotStarted;

    int GetRemoteInt(std::string_view key, int defaultValue) const;
    float GetRemoteFloat(std::string_view key, float defaultValue) const;
    double GetRemoteDouble(std::string_view key, double defaultValue) const;
    bool GetRemoteBool(std::string_view key, bool defaultValue) const;
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const;

    // A structured value decoded from the key's text; the default while the
    // key has no text, which in this build is always.
    template <typename T>
    T GetRemoteConfig(std::string_view key, T defaultValue) const {
        (void)key;
        return defaultValue;
    }

    // Whether a fetch has finished and the service holds a non-empty text for
    // the key.
    bool RemoteHasValue(std::string_view key) const;
    bool RemoteHasValue(RemoteConfigKey key) const;
};

}  // namespace Veltra
