#pragma once
// The analytics service: IAnalytics is what the SDK asks of it, through the
// injectable AnalyticsInstance(). The stand-in that answers by default,
// Analytics, takes events with typed parameters, user properties, the user
// id, the collection switch and the app instance id.
//
// Every event, user property and user id that reaches it while collection is
// on is appended as one JSON line to "analytics.jsonl" in the data folder, and
// the most recent kHeldRecords of the run are kept in memory (tests read
// them; the file holds them all):
//
//   {"utc":"2025-03-01T09:30:00","time":5.1,"type":"event","name":"level_start",
//    "parameters":[["level","7"],["start_count",3],["vt_ltv_iaa",0.25]]}
//   {"utc":"...","time":5.1,"type":"user_property","name":"level","value":"7"}
//   {"utc":"...","time":5.1,"type":"user_id","value":"..."}
//
// "utc" is the wall clock, "time" the engine's real seconds since start-up
// (to the millisecond).
// Parameters keep their order and repeats, as the service receives them.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/analytics/ServiceTask.h"

namespace svc {

// One event parameter: text, 64-bit integer or double.
struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;
    std::string name;
    Value value;

    AnalyticsParameter() = default;
    AnalyticsParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
    AnalyticsParameter(std::string name, int64_t number) : name(std::move(name)), value(number) {}
    AnalyticsParameter(std::string name, double number) : name(std::move(name)), value(number) {}

    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsDouble() const { return std::holds_alternative<double>(value); }
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsRecord {
    enum class Kind { Event, UserProperty, UserId };
    Kind kind = Kind::Event;
    std::string name;  // event or property name; empty for a user id
    std::vector<AnalyticsParameter> parameters;  // events only
    std::string value;  // property value or user id
    std::string utc;
    double time = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void GetAnalyticsInstanceIdAsync(std::function<void(TaskOutcome, const std::string& id)> done) = 0;
};

// The instance the SDK talks to: the one set here, else the recording
// stand-in below.
IAnalytics& AnalyticsInstance();
// Null goes back to the recording stand-in.
void SetAnalyticsInstance(std::shared_ptr<IAnalytics> instance);

// The recording stand-in, the default instance. Its records and scripts are
// static, so a test reads them without holding the instance.
class Analytics {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();

    static void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters);
    static void LogEvent(std::string_view name);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view id);

    // This install's app instance id, kept in the data folder so that it is
    // the same in every run there. Answers on the main thread with the
    // scripted outcome; only a completed request carries the id.
    static void GetAnalyticsInstanceIdAsync(std::function<void(TaskOutcome, const std::string& id)> done);
    static OutcomeScript& InstanceIdOutcomes();

    // ---- what reached the service (this run) ----
    // At most this many, the most recent, oldest first: a game left running
    // for hours must not grow with its events.
    static constexpr size_t kHeldRecords = 1000;
    static const std::deque<AnalyticsRecord>& Records();
    // The events, oldest first; with a name only those of that name.
    static std::vector<AnalyticsRecord> Events(std::string_view name = {});
    static std::vector<std::string> EventNames();
    // The last value set for a user property, none when never set.
    static std::optional<std::string> UserProperty(std::string_view name);

    // The JSON-lines file: empty (the default) means "analytics.jsonl" in the
    // data folder at each write, and only while the key-value store keeps
    // its values in a file: a run whose saves stay in memory (a test) leaves
    // no log behind unless it names a path. File logging can be switched off.
    // Only a regular file is written (a named pipe or a device at the path is
    // refused, never waited on); a line never joins a half line left at the
    // file's end, and an append that fails is named on the console once and
    // takes its torn part back out.
    static void SetLogPath(std::string path);
    static std::string LogPath();
    static void SetFileLogging(bool enabled);
    static constexpr const char* kLogFileName = "analytics.jsonl";

    // Forgets the records and scripts (also at every runtime reset).
    static void ClearRecords();
    // ClearRecords, collection on, file settings back to their defaults.
    static void Reset();
};

// The stand-in crash reporting: log lines, errors and the user id, kept in
// memory for the run.
class CrashReporting {
public:
    static void Log(std::string_view message);
    static void LogException(std::string_view what);
    static void SetUserId(std::string_view id);

    static const std::vector<std::string>& Logs();        // "log <text>" and "exception <text>"
    static const std::string& UserId();
    static void ClearRecords();
};

}  // namespace svc
