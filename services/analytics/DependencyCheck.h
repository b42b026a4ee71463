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
#include <memory>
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

class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;
    // Answers on the main thread, never inside this call.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

// The instance the SDK talks to: the one set here, else the stand-in below.
IDependencyCheck& DependencyCheckInstance();
// Null goes back to the stand-in.
void SetDependencyCheckInstance(std::shared_ptr<IDependencyCheck> instance);

// The stand-in, the default instance; its settings are static.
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
