/*
 * Checks how the personalization service starts from a registry entry, how its results are read in
 * typed form, and how its analytics handler subscribes. The fixture puts the API keys into the
 * settings resource before a service is built, because Initialize takes the keys from there and
 * not from the entry. The result tests need no fixture: they build results straight from JSON
 * text. The handler test works on a local analytics object and counts its listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/personalization/VeltraOrvello.h"
#include "support/ConsoleCapture.h"
#include "support/TestRuntime.h"

using namespace Veltra;

namespace {

constexpr const char* kAndroidKey = "orv-android-test-key-0001";
constexpr const char* kIosKey = "orv-ios-test-key-0002";

// The member rt is built before the constructor body and destroyed after the destructor body, so
// the runtime is alive while preferences, resources and the SDK manager are set up and reset.
class Personalisation : public ::testing::Test {
protected:
    Personalisation() {
        eng::PlayerPrefs::OpenInMemory();
        eng::Resources::Register<eng::Json>(
            "VeltraSdkSettings", eng::Json{{"orvelloAndroidApiKey", kAndroidKey}, {"orvelloIosApiKey", kIosKey}});
    }
    ~Personalisation() override {
        VeltraSdkManager::ResetForTesting();
        eng::Resources::Unregister<eng::Json>("VeltraSdkSettings");
    }
    // FromJson hands over an owning pointer, and release() passes that ownership to the new
    // unique_ptr. The static_cast is not checked at run time, so this holds only while FromJson
    // builds a VeltraOrvello.
    static std::unique_ptr<VeltraOrvello> Make(const eng::Json& entry) {
        return std::unique_ptr<VeltraOrvello>(static_cast<VeltraOrvello*>(VeltraOrvello::FromJson(entry).release()));
    }

    eng::test::TestRuntime rt;
};

TEST_F(Personalisation, StartsReadyAtOnceWithoutTrailingSlashes) {
    auto service = Make(eng::Json::parse(R"({"config": {"trackingBaseUrl": "https://t.example/v1//",
                                                        "cacheTtlSeconds": 600, "timeoutSeconds": 4}})"));
    // Counted rather than flagged, so a second call would show. Nothing is pumped between
    // Initialize and the check, so the callback has to run before Initialize returns.
    int told = 0;
    service->Initialize([&](IVeltraService* s) {
        EXPECT_EQ(s, service.get());
        ++told;
    });
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(service->Ready());
    EXPECT_EQ(VeltraOrvello::instance, service.get());
    EXPECT_EQ(service->config->trackingBaseUrl, "https://t.example/v1");
    EXPECT_EQ(service->config->cacheTtlSeconds, 600);
    EXPECT_EQ(service->config->timeoutSeconds, 4);
    // The entry gives no personalizationBaseUrl, so a non-empty value here must come from a
    // default.
    EXPECT_FALSE(service->config->personalizationBaseUrl.empty());
    EXPECT_EQ(service->ServiceType(), VeltraServiceType::OrvelloService);
}

TEST_F(Personalisation, TheApiKeysComeFromTheSettingsAndAreNeverPrinted) {
    eng::test::ConsoleCapture console;
    auto service = Make(eng::Json::parse(
        R"({"config": {"trackingBaseUrl": "https://t.example", "androidApiKey": "entryKeyNotUsed"}})"));
    service->Initialize({});
    // ApiKey() yields the Android key under this test runtime, while the iOS key is still loaded
    // beside it.
    EXPECT_EQ(service->config->ApiKey(), kAndroidKey);
    EXPECT_EQ(service->config->iosApiKey, kIosKey);
    EXPECT_TRUE(eng::Log::Contains("API keys in the registry entry are ignored"));
    // The ignored entry key is searched for as well: the warning about it must not quote it.
    for (const auto& line : eng::Log::Captured()) {
        for (const char* secret : {kAndroidKey, kIosKey, "entryKeyNotUsed"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

TEST_F(Personalisation, WithoutAConfigTheServiceCannotStart) {
    eng::test::ConsoleCapture console;
    auto service = Make(eng::Json::object());
    // Stays false because a failed start does not call back; a caller learns of it from Ready()
    // and the log.
    bool told = false;
    service->Initialize([&](IVeltraService*) { told = true; });
    EXPECT_FALSE(service->Ready());
    EXPECT_FALSE(told);
    EXPECT_TRUE(eng::Log::Contains("VeltraOrvello: no config is set"));
}

TEST(PersonalizationResultTest, TypedGettersReadEachKindOfValue) {
    const PersonalizationResult r("rule", R"({"a":"12","b":3.9,"c":"TRUE","d":null,"e":-3.9,"f":4294967297,
        "g":true,"h":" (1,234) ","i":"12.5","j":"abc","k":1e300,"l":[1,2],"m":7,"n":"1.5e2","o":1})",
                                  true);
    EXPECT_TRUE(r.Success());
    EXPECT_EQ(r.RuleName(), "rule");
    struct IntCase {
        const char* key;
        int expected;
    };
    // The fallback -7 equals no real reading, so it marks a refused value. Fractions are cut
    // toward zero (3.9 gives 3, -3.9 gives -3). 4294967297 is 2^32 + 1 and wraps to 1, yet 1e300
    // is clamped to 2147483647. In texts, brackets mean negative and commas are skipped, so "
    // (1,234) " gives -1234; "1.5e2" is whole and gives 150, but "12.5" is not and is refused.
    const IntCase ints[] = {
        {"a", 12},  {"b", 3},  {"e", -3},  {"f", 1},  {"g", -7},  {"h", -1234},  {"i", -7},
        {"j", -7},  {"k", 2147483647}, {"m", 7}, {"n", 150}, {"d", -7}, {"missing", -7},
    };
    for (const auto& c : ints) EXPECT_EQ(r.GetInt(c.key, -7), c.expected) << c.key;

    EXPECT_FLOAT_EQ(r.GetFloat("a", 0), 12.0f);
    EXPECT_FLOAT_EQ(r.GetFloat("b", 0), 3.9f);
    EXPECT_FLOAT_EQ(r.GetFloat("i", 0), 12.5f);
    EXPECT_FLOAT_EQ(r.GetFloat("m", 0), 7.0f);
    EXPECT_FLOAT_EQ(r.GetFloat("g", -1), -1.0f);
    EXPECT_FLOAT_EQ(r.GetFloat("j", -1), -1.0f);
    // 1e300 is beyond the float range and becomes infinity, where GetInt clamps it.
    EXPECT_TRUE(std::isinf(r.GetFloat("k", 0)));

    EXPECT_TRUE(r.GetBool("c", false));
    EXPECT_TRUE(r.GetBool("g", false));
    EXPECT_FALSE(r.GetBool("o", true));  // 1 is not the text "true": false, not the default
    // A text other than "true" in any case reads as false, even with a default of true.
    EXPECT_FALSE(r.GetBool("j", true));
    EXPECT_TRUE(r.GetBool("d", true));  // null: the default

    EXPECT_EQ(r.GetString("d", "x"), "x");
    EXPECT_EQ(r.GetString("a", "x"), "12");
    EXPECT_EQ(r.GetString("g", "x"), "True");
    EXPECT_EQ(r.GetString("m", "x"), "7");
    EXPECT_EQ(r.GetString("l", "x"), "[1,2]");
    // A key holding null counts as present, although the getters answer their default for it.
    EXPECT_TRUE(r.HasKey("d"));
    EXPECT_FALSE(r.HasKey("missing"));

    EXPECT_EQ(r.GetValue<std::vector<int>>("l", {}), (std::vector<int>{1, 2}));
    EXPECT_EQ(r.GetValue<int>("j", 5), 5);  // a text that is no number
    EXPECT_EQ(r.GetValue<std::string>("d", "y"), "y");
    EXPECT_EQ(r.ToDictionary().size(), 15u);
}

TEST(PersonalizationResultTest, FailedAndUnreadableResultsAnswerDefaults) {
    const PersonalizationResult failed = PersonalizationResult::Failed("r");
    const PersonalizationResult unreadable("r", "{not json", true);
    const PersonalizationResult notAnObject("r", "[1]", true);
    const PersonalizationResult unsuccessful("r", R"({"a":1})", false);
    // Only the last of the four holds a readable "a", and its value 1 must stay hidden because the
    // rule did not succeed. Each getter therefore returns the fallback, never 1.
    for (const auto* r : {&failed, &unreadable, &notAnObject, &unsuccessful}) {
        EXPECT_FALSE(r->HasKey("a"));
        EXPECT_EQ(r->GetInt("a", 9), 9);
        EXPECT_FLOAT_EQ(r->GetFloat("a", 9), 9.0f);
        EXPECT_TRUE(r->GetBool("a", true));
        EXPECT_EQ(r->GetString("a", "z"), "z");
        EXPECT_EQ(r->GetValue<int>("a", 9), 9);
        EXPECT_TRUE(r->ToDictionary().empty());
    }
    EXPECT_FALSE(failed.Success());
    EXPECT_TRUE(unreadable.Success());  // parsed or not, the rule answered
    EXPECT_EQ(unreadable.RawJson(), "{not json");
}

TEST(OrvelloHandlerTest, AttachingAndDisposingLeavesNoListenerBehind) {
    // Declared outside the block so that it outlives the handler and its listeners can still be
    // counted afterwards.
    VeltraFirebaseAnalytic analytic;
    {
        OrvelloHandler handler;
        handler.Initialize(analytic);
        EXPECT_EQ(analytic.OnLogEvent.ListenerCount(), 1u);
        EXPECT_EQ(analytic.OnSetUserProperty.ListenerCount(), 1u);
        handler.Initialize(analytic);  // attaching again does not double up
        EXPECT_EQ(analytic.OnLogEvent.ListenerCount(), 1u);
        handler.Dispose();
        EXPECT_EQ(analytic.OnLogEvent.ListenerCount(), 0u);
        EXPECT_EQ(analytic.OnSetUserProperty.ListenerCount(), 0u);
        // Attaching works again after Dispose, and it gives the destructor a live subscription to
        // remove.
        handler.Initialize(analytic);
    }  // gone: unsubscribed
    EXPECT_EQ(analytic.OnLogEvent.ListenerCount(), 0u);
    EXPECT_TRUE(OrvelloHandler::k_AutoTrackedEvents().contains("session_start"));
}

}  // namespace
