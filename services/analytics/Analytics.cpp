/*
 * Records analytics events, user properties and user ids in memory and as JSON lines in a file,
 * and keeps crash reports in memory. The SDK calls AnalyticsInstance(), whose default forwards to
 * the static Analytics functions. These build a record and pass it to Record, which stamps the
 * time, appends the line to the file and then adds the record to the bounded window. State lives
 * in function-local statics, and their first use registers the hook that clears the records at a
 * runtime reset.
 */
#include "services/analytics/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/InjectedInstance.h"
#include "services/analytics/StoredIds.h"

namespace svc {

namespace {

// A runtime reset clears the records, properties, outcomes and failedPath; the collection switch
// and the file settings last until they are set again or Analytics::Reset runs.
struct State {
    bool collection = true;
    std::deque<AnalyticsRecord> records;
    // The last value of each user property, which outlives the window.
    std::map<std::string, std::string, std::less<>> properties;
    OutcomeScript instanceIdOutcomes;
    std::string logPath;
    bool fileLogging = true;
    // The file that could not be written, reported once until it takes a
    // line again.
    std::string failedPath;
};

State& S() {
    static State state;
    // A static initializer runs once, so the hook is added a single time however often S() is
    // called.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { Analytics::ClearRecords(); });
    (void)resetHook;
    return state;
}

eng::Json ParameterJson(const AnalyticsParameter& p) {
    eng::Json pair = eng::Json::array();
    pair.push_back(p.name);
    // Each value is pushed with its own type, so the text "7" stays quoted while the integer 3 is
    // written as a number.
    std::visit([&pair](const auto& v) { pair.push_back(v); }, p.value);
    return pair;
}

// Writes the whole of `text` at the file's end; empty when it did, else what
// went wrong. The file is opened without waiting, so a named pipe or a device
// put at the path cannot hold the game, and only a regular file is written.
// A file that ends inside a line (a run stopped mid-write, a cut file) gets
// a line break first, so the new line is not glued onto the half one; a write
// that fails part way is cut back off, so no torn line is left.
std::string AppendLine(const std::string& path, std::string text) {
    struct stat st{};
    // Checked before opening, because merely opening a device can have effects. A path that does
    // not exist yet passes, and open creates the file.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "not a regular file";
    // Read access is needed for the look at the last byte below; O_APPEND puts each write at the
    // file's end.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string problem;
    // Checked again on the open descriptor, since the path may have come to name something else
    // after the first check.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    } else {
        // Starts as a line break so that an empty file, or one whose last byte can't be read, gets
        // no extra break in front.
        char last = '\n';
        if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
        if (last != '\n') text.insert(text.begin(), '\n');
        size_t done = 0;
        // A write may take only part of the text, so the loop goes on from done. An interrupted
        // write is tried again, and a write of zero bytes counts as a failure, or the loop might
        // never end.
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                problem = n < 0 ? std::strerror(errno) : "nothing was written";
                break;
            }
            done += static_cast<size_t>(n);
        }
        // st_size is still the size from before the write: if 40 of 90 bytes reached a file of
        // 500, it is cut back to 500.
        if (!problem.empty() && done > 0 && ::ftruncate(fd, st.st_size) != 0)
            problem += "; a part of the line is left at the end";
    }
    ::close(fd);
    return problem;
}

void Append(const AnalyticsRecord& r) {
    State& s = S();
    // A path set by SetLogPath is written even when PlayerPrefs is not persistent; the default
    // path is not.
    if (!s.fileLogging || (s.logPath.empty() && !eng::PlayerPrefs::IsPersistent())) return;
    eng::Json line = eng::Json::object();
    line["utc"] = r.utc;
    line["time"] = r.time;
    switch (r.kind) {
        case AnalyticsRecord::Kind::Event: {
            line["type"] = "event";
            line["name"] = r.name;
            eng::Json parameters = eng::Json::array();
            for (const auto& p : r.parameters) parameters.push_back(ParameterJson(p));
            line["parameters"] = std::move(parameters);
            break;
        }
        case AnalyticsRecord::Kind::UserProperty:
            line["type"] = "user_property";
            line["name"] = r.name;
            line["value"] = r.value;
            break;
        case AnalyticsRecord::Kind::UserId:
            line["type"] = "user_id";
            line["value"] = r.value;
            break;
    }
    const std::string path = Analytics::LogPath();
    std::string problem = AppendLine(path, eng::DumpJson(line) + '\n');
    if (!problem.empty()) {
        // Warns on the first of a row of failures at one path. Success there clears failedPath, so
        // a later failure is reported again, as is a failure at a different path.
        if (s.failedPath != path) eng::Log::Warning("Analytics: could not append to " + path + ": " + problem);
        s.failedPath = path;
    } else if (s.failedPath == path) {
        s.failedPath.clear();
    }
}

// The caller fills in the kind and its fields; both times are set here, at the moment of
// recording.
void Record(AnalyticsRecord r) {
    r.utc = eng::Clock::UtcNow().ToString();
    // Milliseconds are plenty for reading a log, and keep its lines short.
    r.time = std::round(eng::Time::unscaledTimeAsDouble() * 1000) / 1000;
    // Must come before the push, which moves the record's contents away.
    Append(r);
    auto& records = S().records;
    records.push_back(std::move(r));
    while (records.size() > Analytics::kHeldRecords) records.pop_front();
}

}  // namespace

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { S().collection = enabled; }

bool Analytics::AnalyticsCollectionEnabled() { return S().collection; }

void Analytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!S().collection) return;
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Event;
    r.name = std::string(name);
    // The span only refers to the caller's memory, so the parameters are copied into the record.
    r.parameters.assign(parameters.begin(), parameters.end());
    Record(std::move(r));
}

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    // With collection off the value is not remembered either, so UserProperty keeps answering the
    // earlier one.
    if (!S().collection) return;
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::UserProperty;
    r.name = std::string(name);
    r.value = std::string(value);
    // Stored before Record, because r is moved from there.
    S().properties.insert_or_assign(r.name, r.value);
    Record(std::move(r));
}

void Analytics::SetUserId(std::string_view id) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::UserId;
    r.value = std::string(id);
    Record(std::move(r));
}

void Analytics::GetAnalyticsInstanceIdAsync(std::function<void(TaskOutcome, const std::string&)> done) {
    // The outcome is taken at the call, not at delivery, so scripted outcomes go to requests in
    // the order they were made.
    const TaskOutcome outcome = S().instanceIdOutcomes.Next();
    DeliverOnMainThread([done = std::move(done), outcome] {
        // The stored id is asked for only on delivery and only for a completed request; other
        // outcomes pass an empty id.
        const std::string id = outcome == TaskOutcome::Completed ? StoredId("analytics_instance_id", IdShape::Hex32) : "";
        if (done) done(outcome, id);
    });
}

OutcomeScript& Analytics::InstanceIdOutcomes() { return S().instanceIdOutcomes; }

const std::deque<AnalyticsRecord>& Analytics::Records() { return S().records; }

// Returns copies, which stay valid when the window drops old records. Events that have left the
// window are not found.
std::vector<AnalyticsRecord> Analytics::Events(std::string_view name) {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : S().records)
        if (r.kind == AnalyticsRecord::Kind::Event && (name.empty() || r.name == name)) out.push_back(r);
    return out;
}

std::vector<std::string> Analytics::EventNames() {
    std::vector<std::string> out;
    for (const auto& r : S().records)
        if (r.kind == AnalyticsRecord::Kind::Event) out.push_back(r.name);
    return out;
}

std::optional<std::string> Analytics::UserProperty(std::string_view name) {
    const auto& properties = S().properties;
    auto it = properties.find(name);
    if (it == properties.end()) return std::nullopt;
    return it->second;
}

void Analytics::SetLogPath(std::string path) { S().logPath = std::move(path); }

// Worked out anew for each line, so a changed path takes effect with the next record.
std::string Analytics::LogPath() {
    const auto& path = S().logPath;
    return path.empty() ? eng::DataFolder::PathOf(kLogFileName) : path;
}

void Analytics::SetFileLogging(bool enabled) { S().fileLogging = enabled; }

// Leaves the log file as it is. Forgetting failedPath means that a path that still fails is warned
// about once more.
void Analytics::ClearRecords() {
    State& s = S();
    s.records.clear();
    s.properties.clear();
    s.instanceIdOutcomes.Clear();
    s.failedPath.clear();
}

void Analytics::Reset() {
    ClearRecords();
    State& s = S();
    s.collection = true;
    s.logPath.clear();
    s.fileLogging = true;
}

// ---- the instance the SDK talks to ---------------------------------------------

namespace {

// Holds no state of its own, so calls made here and directly on Analytics end up in the same
// records.
class RecordingAnalytics final : public IAnalytics {
public:
    void SetAnalyticsCollectionEnabled(bool enabled) override { Analytics::SetAnalyticsCollectionEnabled(enabled); }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        Analytics::LogEvent(name, parameters);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        Analytics::SetUserProperty(name, value);
    }
    void SetUserId(std::string_view id) override { Analytics::SetUserId(id); }
    void GetAnalyticsInstanceIdAsync(std::function<void(TaskOutcome, const std::string&)> done) override {
        Analytics::GetAnalyticsInstanceIdAsync(std::move(done));
    }
};

}  // namespace

IAnalytics& AnalyticsInstance() {
    static RecordingAnalytics recording;
    // Looked up at each call, so a new instance is used from the next call on. Don't keep the
    // returned reference across SetAnalyticsInstance, which may release the object behind it.
    auto& injected = InjectedInstance<IAnalytics>();
    return injected ? *injected : recording;
}

void SetAnalyticsInstance(std::shared_ptr<IAnalytics> instance) { InjectedInstance<IAnalytics>() = std::move(instance); }

// ---- crash reporting ------------------------------------------------------------

namespace {

struct CrashState {
    std::vector<std::string> logs;
    std::string userId;
};

// Separate from S(), with its own reset hook: Analytics::ClearRecords leaves the crash logs alone.
CrashState& C() {
    static CrashState state;
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { CrashReporting::ClearRecords(); });
    (void)resetHook;
    return state;
}

}  // namespace

// Messages and exceptions share one list, which keeps their order relative to each other; the
// prefix tells them apart. The list is not trimmed and grows until ClearRecords.
void CrashReporting::Log(std::string_view message) { C().logs.push_back("log " + std::string(message)); }

void CrashReporting::LogException(std::string_view what) { C().logs.push_back("exception " + std::string(what)); }

void CrashReporting::SetUserId(std::string_view id) { C().userId = std::string(id); }

const std::vector<std::string>& CrashReporting::Logs() { return C().logs; }

const std::string& CrashReporting::UserId() { return C().userId; }

// Assigns a fresh state to the same object, so references from Logs() and UserId() stay valid and
// read as empty.
void CrashReporting::ClearRecords() { C() = CrashState{}; }

}  // namespace svc
