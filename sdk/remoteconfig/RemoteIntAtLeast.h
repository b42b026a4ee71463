#pragma once
// A remote int whose values below a bound mean nothing for its key (a
// negative number of seconds, a negative level number).
#include <string_view>

namespace Veltra {

class VeltraFirebaseRemoteConfig;

// The key's GetRemoteInt when it is at least `least`; a value below gives
// `defaultValue`, with one console line naming the key, the value and the
// default (once for each value of the key in a run).
int GetRemoteIntAtLeast(const VeltraFirebaseRemoteConfig& remote, std::string_view key, int least, int defaultValue);

}  // namespace Veltra
