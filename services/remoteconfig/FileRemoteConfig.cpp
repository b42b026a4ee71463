/*
 * Answers configuration fetches from a JSON file in place of a server. FetchAsync settles the
 * answer at once, from the throttle, the cache or the file, and queues it with a due time; Update,
 * run by a frame hook, delivers what has come due. Fetched values stay apart until ActivateAsync
 * makes them the active ones, which GetValue prefers to the defaults. Latency and cache age run on
 * Now(), while the throttle's end and the fetch time use UTC.
 */
#include "services/remoteconfig/FileRemoteConfig.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"

namespace svc {

namespace {

// Empty means the default file in the data folder.
std::string& DefaultPathSetting() {
    static std::string path;
    return path;
}

// A non-negative number member, or the fallback.
double Seconds(const eng::Json& settings, const char* name, double fallback) {
    auto it = settings.find(name);
    if (it == settings.end() || !it->is_number()) return fallback;
    // A negative number becomes 0 rather than the fallback: -3 gives 0.
    return std::max(0.0, it->get<double>());
}

// A text is taken without its quotes and anything else as its JSON text, so 5 and "5" both read as
// 5.
std::string ValueText(const eng::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return eng::DumpJson(value);
}

}  // namespace

FileRemoteConfig::FileRemoteConfig(std::string path, ClockFn clock) : path_(std::move(path)), clock_(std::move(clock)) {
    // The hook holds this object's address, so the destructor has to remove it.
    hook_ = eng::FrameHooks::Add(eng::FramePhase::Tweens, eng::HookOrder::ServiceAnswers, [this](float) { Update(); });
}

FileRemoteConfig::~FileRemoteConfig() { eng::FrameHooks::Remove(hook_); }

void FileRemoteConfig::SetDefaultPath(std::string path) { DefaultPathSetting() = std::move(path); }

std::string FileRemoteConfig::DefaultPath() {
    const auto& setting = DefaultPathSetting();
    return setting.empty() ? eng::DataFolder::PathOf(kDefaultFileName) : setting;
}

// Unscaled time keeps the latency independent of the game's time scale.
double FileRemoteConfig::Now() const { return clock_ ? clock_() : eng::Time::unscaledTimeAsDouble(); }

void FileRemoteConfig::SetDefaultsAsync(DefaultValues defaults, std::function<void()> done) {
    // Replaces the whole set of defaults, and done runs before this returns, unlike a fetch's.
    defaults_ = std::move(defaults);
    if (done) done();
}

// The answer starts out as a failure, so each early return is a failed fetch.
FileRemoteConfig::Answer FileRemoteConfig::ReadAnswer() const {
    Answer answer;
    std::string path = path_.empty() ? DefaultPath() : path_;
    if (!eng::File::Exists(path)) return answer;  // no server: a plain failure
    std::error_code ec;
    // Checked before reading, so an oversized file is not loaded into memory. If the size cannot
    // be had, the read goes ahead and its own check decides.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxFileBytes) {
        eng::Log::Warning("FileRemoteConfig: " + path + " holds " + std::to_string(size) + " bytes, more than the " +
                          std::to_string(kMaxFileBytes) + " a configuration may; the fetch fails");
        return answer;
    }

    auto text = eng::File::ReadAllText(path);
    auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
    if (!json || !json->is_object()) {
        eng::Log::Warning("FileRemoteConfig: " + path + " is not a settings object; the fetch fails");
        return answer;
    }
    // Applies to each outcome but a timeout, which replaces it: latency 1 and timeout 30 fail
    // after 30 seconds, not 31.
    answer.delay = Seconds(*json, "latency", kDefaultLatency);
    std::string outcome = "success";
    if (auto it = json->find("outcome"); it != json->end() && it->is_string()) outcome = it->get<std::string>();

    if (outcome == "success") {
        answer.outcome = FetchOutcome::Completed;
        answer.status = LastFetchStatus::Success;
        // Without a "values" member the fetch still succeeds, with an empty set.
        if (auto it = json->find("values"); it != json->end() && it->is_object())
            for (const auto& [key, value] : it->items()) answer.values[key] = ValueText(value);
        else if (it != json->end())
            eng::Log::Warning("FileRemoteConfig: \"values\" in " + path + " is not an object; the fetch brings no values");
    } else if (outcome == "timeout") {
        answer.delay = Seconds(*json, "timeout", kDefaultTimeout);
    } else if (outcome == "throttled") {
        answer.reason = FetchFailureReason::Throttled;
        answer.throttleSeconds = Seconds(*json, "throttleSeconds", kDefaultThrottleSeconds);
    } else if (outcome == "cancelled") {
        answer.outcome = FetchOutcome::Cancelled;
        answer.status = LastFetchStatus::Pending;
    } else if (outcome != "failure") {
        eng::Log::Warning("FileRemoteConfig: unknown outcome \"" + outcome + "\"; the fetch fails");
    }
    return answer;
}

// The throttle is tested before the cache, so a throttled fetch is refused even when fresh values
// exist. The file is read here, not at the due time, so an edit during the latency counts only for
// later fetches.
void FileRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) {
    double now = Now();
    Pending pending;
    pending.order = nextOrder_++;
    pending.done = std::move(done);
    if (info_.throttledEndTime > eng::Clock::UtcNow()) {
        // Refused by the client while throttled: answered without the server.
        pending.answer.reason = FetchFailureReason::Throttled;
        pending.answer.delay = 0;
    } else if (cacheExpirationSeconds > 0 && lastSuccessAt_ >= 0 && now - lastSuccessAt_ < cacheExpirationSeconds) {
        // With an expiration of 60 and a success at 100, a fetch at 130 is answered from the cache
        // and one at 160 reads the file again. An expiration of 0 skips the cache, and so does a
        // negative lastSuccessAt_.
        pending.answer.outcome = FetchOutcome::Completed;
        pending.answer.status = LastFetchStatus::Success;
        pending.answer.fromCache = true;
        pending.answer.delay = 0;
    } else {
        pending.answer = ReadAnswer();
        info_.lastFetchStatus = LastFetchStatus::Pending;
    }
    // Even with no delay the answer waits for an Update, so done does not run inside FetchAsync.
    pending.due = now + pending.answer.delay;
    pending_.push_back(std::move(pending));
}

void FileRemoteConfig::Update() {
    if (pending_.empty()) return;
    double now = Now();
    // Earliest due first; a continuation may start another fetch, which
    // waits for a later Update.
    std::vector<Pending> due;
    // Due entries leave pending_ before any continuation runs, because a fetch started there
    // appends to pending_ and could invalidate the iterator.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // Equal due times fall back to the order in which the fetches were made.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : due) Deliver(p);
}

void FileRemoteConfig::Deliver(Pending& pending) {
    const Answer& a = pending.answer;
    // A cached answer changes neither the values nor the fetch info.
    if (!a.fromCache) {
        if (a.outcome == FetchOutcome::Completed) {
            fetched_ = a.values;
            fetchedWaiting_ = true;
            // Cache age counts from the due time, not the frame that delivered it: due at 10 and
            // delivered at 12, an expiration of 5 ends at 15.
            lastSuccessAt_ = pending.due;
            info_.fetchTime = eng::Clock::UtcNow();
        }
        info_.lastFetchStatus = a.status;
        info_.lastFetchFailureReason = a.status == LastFetchStatus::Failure ? a.reason : FetchFailureReason::Invalid;
        if (a.throttleSeconds > 0) info_.throttledEndTime = eng::Clock::UtcNow().AddSeconds(a.throttleSeconds);
    }
    // Called last, so the continuation sees the updated info and can activate the new values right
    // away.
    if (pending.done) pending.done(a.outcome);
}

void FileRemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
    bool activated = fetchedWaiting_;
    if (activated) {
        // The active set is replaced, not merged, so a key absent from the new values falls back
        // to its default. A second call without a new fetch reports false.
        active_ = fetched_;
        fetchedWaiting_ = false;
    }
    if (done) done(activated);
}

ConfigValue FileRemoteConfig::GetValue(std::string_view key) const {
    // A remote value wins even when its text is empty. A key in neither set gives a default-built
    // ConfigValue.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {DefaultText(it->second), ValueSource::Default};
    return {};
}

}  // namespace svc
