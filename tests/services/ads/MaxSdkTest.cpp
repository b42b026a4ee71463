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
    // The consent settings are cleared with those of Max because one file can set both, and a test
    // here may write either.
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
    // The answer comes only after startLatency, so the flag is a member that tests read again once
    // they have stepped time.
    void Start() {
        svc::MaxSdkInstance().InitializeSdk([this] { started = true; });
    }

    eng::test::TempDataFolder folder;
    std::unique_ptr<eng::test::TestRuntime> rt;
    bool started = false;
};

TEST_F(MaxSdkTest, TheSettingsFileSetsTheAnswersPerFormatOverTheDefault) {
    // "default" applies to each format and a format's own member goes over it. Rewarded therefore
    // gets latency 0.5 from "default" and fill 0.5 from itself, while Interstitial, without an
    // entry, takes its latency and revenue from "default".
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
    // The start is due at 2 s, between the 1.5 s reached here and the 2.5 s reached below.
    rt->StepSeconds(1.5f);
    EXPECT_FALSE(started);
    rt->StepSeconds(1);
    EXPECT_TRUE(started);

    svc::ConsentMessageInstance().RequestConsentInfoUpdate(svc::ConsentRequestParameters{}, {});
    EXPECT_EQ(svc::ConsentMessage::Settings().status, svc::ConsentStatus::Required);
    EXPECT_EQ(svc::ConsentMessage::Settings().formResult, svc::ConsentStatus::Required);
}

// Counts the log lines that contain the text. The tests expect exactly 1, so a warning repeated
// for each format that inherits the bad number fails, where a mere search would pass.
size_t LinesWith(const eng::test::TestRuntime& rt, const std::string& text) {
    size_t n = 0;
    for (const auto& l : rt.LogLines())
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

// A number no network can answer with is no setting at all: the member's
// default answers, and one line names the member, its value and the default.
TEST_F(MaxSdkTest, NumbersOutsideWhatANetworkCanAnswerGiveTheirDefaultWithOneLineEach) {
    // Covers each way a number can be unusable: below the range, above it, too large for an
    // integer code, and text in place of a number. Rewarded's 0.25 is in range and must survive
    // beside them.
    Write(R"({"max": {"startLatency": -3, "density": 0,
                      "default": {"fill": 7, "latency": -1, "showSeconds": -2, "refreshSeconds": -5,
                                  "revenue": -0.5, "errorCode": 1e300},
                      "interstitial": {"fill": 1e308, "latency": "NaN"},
                      "rewarded": {"fill": 0.25}},
              "consent": {"latency": -4, "status": "maybe"}})");
    Start();
    const svc::MaxSettings& s = svc::MaxSdk::Settings();
    const svc::MaxSettings defaults;
    const svc::MaxFormatSettings& d = defaults.Format(svc::MaxAdFormat::Interstitial);
    EXPECT_DOUBLE_EQ(s.startLatency, defaults.startLatency);
    EXPECT_FLOAT_EQ(s.density, defaults.density);
    // Banner has no entry and shows how bad numbers in "default" fall back. Interstitial adds bad
    // numbers of its own, and with nothing usable in "default" either, it ends at the same
    // built-in values.
    for (svc::MaxAdFormat format : {svc::MaxAdFormat::Interstitial, svc::MaxAdFormat::Banner}) {
        const svc::MaxFormatSettings& f = s.Format(format);
        EXPECT_DOUBLE_EQ(f.fill, d.fill);
        EXPECT_DOUBLE_EQ(f.latency, d.latency);
        EXPECT_DOUBLE_EQ(f.showSeconds, d.showSeconds);
        EXPECT_DOUBLE_EQ(f.refreshSeconds, d.refreshSeconds);
        EXPECT_DOUBLE_EQ(f.revenue, d.revenue);
        EXPECT_EQ(f.errorCode, d.errorCode);
    }
    EXPECT_DOUBLE_EQ(s.Format(svc::MaxAdFormat::Rewarded).fill, 0.25) << "a value in range is used";

    // "fill" and "latency" are each wrong twice, in "default" and in "interstitial". The rejected
    // value is part of the line, so the two are counted apart.
    for (const std::string line : {
             R"(Ads settings: "startLatency" is -3, outside 0 to 86400; its default 0.5 is used)",
             R"(Ads settings: "density" is 0, outside 0.1 to 10; its default 2 is used)",
             R"(Ads settings: "fill" is 7, outside 0 to 1; its default 1 is used)",
             R"(Ads settings: "latency" is -1, outside 0 to 86400; its default 1 is used)",
             R"(Ads settings: "showSeconds" is -2, outside 0 to 86400; its default 3 is used)",
             R"(Ads settings: "refreshSeconds" is -5, outside 0 to 86400; its default 30 is used)",
             R"(Ads settings: "revenue" is -0.5, outside 0 to 1000000; its default 0.0015 is used)",
             R"(Ads settings: "errorCode" is 1e+300, outside -1000000000 to 1000000000; its default 204 is used)",
             R"(Ads settings: "fill" is 1e+308, outside 0 to 1; its default 1 is used)",
             R"(Ads settings: "latency" is "NaN", not a number; its default 1 is used)",
         })
        EXPECT_EQ(LinesWith(*rt, line), 1u) << line;

    // The consent part has its own limits and defaults: its latency falls back to 0.2, where an ad
    // format's falls back to 1. An unknown status word is replaced by its default in the same way.
    svc::ConsentMessageInstance().RequestConsentInfoUpdate(svc::ConsentRequestParameters{}, {});
    const svc::ConsentSettings consentDefaults;
    EXPECT_DOUBLE_EQ(svc::ConsentMessage::Settings().latency, consentDefaults.latency);
    EXPECT_EQ(svc::ConsentMessage::Settings().status, consentDefaults.status);
    EXPECT_EQ(LinesWith(*rt, R"(Ads settings: "latency" is -4, outside 0 to 86400; its default 0.2 is used)"), 1u);
    EXPECT_EQ(LinesWith(*rt, R"(ConsentMessage: unknown consent status "maybe" in "status"; its default "not_required" is used)"),
              1u);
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
    // Each load has 0.25 s to answer and is given 0.5 s, so the answers arrive in the order of the
    // loads. The ids differ, yet the fill alternates, so the share is counted per format and not
    // per id. Adding 0.5 for each load gives 0.5, 1, 1.5, 2, with whole numbers at the second and
    // fourth, the two that fill.
    for (int i = 0; i < 4; ++i) {
        svc::MaxSdkInstance().LoadAd(svc::MaxAdFormat::Interstitial, "a" + std::to_string(i));
        rt->StepSeconds(0.5f);
    }
    // 204 is the default errorCode, since the file sets none.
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
    // ShowAd takes the ad at once, so a second show needs a new load even while the first is still
    // on screen.
    EXPECT_FALSE(svc::MaxSdkInstance().IsAdReady(svc::MaxAdFormat::Rewarded, "r"));
    rt->StepSeconds(0.5f);
    EXPECT_TRUE(eng::GameObject::Find("MaxAdPanel"));
    EXPECT_EQ(svc::MaxSdk::ShowingAd(), "r");
    // Together with the 0.5 s above this makes 2.5 s, past the 2 s of showSeconds, so the panel
    // has gone without a click.
    rt->StepSeconds(2);
    EXPECT_FALSE(eng::GameObject::Find("MaxAdPanel"));
    // The reward comes before the hidden event, so a listener that settles things on hiding
    // already knows whether it was earned. The network name is the default.
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "paid MaxBidding", "reward", "hidden"}));

    // Shown again without a new load: the display fails.
    bool failed = false;
    callbacks.OnAdDisplayFailedEvent += [&failed](const std::string&, const svc::MaxErrorInfo&, const svc::MaxAdInfo&) {
        failed = true;
    };
    svc::MaxSdkInstance().ShowAd(svc::MaxAdFormat::Rewarded, "r", "");
    // The failure is given a frame to arrive, and it comes through the event, as ShowAd's result
    // is not looked at here.
    rt->StepFrames(1);
    EXPECT_TRUE(failed);
}

}  // namespace
