/*
 * Reads a remote int and swaps a value below the bound for the caller's default, warning once per
 * key and value.
 */
#include "sdk/remoteconfig/RemoteIntAtLeast.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "sdk/remoteconfig/VeltraFirebaseRemoteConfig.h"

namespace Veltra {

int GetRemoteIntAtLeast(const VeltraFirebaseRemoteConfig& remote, std::string_view key, int least, int defaultValue) {
    const int value = remote.GetRemoteInt(key, defaultValue);
    // With least 0 and default 30, a remote -5 gives 30 and a remote 0 stays 0. The default itself
    // is not checked against the bound.
    if (value >= least) return value;
    // Read again at every use: said once per value in a run, not per read.
    static std::set<std::pair<std::string, int>> reported;
    // The static initializer registers the hook once, however often this runs.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { reported.clear(); });
    (void)resetHook;
    if (reported.emplace(std::string(key), value).second)
        eng::Log::Warning("Remote config: the value " + std::to_string(value) + " of " + std::string(key) +
                          " is below " + std::to_string(least) + "; its default " + std::to_string(defaultValue) +
                          " is used");
    return defaultValue;
}

}  // namespace Veltra
