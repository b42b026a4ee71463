/*
 * Feeds conversion data to the running service as JSON text and checks where it ends up: the
 * af_conversion_data event, the user properties, the sdk_tracking event and the stored
 * preferences. For the event, derived fields such as campaign_type are added, the fields are
 * ordered by priority and at most 25 are sent, once per install. The properties are compared with
 * the set saved last time and go out, with sdk_tracking, when the set differs. Preferences carry
 * this memory between deliveries and launches, so a test that wants a fresh result deletes the
 * key. ClearRecords empties only the recorded calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttributionFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/settings/UserData.h"
#include "support/ConsoleCapture.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

// Fixture for tests that need the whole path open: the service is started and analytics is made
// ready before the test body runs. Time has not moved yet, so the three-second wait is still
// ahead.
class ConversionData : public Testing::AttributionRun {
protected:
    ConversionData() {
        Start();
        MakeReady();
    }
    // The parameters of the only "af_conversion_data", as name=value.
    static Lines Conversion() {
        // EXPECT notes a failure and goes on, and ASSERT cannot be used in a function that returns
        // a value. The empty case therefore returns by itself, before ParametersOf looks for an
        // event that is not there.
        auto events = svc::Analytics::Events("af_conversion_data");
        EXPECT_EQ(events.size(), 1u);
        return events.empty() ? Lines{} : ParametersOf("af_conversion_data");
    }
    // The property set as last saved, which the next delivery is compared with.
    static std::string Stored() { return eng::PlayerPrefs::GetString(AppsFlyerHandle::kLastPropertySetKey); }
};

TEST_F(ConversionData, AnOrganicInstallIsLoggedOnceAndItsPropertySetOnce) {
    Deliver(R"({"af_status":"Organic","is_first_launch":true})");
    // campaign_type is derived, not delivered. Its priority 0 puts it ahead of is_first_launch,
    // which has priority 3. The JSON value true is sent as the text True.
    EXPECT_EQ(Conversion(), (Lines{"af_status=Organic", "campaign_type=Organic", "is_first_launch=True"}));
    EXPECT_TRUE(VeltraAppsFlyer::ConversionLogged());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ConversionLogged"), 1);
    EXPECT_EQ(UserData::UserCampaignSegment.Value(), "Organic");
    EXPECT_EQ(EventsNamed("sdk_tracking").size(), 1u);
    EXPECT_EQ(ParametersOf("sdk_tracking"), (Lines{"data=af_conversion_data", "type=update"}));
    // Of the three event fields only campaign_type becomes a property, so the saved set holds a
    // single pair.
    EXPECT_EQ(PropertiesSet(), (Lines{"campaign_type=Organic"}));
    EXPECT_EQ(Stored(), R"({"keys":["campaign_type"],"values":["Organic"]})");

    // The same data again changes nothing and is not logged again.
    Deliver(R"({"af_status":"Organic","is_first_launch":true})");
    // The records were not cleared in between, so a count of one covers both deliveries.
    EXPECT_EQ(EventsNamed("af_conversion_data").size(), 1u);
    EXPECT_EQ(EventsNamed("sdk_tracking").size(), 1u);
    EXPECT_EQ(PropertiesSet(), (Lines{"campaign_type=Organic"}));
}

TEST_F(ConversionData, ADeliveryThatChangesAPropertySendsTheWholeSetAgain) {
    Deliver(R"({"af_status":"Non-organic","media_source":"googleadwords_int","campaign":"US_ADROAShigh_0612"})");
    EXPECT_EQ(PropertiesSet(),
              (Lines{"media_source=googleadwords_int", "campaign=US_ADROAShigh_0612", "campaign_type=IAA"}));
    // Drops the recorded calls only. The saved property set and the mark that the event was logged
    // remain, and the second delivery is measured against them.
    svc::Analytics::ClearRecords();

    Deliver(R"({"af_status":"Non-organic","media_source":"unityads_int","campaign":"US_ADROAShigh_0612"})");
    EXPECT_TRUE(EventsNamed("af_conversion_data").empty());  // once per install
    EXPECT_EQ(EventsNamed("sdk_tracking").size(), 1u);
    EXPECT_EQ(PropertiesSet(),
              (Lines{"media_source=unityads_int", "campaign=US_ADROAShigh_0612", "campaign_type=IAA"}));
    EXPECT_EQ(Stored(), R"({"keys":["media_source","campaign","campaign_type"],)"
                        R"("values":["unityads_int","US_ADROAShigh_0612","IAA"]})");
}

TEST_F(ConversionData, TheCampaignNamesTheAdNetworkAndTheSegment) {
    struct Case {
        const char* campaign;
        const char* adNetwork;
        const char* type;
    };
    // The ad network is the start of the campaign name up to the first underscore, dash or space:
    // "JP-iap roas-7" gives JP. A name without a separator, such as "nosep", is taken whole.
    const Case cases[] = {
        {"US_BLDROAShigh_0520", "US", "Hybrid_High"},
        {"Brand - Spring", "Brand", "Organic"},
        {"summer_info", "summer", "FO"},
        {"JP-iap roas-7", "JP", "IAP"},
        {"nosep", "nosep", "Organic"},
    };
    for (const auto& c : cases) {
        svc::Analytics::ClearRecords();
        // The event goes out once per install, so without this the second case would send none and
        // Conversion would fail.
        eng::PlayerPrefs::DeleteKey("ConversionLogged");
        // The name is pasted into the JSON without escaping, so a case must not contain quotes or
        // backslashes.
        Deliver(std::string(R"({"campaign":")") + c.campaign + R"(","media_source":"Facebook Ads"})");
        const Lines got = Conversion();
        EXPECT_NE(std::find(got.begin(), got.end(), std::string("ad_network=") + c.adNetwork), got.end())
            << c.campaign;
        EXPECT_NE(std::find(got.begin(), got.end(), std::string("campaign_type=") + c.type), got.end()) << c.campaign;
        EXPECT_EQ(UserData::UserCampaignSegment.Value(), c.type) << c.campaign;
    }
}

TEST(CampaignType, EveryKeywordOfTheTableGivesItsType) {
    struct Case {
        const char* campaign;
        const char* type;
    };
    // Close names can part: bldroashigh gives Hybrid_High but bldroaslow Hybrid, and adroashigh
    // gives IAA but adroaslow IAA_Low. A name without a keyword, such as "brand", falls to
    // Organic.
    const Case cases[] = {
        {"x_BLDROAShigh_1", "Hybrid_High"}, {"x_bldroaslow_1", "Hybrid"},   {"x_ADROAShigh_1", "IAA"},
        {"x_ADROASlow_1", "IAA_Low"},       {"IAPROAS", "IAP"},             {"a iap roas b", "IAP"},
        {"a iap cpe b", "IAP"},             {"Hybrid", "Hybrid_High"},      {"bldroasd", "Hybrid_High"},
        {"bldd", "Hybrid_High"},            {"totalroasd", "Hybrid_High"},  {"totalroas d", "Hybrid_High"},
        {"hybridroas", "Hybrid_High"},      {"Discovery", "Hybrid"},        {"exact", "Hybrid"},
        {"a-roas", "IAA"},                  {"adroas", "IAA"},              {"a_roas", "IAA"},
        {"myroas", "IAA"},                  {"a-troas", "IAA"},             {"a_troas", "IAA"},
        {"ad roas", "IAA"},                 {"roas0", "IAA"},               {"roas7", "IAA"},
        {"AEO", "IAA"},                     {"cpe", "IAA"},                 {"cpa", "IAA"},
        {"FO", "FO"},                       {"x_fo_maxcvs", "FO"},          {"maxcvs", "FO"},
        {"info_ua", "FO"},                  {"brand", "Organic"},           {"", "Organic"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppsFlyerHandle::GetCampaignType(c.campaign, ""), c.type) << c.campaign;
    // Rows are tried from the top: a hybrid name that also holds "roas".
    EXPECT_EQ(AppsFlyerHandle::GetCampaignType("hybridroas_cpa", ""), "Hybrid_High");
    // The media source never decides.
    EXPECT_EQ(AppsFlyerHandle::GetCampaignType("brand", "roas_network_fo"), "Organic");
    // The reverse of the check above: a media source called Organic does not pull a keyword
    // campaign down to Organic.
    EXPECT_EQ(AppsFlyerHandle::GetCampaignType("cpa", "Organic"), "IAA");
}

TEST_F(ConversionData, FieldPriorities) {
    // GetPrior is a member function, so the test borrows the component that sits on the manager's
    // object and does not own it.
    const AppsFlyerHandle* handle = VeltraSdkManager::instance->gameObject()->GetComponent<AppsFlyerHandle>();
    ASSERT_NE(handle, nullptr);
    struct Case {
        const char* name;
        int prior;
    };
    // Fields with a lower number are sent first. A trailing space counts as part of the name:
    // "http_referrer " has priority 2 and "http_referrer" 3.
    const Case cases[] = {
        {"media_source", 0}, {"dma", 0},          {"campaign_type", 0},    {"af_sub1", 1},
        {"af_r", 1},         {"af_referrer", 1},  {"iscache", 1},          {"is_incentivized_x", 1},
        {"clickid", 2},      {"match_type", 2},   {"http_referrer ", 2},   {"http_referrer", 3},
        {"af_status2", 3},   {"is_first_launch", 3}, {"click_time_x", 3},
    };
    // The quotes in the failure message make a trailing space visible.
    for (const auto& c : cases) EXPECT_EQ(handle->GetPrior(c.name), c.prior) << '"' << c.name << '"';
}

TEST_F(ConversionData, FieldsGoByPriorityAndAtMostTwentyFiveAreSent) {
    std::string data = "{";
    // The extras stand first in the text, so the order expected below can come only from the
    // priorities. With the four named fields and the derived campaign_type there are 35
    // candidates, and extra_20 to extra_29 drop out.
    for (int i = 0; i < 30; ++i) data += "\"extra_" + std::to_string(i) + "\":\"v\",";
    data += R"("af_sub1":"s","clickid":"c","media_source":"tiktok","af_status":"Non-organic"})";
    Deliver(data);
    const Lines got = Conversion();
    // Has to stop the test on a wrong size, because the loop below reads up to index 24.
    ASSERT_EQ(got.size(), 25u);
    EXPECT_EQ(Lines(got.begin(), got.begin() + 5),
              (Lines{"media_source=tiktok", "af_status=Non-organic", "campaign_type=Organic", "af_sub1=s", "clickid=c"}));
    // The rest are the first of the priority-3 fields, in the order given.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(got[5 + i], "extra_" + std::to_string(i) + "=v");
}

TEST_F(ConversionData, ALongCampaignStaysOutOfTheEventButBecomesAProperty) {
    const std::string campaign = "UK_" + std::string(147, 'c');
    ASSERT_EQ(campaign.size(), 150u);
    Deliver(R"({"campaign":")" + campaign + R"(","af_cpi":0.35,"af_adset":null,"af_ad_id":1234})");
    const Lines got = Conversion();
    // The event leaves out the 150-character campaign and the null af_adset, yet ad_network is
    // still derived from the start of the campaign. Numbers arrive as text.
    EXPECT_EQ(got, (Lines{"ad_network=UK", "af_cpi=0.35", "af_ad_id=1234", "campaign_type=Organic"}));
    // The properties differ from the event in both directions: they keep the campaign and send
    // null as text, but have no ad_network.
    EXPECT_EQ(PropertiesSet(),
              (Lines{"campaign=" + campaign, "af_cpi=0.35", "af_adset=null", "af_ad_id=1234", "campaign_type=Organic"}));
}

TEST_F(ConversionData, AnAdCampaignIdStandsInForAMissingCampaignId) {
    // Without a campaign_id the value is sent under its own name, af_c_id. The second delivery has
    // both, and then only campaign_id is sent.
    Deliver(R"({"af_c_id":"987","media_source":"mintegral_int"})");
    EXPECT_EQ(PropertiesSet(), (Lines{"media_source=mintegral_int", "af_c_id=987", "campaign_type=Organic"}));
    svc::Analytics::ClearRecords();
    // Removes the set to compare with, so the second delivery is handled like a first one.
    eng::PlayerPrefs::DeleteKey(AppsFlyerHandle::kLastPropertySetKey);
    Deliver(R"({"af_c_id":"987","campaign_id":"555"})");
    EXPECT_EQ(PropertiesSet(), (Lines{"campaign_id=555", "campaign_type=Organic"}));
}

TEST_F(ConversionData, DataThatIsNotAnObjectIsIgnored) {
    // Valid JSON that is an array or a string is ignored just like broken or empty text. The four
    // texts share one run, so anything left behind by one would also fail the checks of the next.
    for (const char* text : {"[1,2]", "not json", "\"Organic\"", ""}) {
        Deliver(text);
        EXPECT_TRUE(svc::Analytics::Events().empty()) << text;
        EXPECT_TRUE(PropertiesSet().empty()) << text;
        EXPECT_FALSE(VeltraAppsFlyer::ConversionLogged()) << text;
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(AppsFlyerHandle::kLastPropertySetKey)) << text;
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("VeltraUserCampaignSegment")) << text;
    }
}

TEST_F(ConversionData, NothingIsSentBeforeThreeSecondsAfterAnalyticsStarted) {
    // Goes to the SDK directly and not through Deliver, so that the test itself controls the time
    // that passes afterwards.
    svc::AppsFlyerSdk::DeliverConversionData(R"({"af_status":"Organic"})");
    Step(3.0f - 2 * kFrame);
    EXPECT_TRUE(EventsNamed("af_conversion_data").empty());
    Step(3 * kFrame);
    EXPECT_EQ(EventsNamed("af_conversion_data").size(), 1u);
}

// Fixture in which the service runs but analytics does not. Each test decides when, or whether, to
// call MakeReady.
class ConversionWithoutAnalytics : public Testing::AttributionRun {
protected:
    ConversionWithoutAnalytics() { Start(); }
};

TEST_F(ConversionWithoutAnalytics, TheRoutineGivesUpAfterTheTimeOut) {
    eng::test::ConsoleCapture console;
    svc::AppsFlyerSdk::DeliverConversionData(R"({"af_status":"Organic"})");
    Step(10.0f - 2 * kFrame);
    EXPECT_FALSE(eng::Log::Contains("analytics has not started"));
    // Moves from two frames before the ten-second limit to one frame after it.
    Step(3 * kFrame);
    EXPECT_TRUE(eng::Log::Contains("AppsFlyerHandle: analytics has not started within 10"));

    // Analytics starting now finds nothing left waiting.
    MakeReady();
    // Longer than the three-second wait after analytics starts, so data that was still held would
    // show up here.
    Step(4.0f);
    EXPECT_TRUE(EventsNamed("af_conversion_data").empty());
    EXPECT_FALSE(VeltraAppsFlyer::ConversionLogged());
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("VeltraUserCampaignSegment"));
}

TEST_F(ConversionWithoutAnalytics, AnalyticsStartingWithinTheTimeOutStillGetsTheData) {
    svc::AppsFlyerSdk::DeliverConversionData(R"({"af_status":"Organic"})");
    // Nine seconds is within the ten-second limit, but the event goes out only at about twelve.
    // The limit therefore covers the wait for analytics to start and not the three seconds that
    // follow.
    Step(9.0f);
    MakeReady();
    Step(3.0f + 2 * kFrame);
    EXPECT_EQ(EventsNamed("af_conversion_data").size(), 1u);
}

TEST_F(ConversionWithoutAnalytics, TheStandInDeliversItsConversionDataOnceAfterTheStart) {
    // A second launch on the same install: the event is not sent again.
    svc::AppsFlyerSdk::SetSettings(svc::AttributionSettings{});
    // There is no Deliver call, as the SDK supplies its own data with these settings. Resetting
    // the manager and clearing the records makes each pass a new launch, while the preferences
    // stay in place and hold back the second event.
    for (int launch = 0; launch < 2; ++launch) {
        VeltraSdkManager::ResetForTesting();
        svc::AppsFlyerSdk::ClearRecords();
        svc::Analytics::ClearRecords();
        VeltraSdkManager::Initialize({});
        Start();
        MakeReady();
        Step(5.0f);
        EXPECT_EQ(EventsNamed("af_conversion_data").size(), launch == 0 ? 1u : 0u) << launch;
        // The second launch brings the same property set, so no update is reported either.
        EXPECT_EQ(EventsNamed("sdk_tracking").size(), launch == 0 ? 1u : 0u) << launch;
    }
}

TEST(DictStringString2Test, KeepsPairsInOrderAndReadsItsSavedForm) {
    DictStringString2 d;
    d.Set("media_source", "googleadwords_int");
    d.Set("campaign_type", "Organic");
    // Setting a key again replaces its value in place: three calls leave two pairs, and
    // campaign_type stays second.
    d.Set("campaign_type", "IAA");
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.GetString(), "media_source:googleadwords_int,campaign_type:IAA");
    EXPECT_EQ(d.ToJson(), R"({"keys":["media_source","campaign_type"],"values":["googleadwords_int","IAA"]})");
    auto back = DictStringString2::FromJson(d.ToJson());
    // FromJson gives an empty result for text it cannot use, so this check must precede the
    // dereferences below.
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Equal(d));
    EXPECT_EQ(back->GetString(), d.GetString());

    eng::test::ConsoleCapture console;
    EXPECT_EQ(d.Get("missing"), "");
    EXPECT_TRUE(eng::Log::Contains("not found"));
    // Refused in turn: empty text, an array, an object without values, two keys for one value, and
    // a key that is a number.
    for (const char* bad : {"", "[]", R"({"keys":["a"]})", R"({"keys":["a","b"],"values":["1"]})", R"({"keys":[1],"values":["1"]})"})
        EXPECT_FALSE(DictStringString2::FromJson(bad)) << bad;

    DictStringString2 other;
    other.Set("campaign_type", "IAA");
    other.Set("media_source", "googleadwords_int");
    EXPECT_TRUE(d.Equal(other));  // the same pairs in another order
    // Keys and count still match here, so only a comparison of the values can tell the two apart.
    other.Set("campaign_type", "FO");
    EXPECT_FALSE(d.Equal(other));
}

}  // namespace
