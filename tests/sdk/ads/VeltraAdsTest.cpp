/*
 * Runs the ads service against test mediations and units, from start-up through unit lists and
 * fallback ids to shows and their gates. Time passes only through Step and StepFrames, so a test
 * sets its remote values, starts the service, steps past the start delay and lets the mediations
 * report before it expects readiness. Show callbacks are answered on a later frame, so frames must
 * also be stepped before the answers are checked. ShowTest does the start-up once in its SetUp and
 * offers loaded units. Part of the state is static in VeltraAds, and some tests call it with no
 * service at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AdsDoubles.h"
#include "sdk/settings/UserData.h"

using namespace Veltra;
using namespace Veltra::Testing;
using Ids = std::vector<std::string>;
using Answers = std::vector<bool>;

namespace {

// ---- start-up --------------------------------------------------------------------

TEST_F(AdsTest, MediationsStartHalfASecondAfterInitialize) {
    auto m = Mediation(MediationType::Max);
    StartAds({m});
    EXPECT_EQ(VeltraAds::instance, ads.get());
    // One frame is still short of the half second; the second one reaches it.
    StepFrames(1);
    EXPECT_EQ(m->initializeCount, 0);
    StepFrames(1);
    EXPECT_EQ(m->initializeCount, 1);
    // More time neither starts the mediation again nor makes the service ready, because readiness
    // depends on the mediation's report and this one never reports.
    Step(5);
    EXPECT_EQ(m->initializeCount, 1);
    EXPECT_FALSE(ads->Ready());
}

TEST_F(AdsTest, NewUnitsAreRequestedAfterTheirFormatsDelay) {
    // Seconds from the moment a unit arrives to its first request. The spread keeps the formats
    // from all loading at once.
    const std::map<AdType, float> delay = {
        {AdType::Interstitial, 5}, {AdType::Rewarded, 3},          {AdType::Banner, 1},
        {AdType::LargeBanner, 1},  {AdType::NativeAds, 2},         {AdType::AppOpenAd, 4},
        {AdType::CollapsibleBanner, 1}, {AdType::MREC, 2},         {AdType::InterstitialVideo, 5},
        {AdType::NativeAdsAdvanced, 2},
    };
    auto m = Mediation(MediationType::Max);
    for (const auto& [type, seconds] : delay) m->AddEditorUnit(type, {"id-" + ToString(type)});
    StartAds({m});
    Step(1.0f);
    m->Report();  // the units arrive at 1 s
    // This runs to 8 s, past the longest wait: an interstitial that arrives at 1 s is requested at
    // 1 + 5 = 6 s.
    Step(7);
    for (const auto& [type, seconds] : delay) {
        auto unit = m->Made(type);
        ASSERT_TRUE(unit) << ToString(type);
        // Exactly one, because no load is finished here and a request still in flight must not be
        // repeated.
        ASSERT_EQ(unit->requestTimes.size(), 1u) << ToString(type);
        EXPECT_NEAR(unit->requestTimes[0], 1.0f + seconds, kFrame) << ToString(type);
    }
}

TEST_F(AdsTest, ReadyOnlyOnceEveryStartedMediationReported) {
    auto max = Mediation(MediationType::Max);
    auto admob = Mediation(MediationType::Admob);
    StartAds({max, admob});
    Step(1);
    max->Report();
    max->Report();
    EXPECT_FALSE(ads->Ready()) << "a mediation reporting twice counts once";
    // The placement map is built when the service becomes ready, not while reports are still
    // coming in.
    EXPECT_FALSE(ads->HasPlacementMap());
    EXPECT_EQ(readyReports, 0);
    admob->Report();
    EXPECT_TRUE(ads->Ready());
    EXPECT_TRUE(ads->HasPlacementMap());
    EXPECT_EQ(readyReports, 1);
    admob->Report();
    EXPECT_EQ(readyReports, 1) << "later reports change nothing";
}

TEST_F(AdsTest, WithNoMediationTheServiceIsReadyWithNothingToShow) {
    StartAds({});
    StepFrames(1);
    // Even with nothing to wait for, readiness comes after the usual start delay and not inside
    // StartAds.
    EXPECT_FALSE(ads->Ready());
    StepFrames(1);
    EXPECT_TRUE(ads->Ready());
    EXPECT_EQ(readyReports, 1);
    EXPECT_EQ(LinesContaining("no mediation"), 1u);
    Answers answers;
    // The return value says at once that nothing was shown; the callback gives the same answer a
    // frame later.
    EXPECT_FALSE(VeltraAds::ShowInterstitial([&](bool r) { answers.push_back(r); }));
    StepFrames(1);
    EXPECT_EQ(answers, Answers{false});
}

// Force leaves only the preferred mediation running. Admob never starts and never reports, so it
// must not be counted among those that readiness waits for.
TEST_F(AdsTest, AForcedPriorityMediationStartsAlone) {
    Remote("priority_mediation", "Max");
    Remote("force_mediation_prioritize", "true");
    auto admob = Mediation(MediationType::Admob);
    auto max = Mediation(MediationType::Max);
    StartAds({admob, max});
    Step(1);
    EXPECT_EQ(max->initializeCount, 1);
    EXPECT_EQ(admob->initializeCount, 0);
    max->Report();
    EXPECT_TRUE(ads->Ready());
}

TEST_F(AdsTest, APriorityMediationWithoutForceStartsFirst) {
    Remote("priority_mediation", "Max");
    auto admob = Mediation(MediationType::Admob);
    auto max = Mediation(MediationType::Max);
    auto admob2 = Mediation(MediationType::Admob);
    StartAds({admob, max, admob2});
    Step(1);
    // Without force the priority changes only the order: all three are started.
    EXPECT_EQ(admob->initializeCount + max->initializeCount + admob2->initializeCount, 3);
    ASSERT_EQ(ads->mediations.size(), 3u);
    EXPECT_EQ(ads->mediations[0], max);
    EXPECT_EQ(ads->mediations[1], admob) << "the others keep their order";
    EXPECT_EQ(ads->mediations[2], admob2);
    // Two mediations share this type, and the lookup returns the first of them in the reordered
    // list.
    EXPECT_EQ(VeltraAds::GetMediation(MediationType::Admob), admob.get());
}

// ---- the placement map ----------------------------------------------------------

TEST_F(AdsTest, ThePlacementMapTakesEditorRowsThenRemoteRows) {
    // Placement names are matched without regard to case, so "native" works. "Nowhere" is no
    // placement and "Nothing" no format; each loses only its own row and accounts for one of the
    // two console lines counted below.
    Remote("placement_ad_type_mapping", R"({"native": "NativeAds", "OnFocus": "Interstitial", "Nowhere": "Banner",
                                            "AdsBreak": "Nothing"})");
    auto m = Mediation(MediationType::Max);
    StartAds({m});
    // Set after StartAds but before the mediation reports. That is early enough, because the rows
    // are read when the map is built at readiness.
    ads->config.placementMappings = {{AdPlacement::Native, AdType::Banner},
                                     {AdPlacement::Banner, AdType::LargeBanner},
                                     {AdPlacement::Banner, AdType::CollapsibleBanner}};
    EXPECT_EQ(ads->GetAdTypeForPlacement(AdPlacement::Banner), AdType::Banner) << "defaults before readiness";
    Step(1);
    m->Report();
    EXPECT_EQ(ads->GetAdTypeForPlacement(AdPlacement::Native), AdType::NativeAds) << "remote rows win";
    EXPECT_EQ(ads->GetAdTypeForPlacement(AdPlacement::OnFocus), AdType::Interstitial);
    EXPECT_EQ(ads->GetAdTypeForPlacement(AdPlacement::Banner), AdType::CollapsibleBanner) << "later editor rows win";
    EXPECT_EQ(ads->GetAdTypeForPlacement(AdPlacement::AdsBreak), AdType::Interstitial) << "unreadable row skipped";
    // No row names AppOpen, so its default stays in the map.
    EXPECT_EQ(ads->GetAdTypeForPlacement(AdPlacement::AppOpen), AdType::AppOpenAd);
    EXPECT_EQ(LinesContaining("placement_ad_type_mapping"), 2u) << "one line per skipped row";
}

TEST_F(AdsTest, AMalformedRemotePlacementMapLeavesTheEditorRows) {
    Remote("placement_ad_type_mapping", R"({"Native": "NativeAds", )");
    auto m = Mediation(MediationType::Max);
    // The mediation reports during its own initialisation, so one step of a second is enough for
    // readiness.
    m->reportAtOnce = true;
    StartAds({m});
    ads->config.placementMappings = {{AdPlacement::Native, AdType::Banner}};
    Step(1);
    ASSERT_TRUE(ads->Ready());
    EXPECT_EQ(ads->GetAdTypeForPlacement(AdPlacement::Native), AdType::Banner);
    EXPECT_GE(LinesContaining("placement_ad_type_mapping"), 1u);
}

// ---- unit lists --------------------------------------------------------------------

std::shared_ptr<TestAdUnit> Unit(MediationType m, AdType type, Ids ids, int priority) {
    // The unit belongs to no list yet; a test has to pass it to AddUnit before the service knows
    // it.
    AdUnitId record;
    record.ids = std::move(ids);
    record.useExactIds = true;
    record.priority = priority;
    return MakeUnit(m, type, record);
}

// A higher priority comes first, and equal ones keep the order in which they were added: 5, 10, 10
// becomes the first 10, the second 10, then 5. The service picks from the front of this list, so
// the order decides which ready unit is shown.
TEST_F(AdsTest, UnitsAreOrderedByPriorityStably) {
    auto& service = StartAds();
    auto five = Unit(MediationType::Max, AdType::Rewarded, {"a"}, 5);
    auto tenFirst = Unit(MediationType::Max, AdType::Rewarded, {"b"}, 10);
    auto tenSecond = Unit(MediationType::Max, AdType::Rewarded, {"c"}, 10);
    service.AddUnit(five, true);
    service.AddUnit(tenFirst, true);
    service.AddUnit(tenSecond, true);
    const auto& list = service.Units(AdType::Rewarded);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], tenFirst);
    EXPECT_EQ(list[1], tenSecond);
    EXPECT_EQ(list[2], five);
}

TEST_F(AdsTest, ANewUnitSharingAnIdReplacesTheOlderOfItsMediation) {
    auto& service = StartAds();
    // Sharing a single id is enough to be replaced: "b" is in both Max units. The Admob unit also
    // has "b" but stays, because ids are compared within one mediation only.
    auto older = Unit(MediationType::Max, AdType::Interstitial, {"a", "b"}, 1);
    auto otherNetwork = Unit(MediationType::Admob, AdType::Interstitial, {"b"}, 1);
    auto newer = Unit(MediationType::Max, AdType::Interstitial, {"b", "c"}, 1);
    service.AddUnit(older, true);
    service.AddUnit(otherNetwork, true);
    service.AddUnit(newer, true);
    const auto& list = service.Units(AdType::Interstitial);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], otherNetwork);
    EXPECT_EQ(list[1], newer);
    // The replaced unit is torn down and its ad destroyed, once each, so it cannot go on working
    // beside its successor.
    EXPECT_EQ(older->teardowns, 1);
    EXPECT_EQ(older->destroyCalls, 1);
    // Interstitials are first requested 5 s after being added, so 6 s is enough for a request left
    // over from the older unit to show itself.
    Step(6);
    EXPECT_TRUE(older->requests.empty()) << "a dropped unit's first request is not made";
    EXPECT_EQ(newer->requests, (Ids{"b"}));
}

TEST_F(AdsTest, StartValuesOfActive) {
    Remote("auto_show_banner", "false");
    auto& service = StartAds();
    auto banner = Unit(MediationType::Max, AdType::Banner, {"b"}, 0);
    auto collapsible = Unit(MediationType::Max, AdType::CollapsibleBanner, {"c"}, 0);
    auto appOpen = Unit(MediationType::Max, AdType::AppOpenAd, {"o"}, 0);
    service.AddUnit(banner, true);
    service.AddUnit(collapsible, true);
    service.AddUnit(appOpen, true);
    // With the switch off both banner formats start inactive; the app open unit is not governed by
    // it.
    EXPECT_FALSE(banner->active);
    EXPECT_FALSE(collapsible->active);
    EXPECT_TRUE(appOpen->active);

    // The switch and the level start are read when a unit is added. New units with ids of their
    // own are used from here on, so that none replaces an earlier one.
    Remote("auto_show_banner", "true");
    Remote("level_start_show_banner", "3");
    auto lowLevel = Unit(MediationType::Max, AdType::Banner, {"b2"}, 0);
    service.AddUnit(lowLevel, true);
    EXPECT_FALSE(lowLevel->active) << "level 1 is below the banner's level start";
    // The level start is inclusive: level 3 meets a start of 3.
    UserData::SetLevel(3, "classic");
    auto atLevel = Unit(MediationType::Max, AdType::Banner, {"b3"}, 0);
    service.AddUnit(atLevel, true);
    EXPECT_TRUE(atLevel->active);
}

// ---- remote fallback units ------------------------------------------------------------

TEST_F(AdsTest, FallbackIdsGiveLazyUnitsLoadedOneAtATime) {
    // Spaces are removed even inside an id, so " fb 1" becomes "fb1", and the empty id is dropped.
    // The unknown format and the null list are passed over without spoiling the other entries.
    Remote("fallback_ad_ids", R"({"interstitial": [" fb 1", "fb2", ""], "Rewarded": ["ca-app-pub-1/2"],
                                  "Bogus": ["x"], "Banner": null})");
    auto max = Mediation(MediationType::Max);
    max->reportAtOnce = true;
    StartAds({max});
    Step(1);
    ASSERT_TRUE(ads->Ready());
    const auto& list = ads->Units(AdType::Interstitial);
    ASSERT_EQ(list.size(), 2u);
    auto first = std::static_pointer_cast<TestAdUnit>(list[0]);
    auto second = std::static_pointer_cast<TestAdUnit>(list[1]);
    // Priorities count down from 100000 in list order, so the first id gets 100000 and the second
    // 99999. Fallback units are thus tried in the order of the remote list.
    EXPECT_EQ(first->priority, 100000);
    EXPECT_EQ(second->priority, 99999);
    EXPECT_TRUE(first->lazyLoad && second->lazyLoad);
    EXPECT_EQ(first->Mediation(), MediationType::Max);
    EXPECT_EQ(first->AdIds(), (Ids{"fb1"}));
    EXPECT_EQ(first->requests, (Ids{"fb1"})) << "the first is requested at set-up";
    EXPECT_TRUE(second->requests.empty());
    // The ca-app-pub prefix marks an Admob id, and only Max is running.
    EXPECT_TRUE(ads->Units(AdType::Rewarded).empty()) << "an Admob id without the Admob mediation is skipped";
    EXPECT_TRUE(AdUnitFactory::AdUnitsById().empty()) << "fallback units are never shared";

    // Twice the usual interstitial delay of 5 s: a lazy unit is left out of the timed first
    // request.
    Step(10);
    EXPECT_TRUE(second->requests.empty()) << "lazy units wait for the service";
    Answers answers;
    // The first unit is still loading, so this show fails and moves the loading on to the second.
    // The caller still gets its false and does not wait for that load.
    EXPECT_FALSE(VeltraAds::ShowInterstitial([&](bool r) { answers.push_back(r); }));
    EXPECT_EQ(second->requests, (Ids{"fb2"})) << "a show that finds nothing loads the next lazy unit";
    StepFrames(1);
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(AdsTest, FallbackUnitsUnderNoAdsAreRewardedOnly) {
    // Must be set before the start, because the fallback units are built during start-up.
    UserData::IsNoads.SetValue(1);
    Remote("fallback_ad_ids", R"({"Interstitial": ["i"], "Rewarded": ["r"]})");
    auto max = Mediation(MediationType::Max);
    max->reportAtOnce = true;
    StartAds({max});
    Step(1);
    EXPECT_TRUE(ads->Units(AdType::Interstitial).empty());
    EXPECT_EQ(ads->Units(AdType::Rewarded).size(), 1u);
}

TEST_F(AdsTest, MalformedFallbackIdsAddNothingWithAConsoleLine) {
    Remote("fallback_ad_ids", R"({"Interstitial": ["i", )");
    auto max = Mediation(MediationType::Max);
    max->reportAtOnce = true;
    StartAds({max});
    Step(1);
    // A bad fallback list costs only the fallback units; it must not hold up readiness.
    EXPECT_TRUE(ads->Ready());
    EXPECT_TRUE(ads->Units(AdType::Interstitial).empty());
    EXPECT_GE(LinesContaining("fallback_ad_ids"), 1u);
}

// ---- showing ---------------------------------------------------------------------

class ShowTest : public AdsTest {
protected:
    // A ready service with one Max and one Admob mediation, no units yet.
    void SetUp() override {
        // The base fixture comes first, as the mediations and the service are built on what it
        // prepares.
        AdsTest::SetUp();
        max = Mediation(MediationType::Max);
        admob = Mediation(MediationType::Admob);
        max->reportAtOnce = admob->reportAtOnce = true;
        StartAds({max, admob});
        Step(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // service that is not ready.
        ASSERT_TRUE(ads->Ready());
    }
    // A loaded unit added to the service.
    std::shared_ptr<TestAdUnit> Loaded(MediationType m, AdType type, const std::string& id, int priority) {
        // The load is finished at once, without waiting for the format's delay. The first request
        // planned by AddUnit is still due later, so a test that steps past it has to finish the
        // load again.
        auto unit = Unit(m, type, {id}, priority);
        ads->AddUnit(unit, true);
        unit->FinishLoad();
        return unit;
    }
    // Answers in the order they arrive, shared by every callback from Record. Its length shows
    // whether a caller was answered once, twice or not at all.
    Answers answers;
    VeltraAds::Callback Record() {
        return [this](bool r) { answers.push_back(r); };
    }
    std::shared_ptr<TestMediation> max, admob;
};

TEST_F(ShowTest, TheShowPicksByMediationPreference) {
    // Added with the higher priority, so it leads the list until a preference is set.
    auto admobUnit = Loaded(MediationType::Admob, AdType::Interstitial, "a", 10);
    auto maxUnit = Loaded(MediationType::Max, AdType::Interstitial, "m", 5);
    EXPECT_EQ(VeltraAds::GetAdUnit(AdPlacement::Interstitial), admobUnit) << "no preference: the first ready";

    // Placement 0 is Interstitial and type 2 is Max. The lookup above found no rows and so kept
    // nothing, which lets this list count in the same run. Max now wins with priority 5 against
    // 10.
    Remote("mediation_placement", R"([{"placement": 0, "mediationType": 2}])");
    EXPECT_EQ(VeltraAds::GetAdUnit(AdPlacement::Interstitial), maxUnit);
    EXPECT_TRUE(VeltraAds::ShowInterstitial(Record()));
    EXPECT_EQ(maxUnit->showCalls, 1);
    EXPECT_EQ(admobUnit->showCalls, 0);
    EXPECT_EQ(maxUnit->Placement(), AdPlacement::Interstitial);

    // Destroying the ad leaves the unit in the list but no longer ready, so the preference has
    // nothing to pick.
    maxUnit->DestroyAd();
    EXPECT_EQ(VeltraAds::GetAdUnit(AdPlacement::Interstitial), admobUnit)
        << "with none of the preferred mediation ready, another serves";
}

TEST_F(ShowTest, ALazyUnitServesWhateverThePreference) {
    Remote("priority_mediation", "Admob");
    auto maxUnit = Loaded(MediationType::Max, AdType::Rewarded, "m", 5);
    // Being lazy is what exempts this unit from the Admob preference; it also leads the list, with
    // priority 5 against 1.
    maxUnit->lazyLoad = true;
    auto admobUnit = Loaded(MediationType::Admob, AdType::Rewarded, "a", 1);
    EXPECT_EQ(VeltraAds::GetAdUnit(AdPlacement::Rewarded), maxUnit);
}

TEST_F(ShowTest, TheCallbackAnswersOnceOnALaterFrame) {
    auto unit = Loaded(MediationType::Max, AdType::Interstitial, "m", 1);
    auto log = std::make_shared<VeltraLogShowInterstitial>();
    log->placement = "win_popup";
    EXPECT_TRUE(VeltraAds::ShowInterstitial(Record(), log));
    // The log's placement text is kept per placement when the show starts, before any answer
    // exists.
    EXPECT_EQ(ads->AdShowPlacement().at(AdPlacement::Interstitial), "win_popup");
    EXPECT_FLOAT_EQ(VeltraAds::LastTimeShowAds(AdPlacement::Interstitial), eng::Time::time());
    unit->Close(true);
    // A second close with the opposite result must neither change the first answer nor add
    // another.
    unit->Close(false);
    EXPECT_TRUE(answers.empty()) << "never inside the call that settles";
    // The unit's answer, then the after-interstitial chain's refused
    // full-screen native step, each a frame.
    StepFrames(2);
    EXPECT_EQ(answers, Answers{true});
    // Extra frames would bring out a late second answer.
    StepFrames(3);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(ShowTest, AUnitSettlingTwiceStillAnswersTheCallerOnce) {
    auto unit = Loaded(MediationType::Max, AdType::Rewarded, "r", 1);
    auto log = std::make_shared<VeltraLogVideoRewarded>();
    log->placement = "revive";
    EXPECT_TRUE(VeltraAds::ShowRewardedAds(Record(), log));
    EXPECT_EQ(ads->AdShowPlacement().at(AdPlacement::Rewarded), "revive");
    // Here the unit itself answers twice, so the service has to keep the first answer, false, and
    // drop the true that follows.
    unit->AnswerTwiceDirectly(false, true);
    StepFrames(1);
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(ShowTest, NothingReadyAnswersFalseOnceOnALaterFrame) {
    Unit(MediationType::Max, AdType::Rewarded, {"r"}, 1);
    EXPECT_FALSE(VeltraAds::ShowRewardedAds(Record()));
    EXPECT_TRUE(answers.empty());
    StepFrames(2);
    EXPECT_EQ(answers, Answers{false});
    // With a service, a placement that was never shown reports the lowest float instead of 0, so
    // it cannot be mistaken for a show at the start of the run.
    EXPECT_EQ(VeltraAds::LastTimeShowAds(AdPlacement::Rewarded), std::numeric_limits<float>::lowest());
}

TEST_F(ShowTest, APlacementMappedToAFormatThatCannotShowAnswersFalseOnce) {
    Remote("placement_ad_type_mapping", R"({"Native": "NativeAds"})");
    auto m = Mediation(MediationType::Admob);
    m->reportAtOnce = true;
    // The service from SetUp is already ready and its map is built, so the remote row only counts
    // after a new start.
    StartAds({m});
    Step(1);
    auto native = Loaded(MediationType::Admob, AdType::NativeAds, "n", 1);
    // The unit is loaded, so the refusal comes from the mapped format and not from a missing ad.
    EXPECT_FALSE(VeltraAds::ShowNative(Record(), "popup"));
    EXPECT_EQ(native->showCalls, 0);
    StepFrames(2);
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(ShowTest, ShowBannerWhileABannerShowsAnswersTrue) {
    auto banner = Loaded(MediationType::Max, AdType::Banner, "b", 1);
    EXPECT_TRUE(VeltraAds::ShowBanner(Record(), "home"));
    EXPECT_EQ(banner->showCalls, 1);
    // The call succeeds because a banner is already on screen, which is what the caller asked for.
    EXPECT_TRUE(VeltraAds::ShowBanner(Record(), "level"));
    EXPECT_EQ(banner->showCalls, 1) << "no new show";
    // No new show was started, so the text of the first one stays.
    EXPECT_EQ(ads->AdShowPlacement().at(AdPlacement::Banner), "home");
    StepFrames(1);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(ShowTest, ABannerShownThroughOneUnitHidesTheOtherUnitsOfItsFormat) {
    // One mediation's banner is still loading (asked to show, it would show
    // itself once loaded); the other's is ready and shows.
    auto loading = Unit(MediationType::Admob, AdType::Banner, {"a"}, 1);
    ads->AddUnit(loading, true);
    auto ready = Loaded(MediationType::Max, AdType::Banner, "m", 2);
    EXPECT_TRUE(VeltraAds::ShowBanner(Record(), "home"));
    EXPECT_EQ(ready->showCalls, 1);
    EXPECT_EQ(loading->showCalls, 0);
    EXPECT_EQ(loading->hideCalls, 1) << "so that two banners never lie over each other";
    // The hiding covers the other units of the format only; the one just shown must be left out of
    // it.
    EXPECT_EQ(ready->hideCalls, 0);
}

TEST_F(ShowTest, DestroyedFormatsAreGoneForTheRun) {
    auto banner = Loaded(MediationType::Max, AdType::Banner, "b", 1);
    VeltraAds::DestroyAd(AdPlacement::Banner);
    // The units leave the list altogether, so nothing remains that could load or show again. The
    // later show answers false and the banner height reads 0.
    EXPECT_TRUE(ads->Units(AdType::Banner).empty());
    EXPECT_EQ(banner->destroyCalls, 1);
    EXPECT_FALSE(VeltraAds::ShowBanner(Record(), "home"));
    EXPECT_EQ(VeltraAds::GetBannerHeight(), 0.0f);
    StepFrames(1);
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(ShowTest, AnInterstitialWaitsThirtySecondsAfterARewardedAd) {
    auto rewarded = Loaded(MediationType::Max, AdType::Rewarded, "r", 1);
    auto inter = Loaded(MediationType::Max, AdType::Interstitial, "i", 1);
    EXPECT_TRUE(VeltraAds::ShowRewardedAds(Record()));
    // Shown and closed with no time in between, so the gap runs from the same moment whichever of
    // the two it counts from.
    rewarded->Close(true);
    Step(20);
    inter->FinishLoad();  // its first request came due meanwhile
    ASSERT_TRUE(VeltraAds::IsAdsReady(AdPlacement::Interstitial));
    // An ad is loaded, but only 20 of the default 30 seconds have passed. Readiness and permission
    // are separate questions, and a show needs both.
    EXPECT_FALSE(VeltraAds::CanShowAds(AdPlacement::Interstitial));
    EXPECT_FALSE(VeltraAds::ShowInterstitial(Record()));
    EXPECT_EQ(inter->showCalls, 0);
    // 20 + 10 = 30 s, and reaching the gap exactly is enough.
    Step(10);
    inter->FinishLoad();
    EXPECT_TRUE(VeltraAds::CanShowAds(AdPlacement::Interstitial));
    EXPECT_TRUE(VeltraAds::ShowInterstitial(Record()));
    EXPECT_EQ(inter->showCalls, 1);
}

TEST_F(ShowTest, GatesRefuseByNoAdsLevelAndHost) {
    Loaded(MediationType::Max, AdType::Interstitial, "i", 1);
    Loaded(MediationType::Max, AdType::Rewarded, "r", 1);
    UserData::IsNoads.SetValue(1);
    EXPECT_FALSE(VeltraAds::CanShowAds(AdPlacement::Interstitial));
    EXPECT_TRUE(VeltraAds::CanShowAds(AdPlacement::Rewarded)) << "no-ads never stops a rewarded ad";
    // Each gate is lifted before the next is tried, so every refusal has a single cause.
    UserData::IsNoads.SetValue(0);
    // The level is still 1, below the new start of 3. The value is read at the call, so it applies
    // to units that are already loaded.
    Remote("level_start_show_interstitial", "3");
    EXPECT_FALSE(VeltraAds::CanShowAds(AdPlacement::Interstitial));
    UserData::SetLevel(3, "classic");
    EXPECT_TRUE(VeltraAds::CanShowAds(AdPlacement::Interstitial));
    // The host's condition can veto a placement even when every gate of the service itself would
    // let it through.
    VeltraAds::externConditionShowAds.Add(
        MulticastFunc<AdPlacement>::Callable([](AdPlacement p) { return p != AdPlacement::Interstitial; }));
    EXPECT_FALSE(VeltraAds::CanShowAds(AdPlacement::Interstitial));
    EXPECT_TRUE(VeltraAds::IsAdsReady(AdPlacement::Interstitial)) << "readiness ignores the gates";
}

TEST_F(ShowTest, LoadAdAsksIdleUnitsOnly) {
    auto idle = Unit(MediationType::Max, AdType::Interstitial, {"i"}, 1);
    auto busy = Unit(MediationType::Max, AdType::Interstitial, {"j"}, 1);
    ads->AddUnit(idle, true);
    ads->AddUnit(busy, true);
    busy->RequestAds();
    // AdsBreak maps to the Interstitial format by default, so asking for it loads the interstitial
    // units, which is where both of these are listed.
    VeltraAds::LoadAd(AdPlacement::AdsBreak);
    EXPECT_EQ(idle->requests.size(), 1u);
    EXPECT_EQ(busy->requests.size(), 1u) << "a request in flight is not doubled";
}

TEST_F(AdsTest, WithoutAServiceEveryShowAnswersFalse) {
    Answers answers;
    auto record = [&](bool r) { answers.push_back(r); };
    EXPECT_FALSE(VeltraAds::ShowInterstitial(record));
    EXPECT_FALSE(VeltraAds::ShowRewardedAds(record));
    EXPECT_FALSE(VeltraAds::ShowBanner(record, "b"));
    EXPECT_FALSE(VeltraAds::ShowAd(AdPlacement::CustomPlacement1, "c", record));
    EXPECT_FALSE(VeltraAds::IsAdsReady(AdPlacement::Interstitial));
    // Without a service there are no show times to look up and the answer is 0, unlike the lowest
    // float for a placement not yet shown by a running service.
    EXPECT_EQ(VeltraAds::LastTimeShowAds(AdPlacement::Interstitial), 0.0f);
    // Hiding has no answer to give; it only has to return without a service to act on.
    VeltraAds::HideAd(AdPlacement::Banner);
    // The callbacks are still held back to a later frame, so callers meet the same timing whether
    // or not a service exists.
    StepFrames(1);
    EXPECT_EQ(answers, (Answers{false, false, false, false}));
}

TEST_F(AdsTest, TheStartUpAppOpenAdFollowsTheRemoteSwitchOnce) {
    Remote("auto_show_app_open_ads", "false");
    StartAds();
    EXPECT_FALSE(VeltraAds::needShowAppOpenAds);
    // The flag is static and outlives the first service. A start may clear it but never set it, so
    // turning the switch on later does not bring the ad back.
    Remote("auto_show_app_open_ads", "true");
    StartAds();
    EXPECT_FALSE(VeltraAds::needShowAppOpenAds) << "an ad not owed stays not owed";
}

TEST_F(AdsTest, ConsentIsStoredAndReadAtStart) {
    VeltraAds::SetConsentReady(false);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ConsentReady", -1), 0);
    // Written straight to the stored value, past SetConsentReady. The last answer given through
    // the service was false, so a true below can only come from reading the store at start.
    eng::PlayerPrefs::SetInt("ConsentReady", 1);
    StartAds();
    EXPECT_TRUE(VeltraAds::ConsentReady());
}

}  // namespace
