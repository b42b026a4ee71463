#include "sdk/settings/PlayerPrefRemote.h"

#include <cmath>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace Veltra {

namespace {

// A fetch has finished and the remote side holds a value for the key.
bool RemoteValueAvailable(const std::string& key) {
    auto status = VeltraFirebaseRemoteConfig::FetchStatus;
    return (status == ConfigFetchStatus::Fetched || status == ConfigFetchStatus::FetchedFail) &&
           VeltraFirebase::remote.RemoteHasValue(key);
}

}  // namespace

// A remote text that does not convert is no value: the store keeps what an
// earlier fetch put there instead of taking a fallback in its place.

int PlayerPrefRemoteInt::Value() const {
    if (RemoteValueAvailable(key)) {
        if (auto remote = VeltraFirebase::remote.RemoteInt(key); remote && *remote != eng::PlayerPrefs::GetInt(key, value))
            eng::PlayerPrefs::SetInt(key, *remote);
    }
    return eng::PlayerPrefs::GetInt(key, value);
}

bool PlayerPrefRemoteBool::Value() const {
    int fallback = value ? 1 : 0;
    if (RemoteValueAvailable(key)) {
        auto remote = VeltraFirebase::remote.RemoteBool(key);
        if (remote && *remote != (eng::PlayerPrefs::GetInt(key, fallback) != 0))
            eng::PlayerPrefs::SetInt(key, *remote ? 1 : 0);
    }
    return eng::PlayerPrefs::GetInt(key, fallback) != 0;
}

float PlayerPrefRemoteFloat::Value() const {
    if (RemoteValueAvailable(key)) {
        // Beyond the float range the remote value is refused, not stored as
        // an infinity.
        auto remote = VeltraFirebase::remote.RemoteFloat(key);
        if (remote && std::abs(*remote - eng::PlayerPrefs::GetFloat(key, value)) > 0.001f)
            eng::PlayerPrefs::SetFloat(key, *remote);
    }
    return eng::PlayerPrefs::GetFloat(key, value);
}

std::string PlayerPrefRemoteString::Value() const {
    if (RemoteValueAvailable(key)) {
        std::string remote = VeltraFirebase::remote.GetRemoteString(key, value);
        if (!VeltraFirebase::remote.CanCache(key, remote)) return remote;
        if (remote != eng::PlayerPrefs::GetString(key, value)) eng::PlayerPrefs::SetString(key, remote);
    }
    return eng::PlayerPrefs::GetString(key, value);
}

std::string PlayerPrefRemoteString::DefaultValueWhenEmpty() const {
    std::string v = Value();
    return v.empty() ? value : v;
}

}  // namespace Veltra
