// The Max network's stand-in: its settings file, the evenly spread fill,
// the shows that close by themselves, and the consent message's answers.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/ads/ConsentMessage.h"
#include "services/ads/MaxSdk.h"
#include "support/TempDataFolder.h"
#include "support/TestRuntime.h"

namespace {

class MaxSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        svc::MaxSdk::SetSettings(std::nullopt);
        svc::ConsentMessage::SetSettings(std::nullopt);
        rt = std::make_unique<eng::test::TestRuntime>();
    }
    void TearDown() override {
        rt.reset();
        svc::MaxSdk::SetSettings(std::nullopt);
    }
    void Write(const std::string& text) { std::ofstream(folder.PathOf(svc::MaxSdk::kSettingsFileName)) << text; }
    void Start() {
        svc::MaxSdkInstance().InitializeSdk([this] { started = true; });
    }

    eng::test::TempDataFolder folder;
    std::unique_ptr<eng::test::TestRuntime> rt;
    bool started = false;
};

TEST_F(MaxSdkTest, TheSettingsFileSetsTheAnswersPerFormatOverTheDefault) {
    Write(R"({"max": {"startLatency": 2, "hasUserConsent": false,
                      "default": {"latency": 0.5, "revenue": 0.01},
                      "rewarded": {"fill": 0.5, "showSeconds": 5, "network": "Pangle"}},
              "consent": {"status": "required", "formResult": "required"}})");
    Start();
    const svc::MaxSettings& s = svc::MaxSdk::Settings();
    EXPECT_DOUBLE_EQ(s.startLatency, 2);
    EXPECT_FALSE(svc::MaxSdkInstance().HasUserConsent());
    EXPECT_DOUBLE_EQ(s.Format(svc::MaxAdFormat::Interstitial).latency, 0.5);
    EXPECT_DOUBLE_EQ(s.Format(svc::MaxAdFormat::Interstitial).revenue, 0.01);
    EXPECT_DOUBLE_EQ(s.Format(svc::MaxAdFormat::Rewarded).latency, 0.5);
    EXPECT_DOUBLE_EQ(s.Format(svc::MaxAdFormat::Rewarded).fill, 0.5);
    EXPECT_EQ(s.Format(svc::MaxAdFormat::Rewarded).network, "Pangle");
    rt->StepSeconds(1.5f);
    EXPECT_FALSE(started);
    rt->StepSeconds(1);
    EXPECT_TRUE(started);

    svc::ConsentMessageInstance().RequestConsentInfoUpdate(svc::ConsentRequestParameters{}, {});
    EXPECT_EQ(svc::ConsentMessage::Settings().status, svc::ConsentStatus::Required);
    EXPECT_EQ(svc::ConsentMessage::Settings().formResult, svc::ConsentStatus::Required);
}

TEST_F(MaxSdkTest, NumbersOutsideWhatANetworkCanAnswerAreHeldToTheirRange) {
    Write(R"({"max": {"startLatency": -3, "density": 0,
                      "default": {"fill": 7, "latency": -1, "showSeconds": -2, "refreshSeconds": -5,
                                  "revenue": -0.5, "errorCode": 1e300}}})");
    Start();
    const svc::MaxSettings& s = svc::MaxSdk::Settings();
    const svc::MaxFormatSettings& f = s.Format(svc::MaxAdFormat::Interstitial);
    EXPECT_DOUBLE_EQ(s.startLatency, 0);
    EXPECT_GT(s.density, 0) << "banner sizes divide by it";
    EXPECT_DOUBLE_EQ(f.fill, 1);
    EXPECT_DOUBLE_EQ(f.latency, 0);
    EXPECT_DOUBLE_EQ(f.showSeconds, 0);
    EXPECT_DOUBLE_EQ(f.refreshSeconds, 0);
    EXPECT_DOUBLE_EQ(f.revenue, 0);
    EXPECT_EQ(f.errorCode, 1000000000) << "a code too large for an int is held, not overflowed";
}

TEST_F(MaxSdkTest, AHalfFillAnswersEverySecondLoad) {
    Write(R"({"max": {"interstitial": {"fill": 0.5, "latency": 0.25}}})");
    Start();
    std::vector<std::string> answers;
    auto& callbacks = svc::MaxSdkCallbacks::Of(svc::MaxAdFormat::Interstitial);
    callbacks.OnAdLoadedEvent += [&answers](const std::string&, const svc::MaxAdInfo&) { answers.push_back("fill"); };
    callbacks.OnAdLoadFailedEvent += [&answers](const std::string&, const svc::MaxErrorInfo& e) {
        answers.push_back("no fill " + std::to_string(e.code));
    };
    for (int i = 0; i < 4; ++i) {
        svc::MaxSdkInstance().LoadAd(svc::MaxAdFormat::Interstitial, "a" + std::to_string(i));
        rt->StepSeconds(0.5f);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"no fill 204", "fill", "no fill 204", "fill"}));
}

TEST_F(MaxSdkTest, AShownAdIsAPanelThatClosesByItselfAfterItsReward) {
    Write(R"({"max": {"rewarded": {"latency": 0.25, "showSeconds": 2}}})");
    Start();
    std::vector<std::string> seen;
    auto& callbacks = svc::MaxSdkCallbacks::Of(svc::MaxAdFormat::Rewarded);
    callbacks.OnAdDisplayedEvent += [&seen](const std::string&, const svc::MaxAdInfo&) { seen.push_back("displayed"); };
    callbacks.OnAdRevenuePaidEvent += [&seen](const std::string&, const svc::MaxAdInfo& i) {
        seen.push_back("paid " + i.networkName);
    };
    callbacks.OnAdReceivedRewardEvent += [&seen](const std::string&, const svc::MaxReward&, const svc::MaxAdInfo&) {
        seen.push_back("reward");
    };
    callbacks.OnAdHiddenEvent += [&seen](const std::string&, const svc::MaxAdInfo&) { seen.push_back("hidden"); };
    svc::MaxSdkInstance().LoadAd(svc::MaxAdFormat::Rewarded, "r");
    rt->StepSeconds(0.5f);
    ASSERT_TRUE(svc::MaxSdkInstance().IsAdReady(svc::MaxAdFormat::Rewarded, "r"));
    svc::MaxSdkInstance().ShowAd(svc::MaxAdFormat::Rewarded, "r", "");
    EXPECT_FALSE(svc::MaxSdkInstance().IsAdReady(svc::MaxAdFormat::Rewarded, "r"));
    rt->StepSeconds(0.5f);
    EXPECT_TRUE(eng::GameObject::Find("MaxAdPanel"));
    EXPECT_EQ(svc::MaxSdk::ShowingAd(), "r");
    rt->StepSeconds(2);
    EXPECT_FALSE(eng::GameObject::Find("MaxAdPanel"));
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "paid MaxBidding", "reward", "hidden"}));

    // Shown again without a new load: the display fails.
    bool failed = false;
    callbacks.OnAdDisplayFailedEvent += [&failed](const std::string&, const svc::MaxErrorInfo&, const svc::MaxAdInfo&) {
        failed = true;
    };
    svc::MaxSdkInstance().ShowAd(svc::MaxAdFormat::Rewarded, "r", "");
    rt->StepFrames(1);
    EXPECT_TRUE(failed);
}

}  // namespace
