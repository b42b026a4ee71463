/*
 * Runs the attribution service and checks what the AppsFlyer, analytics and crash services receive
 * from it, in what order and when. A test first sets up preferences, settings or the consent
 * status, then calls Start, moves time on with Step and reads the recorded calls back. MakeReady
 * marks the moment analytics becomes available, and some waits are counted from there and not from
 * Start. Delays are tested from both sides: one step ends just before the limit and the next just
 * after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "AttributionFixture.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraTrackingHelper.h"
#include "support/ConsoleCapture.h"

using namespace Veltra;
using Testing::AttributionRun;

namespace {

// 13 decimal digits, "-", 24 letters and digits.
bool IsCustomerUserId(const std::string& id) {
    // The length test has to come first: it short-circuits, so neither id[13] nor the loop below
    // reads past the end of a short string.
    if (id.size() != 13 + 1 + 24 || id[13] != '-') return false;
    // Tests the half-open range from..to. The cast to unsigned char is needed because the cctype
    // functions are undefined for negative values, which a plain char can hold.
    auto all = [&](size_t from, size_t to, auto fits) {
        for (size_t i = from; i < to; ++i)
            if (!fits(static_cast<unsigned char>(id[i]))) return false;
        return true;
    };
    return all(0, 13, ::isdigit) && all(14, id.size(), ::isalnum);
}

TEST_F(AttributionRun, CustomerUserIdIsCreatedOnceAndHandedToBothServices) {
    // With the clock pinned, the time read here and the time built into the id during Start are
    // the same millisecond, so the prefix can be compared exactly.
    eng::Clock::Pin(*eng::DateTime::FromParts(2026, 3, 14, 9, 26, 53));
    // Microseconds divided by 1000 give milliseconds. A date in 2026 is about 1,773,000,000,000 of
    // them, which makes the 13 digits of the prefix.
    const std::string ms = std::to_string(eng::Clock::UtcNow().UnixMicroseconds() / 1000);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("CustomerUserId"));

    Start();
    const std::string id = eng::PlayerPrefs::GetString("CustomerUserId");
    EXPECT_TRUE(IsCustomerUserId(id)) << id;
    EXPECT_EQ(id.substr(0, 13), ms);
    EXPECT_EQ(svc::AppsFlyerSdk::CustomerUserId(), id);

    // Reading again, later, never makes a new one.
    eng::Clock::Advance(eng::TimeSpan::FromSeconds(60));
    EXPECT_EQ(VeltraAppsFlyer::CustomerUserId(), id);

    MakeReady();
    Step(3.5f);
    EXPECT_EQ(svc::CrashReporting::UserId(), id);
    // The pin is static state and would carry over into later tests. The checks above are EXPECT
    // and not ASSERT, so a failed one still reaches this line.
    eng::Clock::Release();
}

TEST_F(AttributionRun, AStoredCustomerUserIdIsKept) {
    // Must be stored before Start, which otherwise creates an id. The value has the normal shape:
    // 13 digits, a dash and the 24 letters a to x.
    eng::PlayerPrefs::SetString("CustomerUserId", "1700000000000-abcdefghijklmnopqrstuvwx");
    Start();
    EXPECT_EQ(svc::AppsFlyerSdk::CustomerUserId(), "1700000000000-abcdefghijklmnopqrstuvwx");
}

TEST(AttributionIds, AutoIdsDrawFromTheWholeAlphabet) {
    std::string seen;
    // With even draws, the chance that one given letter is missing is 61/62 to the power 4800,
    // roughly e to the power -78, so this random test does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        const std::string id = VeltraAppsFlyer::Util::AutoId();
        ASSERT_EQ(id.size(), 24u);
        seen += id;
    }
    for (char c : seen) ASSERT_NE(VeltraAppsFlyer::Util::AUTO_ID_ALPHABET.find(c), std::string_view::npos) << c;
    // 4800 draws over 62 letters: every letter turns up.
    for (char c : VeltraAppsFlyer::Util::AUTO_ID_ALPHABET) EXPECT_NE(seen.find(c), std::string::npos) << c;
}

TEST_F(AttributionRun, StartHandsTheSdkItsSettingsInOrderAndReportsReadyAfterTwoSeconds) {
    Start(eng::Json{{"isDebug", true}});
    // The id and the debug switch go in before init, and consent goes in between init and start.
    EXPECT_EQ(svc::AppsFlyerSdk::Calls(),
              (std::vector<std::string>{"customer_user_id", "debug on", "init", "consent", "start"}));
    EXPECT_EQ(svc::AppsFlyerSdk::DevKey(), Testing::kDevKey);
    EXPECT_EQ(svc::AppsFlyerSdk::AppId(), "");
    EXPECT_EQ(VeltraAppsFlyer::instance, service.get());

    // Ready 2 s after the start, whether or not the SDK said anything.
    Step(2.0f - kFrame);
    EXPECT_FALSE(service->Ready());
    EXPECT_FALSE(readyAt);
    // Two frames carry the time from one frame before the 2 s mark to one frame after it.
    Step(2 * kFrame);
    EXPECT_TRUE(service->Ready());
    // readyAt stays empty until readiness is reported, so this has to stop the test before the
    // value is dereferenced.
    ASSERT_TRUE(readyAt);
    EXPECT_NEAR(*readyAt - startedAt, 2.0f, kFrame);
}

TEST_F(AttributionRun, CustomUserIdReachesAnalyticsThreeSecondsAfterAnalyticsStarts) {
    Start();
    // Analytics starts a second later than the service, so the two starting points can be told
    // apart. A wait counted from Start would end 2 s after MakeReady, and the first check below,
    // at 3 s less two frames, would already find the id.
    Step(1.0f);
    MakeReady();
    const float readyTime = eng::Time::time();
    auto userIds = [] {
        std::vector<float> at;
        for (const auto& r : svc::Analytics::Records())
            if (r.kind == svc::AnalyticsRecord::Kind::UserId) at.push_back(static_cast<float>(r.time));
        return at;
    };
    Step(3.0f - 2 * kFrame);
    EXPECT_TRUE(userIds().empty());
    Step(3 * kFrame);
    ASSERT_EQ(userIds().size(), 1u);
    // Dereferencing the result is valid because the ASSERT above has shown that one such record
    // exists.
    const auto& record = *std::find_if(svc::Analytics::Records().begin(), svc::Analytics::Records().end(),
                                       [](const auto& r) { return r.kind == svc::AnalyticsRecord::Kind::UserId; });
    EXPECT_EQ(record.value, VeltraAppsFlyer::CustomerUserId());
    EXPECT_NEAR(eng::Time::time() - readyTime, 3.0f, 2 * kFrame);
}

TEST_F(AttributionRun, TheDeveloperKeyComesFromTheSettingsAndIsNeverPrinted) {
    // Opened before Start, so that lines logged during the start fall within the capture.
    eng::test::ConsoleCapture console;
    // A key left in the registry entry is not used, and its text not shown.
    Start(eng::Json{{"isDebug", true}, {"devKey", "registryKeyShouldNotBeUsed"}});
    EXPECT_EQ(svc::AppsFlyerSdk::DevKey(), Testing::kDevKey);
    EXPECT_TRUE(eng::Log::Contains("devKey is ignored"));
    MakeReady();
    svc::AppsFlyerSdk::DeliverConversionData(R"({"af_status":"Organic"})");
    Step(4.0f);
    ASSERT_FALSE(svc::Analytics::Records().empty());  // the run did reach analytics

    for (const auto& line : eng::Log::Captured()) {
        EXPECT_EQ(line.text.find(Testing::kDevKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("registryKeyShouldNotBeUsed"), std::string::npos) << line.text;
    }
    for (const auto& r : svc::Analytics::Records()) {
        EXPECT_EQ(r.value.find(Testing::kDevKey), std::string::npos);
        for (const auto& p : r.parameters) {
            // std::get throws when the value holds another type, so numeric parameters have to be
            // skipped.
            if (p.IsText()) EXPECT_EQ(std::get<std::string>(p.value).find(Testing::kDevKey), std::string::npos);
        }
    }
}

TEST_F(AttributionRun, AMissingDeveloperKeyIsReportedWithoutStoppingTheStart) {
    // The manager is reset and initialised again after the settings are replaced, so that Start
    // runs on settings without a key.
    eng::Resources::Register<eng::Json>("VeltraSdkSettings", eng::Json{{"timeout", 10}});
    VeltraSdkManager::ResetForTesting();
    VeltraSdkManager::Initialize({});
    eng::test::ConsoleCapture console;
    Start();
    EXPECT_TRUE(eng::Log::Contains("no developer key"));
    EXPECT_EQ(svc::AppsFlyerSdk::DevKey(), "");
    Step(2.1f);
    EXPECT_TRUE(service->Ready());
}

// ---- consent ----------------------------------------------------------------

struct ConsentCase {
    svc::ConsentStatus answer;
    svc::AttributionConsent handed;
};

TEST_F(AttributionRun, ConsentHandedOverIsWhatTheConsentMessageAnswered) {
    // The first flag is false only for NotRequired, and the other two are true only for Obtained.
    // Unknown and Required give the same result.
    const ConsentCase cases[] = {
        {svc::ConsentStatus::Unknown, {true, false, false}},
        {svc::ConsentStatus::Required, {true, false, false}},
        {svc::ConsentStatus::Obtained, {true, true, true}},
        {svc::ConsentStatus::NotRequired, {false, false, false}},
    };
    for (const auto& c : cases) {
        consent->status = c.answer;
        EXPECT_EQ(VeltraAppsFlyer::ConsentFromAnswer(), c.handed) << svc::ToString(c.answer);
    }
    consent->status = svc::ConsentStatus::Obtained;
    Start();
    EXPECT_EQ(svc::AppsFlyerSdk::Consent(), (svc::AttributionConsent{true, true, true}));
}

TEST_F(AttributionRun, ALaterConsentAnswerIsHandedOverOnceItArrives) {
    Start();
    ASSERT_EQ(svc::AppsFlyerSdk::Consent(), (svc::AttributionConsent{true, false, false}));
    Step(1.0f);
    EXPECT_EQ(svc::AppsFlyerSdk::Calls().back(), "start");  // still waiting, nothing resent

    consent->status = svc::ConsentStatus::Obtained;
    // The test only changes a field and notifies nobody, so the service has to notice the new
    // status by itself within two frames.
    Step(2 * kFrame);
    EXPECT_EQ(svc::AppsFlyerSdk::Consent(), (svc::AttributionConsent{true, true, true}));
    const auto& calls = svc::AppsFlyerSdk::Calls();
    // Guards the end() - 4 below, which is undefined on a shorter list.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
              (std::vector<std::string>{"stop", "consent", "resume", "start"}));

    // Handed over once only.
    const size_t count = calls.size();
    Step(1.0f);
    EXPECT_EQ(svc::AppsFlyerSdk::Calls().size(), count);
}

// ---- events and cross-promotion ------------------------------------------------

TEST_F(AttributionRun, EventsAndCrossPromotionReachTheSdkAtOnce) {
    // No start and no readiness needed.
    VeltraAppsFlyer::SendEvent("x");
    VeltraAppsFlyer::SendEvent("af_ad_view", {{"af_adrev_ad_type", "video_rewarded"}});
    EXPECT_EQ(svc::AppsFlyerSdk::Events(),
              (std::vector<svc::AttributionEvent>{{"x", {}}, {"af_ad_view", {{"af_adrev_ad_type", "video_rewarded"}}}}));

    VeltraTrackingHelper::CrossAppPromotionClick("com.veltra.other", "home_banner", {{"pid", "veltra_int"}},
                                                 VeltraSdkManager::instance.get());
    VeltraTrackingHelper::CrossAppPromotionImpression("com.veltra.third", "level_end", {{"slot", "2"}});
    EXPECT_EQ(svc::AppsFlyerSdk::CrossPromotions(),
              (std::vector<svc::CrossPromotion>{{"click", "com.veltra.other", "home_banner", {{"pid", "veltra_int"}}},
                                                {"impression", "com.veltra.third", "level_end", {{"slot", "2"}}}}));
    // Of the two calls only the click opens a page, so one URL is expected.
    ASSERT_EQ(eng::Platform::OpenedURLs().size(), 1u);
    EXPECT_NE(eng::Platform::OpenedURLs()[0].find("com.veltra.other"), std::string::npos);
}

TEST_F(AttributionRun, CallbacksAreLoggedWithTheirLabels) {
    Start();
    // The text of each callback is logged unchanged after its label, JSON included.
    svc::AppsFlyerSdk::DeliverConversionDataFail("timeout");
    svc::AppsFlyerSdk::DeliverAppOpenAttribution("{\"link\":\"x\"}");
    svc::AppsFlyerSdk::DeliverAppOpenAttributionFailure("no link");
    EXPECT_EQ(svc::AppsFlyerSdk::Logs(),
              (std::vector<std::string>{"didReceiveConversionDataWithError: timeout",
                                        "onAppOpenAttribution: {\"link\":\"x\"}",
                                        "onAppOpenAttributionFailure: no link"}));
}

}  // namespace
