#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/social/VeltraFacebook.h"
#include "services/social/FacebookSdk.h"
#include "support/ConsoleCapture.h"
#include "support/TestRuntime.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

// A sixteenth is exact in binary floating point, so frame times add up without rounding:
// Step(0.5f) is 8 frames and Step(1.0f) is 16.
constexpr float kFrame = 1.0f / 16.0f;

// The SDK host up (with no other service), the social stand-in at its
// defaults, and a service whose callbacks write what they are told.
class SocialLogin : public ::testing::Test {
protected:
    // The empty service list and the settings are in place before the manager starts, so the
    // service under test is the only one and starts only when a test calls Start().
    SocialLogin() {
        eng::PlayerPrefs::OpenInMemory();
        eng::Resources::Register<eng::Json>("VeltraSdkServices", eng::Json::parse(R"({"services": []})"));
        svc::FacebookSdk::SetSettings(svc::FacebookSettings{});
        VeltraSdkManager::Initialize({});
        service.loggedReadyCallback = [this](const std::string& token) { told.push_back("ready " + token); };
        service.onLoggingCallback = [this](const std::string& token) { told.push_back("logged in " + token); };
        service.loggedOutCallback = [this] { told.push_back("logged out"); };
        service.loggedEvent = [this](bool in) { told.push_back(in ? "event true" : "event false"); };
    }
    // The manager, the registered resource, the settings and the SDK instance outlive a fixture,
    // so each is put back here. Members are destroyed after this body, which keeps the runtime
    // alive while the manager resets.
    ~SocialLogin() override {
        VeltraSdkManager::ResetForTesting();
        eng::Resources::Unregister<eng::Json>("VeltraSdkServices");
        svc::FacebookSdk::SetSettings(std::nullopt);
        svc::SetFacebookSdkInstance(nullptr);
    }
    void Start() {
        service.Initialize([this](IVeltraService*) { told.push_back("service ready"); });
    }
    // The cast truncates, so adding 0.5 rounds to the nearest frame: 0.25 s at 0.01 s frames is 25
    // even if the division lands just below it.
    void Step(float seconds, float frame = kFrame) {
        rt.StepFrames(static_cast<int>(seconds / frame + 0.5f), frame);
    }

    // Declared before the service, so it is built first and outlives it.
    eng::test::TestRuntime rt;
    VeltraFacebook service;
    Lines told;
};

TEST_F(SocialLogin, AStartThatWaitsForTheSdkReportsTheTokenWhateverLoginSays) {
    Start();
    EXPECT_FALSE(service.Ready());
    EXPECT_TRUE(told.empty());
    Step(0.5f);
    EXPECT_TRUE(service.Ready());
    // The service callback comes before the token callback, and the token is blank because nobody
    // is logged in. `login` was not set, yet the token is still reported on this waiting path; the
    // next test shows where `login` matters.
    EXPECT_EQ(told, (Lines{"service ready", "ready "}));
    EXPECT_EQ(svc::FacebookSdk::Calls(), (Lines{"init", "activate"}));
}

TEST_F(SocialLogin, AStartThatFindsTheSdkStartedIsReadyAtOnce) {
    struct Case {
        bool login;
        bool loggedIn;
        Lines told;
    };
    const std::string token = svc::FacebookSettings{}.accessToken;
    const Case cases[] = {
        {false, false, {"service ready"}},
        {false, true, {"service ready"}},
        {true, false, {"service ready", "ready "}},
        {true, true, {"service ready", "ready " + token}},
    };
    // With the SDK already started, Initialize finishes inside the call, so no frame is stepped.
    // `login` decides whether the token callback runs at all: the second case is logged in but
    // reports nothing, while the third reports a blank token.
    for (const auto& c : cases) {
        // The third case expects a blank token right after the second marked a login, so the state
        // set up here must carry no login over, as well as no old calls.
        svc::FacebookSdk::ClearRecords();
        svc::FacebookSdk::MarkInitialized();
        if (c.loggedIn) svc::FacebookSdk::MarkLoggedIn();
        VeltraFacebook fresh;
        fresh.login = c.login;
        Lines got;
        fresh.loggedReadyCallback = [&got](const std::string& t) { got.push_back("ready " + t); };
        fresh.Initialize([&got](IVeltraService*) { got.push_back("service ready"); });
        EXPECT_TRUE(fresh.Ready());
        EXPECT_EQ(got, c.told) << c.login << c.loggedIn;
        EXPECT_EQ(svc::FacebookSdk::Calls(), (Lines{"activate"}));
    }
}

TEST_F(SocialLogin, ASdkThatFailsToStartLeavesTheServiceNotReady) {
    svc::FacebookSettings settings;
    settings.initSucceeds = false;
    svc::FacebookSdk::SetSettings(settings);
    Start();
    Step(1.0f);
    EXPECT_FALSE(service.Ready());
    // A failed start still runs the token callback, with a blank token. Only the missing "service
    // ready", Ready() and the missing "activate" tell it from a good start, so loggedReadyCallback
    // is no proof of success.
    EXPECT_EQ(told, (Lines{"ready "}));
    EXPECT_EQ(svc::FacebookSdk::Calls(), (Lines{"init"}));
}

TEST_F(SocialLogin, LoginAsksForThePublicProfileAndNeverPrintsTheToken) {
    eng::test::ConsoleCapture console;
    const std::string token = svc::FacebookSettings{}.accessToken;
    Start();
    Step(0.5f);
    // Drops the start-up lines, so the comparison below covers the login alone.
    told.clear();
    service.LoginWithFacebook();
    EXPECT_EQ(svc::FacebookSdk::Permissions(), (Lines{"public_profile"}));
    Step(1.0f);
    EXPECT_EQ(told, (Lines{"event true", "logged in " + token}));
    EXPECT_TRUE(service.LastResult());
    // The callback receives the token, but no captured log line may contain it.
    for (const auto& line : eng::Log::Captured()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(SocialLogin, ACancelledLoginTellsNobody) {
    svc::FacebookSettings settings;
    settings.loginSucceeds = false;
    svc::FacebookSdk::SetSettings(settings);
    Start();
    Step(0.5f);
    told.clear();
    service.LoginWithFacebook();
    Step(1.0f);
    // A login that does not succeed runs neither loggedEvent nor onLoggingCallback; the false
    // LastResult() is the sign left to the caller.
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(service.LastResult());
}

// A social SDK that is still logged in at the first `pendingChecks` looks
// after a log-out request, and notes when it was asked.
class SlowLogout final : public svc::IFacebookSdk {
public:
    int pendingChecks = 3;
    bool loggedIn = true;
    bool logoutRequested = false;
    std::vector<float> checks;
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
    // Looks made before the request are not counted, so a check that LogOut makes first does not
    // use up `pendingChecks`. With 3 pending, looks one to three answer true and the fourth false.
    // The interface makes this method const, hence the cast; the tests create the object
    // non-const, so writing through it is allowed.
    bool IsLoggedIn() const override {
        if (!logoutRequested) return loggedIn;
        auto* self = const_cast<SlowLogout*>(this);
        self->checks.push_back(eng::Time::time());
        if (self->pendingChecks > 0) {
            --self->pendingChecks;
            return true;
        }
        return false;
    }
    std::string CurrentAccessToken() const override { return "t"; }
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const svc::FacebookLoginResult&)>) override {}
    // Only notes the request; the login ends when IsLoggedIn has used up its pending answers.
    void LogOut() override { logoutRequested = true; }
};

TEST_F(SocialLogin, LogOutPollsEveryTenthOfASecondUntilTheSdkIsLoggedOut) {
    auto sdk = std::make_shared<SlowLogout>();
    svc::SetFacebookSdkInstance(sdk);
    // This SDK reports itself initialized, so the start completes without stepping a frame.
    Start();
    told.clear();
    const float requestedAt = eng::Time::time();
    service.LogOut();
    EXPECT_TRUE(told.empty());
    // Fine frames, so the looks fall close to their tenths.
    constexpr float kFine = 0.01f;
    // Looks fall at about 0, 0.1 and 0.2 s, all answered true, so 0.25 s gives three looks and no
    // callback. The fourth, near 0.3 s, ends the polling.
    Step(0.25f, kFine);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(sdk->checks.size(), 3u);
    Step(0.1f, kFine);
    EXPECT_EQ(told, (Lines{"event false", "logged out"}));
    ASSERT_EQ(sdk->checks.size(), 4u);
    // Each look may be up to two fine frames, 0.02 s, from its tenth, since polling can only act
    // on a frame.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(sdk->checks[i] - requestedAt, 0.1f * i, 2 * kFine) << i;
    // A further second adds no line, so the polling has stopped.
    Step(1.0f);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(SocialLogin, ASecondLogOutRestartsThePolling) {
    auto sdk = std::make_shared<SlowLogout>();
    // Far more looks than half a second allows, so the first polling is still running when the
    // second log-out comes.
    sdk->pendingChecks = 1000;
    svc::SetFacebookSdkInstance(sdk);
    Start();
    told.clear();
    service.LogOut();
    Step(0.5f);
    sdk->logoutRequested = false;  // the SDK says logged in again, as before a request
    service.LogOut();
    // Lowered only after the second request, so the polling now ends within the next second. Had
    // the first routine survived, both could report and the two lines would appear twice.
    sdk->pendingChecks = 2;
    Step(1.0f);
    EXPECT_EQ(told, (Lines{"event false", "logged out"}));  // one routine, told once
}

TEST_F(SocialLogin, LogOutWithNobodyLoggedInDoesNothing) {
    Start();
    Step(0.5f);
    told.clear();
    // The service checks for a login before it asks the SDK, so no "logout" shows up in the calls.
    service.LogOut();
    Step(1.0f);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(svc::FacebookSdk::Calls(), (Lines{"init", "activate"}));
}

TEST_F(SocialLogin, WithoutCallbacksEverythingRuns) {
    VeltraFacebook bare;
    bare.login = true;
    svc::FacebookSdk::MarkInitialized();
    svc::FacebookSdk::MarkLoggedIn();
    // Calling an empty std::function throws, so the service has to test each callback before
    // running it; this test sets none of them, the completion callback included.
    bare.Initialize({});
    EXPECT_TRUE(bare.Ready());
    bare.LogOut();
    // Gives the log-out polling time to finish before the login begins.
    Step(0.5f);
    bare.LoginWithFacebook();
    Step(1.0f);
    EXPECT_EQ(svc::FacebookSdk::Calls(), (Lines{"activate", "logout", "login"}));
}

TEST_F(SocialLogin, TheSdkCoveringTheGameStopsGameTime) {
    Start();
    // The argument is true when the game is back: false sets the time scale to 0, true returns it
    // to 1.
    svc::FacebookSdk::ShowOverlay(false);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    svc::FacebookSdk::ShowOverlay(true);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(SocialLogin, TheRegistryEntrySetsLogin) {
    auto made = VeltraFacebook::FromJson(eng::Json{{"type", "VeltraFacebook"}, {"login", true}});
    // Stops the test on a wrong type, as the static_cast below would not notice one.
    ASSERT_NE(dynamic_cast<VeltraFacebook*>(made.get()), nullptr);
    EXPECT_TRUE(static_cast<VeltraFacebook*>(made.get())->login);
    EXPECT_EQ(made->ServiceType(), VeltraServiceType::FacebookService);
}

}  // namespace
