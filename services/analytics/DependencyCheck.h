#pragma once
// The stand-in for the service SDK's check of what it needs on the device.
// Only Available lets the analytics, remote-configuration, id and messaging
// services start.
//
// The answer is a setting: the one made in code, else the "dependencies"
// member of "analytics_service.json" in the data folder, else Available.
//
//   {"dependencies": "available", "answerDelay": 0.2}
//
//   dependencies   available | disabled | missing | updating | unavailable
//   answerDelay    seconds from the request to its answer (0: the next frame)
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace svc {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdating,
    // The catch-all for any other reason; also what holds before an answer.
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);
// The settings-file word for a status; none for an unknown word.
std::optional<DependencyStatus> DependencyStatusFromText(std::string_view text);

class DependencyCheck {
public:
    // Answers on the main thread, never inside this call.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

    // None: the settings file decides (Available without one).
    static void SetStatus(std::optional<DependencyStatus> status);
    static void SetAnswerDelay(std::optional<double> seconds);
    // The answer a check made now would give.
    static DependencyStatus Status();
    static double AnswerDelay();

    // Checks requested since the last reset.
    static int RequestCount();
    // Settings back to the file's, no requests counted.
    static void Reset();

    static constexpr const char* kSettingsFileName = "analytics_service.json";
};

}  // namespace svc
