/*
 * Each read first brings the stored text up to date with the fetched one, then parses the stored
 * text.
 */
#include "sdk/settings/PlayerPrefRemoteArrayInt.h"

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkUtils.h"

namespace Veltra {

std::vector<int> PlayerPrefRemoteArrayInt::Value() const {
    std::string fallback = VeltraSdkUtils::ToString(defaultValue);
    // A failed fetch does not count here, so the stored array keeps answering after one.
    if (VeltraFirebaseRemoteConfig::FetchStatus == ConfigFetchStatus::Fetched &&
        VeltraFirebase::remote.RemoteHasValue(key)) {
        std::string remote = VeltraFirebase::remote.GetRemoteString(key, {});
        // A text that may not be kept is parsed directly, leaving the older stored copy untouched.
        if (!VeltraFirebase::remote.CanCache(key, remote)) return VeltraSdkUtils::ListIntFromString(remote);
        if (remote != eng::PlayerPrefs::GetString(key, fallback)) eng::PlayerPrefs::SetString(key, remote);
    }
    return VeltraSdkUtils::ListIntFromString(eng::PlayerPrefs::GetString(key, fallback));
}

}  // namespace Veltra
