/*
 * Runs the whole SDK start in an engine stepped frame by frame: a boot object initializes the SDK
 * on frame 1, the dependency check answers on frame 2, and the tests follow in game time when
 * remote configuration arrives, when the service reports ready and when queued posts are flushed.
 * A JSON file in the data folder plays the configuration server. What the start reads, such as the
 * service list, the dependency status and injected instances, has to be set up before the boot
 * frame is stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "InjectedServices.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraLogLevelEvents.h"
#include "sdk/analytics/VeltraLogScreenEvents.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/settings/UserData.h"
#include "services/remoteconfig/FileRemoteConfig.h"
#include "support/sdk/TestServices.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

// 1/16 s frames: exact in binary, so counted time has no rounding.
constexpr float kFrame = 1.0f / 16.0f;
// The dependency check answers at the drain of frame 2.
constexpr float kAnswerAt = 2 * kFrame;
// When remote configuration does not arrive: 5 s of counted frame time and 0.1 s.
constexpr float kReadyWithoutRemote = 83 * kFrame;

// Calls its action in Start: the boot object that starts the SDK on frame 1.
class Boot : public eng::Component {
public:
    std::function<void()> onStart;
    void Start() override {
        if (onStart) onStart();
    }
};

class FullStart : public Testing::AnalyticsRun {
protected:
    FullStart() { Testing::TestServiceTypes::Register(journal); }
    // The store is closed here, while the data folder of the base fixture still exists. The SDK is
    // reset before the test service types are unregistered, so its services go while their types
    // are still known. Removing the registered asset keeps this test's service list out of the
    // next test.
    ~FullStart() override {
        if (eng::PlayerPrefs::IsPersistent()) eng::PlayerPrefs::Close();
        VeltraSdkManager::ResetForTesting();
        Testing::TestServiceTypes::Unregister();
        eng::Resources::Unregister<eng::Json>("VeltraSdkServices");
    }

    // As on the desktop: the key-value store in a file of the data folder,
    // which is also what lets the analytics log reach its file.
    void UseStoreInDataFolder() const { ASSERT_TRUE(eng::PlayerPrefs::Open(folder.PathOf("prefs.sqlite"))); }

    // The real analytics service, then the given plain doubles.
    static void UseRegistry(const std::string& servicesJson) {
        // The argument is pasted in as the value of "services", so it must be a JSON array itself:
        // "[]" gives an object whose "services" is an empty list.
        eng::Resources::Register<eng::Json>(
            "VeltraSdkServices",
            eng::Json::parse(R"({"veltraFirebase": {"type": "VeltraFirebase"}, "services": )" + servicesJson + "}"));
    }
    // The remote-configuration server of the data folder.
    void RemoteServer(double latency, const std::string& outcome = "success") const {
        // The latency is in seconds and counts from the request. The request follows the
        // dependency answer at 0.125 s, so a latency of 1.2 lets the values arrive at 1.325 s at
        // the earliest. The two values differ from the defaults the tests ask with, which shows
        // where a result came from.
        eng::Json server{{"latency", latency},
                         {"outcome", outcome},
                         {"values", {{"time_gap_interstitial", 45}, {"priority_mediation", "Admob"}}}};
        ASSERT_TRUE(eng::File::WriteAllText(folder.PathOf("remote_config.json"), eng::DumpJson(server)));
    }
    // The SDK starts in Start on the next frame, then `andThen` runs.
    void BootNextFrame(std::function<void()> andThen = {}) {
        auto* boot = eng::GameObject::Create("Boot")->AddComponent<Boot>();
        boot->onStart = [this, andThen] {
            // andThen runs in the same Start call, ahead of the dependency answer, so a post made
            // there finds the tracker not ready and is queued.
            VeltraSdkManager::Initialize([this] { completedAt = eng::Time::time(); });
            if (andThen) andThen();
        };
    }
    // Frames until the scaled game time reaches `t` (the clock never runs ahead).
    void StepTo(float t) {
        while (eng::Time::time() + kFrame <= t + 1e-6f) Frame();
    }
    // Steps one frame and notes the game time at which each kind of readiness is first seen; an
    // optional that is set is not overwritten by later frames. Time must be advanced through this
    // method or StepTo, because stepping rt directly would miss the moment. In a fresh run
    // StepTo(1.0f) makes 16 calls.
    void Frame() {
        rt.StepFrame(kFrame);
        VeltraFirebase* s = Service();
        if (s && s->Ready() && !readyAt) readyAt = eng::Time::time();
        if (VeltraFirebase::FirebaseRemoteReady && !remoteReadyAt) remoteReadyAt = eng::Time::time();
    }
    static VeltraFirebase* Service() {
        // The manager is tested first, so this can be called with no SDK running and then gives
        // null.
        return VeltraSdkManager::instance ? VeltraSdkManager::VeltraServices().GetService<VeltraFirebase>() : nullptr;
    }
    static void PostQueuedLevelStart() {
        VeltraLogLevelStart start;
        start.start_count = 1;
        start.is_first_play = true;
        // The level start posted with true also turns up among the attribution events once it is
        // flushed, while the show_ui posted with false in a test below does not.
        start.Post(true);
    }
    static size_t Queued() { return VeltraTrackingHelper::NotReadyQueues().size(); }
    Lines AttributionNames() const {
        Lines out;
        for (const auto& e : VeltraAppsFlyer::SentEvents())
            if (e.eventName != "LaunchApp") out.push_back(e.eventName);
        return out;
    }
    // A later launch on the same install: the store and the data folder stay.
    void Relaunch() {
        // The recorded times are cleared along with the run state, because Frame would otherwise
        // keep those of the earlier launch.
        ResetRunState();
        readyAt.reset();
        remoteReadyAt.reset();
    }

    Testing::ServiceJournal journal;
    std::optional<float> readyAt;
    std::optional<float> remoteReadyAt;
    std::optional<float> completedAt;
};

// ---- injected services -------------------------------------------------------------------

TEST_F(FullStart, InjectedServicesTakeTheStartUpCallsInsteadOfTheStandIns) {
    auto check = std::make_shared<Testing::HeldDependencyCheck>();
    auto ids = std::make_shared<Testing::ListedInstallations>();
    auto messaging = std::make_shared<Testing::ListedMessaging>();
    auto analytics = std::make_shared<Testing::ListedAnalytics>();
    // The doubles must be in place before the boot frame, since the start-up asks the dependency
    // check during that frame.
    svc::SetDependencyCheckInstance(check);
    svc::SetInstallationsInstance(ids);
    svc::SetMessagingInstance(messaging);
    svc::SetAnalyticsInstance(analytics);
    RemoteServer(1.2);
    UseRegistry("[]");
    BootNextFrame();
    Frame();
    // This has to stop the test on failure, because calling the empty function below would throw.
    ASSERT_TRUE(check->answer) << "the start-up did not ask the injected dependency check";
    EXPECT_EQ(svc::DependencyCheck::RequestCount(), 0);

    // No frame is stepped between this answer and the checks, so collection, the start-up events,
    // the id requests and the messaging set-up all have to happen inside this call.
    check->answer(svc::DependencyStatus::Available);
    EXPECT_EQ(analytics->calls,
              (Lines{"collection on", "event app_loading 0", "event my_first_open 0", "instance id"}));
    EXPECT_TRUE(svc::Analytics::Records().empty());
    EXPECT_EQ(ids->requests, 1);
    EXPECT_EQ(svc::Installations::DefaultInstance().RequestCount(), 0);
    EXPECT_EQ(messaging->calls, Lines{"export on"});
    EXPECT_EQ(messaging->tokenReceived.ListenerCount(), 1u);
    EXPECT_FALSE(svc::Messaging::TokenReceived.HasListeners());
}

// ---- usable dependencies ---------------------------------------------------------------

TEST_F(FullStart, UsableDependenciesLogTheStartUpEventsAndFlushTheQueueAfterNewerPosts) {
    RemoteServer(1.2);
    UseRegistry("[]");
    BootNextFrame(PostQueuedLevelStart);
    Frame();
    EXPECT_FALSE(VeltraAnalyticTracker::FirebaseReady);
    EXPECT_EQ(Queued(), 1u);
    EXPECT_TRUE(Sent().empty());

    Frame();  // the dependency answer
    EXPECT_EQ(VeltraFirebase::dependencyStatus, svc::DependencyStatus::Available);
    EXPECT_TRUE(VeltraAnalyticTracker::FirebaseReady);
    EXPECT_EQ(Sent(), (Lines{"app_loading", "my_first_open"}));

    // Posted after readiness, before the first flush: it goes at once.
    VeltraLogShowUi shown;
    shown.name = "Popup_Win";
    shown.Post(false);
    // The newer show_ui overtakes the queued level_start, which has to wait for the first flush.
    EXPECT_EQ(Sent(), (Lines{"app_loading", "my_first_open", "show_ui"}));

    // The first flush is due at 0.125 + 5 = 5.125 s. One frame earlier, at 5.0625 s, the post must
    // still be queued.
    StepTo(kAnswerAt + 5.0f - kFrame);
    EXPECT_EQ(Queued(), 1u);
    EXPECT_TRUE(AttributionNames().empty());
    StepTo(kAnswerAt + 5.0f);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(Sent(), (Lines{"app_loading", "my_first_open", "show_ui", "level_start"}));
    // The post sets just start_count and is_first_play; level, mode and connection type come from
    // the SDK. Analytics gets start_count as an integer, while the attribution copy checked below
    // holds text.
    EXPECT_EQ(ParametersOf("level_start"), (Lines{"level=1", "mode=classic", "is_first_play=true",
                                                  "start_count=int:1", "network_connect_type=wifi"}));
    EXPECT_EQ(AttributionNames(), Lines{"level_start"});
    const auto& copy = VeltraAppsFlyer::SentEvents().back();
    EXPECT_EQ(copy.eventValues, (TextMap{{"level", "1"},
                                         {"mode", "classic"},
                                         {"is_first_play", "true"},
                                         {"start_count", "1"},
                                         {"network_connect_type", "wifi"}}));
}

TEST_F(FullStart, UsableDependenciesStartTheIdsAndPushMessages) {
    RemoteServer(0.5);
    UseRegistry("[]");
    BootNextFrame();
    StepTo(1.0f);
    const std::string fid = UserData::FirebaseInstanceId.Value();
    EXPECT_EQ(fid.size(), 22u);
    EXPECT_EQ(svc::Analytics::UserProperty("fb_instance_id"), fid);
    EXPECT_EQ(UserData::AnalyticsInstanceId.Value().size(), 32u);
    EXPECT_TRUE(svc::Messaging::DeliveryMetricsExportEnabled());
    // The values are due at about 0.125 + 0.5 = 0.625 s, so by 1.0 s the server's 45 must win over
    // the caller's default of 5.
    EXPECT_EQ(VeltraSdkHelper::GetInt(RemoteConfigKey::time_gap_interstitial, 5), 45);
}

TEST_F(FullStart, MyFirstOpenIsLoggedOncePerInstallAndAFaultedIdKeepsTheEarlierOne) {
    RemoteServer(0.5);
    UseRegistry("[]");
    BootNextFrame();
    StepTo(1.0f);
    EXPECT_EQ(Sent(), (Lines{"app_loading", "my_first_open"}));
    const std::string fid = UserData::FirebaseInstanceId.Value();
    ASSERT_FALSE(fid.empty());

    Relaunch();
    // Queued before the boot frame, so that the id request of this second launch is the one that
    // faults.
    svc::Installations::DefaultInstance().Outcomes().Push(svc::TaskOutcome::Faulted);
    BootNextFrame();
    // Counted from the current game time, so the step is 1.5 s long wherever the clock stands
    // after the relaunch.
    StepTo(eng::Time::time() + 1.5f);
    EXPECT_EQ(Sent(), Lines{"app_loading"});
    EXPECT_EQ(UserData::FirebaseInstanceId.Value(), fid);
    // The stored id survives the fault, but the property is not set from it in this launch.
    EXPECT_EQ(svc::Analytics::UserProperty("fb_instance_id"), std::nullopt);

    Relaunch();
    BootNextFrame();
    StepTo(eng::Time::time() + 1.5f);
    EXPECT_EQ(svc::Analytics::UserProperty("fb_instance_id"), fid);  // the same install, the same id
}

TEST_F(FullStart, TheReadyReportComesAboutATenthAfterRemoteConfigurationAndStartsTheOthers) {
    RemoteServer(1.2);
    UseRegistry(R"([{"type": "TestService1", "name": "waited"}])");
    BootNextFrame();
    // 1.25 s is still short of the earliest arrival at 1.325 s, so the waiting service must not
    // have been initialized.
    StepTo(1.25f);
    EXPECT_FALSE(remoteReadyAt);
    EXPECT_TRUE(journal.With("init waited").empty());
    StepTo(3.0f);
    ASSERT_TRUE(remoteReadyAt && readyAt);
    EXPECT_GE(*remoteReadyAt, kAnswerAt + 1.2f);
    EXPECT_GE(*readyAt - *remoteReadyAt, 0.1f);
    // 0.1 s is not a whole number of frames: it takes two frames of 0.0625 s, which makes 0.125 s.
    // The allowance of two further frames covers the frames in which each step is noticed.
    EXPECT_LE(*readyAt - *remoteReadyAt, 0.1f + 2 * kFrame);
    EXPECT_EQ(journal.With("init waited").size(), 1u);
}

TEST_F(FullStart, RemoteConfigurationOnlyAtSevenSecondsReadyAtFiveAndATenthThenReleasesTheRemoteWait) {
    // The latency counts from the dependency answer, so taking off its 0.125 s puts the arrival at
    // 7 s of game time.
    RemoteServer(7.0 - kAnswerAt);
    UseRegistry("[]");
    int remoteWaitReleased = 0;
    BootNextFrame([&] { VeltraSdkManager::onRemoteConfigReady.Subscribe([&] { ++remoteWaitReleased; }); });
    StepTo(6.0f);
    ASSERT_TRUE(readyAt);
    // Counting starts on frame 1 and has 5 s on frame 80; the test on frame 81
    // sees them, and the 0.1 s begun there ends on frame 83.
    EXPECT_FLOAT_EQ(*readyAt, kReadyWithoutRemote);
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);
    StepTo(7.5f);
    ASSERT_TRUE(remoteReadyAt);
    EXPECT_GE(*remoteReadyAt, 7.0f);
    // The late arrival must still release the wait, and just once, although readiness was reported
    // without it.
    EXPECT_EQ(remoteWaitReleased, 1);
}

TEST_F(FullStart, WhileTheTimeScaleIsZeroNeitherTheReadyCountNorTheFlushAdvance) {
    UseRegistry("[]");  // no server: remote configuration never arrives
    BootNextFrame(PostQueuedLevelStart);
    Frame();
    // Set after the boot frame, so the SDK has started and the post is queued before game time
    // stops. The 320 frames that follow add nothing to either count.
    rt.SetTimeScale(0);
    for (int i = 0; i < 16 * 20; ++i) Frame();  // 20 s of frames
    EXPECT_FALSE(readyAt);
    EXPECT_EQ(Queued(), 1u);
    rt.SetTimeScale(1);
    // 5.25 s leaves room for both waits: the ready count of 5 s and 0.1 s, and the first flush
    // after 5 s.
    StepTo(eng::Time::time() + 5.25f);
    EXPECT_TRUE(readyAt);
    EXPECT_EQ(Queued(), 0u);
}

TEST_F(FullStart, APauseAfterTheRefetchWindowAsksTheServerAgain) {
    RemoteServer(0.5);
    auto server = std::make_shared<svc::FileRemoteConfig>();
    // The test injects an instance of its own so that it can read the number of pending fetches.
    svc::SetRemoteConfigInstance(server);
    UseRegistry("[]");
    BootNextFrame();
    StepTo(1.0f);
    // With the first fetch shown to be finished, the one counted after the pause is a new request.
    ASSERT_EQ(server->PendingFetches(), 0u);
    StepTo(300.5f);
    VeltraSdkManager::instance->OnApplicationPause(true);
    EXPECT_EQ(server->PendingFetches(), 1u);
}

TEST_F(FullStart, GetConfigIsTheStartedServicesAssetAndNoneBeforeOrAfter) {
    UseRegistry("[]");
    // Null is a normal answer while no SDK is running, so callers have to check for it.
    EXPECT_EQ(VeltraFirebase::GetConfig(), nullptr);
    BootNextFrame();
    Frame();
    const VeltraFirebaseConfig* config = VeltraFirebase::GetConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, Service()->config.get());
    EXPECT_FALSE(config->completeLevelsLogs.empty());  // the shipped asset's list
    VeltraSdkManager::ResetForTesting();  // the registry and its services go
    EXPECT_EQ(VeltraFirebase::GetConfig(), nullptr);
}

TEST_F(FullStart, TheCustomUserIdGoesToAnalyticsAndCrashReporting) {
    // Nothing is booted here: the static call reaches both services without a started SDK.
    VeltraFirebase::SetCustomUserId("customer-7");
    EXPECT_EQ(svc::CrashReporting::UserId(), "customer-7");
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(svc::Analytics::Records().empty());
    EXPECT_EQ(svc::Analytics::Records().back().kind, svc::AnalyticsRecord::Kind::UserId);
    EXPECT_EQ(svc::Analytics::Records().back().value, "customer-7");
}

// ---- unusable dependencies ---------------------------------------------------------------

TEST_F(FullStart, UnusableDependenciesSendNothingAndEveryGetterAnswersTheCallersDefault) {
    svc::DependencyCheck::SetStatus(svc::DependencyStatus::UnavailableMissing);
    // The store is opened so that the missing log file below means that nothing was logged, not
    // that the log had no file to reach.
    UseStoreInDataFolder();
    RemoteServer(0.5);
    UseRegistry("[]");
    BootNextFrame(PostQueuedLevelStart);
    // 60 s lies well past the fifth and last flush try at 25.125 s.
    StepTo(60.0f);

    EXPECT_EQ(VeltraFirebase::dependencyStatus, svc::DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(VeltraFirebase::analytic.DependencyStatusAvailable);
    EXPECT_TRUE(svc::Analytics::Records().empty());
    EXPECT_FALSE(eng::File::Exists(folder.PathOf("analytics.jsonl")));
    EXPECT_EQ(Queued(), 1u);  // kept, never sent
    EXPECT_TRUE(AttributionNames().empty());

    ASSERT_TRUE(readyAt);  // still reports, after 5 s and a tenth
    EXPECT_FLOAT_EQ(*readyAt, kReadyWithoutRemote);
    EXPECT_TRUE(completedAt.has_value());
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);

    // The defaults differ from the server file's values, 77 against 45 and none against Admob, so
    // a value that slipped through would show.
    EXPECT_EQ(VeltraFirebase::remote.GetRemoteInt("time_gap_interstitial", 77), 77);
    EXPECT_EQ(VeltraFirebase::remote.GetRemoteString("priority_mediation", "none"), "none");
    EXPECT_EQ(VeltraFirebase::remote.GetRemoteBool("time_gap_interstitial", true), true);
    EXPECT_FLOAT_EQ(VeltraFirebase::remote.GetRemoteFloat("time_gap_interstitial", 2.5f), 2.5f);
    EXPECT_EQ(VeltraSdkHelper::GetInt(RemoteConfigKey::time_gap_interstitial, 5), 5);

    EXPECT_EQ(svc::Installations::DefaultInstance().RequestCount(), 0);
    EXPECT_TRUE(UserData::FirebaseInstanceId.Value().empty());
    EXPECT_FALSE(svc::Messaging::DeliveryMetricsExportEnabled());
}

// With unusable dependencies the flush tries five times, 5 s apart from the
// answer. Making the tracker ready by hand shows which try is the next one.
struct FlushCase {
    const char* label;
    // Game time at which the test sets FirebaseReady by hand.
    float readyAt;
    std::optional<float> flushedAt;  // none: never
};

void PrintTo(const FlushCase& c, std::ostream* os) { *os << c.label; }

class FlushTries : public FullStart, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(FlushTries, TheNextTryAfterReadinessPostsTheQueueAndThereAreNoneAfterTheFifth) {
    const FlushCase& c = GetParam();
    svc::DependencyCheck::SetStatus(svc::DependencyStatus::UnavailableOther);
    UseRegistry("[]");
    BootNextFrame(PostQueuedLevelStart);
    StepTo(c.readyAt);
    EXPECT_EQ(Queued(), 1u);
    // Set past the dependency status, which stays unusable. The queue can now be emptied, but the
    // analytics wrapper still refuses to send.
    VeltraAnalyticTracker::FirebaseReady = true;
    if (!c.flushedAt) {
        // The tries end at 25.125 s and readiness came at 26 s, so the post must still be queued
        // at 120 s.
        StepTo(120.0f);
        EXPECT_EQ(Queued(), 1u);
        return;
    }
    // For SecondTry the tracker is ready at 8 s and the try is due at 10.125 s, so the queue must
    // still be full at 10.0625 s.
    StepTo(*c.flushedAt - kFrame);
    EXPECT_EQ(Queued(), 1u) << "flushed before the try";
    StepTo(*c.flushedAt);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(svc::Analytics::Records().empty());  // the flushed post is dropped by analytics
}

// Each readiness time falls between tries, or before the first or after the last: 23 s lies
// between the fourth at 20.125 s and the fifth at 25.125 s. The flush therefore has to wait for
// the schedule instead of following readiness at once.
INSTANTIATE_TEST_SUITE_P(
    Schedule, FlushTries,
    ::testing::Values(FlushCase{"FirstTry", 1.0f, kAnswerAt + 5.0f}, FlushCase{"SecondTry", 8.0f, kAnswerAt + 10.0f},
                      FlushCase{"FifthTry", 23.0f, kAnswerAt + 25.0f}, FlushCase{"AfterTheFifth", 26.0f, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- the shipped assets -----------------------------------------------------------------

std::vector<eng::Json> LogFile(const std::string& path) {
    // Reads the log as one JSON value per line. A missing file gives an empty list and a line that
    // does not parse is left out, so a caller has to check for an empty result before it indexes.
    std::vector<eng::Json> lines;
    auto text = eng::File::ReadAllText(path);
    if (!text) return lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);)
        if (auto json = eng::ParseJson(line, path)) lines.push_back(*json);
    return lines;
}

TEST_F(FullStart, TheShippedAssetsLeaveTheStartUpEventsInTheDataFoldersLog) {
    UseStoreInDataFolder();
    BootNextFrame();  // the shipped registry and settings
    // 6 s is past 5.1875 s, the ready time when no remote configuration arrives, so the last check
    // does not depend on a server.
    StepTo(6.0f);
    auto lines = LogFile(folder.PathOf("analytics.jsonl"));
    Lines events;
    for (const auto& l : lines)
        if (l["type"] == "event") events.push_back(l["name"].get<std::string>());
    EXPECT_EQ(events, (Lines{"app_loading", "my_first_open"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].contains("utc"));
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_TRUE(readyAt.has_value());
}

}  // namespace
