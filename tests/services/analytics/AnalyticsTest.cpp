/*
 * Exercises an analytics service, and two services that hand out ids, through their static calls.
 * A logged event or property goes two ways, into a list held in memory and as one JSON line onto a
 * log file, and the tests compare both ends, also when the file is a pipe, torn, too large or
 * missing. Ids are asked for with a callback that is answered when a frame is stepped, and are
 * kept in a file of the data folder. The service state is static, so the fixture resets it around
 * each test, and the clock is pinned so that expected times and file names can be written out.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/Installations.h"
#include "support/TempDataFolder.h"
#include "support/TestRuntime.h"

using svc::Analytics;
using svc::AnalyticsParameter;
using svc::AnalyticsRecord;
using svc::TaskOutcome;

namespace {

// Reads a log back as parsed lines. Lines that do not parse are skipped, so a torn line lowers the
// count instead of stopping the test, and a file that cannot be read gives an empty list. A count
// of zero therefore does not tell a missing file from an empty one.
std::vector<eng::Json> LogLines(const std::string& path) {
    std::vector<eng::Json> lines;
    auto text = eng::File::ReadAllText(path);
    if (!text) return lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);)
        if (auto json = eng::ParseJson(line, path)) lines.push_back(*json);
    return lines;
}

// The fixture members are built before SetUp and destroyed after TearDown, so the store is opened
// and closed while the runtime and the temporary folder both exist.
class AnalyticsTest : public ::testing::Test {
protected:
    // As on the desktop: the key-value store in a file of the data folder.
    void SetUp() override {
        // The service is static and outlives the fixture, so records, log path and collection
        // switch from an earlier test are cleared here.
        Analytics::Reset();
        // Expected values depend on this time: records carry 2025-03-01T09:30:00, and a file set
        // aside gets the suffix 20250301-093000.
        eng::Clock::Pin(*eng::DateTime::FromParts(2025, 3, 1, 9, 30, 0));
        ASSERT_TRUE(eng::PlayerPrefs::Open(folder.PathOf("prefs.sqlite")));
    }
    void TearDown() override {
        eng::PlayerPrefs::Close();
        eng::Clock::Release();
        Analytics::Reset();
    }

    eng::test::TestRuntime rt;
    eng::test::TempDataFolder folder;
};

TEST_F(AnalyticsTest, AnEventIsKeptAndAppendedAsOneLineWithItsTimeAndTypedParameters) {
    // Three frames of 0.5 s bring the runtime's time to 1.5, the value expected in the record and
    // in the line.
    rt.StepFrames(3, 0.5f);
    // One name appears twice and the value types differ on purpose: keeping parameters in a map
    // would lose the repeat and the order.
    std::vector<AnalyticsParameter> parameters{
        {"level", std::string("7")}, {"start_count", int64_t{-5}}, {"vt_ltv_iaa", 0.25}, {"start_count", int64_t{4}}};
    Analytics::LogEvent("level_start", parameters);

    const std::vector<AnalyticsRecord> events = Analytics::Events();
    ASSERT_EQ(events.size(), 1u);
    const AnalyticsRecord& r = events[0];
    EXPECT_EQ(r.name, "level_start");
    EXPECT_EQ(r.parameters, parameters);  // order and repeats kept
    EXPECT_EQ(r.utc, "2025-03-01T09:30:00");
    EXPECT_DOUBLE_EQ(r.time, 1.5);

    auto lines = LogLines(folder.PathOf("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(eng::DumpJson(lines[0]),
              R"({"utc":"2025-03-01T09:30:00","time":1.5,"type":"event","name":"level_start",)"
              R"("parameters":[["level","7"],["start_count",-5],["vt_ltv_iaa",0.25],["start_count",4]]})");
    // Number kinds must survive the trip through text: -5 comes back as an integer and 0.25 as a
    // float.
    EXPECT_TRUE(lines[0]["parameters"][1][1].is_number_integer());
    EXPECT_TRUE(lines[0]["parameters"][2][1].is_number_float());
}

TEST_F(AnalyticsTest, UserPropertiesAndTheUserIdAreLoggedToo) {
    Analytics::SetUserProperty("level", "3");
    Analytics::SetUserProperty("level", "4");
    Analytics::SetUserId("customer-1");
    Analytics::LogEvent("app_loading");
    // Reading a property gives its latest value, while the log below holds both settings as
    // separate lines.
    EXPECT_EQ(Analytics::UserProperty("level"), "4");
    EXPECT_EQ(Analytics::UserProperty("mode"), std::nullopt);
    EXPECT_EQ(Analytics::EventNames(), (std::vector<std::string>{"app_loading"}));

    auto lines = LogLines(folder.PathOf("analytics.jsonl"));
    // Two property lines, one user id line and one event line, in call order. EventNames above
    // lists the event alone.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["type"], "user_property");
    EXPECT_EQ(lines[1]["value"], "4");
    EXPECT_EQ(lines[2]["type"], "user_id");
    EXPECT_EQ(lines[2]["value"], "customer-1");
    // An event logged without parameters still writes the field, as an empty array, so a reader of
    // the log can rely on it.
    EXPECT_EQ(lines[3]["parameters"], eng::Json::array());
}

TEST_F(AnalyticsTest, WithCollectionOffNothingIsKeptOrWritten) {
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("app_loading");
    Analytics::SetUserProperty("level", "3");
    EXPECT_TRUE(Analytics::Records().empty());
    // With collection off the file is not even created, so its mere existence would show a leak.
    EXPECT_FALSE(eng::File::Exists(folder.PathOf("analytics.jsonl")));
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::LogEvent("app_loading");
    EXPECT_EQ(Analytics::Records().size(), 1u);
}

TEST_F(AnalyticsTest, TheLogGoesWhereTheSettingSaysAndCanBeSwitchedOff) {
    Analytics::SetLogPath(folder.PathOf("other.jsonl"));
    Analytics::LogEvent("a");
    // This stops the file but not the memory: "b" is missing from the log, which keeps its one
    // line, yet is the second record.
    Analytics::SetFileLogging(false);
    Analytics::LogEvent("b");
    EXPECT_EQ(LogLines(folder.PathOf("other.jsonl")).size(), 1u);
    EXPECT_FALSE(eng::File::Exists(folder.PathOf("analytics.jsonl")));
    EXPECT_EQ(Analytics::Records().size(), 2u);  // memory keeps both
}

TEST_F(AnalyticsTest, ARunWhoseSavesStayInMemoryWritesNoLogUnlessItNamesAPath) {
    // Replaces the file store opened in SetUp. The kind of store decides whether the default log
    // is written, and a path set by code overrides that, as the second half shows.
    eng::PlayerPrefs::OpenInMemory();
    Analytics::LogEvent("a");
    EXPECT_FALSE(eng::File::Exists(folder.PathOf("analytics.jsonl")));
    EXPECT_EQ(Analytics::Records().size(), 1u);
    Analytics::SetLogPath(folder.PathOf("named.jsonl"));
    Analytics::LogEvent("b");
    EXPECT_EQ(LogLines(folder.PathOf("named.jsonl")).size(), 1u);
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsReportedOnceAndMemoryStillKeepsTheEvents) {
    // The parent folder does not exist, so both appends fail. Logging must not create the folder
    // or throw the events away.
    Analytics::SetLogPath(folder.PathOf("no-such-folder/analytics.jsonl"));
    Analytics::LogEvent("a");
    Analytics::LogEvent("b");
    size_t reports = 0;
    for (const auto& l : rt.LogLines())
        if (l.text.find("could not append") != std::string::npos) ++reports;
    // Two failed appends give one report, so a lasting fault does not flood the log.
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(Analytics::Records().size(), 2u);
}

// Counts the runtime's log lines that contain the fragment. A line holding it twice counts once.
size_t CountLines(const eng::test::TestRuntime& rt, std::string_view fragment) {
    size_t n = 0;
    for (const auto& l : rt.LogLines())
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

TEST_F(AnalyticsTest, ANamedPipeAtTheLogIsRefusedWithoutWaitingForAReader) {
    const std::string path = folder.PathOf("analytics.jsonl");
    // The pipe takes the default log's place before anything is logged. Opening a pipe for writing
    // normally blocks until a reader opens it, and here there is none.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    // Waiting on the pipe would hold the test for good: the alarm ends it.
    ::alarm(20);
    Analytics::LogEvent("app_loading");
    Analytics::LogEvent("level_start");
    ::alarm(0);
    EXPECT_EQ(CountLines(rt, "could not append to " + path + ": not a regular file"), 1u);
    EXPECT_EQ(Analytics::Records().size(), 2u);
}

TEST_F(AnalyticsTest, ALineIsNeverGluedOntoAHalfLineAtTheEnd) {
    const std::string path = folder.PathOf("analytics.jsonl");
    const std::string whole = R"({"utc":"2025-03-01T09:00:00","time":1,"type":"event","name":"a","parameters":[]})";
    const std::string half = R"({"utc":"2025-03-01T09:00:01","time":2,"ty)";
    // The text ends inside an object with no newline after it, as when a run dies in the middle of
    // a write.
    ASSERT_TRUE(eng::File::WriteAllText(path, whole + "\n" + half));
    Analytics::LogEvent("level_start");
    Analytics::LogEvent("level_end");

    auto text = eng::File::ReadAllText(path);
    ASSERT_TRUE(text);
    // The append must first end the half line with a newline. Without that the new object would
    // join it, and both would be unreadable.
    EXPECT_TRUE(text->starts_with(whole + "\n" + half + "\n{")) << *text;
    auto lines = LogLines(path);  // the half line does not read; every other does
    // The three are the whole line at index 0 and the two new events. The half line stays in the
    // file, but LogLines skips it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["name"], "level_start");
    EXPECT_EQ(lines[2]["name"], "level_end");
}

// The file size limit makes writes fail part way, as a full disk does.
TEST_F(AnalyticsTest, AFailedAppendIsNamedOnceAndLeavesNoTornLine) {
    const std::string path = folder.PathOf("analytics.jsonl");
    std::string before;
    // Two thousand good lines give the file a body that must come through the failed appends byte
    // for byte.
    for (int i = 0; i < 2000; ++i) before += R"({"utc":"2025-03-01T09:00:00","time":1,"type":"user_id","value":"u"})" "\n";
    ASSERT_TRUE(eng::File::WriteAllText(path, before));

    struct rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // The limit leaves room for 20 more bytes, less than one event line, so an append can begin
    // but not finish. Only the soft limit is lowered, which lets the process raise it again
    // afterwards.
    small.rlim_cur = before.size() + 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Analytics::LogEvent("level_start");
    Analytics::LogEvent("level_end");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler belong to the whole process, so both are put back before the checks, which
    // could otherwise fail for later tests too.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(CountLines(rt, "could not append to " + path + ": " + std::strerror(EFBIG)), 1u);
    EXPECT_EQ(eng::File::ReadAllText(path), before) << "the torn part is taken back out";
    EXPECT_EQ(Analytics::Records().size(), 2u);

    Analytics::LogEvent("level_win");
    auto lines = LogLines(path);
    // The 2000 old lines plus level_win. The two events that failed are not written later,
    // although memory still has them.
    ASSERT_EQ(lines.size(), 2001u);
    EXPECT_EQ(lines.back()["name"], "level_win");
}

// About 1,300 events an hour reach the stand-in from a level left running.
TEST_F(AnalyticsTest, HoursOfEventsKeepOnlyARecentWindowInMemoryAndAllOfThemInTheFile) {
    constexpr int kHours = 3, kPerHour = 1300;
    for (int i = 0; i < kHours * kPerHour; ++i) {
        Analytics::LogEvent("level_start", std::vector<AnalyticsParameter>{{"n", int64_t{i}}});
        // Runs at i = 0, 1300 and 2600, so it sets the hour to 0, 1 and 2 and adds three lines to
        // the log.
        if (i % kPerHour == 0) Analytics::SetUserProperty("hour", std::to_string(i / kPerHour));
        // By now 1301 events and 2 properties have been logged, 1303 records in all, and the
        // window must already be full and stay at its size.
        if (i == kPerHour) {
            EXPECT_EQ(Analytics::Records().size(), Analytics::kHeldRecords) << "within the first hour";
        }
    }
    const auto& held = Analytics::Records();
    EXPECT_EQ(held.size(), Analytics::kHeldRecords);
    // The newest record is the last event, with n = 3 * 1300 - 1 = 3899, so the window drops its
    // oldest records and not the new ones.
    EXPECT_EQ(std::get<int64_t>(held.back().parameters.at(0).value), kHours * kPerHour - 1);
    EXPECT_EQ(Analytics::UserProperty("hour"), "2");
    // The file has no window: 3900 events and 3 properties make 3903 lines.
    EXPECT_EQ(LogLines(folder.PathOf("analytics.jsonl")).size(), static_cast<size_t>(kHours * kPerHour + kHours));
}

TEST_F(AnalyticsTest, TheRecordsOfOneRunAreGoneAtTheNextButTheFileGrows) {
    Analytics::LogEvent("first_run");
    { eng::test::TestRuntime next; }  // a runtime's start and end reset the app's life
    EXPECT_TRUE(Analytics::Records().empty());
    Analytics::LogEvent("second_run");
    // The new life appends to the same default path, so both runs' events are there while memory
    // holds just the second.
    EXPECT_EQ(LogLines(folder.PathOf("analytics.jsonl")).size(), 2u);
}

// ---- ids ---------------------------------------------------------------------

struct IdAnswer {
    TaskOutcome outcome = TaskOutcome::Cancelled;
    std::string id;
    // Tells a request answered with Cancelled from one not answered at all, since the outcome
    // starts as Cancelled too.
    bool answered = false;
};

// Adds one helper for each id service. A helper asks, steps one frame and returns what came. The
// callback writes to a local through a reference, so the answer has to arrive within that frame,
// before the helper returns.
class IdsTest : public AnalyticsTest {
protected:
    IdAnswer InstallationId() {
        IdAnswer a;
        svc::Installations::DefaultInstance().GetIdAsync([&a](TaskOutcome o, const std::string& id) {
            a = {o, id, true};
        });
        EXPECT_FALSE(a.answered);  // never inside the call
        rt.StepFrame();
        return a;
    }
    IdAnswer AnalyticsInstanceId() {
        IdAnswer a;
        Analytics::GetAnalyticsInstanceIdAsync([&a](TaskOutcome o, const std::string& id) { a = {o, id, true}; });
        EXPECT_FALSE(a.answered);
        rt.StepFrame();
        return a;
    }
};

TEST_F(IdsTest, EachIdIsStableInOneDataFolderAndDiffersInAnother) {
    IdAnswer install = InstallationId();
    IdAnswer instance = AnalyticsInstanceId();
    ASSERT_TRUE(install.answered);
    EXPECT_EQ(install.outcome, TaskOutcome::Completed);
    EXPECT_EQ(install.id.size(), 22u);
    EXPECT_EQ(instance.id.size(), 32u);
    EXPECT_NE(install.id, instance.id);
    // Asking again gives the stored id, not a fresh one.
    EXPECT_EQ(InstallationId().id, install.id);
    EXPECT_EQ(AnalyticsInstanceId().id, instance.id);

    // Building a second folder makes it the current one, so the services find no stored ids there
    // and make new ones.
    eng::test::TempDataFolder other;
    EXPECT_NE(InstallationId().id, install.id);
    EXPECT_NE(AnalyticsInstanceId().id, instance.id);
    // Back in the first folder the old id returns, so ids are tied to the folder and not cached
    // for the whole process.
    folder.Use();
    EXPECT_EQ(InstallationId().id, install.id);
}

TEST_F(IdsTest, ScriptedFailuresCarryNoIdAndUseUpOneRequestEach) {
    // Scripted outcomes are used in the order pushed, one for each request. When the queue is
    // empty, requests complete again, as the third one does.
    svc::Installations::DefaultInstance().Outcomes().Push(TaskOutcome::Faulted);
    svc::Installations::DefaultInstance().Outcomes().Push(TaskOutcome::Cancelled);
    Analytics::InstanceIdOutcomes().Push(TaskOutcome::Faulted);
    IdAnswer first = InstallationId();
    IdAnswer second = InstallationId();
    IdAnswer third = InstallationId();
    EXPECT_EQ(first.outcome, TaskOutcome::Faulted);
    EXPECT_EQ(first.id, "");
    EXPECT_EQ(second.outcome, TaskOutcome::Cancelled);
    EXPECT_EQ(third.outcome, TaskOutcome::Completed);
    EXPECT_FALSE(third.id.empty());
    // The analytics ids have a queue of their own, which the installation requests above did not
    // use up.
    EXPECT_EQ(AnalyticsInstanceId().outcome, TaskOutcome::Faulted);
    EXPECT_EQ(AnalyticsInstanceId().outcome, TaskOutcome::Completed);
    // Failed requests count as well: two scripted failures and one success.
    EXPECT_EQ(svc::Installations::DefaultInstance().RequestCount(), 3);
}

// A damaged ids file is this install's identity, garbled: it is kept whole
// beside the new ids rather than written over.
TEST_F(IdsTest, ADamagedIdsFileIsKeptAsideBeforeNewIdsAreStored) {
    const std::string path = folder.PathOf("service_ids.json");
    // The string and the object are left open, so the text is not valid JSON.
    const std::string damaged = "{\"installation_id\":\"fAk3fAk3fAk3fAk3fAk3fA";
    ASSERT_TRUE(eng::File::WriteAllText(path, damaged));

    IdAnswer install = InstallationId();
    EXPECT_EQ(install.id.size(), 22u);
    // The suffix is the pinned clock's time, 2025-03-01 09:30:00, written without separators
    // inside date and time.
    const std::string aside = path + ".unreadable-20250301-093000";
    EXPECT_EQ(eng::File::ReadAllText(aside), damaged);
    EXPECT_TRUE(rt.LogContains("kept aside as " + aside));
    EXPECT_EQ(InstallationId().id, install.id) << "the new ids are stored";
}

TEST_F(IdsTest, AFaultedRequestDoesNotMakeAnId) {
    // The fallback answers requests for which nothing was pushed, so this request fails without
    // using a queue.
    svc::Installations::DefaultInstance().Outcomes().SetFallback(TaskOutcome::Faulted);
    InstallationId();
    // A failed request must leave nothing behind, or a later success would return an id made
    // during the failure.
    EXPECT_FALSE(eng::File::Exists(folder.PathOf("service_ids.json")));
}

}  // namespace
