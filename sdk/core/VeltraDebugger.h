#pragma once
// The SDK's debug logger. This build keeps it silent: every call is accepted
// and prints nothing, so the SDK's own diagnostic lines never reach the
// console. The few lines the SDK does show go through eng::Log directly.
#include <cstdint>
#include <string_view>

namespace Veltra {

// The channel of a debug line.
enum class VeltraDebugType : int32_t {
    Common = 0,
    Ads = 1,
    Tracking = 3,
    RemoteConfig = 4,
    Editor = 5,
    Firebase = 6,
    Development = 7,
    All = 8,
};

class VeltraDebugger {
public:
    template <typename T>
    static void Log(VeltraDebugType, const T&, std::string_view color = "white") {}
    template <typename T>
    static void Log(const T&) {}
    template <typename T>
    static void LogWarning(VeltraDebugType, const T&, std::string_view color = "yellow") {}
    template <typename T>
    static void LogWarning(const T&) {}
    template <typename T>
    static void LogError(VeltraDebugType, const T&, std::string_view color = "red") {}
    template <typename T>
    static void LogError(const T&) {}

private:
    static bool CheckDebugState(VeltraDebugType) { return false; }
};

}  // namespace Veltra
