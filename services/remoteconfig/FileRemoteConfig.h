#pragma once
// The stand-in remote-configuration server: the remote values and the way
// the next fetches end come from a JSON file, read when a fetch starts.
//
//   {
//     "latency": 0.8,          seconds from a fetch to its answer (0.5)
//     "outcome": "success",    success | failure | timeout | throttled | cancelled
//     "timeout": 30,           seconds a "timeout" fetch waits before it fails (30)
//     "throttleSeconds": 60,   how long a "throttled" answer refuses fetches (60)
//     "values": {"time_gap_interstitial": 30, "priority_mediation": "Admob",
//                "remote_level_data": {"data": {"1": 10}}}
//   }
//
// A value's text is a JSON string's own text, and the compact JSON text of
// any other value (30, true, {"data":{"1":10}}). No file means no server:
// the fetch fails after the default latency, as does a file that is not such
// an object or is larger than kMaxFileBytes (each reported on the console).
// A "values" that is not an object is reported too, and brings no values.
//
//   success    the task completes, the report says success, the values wait
//              for activation
//   failure    the task faults, the report says failure (error)
//   timeout    no answer: the task faults after "timeout" seconds
//   throttled  the task faults, the report says failure (throttled) with the
//              end of the throttling; later fetches until then fail the same
//   cancelled  the task is cancelled; the report stays pending
//
// Times are real seconds of the engine clock. Answers are delivered by
// Update, which the frame calls once (the Tweens phase, with the delayed
// calls); a test may call it itself with its own clock. Activated values last
// for the run.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/remoteconfig/RemoteConfig.h"

namespace svc {

class FileRemoteConfig : public IRemoteConfig {
public:
    using ClockFn = std::function<double()>;

    // `path` empty: DefaultPath() at each fetch. `clock` none: the engine's
    // real time since start-up.
    explicit FileRemoteConfig(std::string path = {}, ClockFn clock = {});
    ~FileRemoteConfig() override;
    FileRemoteConfig(const FileRemoteConfig&) = delete;
    FileRemoteConfig& operator=(const FileRemoteConfig&) = delete;

    // The setting for the file the default instance reads: empty (the
    // default) means "remote_config.json" in the data folder.
    static void SetDefaultPath(std::string path);
    static std::string DefaultPath();
    static constexpr const char* kDefaultFileName = "remote_config.json";
    static constexpr double kDefaultLatency = 0.5;
    static constexpr double kDefaultTimeout = 30;
    static constexpr double kDefaultThrottleSeconds = 60;
    // A configuration is a few kilobytes; a file beyond this is not read.
    static constexpr uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

    void SetDefaultsAsync(DefaultValues defaults, std::function<void()> done = {}) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) override;
    ConfigInfo Info() const override { return info_; }
    void ActivateAsync(std::function<void(bool activated)> done = {}) override;
    ConfigValue GetValue(std::string_view key) const override;

    // Delivers every answer whose time has come, in the order they fall due.
    void Update();
    size_t PendingFetches() const { return pending_.size(); }

private:
    // What the server answers to one fetch.
    struct Answer {
        FetchOutcome outcome = FetchOutcome::Faulted;
        LastFetchStatus status = LastFetchStatus::Failure;
        FetchFailureReason reason = FetchFailureReason::Error;
        double delay = kDefaultLatency;
        double throttleSeconds = 0;                          // > 0: a throttled answer
        bool fromCache = false;                              // values fetched earlier still serve
        std::map<std::string, std::string, std::less<>> values;  // for a success
    };
    struct Pending {
        uint64_t order = 0;
        double due = 0;
        Answer answer;
        std::function<void(FetchOutcome)> done;
    };

    Answer ReadAnswer() const;
    void Deliver(Pending& pending);
    double Now() const;

    std::string path_;
    ClockFn clock_;
    int hook_ = 0;
    DefaultValues defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool fetchedWaiting_ = false;
    double lastSuccessAt_ = -1;
    ConfigInfo info_;
    std::vector<Pending> pending_;
    uint64_t nextOrder_ = 0;
};

}  // namespace svc
