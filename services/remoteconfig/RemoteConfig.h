#pragma once
// The remote-configuration service as the SDK sees it: in-app defaults, a
// fetch of the server's values, activation of what was fetched, the report
// of the last fetch, and each key's current value as text with its
// conversions.
//
// A key's current value is its activated remote value, else its in-app
// default, else the empty text. Continuations run on the main thread and
// never inside the call that asked for them, except activation, which this
// build performs at once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/DateTime.h"

namespace svc {

// Where a key's current value comes from.
enum class ValueSource { Static, Default, Remote };

// One key's value. The conversions give none for a text that is not of the
// asked type (the service's format error):
//   LongValue    the whole text as a decimal 64-bit integer: blanks around
//                it and a leading sign allowed
//   DoubleValue  the whole text as a finite number with "." as the decimal
//                separator: blanks around it, a leading sign, "," group
//                separators in the whole part and an exponent allowed
//   BooleanValue true for 1, true, t, yes, y, on; false for 0, false, f, no,
//                n, off and the empty text; letters in any case
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }
    std::optional<int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    std::optional<bool> BooleanValue() const;

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

// An in-app default: text, integer, float or bool.
using DefaultValue = std::variant<std::string, int64_t, float, bool>;
using DefaultValues = std::map<std::string, DefaultValue, std::less<>>;
// The text a default reads as: integers in decimal, floats in the invariant
// culture's shortest form, bools as "true" or "false".
std::string DefaultText(const DefaultValue& value);

// How a fetch request ended.
enum class FetchOutcome { Cancelled, Faulted, Completed };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// The report of the most recent fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // UTC; until then a new fetch is refused (the epoch when not throttled).
    eng::DateTime throttledEndTime;
    // UTC time of the last successful fetch (the epoch when none).
    eng::DateTime fetchTime;
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Replaces the in-app defaults; `done` runs when they are in place.
    virtual void SetDefaultsAsync(DefaultValues defaults, std::function<void()> done = {}) = 0;
    // Asks the server for its values. Values fetched less than
    // `cacheExpirationSeconds` ago are reused without asking. `done` gets how
    // the request ended; the fetched values wait for activation.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    // Makes the fetched values current; `done` gets whether anything was
    // waiting for activation.
    virtual void ActivateAsync(std::function<void(bool activated)> done = {}) = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

// The instance the SDK talks to: the one set here, else a file-backed one
// (FileRemoteConfig) made on first use.
IRemoteConfig& RemoteConfigInstance();
// Null goes back to the file-backed default (made anew on next use).
void SetRemoteConfigInstance(std::shared_ptr<IRemoteConfig> instance);

}  // namespace svc
