#pragma once
// The one door to the analytics service: events, user properties, screen
// views and crash reports. Until the service's dependencies have proved
// usable every call but the crash reports is dropped (nothing is queued
// here; event objects queue themselves, see VeltraLogBase). Subscribers are
// told, after the service, what reached it.
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/analytics/LogParameter.h"

namespace Veltra {

// What OnLogEvent subscribers receive: the event name and, when the event
// had a parameter list, each name's text form.
class EventLogData {
public:
    std::string key;
    std::optional<TextMap> parameters;
    std::string tag = "firebase";

    EventLogData() = default;
    explicit EventLogData(std::string key) : key(std::move(key)) {}
    EventLogData(std::string key, std::string paramKey, std::string paramValue);
    EventLogData(std::string eventName, std::span<const LogParameter> parameters);

    // Replaces the map with one built from `parameters`.
    EventLogData& WithParameters(std::span<const LogParameter> parameters);
};

class VeltraFirebaseAnalytic {
public:
    // The service's dependencies are usable; set once by the service start-up.
    bool DependencyStatusAvailable = false;

    eng::Event<const EventLogData&> OnLogEvent;
    // (property, value)
    eng::Event<const std::string&, const std::string&> OnSetUserProperty;

    // Called once, when the dependencies proved usable: collection on, the
    // tracker's FirebaseReady set, "app_loading" logged, and "my_first_open"
    // logged once per install.
    void Initialize();

    // The event with each parameter, in list order (repeats included).
    void LogEvent(std::string_view eventName, const std::vector<LogParameter>& parameters);
    void LogEvent(std::string_view eventName, const LogParameter& logParameter);
    void LogEvent(std::string_view eventName, std::string_view paramName, int paramValue);
    void LogEvent(std::string_view eventName, std::string_view paramName, float paramValue);
    void LogEvent(EventNameEnum eventName, const std::vector<LogParameter>& parameters);
    // Without a parameter list; subscribers get no map.
    void LogEvent(EventNameEnum eventName);
    void LogEvent(std::string_view eventName);

    void SetUserProperty(std::string_view property, std::string_view value);
    // The "screen_view" event with "screen_name" and "screen_class".
    void SetScreenView(std::string_view screenName, std::string_view screenClass);
    // Stores level and mode in UserData whether or not the service is
    // available, then sets the user property "level".
    void SetUserLevel(int level, std::string_view mode);

    // Straight to crash reporting, available or not.
    void LogCrash(std::string_view mess);
    void LogCrashException(const std::exception& mess);

    static constexpr const char* kFirstOpenKey = "my_first_open";

private:
    bool Available(std::string_view what) const;
    void Send(std::string_view eventName, std::span<const LogParameter> parameters, bool hasList);
};

}  // namespace Veltra
