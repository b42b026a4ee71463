/*
 * Answers each typed getter with the default it was given, without looking at the key. The
 * enumeration form of RemoteHasValue goes through the text form, so the two cannot disagree.
 */
#include "sdk/core/VeltraFirebaseRemoteConfig.h"

namespace Veltra {

int VeltraFirebaseRemoteConfig::GetRemoteInt(std::string_view, int defaultValue) const { return defaultValue; }

float VeltraFirebaseRemoteConfig::GetRemoteFloat(std::string_view, float defaultValue) const { return defaultValue; }

double VeltraFirebaseRemoteConfig::GetRemoteDouble(std::string_view, double defaultValue) const {
    return defaultValue;
}

bool VeltraFirebaseRemoteConfig::GetRemoteBool(std::string_view, bool defaultValue) const { return defaultValue; }

// The default is copied into a new string, so the result outlives the view passed in.
std::string VeltraFirebaseRemoteConfig::GetRemoteString(std::string_view, std::string_view defaultValue) const {
    return std::string(defaultValue);
}

bool VeltraFirebaseRemoteConfig::RemoteHasValue(std::string_view) const { return false; }

bool VeltraFirebaseRemoteConfig::RemoteHasValue(RemoteConfigKey key) const { return RemoteHasValue(ToString(key)); }

}  // namespace Veltra
