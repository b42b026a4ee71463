// Ad revenue reporting, the network-name table, the ad milestones, the ad
// duration tracker and the user-value thresholds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/AdDurationTracker.h"
#include "sdk/analytics/VeltraLogAdEvents.h"
#include "sdk/analytics/VeltraTrackingUserValue.h"
#include "sdk/remoteconfig/VeltraFirebaseConfig.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

// The analytics service as started, with the ad milestone lists given here.
class StartedService : public VeltraFirebase {
public:
    // The counts are comma-separated text, such as "1,2,5". They go into the config before
    // BeginInitialize runs, so the start already finds them; every other setting keeps the default
    // of a freshly made config.
    StartedService(std::string rewarded, std::string impressions) {
        auto asset = std::make_shared<VeltraFirebaseConfig>();
        asset->completeRewardAdsLogs = std::move(rewarded);
        asset->paidAdImpressionLogs = std::move(impressions);
        config = asset;
        BeginInitialize({});
    }
};

// The base constructor clears the run state before this one sets the ready flags. In the opposite
// order the reset would come last and the tests could not rely on the flags.
class AdTracking : public Testing::AnalyticsRun {
protected:
    AdTracking() { MakeReady(); }

    // Everything except platform and revenue is fixed here, so the literals expected below
    // (unit-7, fb-1, win_popup, admob) trace back to this call. The network name admob comes from
    // the adapter class name, not from the platform argument.
    static void Revenue(AdsPlatform platform, double revenue) {
        VeltraAnalyticTracker::LogRevenue(platform, "unit-7", "com.example.AdmobMaxAdapter", revenue, "exact",
                                          AdTypeLog::interstitial, "fb-1", "win_popup", "USD");
    }
};

TEST_F(AdTracking, APaidImpressionSendsItsTenParametersInOrder) {
    Revenue(AdsPlatform::applovinmax, 0.0123);
    // The micros are the revenue times one million: 0.0123 gives 12300. The plain value passes
    // through a float, so the expectation is built from 0.0123f as well; Describe prints six
    // decimals and strips trailing zeros, which leaves 0.0123.
    const Lines expected = {
        "valuemicros=double:12300", Describe({"value", static_cast<double>(0.0123f)}),
        "currency=USD",           "precision=exact",
        "ad_format=interstitial", "fb_instance_id=fb-1",
        "ad_placement=win_popup", "ad_source=admob",
        "ad_platform=applovinmax", "ad_id=unit-7",
    };
    EXPECT_EQ(Sent(), (Lines{"paid_ad_impression", "ad_impression"}));
    EXPECT_EQ(ParametersOf("paid_ad_impression"), expected);
    EXPECT_EQ(ParametersOf("ad_impression"), expected);
    // Straight to the service: no connection type.
    EXPECT_EQ(svc::Analytics::Events("paid_ad_impression")[0].parameters.size(), 10u);
}

TEST_F(AdTracking, GoogleImpressionsSendPaidAdImpressionOnly) {
    Revenue(AdsPlatform::googleadmob, 0.01);
    EXPECT_EQ(Sent(), Lines{"paid_ad_impression"});
}

TEST_F(AdTracking, TheAttributionRecordCarriesTheFormatAndThePlacement) {
    Revenue(AdsPlatform::applovinmax, 0.5);
    ASSERT_EQ(VeltraAppsFlyer::AdRevenues().size(), 1u);
    const auto& r = VeltraAppsFlyer::AdRevenues()[0];
    // The monetization network is read from the adapter, so it says admob even though the
    // impression came through applovinmax.
    EXPECT_EQ(r.monetizationNetwork, "admob");
    EXPECT_EQ(r.mediationNetwork, 3);
    EXPECT_EQ(r.currencyIso4217Code, "USD");
    EXPECT_DOUBLE_EQ(r.eventRevenue, 0.5);
    // The format fills both ad_type and ad_unit, and the placement fills both placement and
    // segment.
    EXPECT_EQ(r.additionalParameters, (VeltraAppsFlyer::EventValues{{"af_quantity", "1"},
                                                                     {"ad_type", "interstitial"},
                                                                     {"ad_unit", "interstitial"},
                                                                     {"placement", "win_popup"},
                                                                     {"segment", "win_popup"}}));
}

TEST_F(AdTracking, ImpressionsBeforeTheServiceStartedReachOnlyAttributionAndTheLifetimeValue) {
    VeltraAnalyticTracker::FirebaseReady = false;
    Revenue(AdsPlatform::applovinmax, 0.25);
    VeltraAnalyticTracker::FirebaseReady = true;
    // Flushing the queues after the service is marked ready tells a dropped event from a postponed
    // one: a queued impression would turn up in the check below.
    VeltraTrackingHelper::TryToPostQueues();
    EXPECT_TRUE(svc::Analytics::Events("paid_ad_impression").empty());
    EXPECT_EQ(VeltraAppsFlyer::AdRevenues().size(), 1u);
    EXPECT_FLOAT_EQ(VeltraAnalyticTracker::vt_ltv_iaa(), 0.25f);
}

TEST_F(AdTracking, TheLifetimeValueGrowsAndTellsEachIncreaseButNotAZeroOne) {
    std::vector<float> added;
    // The handler keeps a reference to a local vector, so the event must not be raised once the
    // test body has ended.
    VeltraAnalyticTracker::OnLtvIaaAdded += [&added](float v) { added.push_back(v); };
    Revenue(AdsPlatform::applovinmax, 0.01);
    Revenue(AdsPlatform::applovinmax, 0.02);
    Revenue(AdsPlatform::applovinmax, 0);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_NEAR(added[0], 0.01f, 1e-6);
    EXPECT_NEAR(added[1], 0.02f, 1e-6);
    EXPECT_NEAR(VeltraAnalyticTracker::vt_ltv_iaa(), 0.03f, 1e-6);
    // Only the first four characters are compared, because the text of a float sum may carry extra
    // digits. A property that was never set becomes an empty string and fails the comparison
    // instead of throwing.
    EXPECT_EQ(svc::Analytics::UserProperty("vt_ltv_iaa").value_or("").substr(0, 4), "0.03");
}

// ---- network names ------------------------------------------------------------

struct NetworkCase {
    const char* adapter;
    AdsPlatform platform;
    const char* name;
};

class NetworkNames : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkNames, ComeFromTheFirstMatchingRowOrThePlatform) {
    EXPECT_EQ(VeltraTrackingHelper::GetNetworkName(GetParam().adapter, GetParam().platform), GetParam().name);
}

// Row order matters: GoogleAdManagerMediationAdapter also contains "Google", yet must give
// googleadmanager, while GoogleAdapter gives admob. When no row matches, or the adapter is empty,
// the platform decides, and googleadmob then reads admob rather than its enum name.
INSTANTIATE_TEST_SUITE_P(
    Table, NetworkNames,
    ::testing::Values(NetworkCase{"com.example.AdmobMaxAdapter", AdsPlatform::applovinmax, "admob"},
                      NetworkCase{"com.ads.GoogleAdManagerMediationAdapter", AdsPlatform::googleadmob, "googleadmanager"},
                      NetworkCase{"com.ads.MetaMediationAdapter", AdsPlatform::googleadmob, "facebook"},
                      NetworkCase{"com.ads.MtgAdapter", AdsPlatform::googleadmob, "mintegral"},
                      NetworkCase{"GoogleAdapter", AdsPlatform::applovinmax, "admob"},
                      NetworkCase{"", AdsPlatform::googleadmob, "admob"},
                      NetworkCase{"com.ads.SomethingElse", AdsPlatform::applovinmax, "applovinmax"},
                      NetworkCase{"nothing.known", AdsPlatform::ironsource, "ironsource"},
                      // Only the part after the last dot is read.
                      NetworkCase{"unity.ads.Plain", AdsPlatform::googleadmob, "admob"}));

// ---- milestones ---------------------------------------------------------------

TEST_F(AdTracking, RewardedAndImpressionMilestonesAreSentOnceEachAtTheirCounts) {
    StartedService service("1,2,5", "1,20");
    MakeReady();
    eng::PlayerPrefs::SetFloat("vt_ltv_iaa", 0.5f);
    // Both loops run one call past the last milestone, which shows that nothing is sent between or
    // beyond the listed counts.
    for (int i = 0; i < 6; ++i) VeltraLogRecursive::CheckLogCompleteRewardedAdsUA();
    for (int i = 0; i < 21; ++i) VeltraLogRecursive::CheckLogPaidAdsImpressionUA();
    // The first rewarded milestone has no number suffix, while the first impression milestone ends
    // in _01. Later ones carry the count padded to two digits.
    EXPECT_EQ(Sent(), (Lines{"complete_rwd", "complete_rwd_02", "complete_rwd_05", "paid_ad_impression_01",
                             "paid_ad_impression_20"}));
    // The value sent is the lifetime value stored above; 0.5 is exact as a float, so it prints
    // without stray digits.
    EXPECT_EQ(ParametersOf("complete_rwd_05"), Lines{"value=double:0.5"});
    Lines attribution;
    for (const auto& e : VeltraAppsFlyer::SentEvents()) attribution.push_back(e.eventName);
    EXPECT_EQ(attribution, Sent());
    // The counters keep rising after the last milestone has been sent.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("show_rewarded_count", 0), 6);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("paid_ad_impression_count", 0), 21);
}

TEST_F(AdTracking, TheBestRewardedEcpmOnlyRises) {
    eng::PlayerPrefs::SetFloat("vt_max_eCPM_rewarded", 1.5f);
    // The eCPM is the revenue of one impression times 1000: 0.00215 becomes 2.15 and replaces the
    // stored 1.5. The later 0.001 becomes 1.0 and leaves 2.15 in place.
    VeltraLogRecursive::CheckECPMRewarded(0.00215);
    EXPECT_FLOAT_EQ(VeltraLogRecursive::vt_max_eCPM_rewarded(), 2.15f);
    VeltraLogRecursive::CheckECPMRewarded(0.001);
    EXPECT_FLOAT_EQ(VeltraLogRecursive::vt_max_eCPM_rewarded(), 2.15f);
}

// ---- ad events ------------------------------------------------------------------

TEST_F(AdTracking, AnAdDurationWithoutAClickCarriesNeitherClickNorBounceBack) {
    // The two empty optionals leave their parameters out altogether, whereas a zero duration and a
    // zero click count are still sent as int:0.
    VeltraLogAdDuration("applovinmax", "interstitial", "MaxBidding", "0.0015",
                        AdDurationTracker::AdMetrics(0, 0, std::nullopt, std::nullopt))
        .Post(false);
    EXPECT_EQ(ParametersOf("ad_duration"),
              (Lines{"ad_source=MaxBidding", "ad_value=0.0015", "format=interstitial", "ad_duration=int:0",
                     "ad_click_count=int:0", "mediationPlatform=applovinmax", "network_connect_type=wifi"}));
}

TEST_F(AdTracking, AdsStateIsSentOnlyWhenTheRemoteSwitchIsOn) {
    VeltraLogAdsState("banner", "loaded").Post(false);
    EXPECT_TRUE(Sent().empty());
    // An event waiting in the queue would also leave Sent() empty, so the queue is checked too.
    EXPECT_TRUE(VeltraTrackingHelper::NotReadyQueues().empty());
}

// ---- the duration tracker -----------------------------------------------------

class DurationTracker : public ::testing::Test {
protected:
    void SetUp() override {
        // With the clock pinned, time moves only through After, so the measured spans don't depend
        // on how fast the test runs.
        eng::Clock::Pin(*eng::DateTime::FromParts(2025, 3, 1, 12, 0));
        tracker.Reset();
    }
    // The clock is shared by the whole process; left pinned, it would carry this fixed time into
    // later tests.
    void TearDown() override { eng::Clock::Release(); }
    void After(double seconds) { eng::Clock::Advance(eng::TimeSpan::FromSeconds(seconds)); }
    AdDurationTracker tracker;
};

TEST_F(DurationTracker, ADismissalWithoutAShowIsTheZeroRecord) {
    // A click that comes before any show must not be counted, hence the zero click count below.
    tracker.OnUserClickedAd();
    auto m = tracker.OnAdDismissedFullScreenContent();
    EXPECT_EQ(m.AdDuration, 0);
    EXPECT_EQ(m.AdClickCount, 0);
    EXPECT_FALSE(m.AdClickTime);
    EXPECT_FALSE(m.AdBounceBackTime);
}

TEST_F(DurationTracker, ClicksAndAbsencesAreMeasured) {
    // Timeline in seconds: shown at 0, clicked at 1.2, left at 3.0, back at 8.6, clicked again and
    // dismissed at 10.4. That leaves 4.8 s in front of the ad, which rounds to 5.
    tracker.OnAdShowedFullScreenContent();
    After(1.2);
    tracker.OnUserClickedAd();
    After(1.8);
    tracker.OnUserLeavesApp();
    After(5.6);
    tracker.OnUserReturnsToApp();
    After(1.8);
    tracker.OnUserClickedAd();
    auto m = tracker.OnAdDismissedFullScreenContent();
    EXPECT_EQ(m.AdDuration, 5);  // 10.4 s less 5.6 s away
    EXPECT_EQ(m.AdClickCount, 2);
    EXPECT_EQ(m.AdClickTime, 2);
    EXPECT_EQ(m.AdBounceBackTime, 5);
}

TEST_F(DurationTracker, AnExactHalfRoundsToEven) {
    tracker.OnAdShowedFullScreenContent();
    // A tie goes to the even neighbour, so 4.5 gives 4; rounding halves upwards would give 5.
    After(4.5);
    EXPECT_EQ(tracker.OnAdDismissedFullScreenContent().AdDuration, 4);
}

// ---- user value ---------------------------------------------------------------

class UserValue : public AdTracking {
protected:
    // Initialize connects the tracker to the revenue and ad-closed events, which lets the tests
    // below raise those events directly instead of going through LogRevenue.
    UserValue() {
        UserData::SetLevel(40, "classic");
        VeltraTrackingUserValue::Initialize();
    }
    // The value and currency of every event of that name, as "value currency".
    static Lines Posts(const std::string& name) {
        Lines out;
        for (const auto& e : svc::Analytics::Events(name)) {
            char text[64];
            // The value must be the first parameter, as a double, and the currency the second, as
            // text; std::get throws on another type. Four decimals hide the float error of
            // repeated additions.
            std::snprintf(text, sizeof text, "%.4f %s", std::get<double>(e.parameters[0].value),
                          std::get<std::string>(e.parameters[1].value).c_str());
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(UserValue, TheLevelBucketPostsAfterTenImpressionsAtTheThresholdLevel) {
    for (int i = 0; i < 10; ++i) VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.01f);
    EXPECT_TRUE(Posts("user_start_level_36").empty());
    // The eleventh revenue triggers the post but isn't part of it: the event carries the ten
    // earlier ones, 10 x 0.01 = 0.1000, without the 0.5.
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.5f);
    EXPECT_EQ(Posts("user_start_level_36"), Lines{"0.1000 XXX"});
    // The default of -1 distinguishes a counter that was reset to 0 from one that was never
    // written.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("User_Value_Count_By_Level", -1), 0);
}

TEST_F(UserValue, TheEcpmBucketWaitsForTheBestRewardedEcpm) {
    eng::PlayerPrefs::SetFloat("vt_max_eCPM_rewarded", 9.99f);
    for (int i = 0; i < 12; ++i) VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.01f);
    EXPECT_TRUE(Posts("user_rwd_value_10").empty());
    // The threshold is inclusive: 9.99 holds the bucket back and exactly 10 releases it. Revenue
    // gathered while waiting is kept, so the next impression posts 12 x 0.01 = 0.1200, again
    // without its own share.
    eng::PlayerPrefs::SetFloat("vt_max_eCPM_rewarded", 10);
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.01f);
    EXPECT_EQ(Posts("user_rwd_value_10"), Lines{"0.1200 XXX"});
}

TEST_F(UserValue, TheDefaultPindleEntryPostsAtItsThresholdThenAtEveryRevenue) {
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.04f);
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.04f);
    EXPECT_TRUE(Posts("pindle_iaa_top50_day3").empty());
    // Here the triggering revenue does count: 0.08 is still too little, 0.12 posts the whole sum,
    // and from then on each revenue is posted alone, as with 0.02.
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.04f);
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.02f);
    EXPECT_EQ(Posts("pindle_iaa_top50_day3"), (Lines{"0.1200 USD", "0.0200 USD"}));
}

TEST_F(UserValue, KelpaPostsOnceEnoughAdsWereWatched) {
    for (int i = 0; i < 3; ++i) VeltraTrackingUserValue::OnWatchAds(AdsModule::AdPlacement::Interstitial);
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.03f);
    EXPECT_TRUE(Posts("kelpa_watch_5_ads").empty());
    VeltraTrackingUserValue::OnWatchAds(AdsModule::AdPlacement::Rewarded);
    // Watching the ad only raises the count; the next revenue makes the post, which carries all
    // revenue so far, 0.03 + 0.01.
    VeltraAnalyticTracker::OnLtvIaaAdded.Invoke(0.01f);
    EXPECT_EQ(Posts("kelpa_watch_5_ads"), Lines{"0.0400 USD"});
    EXPECT_TRUE(Posts("kelpa_watch_5_rwd_ads").empty());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("kelpa_watch_rwd_ads_count", 0), 1);
}

TEST_F(UserValue, AClosedAdOfTheAdsServiceCountsAsWatched) {
    // Raising the ads service's own event, rather than calling OnWatchAds, checks the subscription
    // as well. The banner adds to the total but not to the rewarded count.
    AdsModule::VeltraAds::OnAdShowComplete.Invoke(AdsModule::AdPlacement::Rewarded);
    AdsModule::VeltraAds::OnAdShowComplete.Invoke(AdsModule::AdPlacement::Banner);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("kelpa_watch_ads_count", 0), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("kelpa_watch_rwd_ads_count", 0), 1);
}

}  // namespace
