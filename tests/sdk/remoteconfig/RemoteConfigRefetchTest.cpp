/*
 * Plays remote configuration over time on a simulated clock. One group pauses the app at chosen
 * times and counts refetches, which are limited to one per 300-second window after the first;
 * another lets the service answer an activation in time, late or not at all. The last group swaps
 * the scripted service for a file-backed one and goes through whole runs, including a second run
 * on the same store. There UseFileService has to come after the fixture has installed its own
 * service and before Start, which begins the fetch.
 */
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "RemoteConfigFixture.h"
#include "engine/core/Time.h"
#include "engine/storage/File.h"
#include "services/remoteconfig/FileRemoteConfig.h"
#include "support/TestRuntime.h"

using namespace Veltra;
using Veltra::Testing::IntEntry;
using Veltra::Testing::StringEntry;

namespace {

VeltraFirebaseRemoteConfig& RefetchRc() { return VeltraFirebase::remote; }

constexpr float kStep = 0.5f;  // exact in binary: the clock adds up without rounding

// Remote configuration on the simulated engine clock.
class RefetchTest : public Veltra::Testing::RemoteConfigTest {
protected:
    // Real time since start-up goes to `seconds`.
    void AdvanceTo(float seconds) { rt.StepSeconds(seconds - eng::Time::realtimeSinceStartup(), kStep); }
    void PauseAt(float seconds) {
        AdvanceTo(seconds);
        RefetchRc().OnApplicationPause(true);
    }

    eng::test::TestRuntime rt;
};

struct WindowCase {
    const char* name;
    // Seconds since start-up, in rising order.
    std::vector<float> pauses;
    // Leaves out the fetch that Start makes; the test adds 1 for it.
    size_t refetches;
};
inline void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class RefetchWindowTest : public RefetchTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(RefetchWindowTest, APauseRefetchesAtMostOncePerWindowAfterTheFirst) {
    Start({IntEntry("gap", 30)});
    // Ends the first fetch. The refetches after it are left unanswered, so a fetch still waiting
    // does not hold back the one for the next window.
    service->Succeed({{"gap", "31"}});
    for (float at : GetParam().pauses) PauseAt(at);
    EXPECT_EQ(service->Fetches(), 1 + GetParam().refetches);
}

// With 300-second windows, 120 and 299 fall in the first, 310 and 590 share the second and give
// one refetch, and 601 opens the third. 1250 and 1260 both lie between 1200 and 1500, so the
// windows skipped before them are not made up for. 300 itself already belongs to the second
// window.
INSTANTIATE_TEST_SUITE_P(
    Windows, RefetchWindowTest,
    ::testing::Values(WindowCase{"NoneInTheFirstWindow", {120, 299}, 0},
                      WindowCase{"OneInTheSecondWindow", {120, 299, 310, 590}, 1},
                      WindowCase{"AnotherInTheThird", {120, 299, 310, 590, 601}, 2},
                      WindowCase{"ASkippedWindowCountsOnce", {1250, 1260}, 1},
                      WindowCase{"ExactlyAtTheWindowsStart", {300}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefetchTest, AResumeNeverFetches) {
    Start({IntEntry("gap", 30)});
    AdvanceTo(700);
    // A resume must also leave the window's allowance unused: the pause at the same moment still
    // fetches.
    RefetchRc().OnApplicationPause(false);
    EXPECT_EQ(service->Fetches(), 1u);
    RefetchRc().OnApplicationPause(true);
    EXPECT_EQ(service->Fetches(), 2u);
}

// Readiness decides how a refetch looks from outside. Before it the status returns to Fetching and
// the asset default answers; after it the status and the remote values stay in place until the
// refetch ends.
TEST_F(RefetchTest, ARefetchBeforeReadinessGoesBackToFetchingAndAfterItKeepsTheStatus) {
    Start({IntEntry("gap", 30)});
    service->Fail();
    ASSERT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::FetchedFail);
    PauseAt(310);
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::Fetching);
    EXPECT_EQ(RefetchRc().GetRemoteInt("gap", 7), 30);  // not finished: the asset default
    service->Succeed({{"gap", "60"}});
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::Fetched);
    EXPECT_TRUE(VeltraFirebase::FirebaseRemoteReady);
    // One event for the failed fetch and one for the successful refetch.
    EXPECT_EQ(LaunchAppCount(), 2u);

    PauseAt(610);
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::Fetched);
    EXPECT_EQ(RefetchRc().GetRemoteInt("gap", 7), 60);  // still answered while it runs
    // A later failure changes the status, but the copy stored by the earlier success stays at 60.
    service->Fail();
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::FetchedFail);
    EXPECT_TRUE(VeltraFirebase::FirebaseRemoteReady);  // never cleared in the run
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", 0), 60);
    EXPECT_EQ(LaunchAppCount(), 3u);
}

TEST_F(RefetchTest, TheSameUnreadableTextIsReportedAgainAfterANewFetch) {
    // gap is not listed, so the cache step does not try to convert it, and the first report comes
    // from a getter.
    Start({StringEntry("name", "a")});
    service->Succeed({{"gap", "abc"}});
    RefetchRc().GetRemoteInt("gap", 7);
    RefetchRc().GetRemoteInt("gap", 7);
    EXPECT_EQ(LinesContaining("of gap is not"), 1u);
    // The new fetch clears the record of reported keys, so the same text adds a second line,
    // though four reads were made in all.
    PauseAt(310);
    service->Succeed({{"gap", "abc"}});
    RefetchRc().GetRemoteInt("gap", 7);
    RefetchRc().GetRemoteInt("gap", 7);
    EXPECT_EQ(LinesContaining("of gap is not"), 2u);
}

// ---- a service slow to activate ----

struct ActivationCase {
    const char* name;
    float answerAt;    // seconds after the fetch ended; below 0: never
    size_t waitLines;  // console lines saying the wait ran out
    int cached;        // the copy of the key at the end
};
inline void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }

class ActivationWaitTest : public RefetchTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationWaitTest, ReadinessAndOneLaunchAppComeWithinASecondWhateverTheServiceDoes) {
    const ActivationCase& c = GetParam();
    // Keeps Succeed from activating, so the loop below decides when the service answers.
    service->deferActivation = true;
    Start({IntEntry("gap", 30)});
    service->Succeed({{"gap", "60"}});
    // Taken after the fetch has ended, because answerAt counts from that moment.
    const double start = eng::Time::realtimeSinceStartup();
    double readyAt = -1;
    bool answered = false;
    // Five seconds leaves room for the late answer at 3 and for anything that follows it.
    while (eng::Time::realtimeSinceStartup() - start < 5) {
        const double now = eng::Time::realtimeSinceStartup() - start;
        // Answers before readiness is looked at, so an answer that raises readiness is recorded in
        // the same frame.
        if (!answered && c.answerAt >= 0 && now >= c.answerAt) {
            service->ActivateNow();
            answered = true;
        }
        if (readyAt < 0 && VeltraFirebase::FirebaseRemoteReady) readyAt = now;
        rt.StepFrame();
    }
    // Needed before the upper bound, because the initial -1 would pass it.
    ASSERT_GE(readyAt, 0) << "never ready";
    // Readiness is noticed once per frame, so 0.05 seconds is allowed on top of the wait.
    EXPECT_LE(readyAt, VeltraFirebaseRemoteConfig::kActivationWaitSeconds + 0.05);
    if (c.answerAt >= 0 && c.answerAt < VeltraFirebaseRemoteConfig::kActivationWaitSeconds)
        EXPECT_NEAR(readyAt, c.answerAt, 0.05) << "an answer in time is waited for";
    // A late answer must not send a second event after the one sent when the wait ran out.
    EXPECT_EQ(LaunchAppCount(), 1u);
    EXPECT_EQ(LinesContaining("the activation has not answered"), c.waitLines);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", -1), c.cached);
}

// Late and Never each log the expired wait once and become ready without an answer; they differ in
// the final copy, 60 against the in-app default 30.
INSTANTIATE_TEST_SUITE_P(
    Answers, ActivationWaitTest,
    ::testing::Values(ActivationCase{"InTime", 0.5f, 0, 60},
                      // The late answer still brings the fetched value into the copy.
                      ActivationCase{"Late", 3.0f, 1, 60},
                      // Without it the copy holds what the service answers: its in-app default.
                      ActivationCase{"Never", -1.0f, 1, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Two runs against the file-backed service, as the desktop build plays them.
class FileBackedRunsTest : public RefetchTest {
protected:
    void SetUp() override {
        RefetchTest::SetUp();
        folder = std::filesystem::path(::testing::TempDir()) / "remoteconfig_runs";
        // Clears what an interrupted earlier run may have left, so that a test without a server
        // file really starts without one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "remote_config.json").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RefetchTest::TearDown();
    }
    // The fixture's service pointer still refers to the scripted service, which is no longer
    // installed, so its counters say nothing in these tests.
    void UseFileService() { svc::SetRemoteConfigInstance(std::make_shared<svc::FileRemoteConfig>(path)); }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(FileBackedRunsTest, ASecondRunAnswersTheFirstRunsFetchUntilItsOwnFetchAnswers) {
    ASSERT_TRUE(eng::File::WriteAllText(path, R"({"latency": 1, "values": {"gap": 60}})"));
    UseFileService();
    Start({IntEntry("gap", 30)});
    EXPECT_EQ(RefetchRc().GetRemoteInt("gap", 7), 30);
    // Three steps of 0.5 seconds, past the file's latency of 1.
    rt.StepSeconds(1.5f, kStep);
    EXPECT_TRUE(VeltraFirebase::FirebaseRemoteReady);
    EXPECT_EQ(RefetchRc().GetRemoteInt("gap", 7), 60);
    EXPECT_EQ(LaunchAppCount(), 1u);

    // Next run: the server is slow and will fail.
    ASSERT_TRUE(eng::File::WriteAllText(path, R"({"latency": 2, "outcome": "failure"})"));
    // Keeps the store, which holds the 60 cached by the first run, but clears readiness and
    // events, so the LaunchApp count at the end belongs to the second run alone.
    NewRun();
    UseFileService();
    Start({IntEntry("gap", 30)});
    EXPECT_EQ(RefetchRc().GetRemoteInt("gap", 7), 60);  // the copy from the first run
    rt.StepSeconds(2.5f, kStep);
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::FetchedFail);
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);
    // After a faulted fetch the service's own value (its in-app default) answers.
    EXPECT_EQ(RefetchRc().GetRemoteInt("gap", 7), 30);
    EXPECT_EQ(LaunchAppCount(), 1u);
}

// SetUp creates the folder but no file, and the service is expected to report that as a failed
// fetch, after which unlisted still gets the caller's 7.
TEST_F(FileBackedRunsTest, WithNoServerFileEveryListedKeyAnswersItsAssetDefault) {
    UseFileService();
    Start({IntEntry("gap", 30)});
    rt.StepSeconds(1.0f, kStep);
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::FetchedFail);
    EXPECT_EQ(RefetchRc().GetRemoteInt("gap", 7), 30);
    EXPECT_EQ(RefetchRc().GetRemoteInt("unlisted", 7), 7);
    EXPECT_EQ(LaunchAppCount(), 1u);
}

}  // namespace
