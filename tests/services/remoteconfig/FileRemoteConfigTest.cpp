/*
 * Runs a config service whose server is a JSON file that each test writes. FetchAsync queues a
 * request, Update delivers the answers that have fallen due, and ActivateAsync makes fetched
 * values current, so GetValue goes on giving the in-app defaults until then. Two clocks are in
 * play: `now` counts the seconds that decide latency, while the pinned engine clock stamps fetch
 * times and ends throttling. Moving one does not move the other. Most tests share a fixture that
 * also captures the log, since some failures are told apart only by their console line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "services/remoteconfig/FileRemoteConfig.h"
#include "support/TestRuntime.h"

using svc::FetchFailureReason;
using svc::FetchOutcome;
using svc::FileRemoteConfig;
using svc::LastFetchStatus;
using svc::ValueSource;

namespace {

// A server file in a fresh folder, and a service reading it on a clock the
// test moves by hand.
class FileRemoteConfigTest : public ::testing::Test {
protected:
    // A parameterised test has a name such as "TheFileSaysHowTheFetchEnds/0", whose slash makes a
    // nested folder. create_directories makes both levels.
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::StartCapture();
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("remoteconfig_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted run can leave its server file behind, and the test that needs a missing file
        // would then find one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "server.json").string();
        // With the engine clock standing still, a fetch time can be compared for equality with
        // UtcNow. It moves only when a test calls Advance.
        eng::Clock::Pin(*eng::DateTime::FromParts(2024, 5, 1, 12, 0, 0));
        // The lambda reads the fixture's `now` at each call, so a test changes the service's time
        // by assigning to it.
        service.emplace(path, [this] { return now; });
    }
    // The service goes first because its clock lambda points into this fixture. The pinned clock
    // and the log capture are static state, so they are undone here, even after a failed
    // assertion, to keep them out of the next test.
    void TearDown() override {
        service.reset();
        eng::Clock::Release();
        std::filesystem::remove_all(folder);
        eng::Log::StopCapture();
        eng::Log::SetEcho(true);
    }

    // ASSERT_TRUE needs a function returning void. On failure it leaves this helper, not the
    // calling test.
    void Write(const std::string& text) { ASSERT_TRUE(eng::File::WriteAllText(path, text)); }

    // Starts a fetch that records how it ends.
    void Fetch(double cacheExpiration = 0) {
        // The outcomes are only appended, so a test with several fetches checks the whole history
        // or its last entry.
        service->FetchAsync(cacheExpiration, [this](FetchOutcome o) { outcomes.push_back(o); });
    }
    // Moves the clock to `t` and delivers what is due.
    void At(double t) {
        // The time must be set before Update, which delivers by it. `t` is an absolute time, not a
        // step.
        now = t;
        service->Update();
    }

    std::filesystem::path folder;
    std::string path;
    // In seconds from 0, so a first fetch with latency 1.5 falls due at exactly 1.5.
    double now = 0;
    // Optional because the path is known only in SetUp, and so that TearDown can end the service
    // at a chosen moment.
    std::optional<FileRemoteConfig> service;
    std::vector<FetchOutcome> outcomes;
};

// Follows the key "gap" through all its stages: the default 30, the fetched but inactive 45, then
// 45 as the current value.
TEST_F(FileRemoteConfigTest, ASuccessfulFetchAnswersAfterItsLatencyAndWaitsForActivation) {
    // One value of each JSON kind, to show what text each becomes when read back.
    Write(R"({"latency": 1.5, "values": {"gap": 45, "name": "Admob", "on": true, "ratio": 0.25,
              "table": {"data": {"1": 10}}, "list": ["a", "b"]}})");
    service->SetDefaultsAsync({{"gap", int64_t{30}}, {"other", std::string("x")}});
    Fetch();
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);

    // Checks both sides of the due time: nothing at 1.4, the answer at 1.5 itself.
    At(1.4);
    EXPECT_TRUE(outcomes.empty());
    At(1.5);
    ASSERT_EQ(outcomes, std::vector<FetchOutcome>{FetchOutcome::Completed});
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(service->Info().fetchTime, eng::Clock::UtcNow());

    // Fetched, not yet current: the in-app default still answers.
    EXPECT_EQ(service->GetValue("gap").StringValue(), "30");
    EXPECT_EQ(service->GetValue("gap").Source(), ValueSource::Default);

    // Left empty so that a callback that never ran differs from one that reported false.
    std::optional<bool> activated;
    service->ActivateAsync([&](bool a) { activated = a; });
    EXPECT_EQ(activated, true);  // at once
    EXPECT_EQ(service->GetValue("gap").StringValue(), "45");
    EXPECT_EQ(service->GetValue("gap").Source(), ValueSource::Remote);
    EXPECT_EQ(service->GetValue("name").StringValue(), "Admob");
    EXPECT_EQ(service->GetValue("on").StringValue(), "true");
    EXPECT_EQ(service->GetValue("ratio").StringValue(), "0.25");
    // Tables and lists come back as compact JSON, without the spaces the file had after its colons
    // and commas.
    EXPECT_EQ(service->GetValue("table").StringValue(), R"({"data":{"1":10}})");
    EXPECT_EQ(service->GetValue("list").StringValue(), R"(["a","b"])");
    EXPECT_EQ(service->GetValue("other").StringValue(), "x");
    EXPECT_EQ(service->GetValue("other").Source(), ValueSource::Default);
    // A key in neither the fetched values nor the defaults gives empty text and its own source,
    // Static, rather than an error.
    EXPECT_EQ(service->GetValue("missing").StringValue(), "");
    EXPECT_EQ(service->GetValue("missing").Source(), ValueSource::Static);

    // Nothing new waits: a second activation changes nothing.
    service->ActivateAsync([&](bool a) { activated = a; });
    // The variable still held true from the first activation, so false proves that the callback
    // ran again.
    EXPECT_EQ(activated, false);
}

TEST_F(FileRemoteConfigTest, WithoutAFileThereIsNoServerAndTheFetchFails) {
    service->SetDefaultsAsync({{"gap", int64_t{30}}});
    Fetch();
    // A missing server still takes the default latency to fail.
    At(FileRemoteConfig::kDefaultLatency);
    ASSERT_EQ(outcomes, std::vector<FetchOutcome>{FetchOutcome::Faulted});
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Error);
    // No fetch has succeeded, so the fetch time is still a default DateTime.
    EXPECT_EQ(service->Info().fetchTime, eng::DateTime());
    EXPECT_EQ(service->GetValue("gap").StringValue(), "30");
}

TEST_F(FileRemoteConfigTest, AFileThatIsNotASettingsObjectFailsTheFetchWithAConsoleLine) {
    // The first text does not parse. The second is valid JSON, but its root is an array.
    for (const char* text : {"{not json", "[1, 2]"}) {
        Write(text);
        outcomes.clear();
        // Restarting the capture drops the first text's console line, which would otherwise
        // satisfy the check for the second.
        eng::Log::StopCapture();
        eng::Log::StartCapture();
        Fetch();
        // The second round starts where the first ended, so its due time is counted from `now` and
        // not from zero.
        At(now + FileRemoteConfig::kDefaultLatency);
        EXPECT_EQ(outcomes, std::vector<FetchOutcome>{FetchOutcome::Faulted}) << text;
        EXPECT_TRUE(eng::Log::Contains("FileRemoteConfig: " + path)) << text;
    }
}

struct OutcomeCase {
    const char* settings;
    // Seconds after the fetch, which starts at time 0.
    double answersAt;
    FetchOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
};
// GoogleTest finds this by argument type and shows the settings text in a failure instead of raw
// bytes.
inline void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.settings; }

class FileOutcomeTest : public FileRemoteConfigTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(FileOutcomeTest, TheFileSaysHowTheFetchEnds) {
    const auto& c = GetParam();
    Write(c.settings);
    Fetch();
    // Pins the moment to within a hundredth of a second: for the row with timeout 12, nothing at
    // 11.99 and the answer at 12.
    At(c.answersAt - 0.01);
    EXPECT_TRUE(outcomes.empty());
    At(c.answersAt);
    ASSERT_EQ(outcomes, std::vector<FetchOutcome>{c.outcome});
    EXPECT_EQ(service->Info().lastFetchStatus, c.status);
    EXPECT_EQ(service->Info().lastFetchFailureReason, c.reason);
    // Only a success brings values.
    service->ActivateAsync();
    // No defaults are installed here, so a failed fetch leaves "gap" empty. Several failing rows
    // carry 45 in their file to prove that it is not taken over.
    EXPECT_EQ(service->GetValue("gap").StringValue(), c.outcome == FetchOutcome::Completed ? "45" : "");
}

// A timeout answers after "timeout" seconds and ignores the latency: with 2 and 12 it ends at 12.
// A cancelled fetch leaves the status Pending and the reason Invalid, an unknown outcome counts as
// a failure, and a file without an outcome succeeds.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FileOutcomeTest,
    ::testing::Values(
        OutcomeCase{R"({"latency": 2, "outcome": "success", "values": {"gap": 45}})", 2, FetchOutcome::Completed,
                    LastFetchStatus::Success, FetchFailureReason::Invalid},
        OutcomeCase{R"({"latency": 2, "outcome": "failure", "values": {"gap": 45}})", 2, FetchOutcome::Faulted,
                    LastFetchStatus::Failure, FetchFailureReason::Error},
        OutcomeCase{R"({"latency": 2, "outcome": "timeout", "timeout": 12, "values": {"gap": 45}})", 12,
                    FetchOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        OutcomeCase{R"({"outcome": "timeout"})", FileRemoteConfig::kDefaultTimeout, FetchOutcome::Faulted,
                    LastFetchStatus::Failure, FetchFailureReason::Error},
        OutcomeCase{R"({"latency": 1, "outcome": "throttled"})", 1, FetchOutcome::Faulted, LastFetchStatus::Failure,
                    FetchFailureReason::Throttled},
        OutcomeCase{R"({"latency": 1, "outcome": "cancelled", "values": {"gap": 45}})", 1, FetchOutcome::Cancelled,
                    LastFetchStatus::Pending, FetchFailureReason::Invalid},
        OutcomeCase{R"({"latency": 1, "outcome": "sideways"})", 1, FetchOutcome::Faulted, LastFetchStatus::Failure,
                    FetchFailureReason::Error},
        OutcomeCase{R"({"values": {"gap": 45}})", FileRemoteConfig::kDefaultLatency, FetchOutcome::Completed,
                    LastFetchStatus::Success, FetchFailureReason::Invalid}));

// The throttle is set at 12:00:00 and ends at 12:01:00 on the engine clock. A fetch at 12:00:59 is
// refused and one at 12:01:00 goes through, so the end itself is already free.
TEST_F(FileRemoteConfigTest, AThrottledAnswerRefusesLaterFetchesUntilItsEnd) {
    Write(R"({"latency": 1, "outcome": "throttled", "throttleSeconds": 60})");
    Fetch();
    At(1);
    EXPECT_EQ(service->Info().throttledEndTime, eng::Clock::UtcNow().AddSeconds(60));

    // The server would now answer, but the client does not ask it.
    Write(R"({"latency": 1, "values": {"gap": 45}})");
    eng::Clock::Advance(eng::TimeSpan::FromSeconds(59));
    Fetch();
    // `now` has not moved since the request: a refusal has no latency to wait for.
    service->Update();
    EXPECT_EQ(outcomes, (std::vector<FetchOutcome>{FetchOutcome::Faulted, FetchOutcome::Faulted}));
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);

    eng::Clock::Advance(eng::TimeSpan::FromSeconds(1));
    Fetch();
    // The request was made at 1 and the new file has latency 1, so the answer is due at 2.
    At(2);
    EXPECT_EQ(outcomes.back(), FetchOutcome::Completed);
}

// 9.2e12 seconds are 9.2e18 microseconds, close to the top of a signed 64-bit count (about
// 9.22e18), which leaves little room for the date they are added to.
TEST_F(FileRemoteConfigTest, AThrottleBeyondTheCalendarEndsAtItsLastDay) {
    // 9.2e12 s overflowed the microseconds of the end time.
    Write(R"({"latency": 1, "outcome": "throttled", "throttleSeconds": 9.2e12})");
    Fetch();
    At(1);
    const eng::DateTime end = service->Info().throttledEndTime;
    EXPECT_EQ(end.Year(), 9999);
    // An end that had wrapped round would lie in the past and throttle nothing.
    EXPECT_GT(end, eng::Clock::UtcNow());
    EXPECT_TRUE(eng::Log::Contains("clamped"));
    // The clamped end must still refuse, so this fetch faults as well.
    Fetch();
    service->Update();
    EXPECT_EQ(outcomes, (std::vector<FetchOutcome>{FetchOutcome::Faulted, FetchOutcome::Faulted}));
}

TEST_F(FileRemoteConfigTest, AValueNestedTooDeepFailsTheFetchAndTheDefaultsAnswer) {
    // Writing such a value back to text recursed past the stack.
    const int depth = 20000;
    // The brackets balance, so the text is well formed and depth alone can be the reason for
    // failing. The good "gap" beside it shows that the fetch fails as a whole.
    Write(R"({"values": {"gap": 45, "deep": )" + std::string(depth, '[') + std::string(depth, ']') + "}}");
    service->SetDefaultsAsync({{"gap", int64_t{30}}});
    Fetch();
    At(FileRemoteConfig::kDefaultLatency);
    ASSERT_EQ(outcomes, std::vector<FetchOutcome>{FetchOutcome::Faulted});
    service->ActivateAsync();
    // 45 here would mean that part of the failed file had been kept.
    EXPECT_EQ(service->GetValue("gap").StringValue(), "30");
    EXPECT_TRUE(eng::Log::Contains("nested deeper than"));
}

// Server files that bring no values: the in-app default answers and the
// console says why.
struct UnusableCase {
    // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // A string rather than a literal, because one case builds its text at run time.
    std::string text;
    FetchOutcome outcome;
    const char* says;  // after the file's path
};
// Prints the name, since a text can run to over four million characters.
inline void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableFileTest : public FileRemoteConfigTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFileTest, TheDefaultsAnswerAndOneConsoleLineSaysWhy) {
    Write(GetParam().text);
    service->SetDefaultsAsync({{"gap", int64_t{30}}});
    Fetch();
    At(FileRemoteConfig::kDefaultLatency);
    // The two cases end differently: an oversized file faults, while wrong "values" complete the
    // fetch with nothing in it.
    ASSERT_EQ(outcomes, std::vector<FetchOutcome>{GetParam().outcome});
    service->ActivateAsync();
    EXPECT_EQ(service->GetValue("gap").StringValue(), "30");
    EXPECT_TRUE(eng::Log::Contains(path + GetParam().says));
}

// Valid JSON exactly one byte over the limit. The padding is the limit plus 1 less head and tail,
// so the whole comes to 4194304 + 1 = 4194305 bytes, and size is the only thing wrong with it.
std::string LargerThanTheLimit() {
    const std::string head = R"({"values": {"gap": 45, "pad": ")";
    const std::string tail = "\"}}";
    return head + std::string(FileRemoteConfig::kMaxFileBytes + 1 - head.size() - tail.size(), 'x') + tail;
}

// The expected message spells out the limit in digits, so a change to kMaxFileBytes must be made
// here too.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(UnusableCase{"BeyondTheSizeLimit", LargerThanTheLimit(), FetchOutcome::Faulted,
                                   " holds 4194305 bytes, more than the 4194304"},
                      UnusableCase{"ValuesNotAnObject", R"({"values": [["gap", 45]]})", FetchOutcome::Completed,
                                   " is not an object; the fetch brings no values"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileRemoteConfigTest, ACacheExpiryReusesARecentSuccessWithoutAskingTheServer) {
    Write(R"({"latency": 1, "values": {"gap": 45}})");
    Fetch();
    At(1);
    service->ActivateAsync();

    Write(R"({"latency": 1, "values": {"gap": 60}})");
    // Set directly rather than through At, so that the next requests start at 100.
    now = 100;
    // The success came at 1, so it is 99 seconds old and well within 3600.
    Fetch(3600);
    service->Update();  // from the cache: no latency
    EXPECT_EQ(outcomes.back(), FetchOutcome::Completed);
    service->ActivateAsync();
    // The file already says 60, so 45 shows that it was not used.
    EXPECT_EQ(service->GetValue("gap").StringValue(), "45");

    // An expiry of zero always asks.
    Fetch();
    At(101);
    service->ActivateAsync();
    EXPECT_EQ(service->GetValue("gap").StringValue(), "60");
}

// Each request keeps the settings the file held when it was made: the three fall due at 3, 1 and
// 0. Had the file been read on delivery, all would share the last latency.
TEST_F(FileRemoteConfigTest, AnswersComeInTheOrderTheyFallDueAndNeverInsideTheRequest) {
    Write(R"({"latency": 3, "values": {"gap": 1}})");
    std::vector<std::string> order;
    service->FetchAsync(0, [&](FetchOutcome) { order.push_back("slow"); });
    Write(R"({"latency": 1, "outcome": "failure"})");
    service->FetchAsync(0, [&](FetchOutcome) { order.push_back("fast"); });
    Write(R"({"latency": 0})");
    service->FetchAsync(0, [&](FetchOutcome) { order.push_back("now"); });
    // Even a latency of 0 waits for Update.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(service->PendingFetches(), 3u);
    // One Update delivers everything overdue, sorted by due time and not by order of request.
    At(5);
    EXPECT_EQ(order, (std::vector<std::string>{"now", "fast", "slow"}));
    EXPECT_EQ(service->PendingFetches(), 0u);
}

// A new set replaces the old one whole and is not merged with it: "b" is gone after the second
// call.
TEST_F(FileRemoteConfigTest, TheDefaultsInstalledLastAreTheOnesThatAnswer) {
    bool done = false;
    service->SetDefaultsAsync({{"a", int64_t{1}}, {"b", true}}, [&] { done = true; });
    // The callback has run before SetDefaultsAsync returns.
    EXPECT_TRUE(done);
    service->SetDefaultsAsync({{"a", 1.5f}});
    EXPECT_EQ(service->GetValue("a").StringValue(), "1.5");
    EXPECT_EQ(service->GetValue("b").StringValue(), "");
}

TEST(FileRemoteConfigPathTest, TheDefaultFileIsInTheDataFolderUnlessTheSettingNamesAnother) {
    auto folder = std::filesystem::path(::testing::TempDir()) / "remoteconfig_data_folder";
    // The data folder and the default path are static settings, so whatever this test leaves in
    // them is what later tests in the process see.
    eng::DataFolder::Set(folder.string());
    EXPECT_EQ(FileRemoteConfig::DefaultPath(), eng::DataFolder::PathOf("remote_config.json"));
    FileRemoteConfig::SetDefaultPath("/elsewhere/server.json");
    EXPECT_EQ(FileRemoteConfig::DefaultPath(), "/elsewhere/server.json");
    FileRemoteConfig::SetDefaultPath("");
    EXPECT_EQ(FileRemoteConfig::DefaultPath(), eng::DataFolder::PathOf("remote_config.json"));
    eng::DataFolder::Set("");
}

// On the engine's own clock the frame delivers the answer.
TEST(FileRemoteConfigFrameTest, TheFrameDeliversAnswersOnTheEngineClock) {
    eng::test::TestRuntime rt;
    auto folder = std::filesystem::path(::testing::TempDir()) / "remoteconfig_frame";
    std::filesystem::create_directories(folder);
    std::string path = (folder / "server.json").string();
    ASSERT_TRUE(eng::File::WriteAllText(path, R"({"latency": 1, "values": {"gap": 45}})"));
    // No clock is passed and Update is never called here: the engine's frames do both jobs.
    FileRemoteConfig s(path);
    int answers = 0;
    s.FetchAsync(0, [&](FetchOutcome o) {
        EXPECT_EQ(o, FetchOutcome::Completed);
        ++answers;
    });
    // Stops at about 0.9 s and then at about 1.1 s, on either side of the latency of 1, so
    // rounding in the 0.1 steps cannot decide the result.
    rt.StepSeconds(0.9f, 0.1f);
    EXPECT_EQ(answers, 0);
    rt.StepSeconds(0.2f, 0.1f);
    // Counted outside the callback, because the check inside it would pass unnoticed if it never
    // ran.
    EXPECT_EQ(answers, 1);
    std::filesystem::remove_all(folder);
}

TEST(RemoteConfigInstanceTest, TheSetInstanceAnswersUntilItIsCleared) {
    auto mine = std::make_shared<FileRemoteConfig>((std::filesystem::path(::testing::TempDir()) / "none").string());
    mine->SetDefaultsAsync({{"k", std::string("mine")}});
    svc::SetRemoteConfigInstance(mine);
    EXPECT_EQ(&svc::RemoteConfigInstance(), mine.get());
    EXPECT_EQ(svc::RemoteConfigInstance().GetValue("k").StringValue(), "mine");
    svc::SetRemoteConfigInstance(nullptr);
    // `mine` still owns the first service, so its address cannot have been reused and the
    // comparison is sound.
    EXPECT_NE(&svc::RemoteConfigInstance(), mine.get());
    EXPECT_EQ(svc::RemoteConfigInstance().GetValue("k").StringValue(), "");
}

}  // namespace
