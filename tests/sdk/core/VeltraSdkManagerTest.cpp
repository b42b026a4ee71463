/*
 * Steps the SDK through its start-up frame by frame and checks when the game is called back, in
 * what order services start, and on which thread and frame posted work runs. A test first
 * registers its assets, then creates a Boot object whose Start calls Initialize on frame 1, and
 * then steps frames of a quarter second. Driver actions stand in for the outside world by
 * reporting analytics or a service ready at chosen game times. The outcome is read from the
 * service journal, from recorded frame numbers and from the manager's static state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/core/VeltraSdkUtils.h"
#include "support/TestRuntime.h"
#include "support/sdk/TestServices.h"

using namespace Veltra;
using Veltra::Testing::ServiceJournal;
using Veltra::Testing::TestServiceTypes;
using Lines = std::vector<std::string>;

namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so counted time has no rounding

// Calls its action in Start: the boot object that starts the SDK on its first frame.
class Boot : public eng::Component {
public:
    std::function<void()> onStart;
    void Start() override {
        if (onStart) onStart();
    }
};

// Runs timed actions from Update, once the scaled game time has reached them.
class Driver : public eng::Component {
public:
    void At(float time, std::function<void()> action) { actions_.push_back({time, std::move(action), false}); }
    void Update() override {
        // An action may call At and grow the vector, so the loop goes by index and reads the size
        // afresh; iterators would not survive a reallocation.
        for (size_t i = 0; i < actions_.size(); ++i) {
            // Game time moves in steps and may jump past the wanted moment, so the test is "at or
            // after", not equality.
            if (!actions_[i].done && eng::Time::time() >= actions_[i].time) {
                // Marked before the call, so the action cannot be started again if its own code
                // leads back into Update.
                actions_[i].done = true;
                // Runs from a copy, because a call to At inside the action could move the stored
                // function while it is executing.
                auto action = actions_[i].action;
                action();
            }
        }
    }

private:
    struct Timed {
        float time;
        std::function<void()> action;
        bool done;
    };
    std::vector<Timed> actions_;
};

// A fresh runtime, store and SDK per test, with the test's own settings and
// registry assets in place of the shipped ones.
class SdkStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        rt = std::make_unique<eng::test::TestRuntime>();
        eng::PlayerPrefs::OpenInMemory();
        TestServiceTypes::Register(journal);
        // The component belongs to its game object; the fixture only borrows the pointer.
        driver = eng::GameObject::Create("Driver")->AddComponent<Driver>();
    }
    void TearDown() override {
        // The runtime goes first, while the service types and assets its objects came from are
        // still registered. The registrations were made through static calls and would otherwise
        // carry over into the next test.
        rt.reset();
        TestServiceTypes::Unregister();
        eng::Resources::Unregister<eng::Json>("VeltraSdkSettings");
        eng::Resources::Unregister<eng::Json>("VeltraSdkServices");
        eng::Platform::Reset();
    }

    // The registry: the analytics double, then one plain double per entry.
    void UseAssets(int timeout, const std::string& servicesJson) {
        eng::Resources::Register<eng::Json>("VeltraSdkSettings", eng::Json{{"timeout", timeout}});
        // `servicesJson` is pasted in as text, so it has to be a complete JSON array with its
        // brackets; "[]" leaves the analytics double as the sole service.
        eng::Resources::Register<eng::Json>(
            "VeltraSdkServices",
            eng::Json::parse(R"({"veltraFirebase": {"type": "TestAnalyticsService"}, "services": )" + servicesJson +
                             "}"));
    }

    // Initialize runs in the boot object's Start, on frame 1.
    void BootOnFirstFrame() {
        auto* boot = eng::GameObject::Create("Boot")->AddComponent<Boot>();
        boot->onStart = [this] {
            // The flag is up just while Initialize runs. The completion callback copies it, which
            // shows whether the game was called back from inside the call or on its own later.
            insideInitialize = true;
            VeltraSdkManager::Initialize([this] {
                completedFrames.push_back(eng::Time::frameCount());
                completedInsideInitialize = insideInitialize;
            });
            insideInitialize = false;
            // Read straight after Initialize returns, because by the end of the frame other code
            // could have changed it.
            readyAfterInitialize = VeltraSdkManager::ready;
        };
    }

    void StepFrames(int frames) { rt->StepFrames(frames, kFrame); }
    // Frame at which the scaled game time first reaches `t`.
    static int FrameAt(float t) { return static_cast<int>(t / kFrame); }

    std::unique_ptr<eng::test::TestRuntime> rt;
    ServiceJournal journal;
    Driver* driver = nullptr;
    bool insideInitialize = false;
    bool completedInsideInitialize = false;
    bool readyAfterInitialize = false;
    // One entry per callback, so the size also shows whether completion ran twice.
    std::vector<int> completedFrames;
};

// ---- the start-up table ------------------------------------------------------

struct StartUpCase {
    std::string name;
    int timeout;
    std::string services;
    // No value means the service does not report during the test.
    std::optional<float> analyticsReadyAt;
    std::optional<float> serviceReadyAt;  // the service named "waited"
    // With the default 0 and 0 no frame satisfies "from <= frame < to", so the case runs without a
    // pause.
    int pauseFrom = 0, pauseTo = 0;       // frames [from, to) run at time scale 0
    int expectedFrame;                    // the frame on which the game is called back
    bool expectedInside;                  // inside Initialize
};

void PrintTo(const StartUpCase& c, std::ostream* os) { *os << c.name; }

class StartUpTable : public SdkStartUp, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpTable, CallsTheGameBackOnTheExpectedFrame) {
    const auto& c = GetParam();
    UseAssets(c.timeout, c.services);
    BootOnFirstFrame();
    if (c.analyticsReadyAt)
        driver->At(*c.analyticsReadyAt, [] { TestServiceTypes::Analytics()->ReportReady(); });
    if (c.serviceReadyAt) driver->At(*c.serviceReadyAt, [] { TestServiceTypes::Find("waited")->ReportReady(); });

    // 80 frames go well beyond the latest expected frame, 45, so a second callback would show up
    // in the size check after the loop.
    for (int frame = 1; frame <= 80; ++frame) {
        // Set before the step, so that the frame about to run already counts with this scale.
        eng::Time::SetTimeScale(frame >= c.pauseFrom && frame < c.pauseTo ? 0.0f : 1.0f);
        rt->StepFrame(kFrame);
        if (frame == 1) {
            EXPECT_EQ(readyAfterInitialize, c.expectedInside);
        }
        // Looking one frame before the expected one catches an early callback. For an expected
        // frame of 1 there is no frame 0 and the check does not apply.
        if (frame == c.expectedFrame - 1) {
            EXPECT_TRUE(completedFrames.empty()) << "completed early";
        }
    }
    ASSERT_EQ(completedFrames.size(), 1u);
    EXPECT_EQ(completedFrames[0], c.expectedFrame);
    EXPECT_EQ(completedInsideInitialize, c.expectedInside);
    EXPECT_TRUE(VeltraSdkManager::ready);
}

// An entry without "waitingInit" holds completion back; the analytics service alone does not, as
// EmptyList shows. A report at 2.0 s falls on frame 8 and completes on that same frame. A service
// that reports inside its own start completes on frame 4, when analytics becomes ready and starts
// it. Pausing frames 5 to 8 moves the time-out from 41 to 45, a time-out of 2 s is 8 frames seen
// on the 9th, and zero or less means no waiting at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpTable,
    ::testing::Values(
        StartUpCase{"NothingWaited", 10, R"([{"type": "TestService1", "name": "free", "waitingInit": false}])",
                    std::nullopt, std::nullopt, 0, 0, 1, true},
        StartUpCase{"EmptyList", 10, "[]", std::nullopt, std::nullopt, 0, 0, 1, true},
        StartUpCase{"WaitedReportsAtTwoSeconds", 10, R"([{"type": "TestService1", "name": "waited"}])", 1.0f, 2.0f,
                    0, 0, 8, false},
        StartUpCase{"WaitedReadyInsideItsStart", 10,
                    R"([{"type": "TestService1", "name": "quick", "reportAtOnce": true}])", 1.0f, std::nullopt, 0, 0,
                    4, false},
        // 40 counted frames of 0.25 s make 10 s; the check on frame 41 sees them.
        StartUpCase{"NoneReportsTimeOut", 10, R"([{"type": "TestService1", "name": "waited"}])", 1.0f,
                    std::nullopt, 0, 0, 41, false},
        StartUpCase{"AnalyticsNeverReady", 10, R"([{"type": "TestService1", "name": "waited"}])", std::nullopt,
                    std::nullopt, 0, 0, 41, false},
        StartUpCase{"FramesAtTimeScaleZeroAddNothing", 10, R"([{"type": "TestService1", "name": "waited"}])",
                    std::nullopt, std::nullopt, 5, 9, 45, false},
        StartUpCase{"ShortTimeOut", 2, R"([{"type": "TestService1", "name": "waited"}])", std::nullopt,
                    std::nullopt, 0, 0, 9, false},
        StartUpCase{"ReportAfterTimeOutChangesNothing", 2, R"([{"type": "TestService1", "name": "waited"}])", 1.0f,
                    5.0f, 0, 0, 9, false},
        StartUpCase{"TimeOutZero", 0, R"([{"type": "TestService1", "name": "waited"}])", std::nullopt, std::nullopt,
                    0, 0, 1, true},
        StartUpCase{"TimeOutNegative", -3, R"([{"type": "TestService1", "name": "waited"}])", std::nullopt,
                    std::nullopt, 0, 0, 1, true}),
    [](const ::testing::TestParamInfo<StartUpCase>& info) { return info.param.name; });

TEST_F(SdkStartUp, ServicesStartWhenTheAnalyticsServiceReports) {
    UseAssets(10, R"([{"type": "TestService1", "name": "waited"}, {"type": "TestService2", "name": "free",
                      "waitingInit": false}])");
    BootOnFirstFrame();
    driver->At(1.0f, [] { TestServiceTypes::Analytics()->ReportReady(); });
    StepFrames(1);
    EXPECT_EQ(journal.With("init "), (Lines{"init analytics"}));
    EXPECT_TRUE(VeltraSdkManager::instance);
    EXPECT_EQ(VeltraSdkManager::instance->gameObject()->name, "VeltraSdkManager");
    // Goes on to frame 4, where the driver reports analytics ready. Both services start on that
    // frame in registry order, since "waitingInit" affects completion and not whether a service is
    // started.
    StepFrames(FrameAt(1.0f) - 1);
    EXPECT_EQ(journal.With("init "), (Lines{"init analytics", "init waited", "init free"}));
}

TEST_F(SdkStartUp, TheHostSurvivesSceneLoadsAndKeepsItsRoutines) {
    UseAssets(10, R"([{"type": "TestService1", "name": "waited"}])");
    BootOnFirstFrame();
    StepFrames(1);
    int fired = 0;
    VeltraSdkManager::DelayCall(1.0f, [&] { ++fired; });
    // Replaces the scene while both the delayed call and the start-up wait are pending; they go on
    // only if the object running them outlives the change.
    rt->BuildScene("Other", [](eng::Scene&) {});
    // The delay starts on frame 1 and is due four frames later; the fifth step is slack.
    StepFrames(FrameAt(1.0f) + 1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(VeltraSdkManager::instance);
    // The start-up wait went on too.
    StepFrames(40);
    EXPECT_EQ(completedFrames.size(), 1u);
}

// ---- completion callbacks ----------------------------------------------------

TEST_F(SdkStartUp, ASubscriptionAfterCompletionNeverRuns) {
    UseAssets(10, "[]");
    int early = 0, late = 0;
    VeltraSdkManager::onInitializeComplete += [&] { ++early; };
    // `+=` returns the callable that `-=` needs for removal. Adding 100 makes a failed removal
    // impossible to overlook in the count.
    auto dropped = VeltraSdkManager::onInitializeComplete += [&] { early += 100; };
    VeltraSdkManager::onInitializeComplete -= dropped;
    BootOnFirstFrame();
    StepFrames(1);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(completedFrames, (std::vector<int>{1}));
    // Completion uses up the subscriptions. One added afterwards is not replayed, so a latecomer
    // has to learn the state from `ready`.
    EXPECT_EQ(VeltraSdkManager::onInitializeComplete.Count(), 0u);
    VeltraSdkManager::onInitializeComplete += [&] { ++late; };
    StepFrames(50);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(VeltraSdkManager::ready);
}

TEST_F(SdkStartUp, SubscriptionsFromOtherThreadsAllRunInOrder) {
    UseAssets(10, R"([{"type": "TestService1", "name": "waited"}])");
    std::vector<int> order;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&order, t] {
            // Four threads append 50 callbacks each without a lock of their own, so a lost update
            // inside `+=` would leave the total below 200.
            for (int i = 0; i < 50; ++i) VeltraSdkManager::onInitializeComplete += [&order, t] { order.push_back(t); };
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(VeltraSdkManager::onInitializeComplete.Count(), 200u);
    BootOnFirstFrame();
    // Nothing reports, so the callbacks run through the time-out on frame 41. The final check is
    // on their number, as the turns the threads take are not fixed.
    StepFrames(41);
    EXPECT_EQ(order.size(), 200u);
}

// ---- remote configuration readiness -----------------------------------------

class RemoteReadyRuns : public SdkStartUp {
protected:
    void Add(const std::string& name) {
        // The frame number goes into the text, so one comparison covers who ran, in what order and
        // when.
        VeltraSdkManager::onRemoteConfigReady += [this, name] { ran.push_back(name + "@" + std::to_string(eng::Time::frameCount())); };
    }
    Lines ran;
};

TEST_F(RemoteReadyRuns, RemoteBeforeCompletion) {
    UseAssets(10, R"([{"type": "TestService1", "name": "waited"}])");
    Add("before");
    BootOnFirstFrame();
    driver->At(0.5f, [] { VeltraFirebase::FirebaseRemoteReady = true; });  // seen on frame 2
    driver->At(1.0f, [this] {
        TestServiceTypes::Analytics()->ReportReady();
        Add("between");
    });
    driver->At(2.0f, [] { TestServiceTypes::Find("waited")->ReportReady(); });  // completion on frame 8
    driver->At(3.0f, [this] { Add("after"); });
    StepFrames(60);
    // Two moments run the list: remote values becoming ready and completion, in whichever order
    // they come. Each run uses up its entries. "before" goes with the first on frame 2, "between"
    // joins on frame 4 and goes with the second on frame 8, and "after" joins on frame 12 with no
    // run left.
    EXPECT_EQ(ran, (Lines{"before@2", "between@8"}));
    EXPECT_EQ(completedFrames, (std::vector<int>{8}));
}

TEST_F(RemoteReadyRuns, CompletionBeforeRemote) {
    UseAssets(10, "[]");
    Add("before");
    // With nothing to wait for, completion falls on frame 1 and is the first run here; the remote
    // values bring the second.
    BootOnFirstFrame();
    driver->At(1.0f, [this] { Add("between"); });
    driver->At(2.0f, [] { VeltraFirebase::FirebaseRemoteReady = true; });  // seen on frame 8
    driver->At(3.0f, [this] { Add("after"); });
    StepFrames(60);
    EXPECT_EQ(ran, (Lines{"before@1", "between@8"}));
}

TEST_F(RemoteReadyRuns, RemoteNeverArrivesLeavesTheSecondRunPending) {
    UseAssets(10, "[]");
    BootOnFirstFrame();
    StepFrames(1);
    // Added after the run that completion caused, so this entry depends on the remote values
    // alone. Unlike the start-up wait, this one has no time-out: 200 frames, or 50 seconds, change
    // nothing.
    Add("between");
    StepFrames(200);
    EXPECT_TRUE(ran.empty());
    VeltraFirebase::FirebaseRemoteReady = true;
    StepFrames(1);
    // 1 + 200 + 1 frames: the flag is noticed on the first frame after it is set.
    EXPECT_EQ(ran, (Lines{"between@202"}));
}

// ---- dispatch ----------------------------------------------------------------

TEST_F(SdkStartUp, MainThreadCallBeforeInitializeRunsAtOnceOnTheCallingThread) {
    std::thread::id ranOn;
    std::thread worker([&] { VeltraSdkManager::MainThreadCall([&] { ranOn = std::this_thread::get_id(); }); });
    // Taken before the join, because a joined std::thread no longer has an id to compare with.
    auto workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(ranOn, workerId);
    int n = 0;
    VeltraSdkManager::MainThreadCall([&] { ++n; });
    EXPECT_EQ(n, 1);
    // An empty action is accepted and ignored; getting past this line is the check.
    VeltraSdkManager::MainThreadCall(nullptr);
}

TEST_F(SdkStartUp, MainThreadCallAfterInitializeRunsAtTheNextDrainOnTheMainThread) {
    UseAssets(10, "[]");
    BootOnFirstFrame();
    StepFrames(1);
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        VeltraSdkManager::MainThreadCall([&] { ranOn.push_back(std::this_thread::get_id()); });
        VeltraSdkManager::MainThreadCall(nullptr);
    });
    // The worker is finished before the main thread posts, so the order of the two actions is
    // fixed. `ranOn` needs no lock, because both actions are expected to run later on the main
    // thread.
    worker.join();
    VeltraSdkManager::MainThreadCall([&] { ranOn.push_back(std::this_thread::get_id()); });
    EXPECT_TRUE(ranOn.empty());  // posted, also from the main thread
    StepFrames(1);
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{mainId, mainId}));
}

TEST_F(SdkStartUp, DelayCallRunsAtOnceForNoDelayAndLaterOtherwise) {
    int n = 0;
    // Zero and negative delays run inside the call, which needs no host and so works before
    // Initialize.
    VeltraSdkManager::DelayCall(0, [&] { ++n; });
    VeltraSdkManager::DelayCall(-1, [&] { ++n; });
    VeltraSdkManager::DelayCall(0, nullptr);
    EXPECT_EQ(n, 2);
    VeltraSdkManager::DelayCall(1.0f, [&] { ++n; });  // no host yet: dropped, said on the console
    EXPECT_TRUE(eng::Log::Contains("DelayCall before Initialize"));

    UseAssets(10, "[]");
    BootOnFirstFrame();
    StepFrames(1);
    VeltraSdkManager::DelayCall(1.0f, [&] { n += 10; });
    VeltraSdkManager::DelayCall(1.0f, nullptr);
    // One second is four frames, so after three the action must still be pending.
    StepFrames(FrameAt(1.0f) - 1);
    EXPECT_EQ(n, 2);
    eng::Time::SetTimeScale(0);
    // Ten frames at scale 0 would be 2.5 seconds of unscaled time, more than enough to set the
    // action off if it followed that clock.
    StepFrames(10);
    EXPECT_EQ(n, 2);  // scaled time stands still
    eng::Time::SetTimeScale(1);
    StepFrames(1);
    // 2 + 10: the early call that was dropped did not come back once the host existed, or this
    // would be 13.
    EXPECT_EQ(n, 12);
}

TEST_F(SdkStartUp, DelayedAndConditionalActionsRunOnTheHost) {
    int n = 0;
    VeltraSdkUtils::DoActionDelay([&] { ++n; }, 0);
    VeltraSdkUtils::WaitActionUntil([] { return true; }, [&] { ++n; });
    EXPECT_EQ(n, 0);  // no host yet
    UseAssets(10, "[]");
    BootOnFirstFrame();
    StepFrames(1);

    int delayed = 0;
    // Unlike DelayCall, a delay of 0 still waits for the next frame here, so the caller can rely
    // on the action not running before the call returns.
    VeltraSdkUtils::DoActionDelay([&] { ++delayed; }, 0);
    EXPECT_EQ(delayed, 0);  // never inside the call
    StepFrames(1);
    EXPECT_EQ(delayed, 1);
    // Half a second is two frames: pending after the first, run on the second.
    VeltraSdkUtils::DoActionDelay([&] { ++delayed; }, 0.5f);
    StepFrames(1);
    EXPECT_EQ(delayed, 1);
    StepFrames(1);
    EXPECT_EQ(delayed, 2);

    bool open = false;
    int conditional = 0;
    // Both lambdas refer to locals, so these must live until the wait is over. The condition is
    // looked at again as frames pass, and the action runs once even though `open` stays true.
    VeltraSdkUtils::WaitActionUntil([&] { return open; }, [&] { ++conditional; });
    StepFrames(3);
    EXPECT_EQ(conditional, 0);
    open = true;
    StepFrames(1);
    EXPECT_EQ(conditional, 1);
    StepFrames(3);
    EXPECT_EQ(conditional, 1);
}

TEST_F(SdkStartUp, IsInternetConnectionIsFalseOnlyWhenNotReachable) {
    eng::Platform::SetInternetReachability(eng::NetworkReachability::ViaCarrier);
    EXPECT_TRUE(VeltraSdkManager::IsInternetConnection());
    eng::Platform::SetInternetReachability(eng::NetworkReachability::ViaLAN);
    EXPECT_TRUE(VeltraSdkManager::IsInternetConnection());
    eng::Platform::SetInternetReachability(eng::NetworkReachability::NotReachable);
    EXPECT_FALSE(VeltraSdkManager::IsInternetConnection());
}

TEST_F(SdkStartUp, FocusPauseAndQuitReachEveryServiceAnalyticsFirst) {
    UseAssets(10, R"([{"type": "TestService1", "name": "waited"}, {"type": "TestService2", "name": "free",
                      "waitingInit": false}])");
    BootOnFirstFrame();
    StepFrames(1);  // only the analytics service has started
    // Drops the start lines, so that the journal holds nothing but the notifications.
    journal.lines.clear();
    rt->runtime().NotifyFocus(false);
    rt->runtime().NotifyPause(true);
    rt->runtime().NotifyQuit();
    // Events go out one after another, each through the whole list: analytics, then the registry
    // order. Services that have not been started yet are reached too. The digit is the flag passed
    // on, 0 for lost focus and 1 for paused.
    EXPECT_EQ(journal.lines, (Lines{"focus analytics 0", "focus waited 0", "focus free 0", "pause analytics 1",
                                    "pause waited 1", "pause free 1", "quit analytics", "quit waited", "quit free"}));
}

// A service that runs a counting routine through its base class.
class CountingService : public Veltra::Testing::TestService {
public:
    using TestService::TestService;
    eng::RoutineHandle StartCounting() { return StartCoroutine(Count()); }
    void Stop(eng::RoutineHandle handle) { StopCoroutine(handle); }
    int ticks = 0;

private:
    eng::Routine Count() {
        while (true) {
            // Counts before it first suspends, so the step that runs inside the start already
            // shows as 1. The loop has no exit of its own and ends when it is stopped from
            // outside.
            ++ticks;
            co_await eng::NextFrame();
        }
    }
};

TEST_F(SdkStartUp, ServiceRoutinesRunOnTheHostAcrossSceneLoads) {
    CountingService service;
    // Without a host there is nothing to run the routine on: the handle tests as false and the
    // body does not even take its first step.
    EXPECT_FALSE(service.StartCounting());  // no host yet
    EXPECT_TRUE(eng::Log::Contains("no SDK host object"));
    EXPECT_EQ(service.ticks, 0);

    UseAssets(10, "[]");
    BootOnFirstFrame();
    StepFrames(1);
    auto handle = service.StartCounting();
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(service.ticks, 1);  // the first step runs inside the start
    rt->BuildScene("Other", [](eng::Scene&) {});
    StepFrames(3);
    // One step inside the start plus three frames, with the scene change in between costing none.
    EXPECT_EQ(service.ticks, 4);
    service.Stop(handle);
    StepFrames(3);
    EXPECT_EQ(service.ticks, 4);
    EXPECT_FALSE(handle.IsRunning());
}

// ---- the shipped assets ------------------------------------------------------

TEST_F(SdkStartUp, TheShippedAssetsStartAndCompleteAtOnce) {
    // UseAssets is not called here, so the settings and the registry come from the shipped files.
    // Completion on frame 1 shows that no entry in them holds start-up back.
    BootOnFirstFrame();
    StepFrames(1);
    EXPECT_EQ(VeltraSdkManager::Settings().timeout, 10);
    EXPECT_NE(VeltraSdkManager::VeltraServices().GetService<VeltraFirebase>(), nullptr);
    EXPECT_EQ(completedFrames, (std::vector<int>{1}));
    EXPECT_FALSE(eng::Log::Contains("missing"));
}

TEST_F(SdkStartUp, MissingAssetsAreReportedNotFatal) {
    // The root is set through a static call and outlives the test, so it is kept here and put back
    // on the last line; the checks in between are EXPECTs and do not return early.
    const std::string root = eng::Resources::Root();
    eng::Resources::SetRoot(root + "/no-such-folder");
    // With no settings asset the built-in default of 10 seconds applies, and a console line
    // reports the gap.
    EXPECT_EQ(VeltraSdkManager::Settings().timeout, 10);
    EXPECT_TRUE(eng::Log::Contains("VeltraSdkSettings is missing"));
    BootOnFirstFrame();
    StepFrames(1);
    EXPECT_TRUE(eng::Log::Contains("VeltraSdkServices is missing"));
    EXPECT_EQ(completedFrames, (std::vector<int>{1}));  // nothing registered, nothing to wait for
    eng::Resources::SetRoot(root);
}

TEST_F(SdkStartUp, SettingsOfTheWrongKindKeepTheirDefaults) {
    // Bad values are dropped one at a time and the rest is kept: "soon" is no number, so the
    // timeout stays 10; "Nope" names no log type and is skipped; 6 is taken by its number and
    // becomes Firebase. Settings() reads the asset without Initialize having run.
    eng::Resources::Register<eng::Json>("VeltraSdkSettings",
                                        eng::Json::parse(R"({"timeout": "soon", "logTypes": ["Ads", "Nope", 6]})"));
    EXPECT_EQ(VeltraSdkManager::Settings().timeout, 10);
    EXPECT_EQ(VeltraSdkManager::Settings().logTypes,
              (std::vector<VeltraDebugType>{VeltraDebugType::Ads, VeltraDebugType::Firebase}));
    EXPECT_TRUE(eng::Log::Contains("timeout has the wrong kind"));
}

}  // namespace
