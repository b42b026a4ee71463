// The ads service with the Admob mediation over the network's stand-in (and
// the Max mediation where the two meet): the wait for consent, the units
// per description, the full-screen, preloading, banner and native units,
// and the full-screen native ad after an interstitial.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StandInAdsTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdUnitFullScreenMax.h"
#include "sdk/ads/MaxMediation.h"
#include "sdk/ads/admob/AdUnitAdmob.h"
#include "sdk/ads/admob/AdUnitBannerAdmob.h"
#include "sdk/ads/admob/AdUnitNativeAdmob.h"
#include "sdk/ads/admob/AdUnitPreloadAdmob.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/native/AdUnitNativeAdvancedAdmob.h"
#include "sdk/ads/native/AdUnitVeltraNativeAdvanceAdmob.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/settings/UserData.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/ConsentMessage.h"
#include "services/ads/MaxSdk.h"
#include "services/ads/NativeAdvanceAdStandIn.h"
#include "services/analytics/Analytics.h"
#include "services/android/JavaBridge.h"

using namespace Veltra;
using namespace Veltra::Testing;
using Lines = std::vector<std::string>;

namespace {

class AdmobAdsTest : public StandInAdsTest {
protected:
    void SetUp() override {
        StandInAdsTest::SetUp();
        svc::AdmobSettings network = QuickAdmob();
        // The density turns pixels into the network's own units. Together with the screen size set
        // below it fixes the coordinates that the large banner test expects.
        network.density = 3;
        svc::AdmobSdk::SetSettings(network);
        // The Max network as it comes, but for its panels.
        svc::MaxSettings max;
        max.panels = false;
        svc::MaxSdk::SetSettings(max);
        eng::Screen::SetSize(1080, 1920);
    }

    // Gives the live settings for writing, so a test can change a format's latency or fill after
    // the start and have it apply to the loads that follow.
    svc::AdmobSettings& Network() { return const_cast<svc::AdmobSettings&>(svc::AdmobSdk::Settings()); }

    // The service with the Admob mediation holding one description per
    // format (and, when asked, the Max mediation with an interstitial).
    VeltraAds& Start(std::vector<AdType> formats, bool withMax = false, bool start = true) {
        // Builds the service without starting it when start is false, which gives a test the
        // chance to change the config that Initialize reads. The order of mediations matters: Max
        // goes in before Admob, as the consent tests need a first network to wait for.
        ads = std::make_unique<VeltraAds>();
        admob = std::make_shared<AdmobMediation>();
        // The id is made from the format's name, so the tests can write ca-app-pub-Interstitial
        // and the like when they address the network directly.
        for (AdType t : formats) admob->androidConfig.adUnitIds.push_back(Record(t, "ca-app-pub-" + ToString(t)));
        if (withMax) {
            max = std::make_shared<MaxMediation>();
            max->androidConfig.adUnitIds.push_back(Record(AdType::Interstitial, "max-inter"));
            ads->mediations.push_back(max);
        }
        ads->mediations.push_back(admob);
        if (start) ads->Initialize([this](IVeltraService*) { ++readyReports; });
        return *ads;
    }
    // Looks only at the first Admob unit of the format. The result is null both when there is none
    // and when that unit is of another class than T, so a null check also proves the class.
    template <class T = AdUnit>
    std::shared_ptr<T> Unit(AdType type) {
        for (const auto& u : ads->Units(type))
            if (u->Mediation() == MediationType::Admob) return std::dynamic_pointer_cast<T>(u);
        return nullptr;
    }
    static size_t Calls(const std::string& what) { return svc::AdmobSdk::Calls(what).size(); }
    // Frames until `holds`, at most `seconds`; whether it came to hold.
    bool StepUntil(const std::function<bool()>& holds, float seconds = 5) {
        // The condition is tested before each frame, so nothing is stepped when it already holds,
        // and once more after the time is up.
        for (float t = 0; t < seconds && !holds(); t += kFrame) StepFrames(1);
        return holds();
    }

    std::shared_ptr<AdmobMediation> admob;
    std::shared_ptr<MaxMediation> max;
};

// ---- the start and consent ----------------------------------------------------

TEST_F(AdmobAdsTest, WithoutStoredConsentTheNetworkStartsOnlyAfterTheFirstNetworksStart) {
    VeltraAds::SetConsentReady(false);
    Start({AdType::Interstitial}, /*withMax=*/true);
    Step(0.75f);  // both mediations run; Max reports its start at about 1 s
    EXPECT_EQ(Calls("initialize"), 0u);
    EXPECT_TRUE(svc::ConsentMessage::Calls().empty());
    // Passes the moment at which Max reports its start. That report ends the wait, and the Admob
    // network is initialized exactly once.
    Step(1);
    ASSERT_EQ(Calls("initialize"), 1u);
    EXPECT_TRUE(VeltraAds::ConsentReady());
    // Max's consent flow gave consent: this mediation did not ask again.
    EXPECT_EQ(svc::ConsentMessage::Calls(), (Lines{"update"}));
    EXPECT_EQ(Count("admob_sdk_init_start"), 1u);
    Step(1);
    EXPECT_EQ(Count("admob_sdk_init_complete"), 1u);
    EXPECT_TRUE(ads->Ready());
}

TEST_F(AdmobAdsTest, AStoredConsentStartsTheNetworkBeforeAnyMaxStart) {
    // The stored flag is the only thing that can let the network go here: Max is set never to
    // start, so waiting for it would not end.
    eng::PlayerPrefs::SetInt(VeltraAds::ConsentReadyKey, 1);
    svc::MaxSettings max = svc::MaxSdk::Settings();
    max.starts = false;
    svc::MaxSdk::SetSettings(max);
    Start({AdType::Interstitial}, /*withMax=*/true);
    Step(0.75f);
    EXPECT_EQ(Calls("configure"), 1u);
    EXPECT_EQ(Calls("initialize"), 1u);
    Step(1);
    EXPECT_NE(Unit(AdType::Interstitial), nullptr);
}

// One answer of the consent message, with the calls it should lead to, in order, and whether the
// network starts in the end.
struct OwnConsentCase {
    const char* label;
    svc::ConsentSettings settings;
    Lines calls;
    bool started;
};

class AdmobOwnConsent : public AdmobAdsTest, public ::testing::WithParamInterface<OwnConsentCase> {};

// With no stored consent and no Max network, the mediation asks the
// consent message itself; the wait ends at its answer, and only obtained
// or not-required consent starts the network.
TEST_P(AdmobOwnConsent, AloneTheMediationAsksTheConsentMessageAndEndsAtItsAnswer) {
    VeltraAds::SetConsentReady(false);
    svc::ConsentSettings settings = GetParam().settings;
    // The answers come without delay, so the three seconds below are spent on the mediation's own
    // waiting.
    settings.latency = 0;
    svc::ConsentMessage::SetSettings(settings);
    Start({AdType::Interstitial});
    Step(3);
    EXPECT_EQ(svc::ConsentMessage::Calls(), GetParam().calls);
    EXPECT_EQ(VeltraAds::ConsentReady(), GetParam().started);
    // A refusal must leave no trace on the network: it gets no initialize call, and no unit is
    // created for the description.
    EXPECT_EQ(Calls("initialize"), GetParam().started ? 1u : 0u);
    EXPECT_EQ(Unit(AdType::Interstitial) != nullptr, GetParam().started);
    // Either way the service is not held up.
    EXPECT_TRUE(ads->Ready());
    // A wait that ended without consent has to say so on the console, since the service reports
    // ready all the same.
    if (!GetParam().started) {
        EXPECT_GE(LinesContaining("AdmobMediation: "), 1u);
    }
}

// Builds the settings in one expression for the table below. By default the form ends with consent
// and neither step fails, so a case names only what differs.
svc::ConsentSettings ConsentOf(svc::ConsentStatus status, svc::ConsentStatus formResult = svc::ConsentStatus::Obtained,
                               bool updateFails = false, bool formShowFails = false) {
    svc::ConsentSettings s;
    s.status = status;
    s.formResult = formResult;
    s.updateFails = updateFails;
    s.formShowFails = formShowFails;
    return s;
}

// Consent that is not required ends after the update, with no form loaded. A form that is closed
// with the status still Required, or that fails to show, makes all three calls but starts nothing.
// A failed update stops at once, even though the status behind it would have been NotRequired.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdmobOwnConsent,
    ::testing::Values(
        OwnConsentCase{"NotRequired", ConsentOf(svc::ConsentStatus::NotRequired), {"update"}, true},
        OwnConsentCase{"FormGivesConsent", ConsentOf(svc::ConsentStatus::Required),
                       {"update", "load_form", "show_form"}, true},
        OwnConsentCase{"FormDismissed", ConsentOf(svc::ConsentStatus::Required, svc::ConsentStatus::Required),
                       {"update", "load_form", "show_form"}, false},
        OwnConsentCase{"UpdateError", ConsentOf(svc::ConsentStatus::NotRequired, svc::ConsentStatus::Obtained, true),
                       {"update"}, false},
        OwnConsentCase{"FormError", ConsentOf(svc::ConsentStatus::Required, svc::ConsentStatus::Obtained, false, true),
                       {"update", "load_form", "show_form"}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdmobAdsTest, ConsentFromTheFormIsStoredAndNeedsNoQuestionAtTheNextStart) {
    VeltraAds::SetConsentReady(false);
    Consent().status = svc::ConsentStatus::Required;
    Start({});
    Step(2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(GDPRScript::ConsentDoneKey, 0), 1);
    GDPRScript again;
    // The flag in memory is cleared while the stored one stays, as at a new start. InitConsent
    // then has to restore it from storage within the call, as no frame is stepped, and without a
    // further call to the consent message.
    VeltraAds::SetConsentReady(false);
    const size_t asked = svc::ConsentMessage::Calls().size();
    again.InitConsent();
    EXPECT_TRUE(VeltraAds::ConsentReady());
    EXPECT_EQ(svc::ConsentMessage::Calls().size(), asked);
}

class AdmobConsentDebug : public AdmobAdsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdmobConsentDebug, DebugConsentSettingsGoOutOnlyFromATestBuildThatSetsThem) {
    const bool testBuild = GetParam();
    const eng::Json fields = eng::Json::parse(
        R"({"consentDebug": {"geography": "EEA", "testDeviceHashedIds": ["0123456789ABCDEF0123456789ABCDEF"]}})");
    VeltraAds::SetConsentReady(false);
    ads = std::make_unique<VeltraAds>();
    // The same fields are read in both runs, so only this flag decides whether the debug settings
    // are sent. It is set before Initialize, which starts the consent request.
    ads->testAds = testBuild;
    admob = AdmobMediation::FromJson(fields);
    ads->mediations.push_back(admob);
    ads->Initialize(nullptr);
    Step(2);
    const auto& sent = svc::ConsentMessage::LastParameters();
    ASSERT_TRUE(sent.has_value());
    EXPECT_FALSE(sent->tagForUnderAgeOfConsent);
    // Stops the test on a mismatch, because the checks below read through the optional, which is
    // undefined when it is empty.
    ASSERT_EQ(sent->debugSettings.has_value(), testBuild);
    if (testBuild) {
        EXPECT_EQ(sent->debugSettings->geography, svc::ConsentDebugGeography::EEA);
        EXPECT_EQ(sent->debugSettings->testDeviceHashedIds, (Lines{"0123456789ABCDEF0123456789ABCDEF"}));
    }
    // A mediation made without the member sends none, test build or not.
    EXPECT_FALSE(AdmobMediation().gdprScript.debugSettings.has_value());
}

INSTANTIATE_TEST_SUITE_P(Builds, AdmobConsentDebug, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "TestBuild" : "ReleaseBuild"); });

// ---- units per description ------------------------------------------------------

// The service as the mediation sees it, keeping every unit handed to it.
class RecordingAds : public VeltraAds {
public:
    void AddUnit(std::shared_ptr<AdUnit> adUnit, bool newUnit) override {
        // The pointer is copied into the record before it is moved on to the base class; the other
        // way round an empty pointer would be recorded.
        added.emplace_back(adUnit, newUnit);
        VeltraAds::AddUnit(std::move(adUnit), newUnit);
    }
    std::vector<std::pair<std::shared_ptr<AdUnit>, bool>> added;
};

TEST_F(AdmobAdsTest, ARewardedCacheOfThreeGivesThreeUnitsTheSecondAndThirdNew) {
    // With the preloader on, a description gives one unit whatever the cache, so it is switched
    // off to get one unit for each cached ad.
    Remote(AdmobPreload::RemoteEnabledKey, "false");
    auto recording = std::make_unique<RecordingAds>();
    // Taken before ownership moves to ads. The object itself stays where it is, so the reference
    // remains good and still reaches the recorded list.
    RecordingAds& service = *recording;
    admob = std::make_shared<AdmobMediation>();
    admob->androidConfig.adUnitIds.push_back(Record(AdType::Rewarded, "ca-app-pub-Rewarded"));
    recording->mediations.push_back(admob);
    recording->config.rewardAdsCache = 3;
    ads = std::move(recording);
    ads->Initialize(nullptr);
    Step(2);
    ASSERT_EQ(service.added.size(), 3u);
    std::set<const AdUnit*> distinct;
    for (const auto& [unit, isNew] : service.added) {
        distinct.insert(unit.get());
        EXPECT_TRUE(isNew);
        EXPECT_NE(std::dynamic_pointer_cast<AdUnitRewardedAdmob>(unit), nullptr);
    }
    EXPECT_EQ(distinct.size(), 3u);
    // Only the first pass may reuse: it is the unit recorded for the id.
    EXPECT_EQ(AdUnitFactory::AdUnitsById().at("ca-app-pub-Rewarded"), service.added[0].first);
    bool reused = false;
    // Asking for the same id again returns the first recorded unit and not a fourth one, and the
    // flag then reads false.
    auto again = AdUnitFactory::CreateAdUnit(MediationType::Admob, &admob->androidConfig.adUnitIds[0], reused, false);
    EXPECT_EQ(again, service.added[0].first);
    EXPECT_FALSE(reused);
}

TEST_F(AdmobAdsTest, WithThePreloaderOnOneDescriptionGivesOneUnitWhateverTheCache) {
    // Held back from starting, because the cache sizes have to be in the config before the
    // mediation creates its units.
    Start({AdType::Interstitial, AdType::Rewarded}, false, false);
    ads->config.interAdsCache = 3;
    ads->config.rewardAdsCache = 2;
    ads->Initialize(nullptr);
    Step(2);
    ASSERT_EQ(ads->Units(AdType::Interstitial).size(), 1u);
    ASSERT_EQ(ads->Units(AdType::Rewarded).size(), 1u);
    EXPECT_NE(Unit<AdUnitInterstitialPreloadAdmob>(AdType::Interstitial), nullptr);
    EXPECT_NE(Unit<AdUnitRewardedPreloadAdmob>(AdType::Rewarded), nullptr);
}

TEST_F(AdmobAdsTest, WithNoAdsOnlyRewardedDescriptionsGiveUnits) {
    // Set before the start, since this is about which descriptions become units and not about
    // removing units that already exist. Rewarded ads remain because the player asks for them.
    UserData::IsNoads.SetBoolValue(true);
    Start({AdType::Interstitial, AdType::Rewarded, AdType::Banner});
    Step(2);
    EXPECT_TRUE(ads->Units(AdType::Interstitial).empty());
    EXPECT_TRUE(ads->Units(AdType::Banner).empty());
    EXPECT_EQ(ads->Units(AdType::Rewarded).size(), 1u);
    // The flag is static and outlives the service, so it is put back for whatever runs next.
    UserData::IsNoads.SetBoolValue(false);
}

// ---- plain full-screen units ------------------------------------------------------

TEST_F(AdmobAdsTest, AClosedInterstitialAnswersTrueAndLoadsAgainFromItsFirstId) {
    Remote(AdmobPreload::RemoteEnabledKey, "false");
    Remote("by_level_show_native_advanced_after_inter_segment", "99");
    Start({AdType::Interstitial});
    Step(7);
    auto unit = Unit<AdUnitInterstitialAdmob>(AdType::Interstitial);
    ASSERT_TRUE(unit && unit->Ready());
    Answer answer;
    ASSERT_TRUE(VeltraAds::ShowInterstitial(answer.Callback()));
    Step(0.5f);
    ASSERT_NE(svc::AdmobSdk::ShowingAd(), 0);
    // The ad's number is kept before the close, after which it is no longer showing, so that its
    // destroy calls can be picked out of the record later.
    const auto shown = svc::AdmobSdk::ShowingAd();
    svc::AdmobSdk::CloseShownAd();
    StepFrames(3);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);
    EXPECT_EQ(unit->State(), AdState::Destroyed);
    EXPECT_EQ(unit->HeldAd(), 0);
    // The shown ad was destroyed once, and is not destroyed again.
    auto destroyed = svc::AdmobSdk::Calls("destroy");
    EXPECT_EQ(std::count_if(destroyed.begin(), destroyed.end(), [&](const auto& c) { return c.ad == shown; }), 1);
    // The unit no longer holds an ad, so a further DestroyAd must send nothing to the network. The
    // number of calls is compared with the one taken just before.
    unit->DestroyAd();
    EXPECT_EQ(svc::AdmobSdk::Calls("destroy").size(), destroyed.size());
    // Long enough for the 2 s of the first back-off step, after which the second load goes out.
    // Loading anew must not destroy the old ad a second time.
    Step(2.5f);
    EXPECT_EQ(Calls("load"), 2u);
    destroyed = svc::AdmobSdk::Calls("destroy");
    EXPECT_EQ(std::count_if(destroyed.begin(), destroyed.end(), [&](const auto& c) { return c.ad == shown; }), 1);
}

TEST_F(AdmobAdsTest, ALoadAnswerWithNeitherAdNorErrorIsAFailureWithCodeMinusOne) {
    Remote(AdmobPreload::RemoteEnabledKey, "false");
    Start({AdType::Rewarded});
    // Applies to one load only, so the first is answered with nothing and the retry can succeed.
    svc::AdmobSdk::AnswerNextLoadEmpty();
    Step(2);
    auto unit = Unit(AdType::Rewarded);
    ASSERT_NE(unit, nullptr);
    std::optional<int> code;
    // The unit exists only once the network has started, so the handler is added after the first
    // two seconds and before the failure arrives.
    unit->OnAdLoadFailed += [&](const AdLoadFailedData& d) { code = d.errorCode; };
    Step(3);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, AdUnitAdmob::NoErrorCode);
    EXPECT_EQ(unit->State(), AdState::Failed);
    Step(3);  // the retry loads
    EXPECT_TRUE(unit->Ready());
}

TEST_F(AdmobAdsTest, ARewardedAdAnswersTrueAtTheRewardAndNothingMoreAtTheClose) {
    Remote(AdmobPreload::RemoteEnabledKey, "false");
    Start({AdType::Rewarded});
    Step(5);
    auto unit = Unit(AdType::Rewarded);
    ASSERT_TRUE(unit && unit->Ready());
    for (bool reward : {true, false}) {
        SCOPED_TRACE(reward ? "rewarded" : "closed early");
        // Gives the unit time to wait out the back-off and load again after the first round; in
        // the first round the ad is already there.
        Step(4);
        ASSERT_TRUE(unit->Ready());
        Answer answer;
        ASSERT_TRUE(VeltraAds::ShowRewardedAds(answer.Callback()));
        Step(0.5f);
        // With a reward the answer comes from the reward, and the close that follows must not add
        // a false. Without one the close itself answers false. Both ways the game hears exactly
        // once.
        svc::AdmobSdk::CloseShownAd(reward);
        StepFrames(4);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.value, reward);
    }
}

TEST_F(AdmobAdsTest, APaidImpressionIsReportedInCurrencyUnitsWithThePrecisionName) {
    Remote(AdmobPreload::RemoteEnabledKey, "false");
    Start({AdType::Interstitial});
    Step(7);
    auto unit = Unit(AdType::Interstitial);
    ASSERT_TRUE(unit && unit->Ready());
    std::optional<AdPaidData> paid;
    unit->OnAdPaid += [&](const AdPaidData& d) { paid = d; };
    unit->Show(AdPlacement::Interstitial, nullptr);
    Step(0.5f);
    ASSERT_TRUE(paid.has_value());
    // The network counts in millionths of the currency, so 1500 of them reach the handlers as
    // 0.0015.
    EXPECT_DOUBLE_EQ(paid->value, 0.0015);
    EXPECT_EQ(paid->currencyCode, "USD");
    EXPECT_EQ(paid->precision, "Estimated");
}

// ---- preloading units ------------------------------------------------------------

TEST_F(AdmobAdsTest, AClosedPreloadedInterstitialIsLoadedAgainWithoutARequest) {
    Remote("by_level_show_native_advanced_after_inter_segment", "99");
    Start({AdType::Interstitial}, false, false);
    // For a preloading unit the cache becomes the size of the network's buffer and not a number of
    // units.
    ads->config.interAdsCache = 2;
    ads->Initialize(nullptr);
    Step(8);
    auto unit = Unit<AdUnitInterstitialPreloadAdmob>(AdType::Interstitial);
    ASSERT_TRUE(unit && unit->Ready());
    EXPECT_EQ(svc::AdmobSdk::Buffered(svc::AdmobFormat::Interstitial, "ca-app-pub-Interstitial"), 2);
    Answer answer;
    ASSERT_TRUE(VeltraAds::ShowInterstitial(answer.Callback()));
    Step(0.5f);
    svc::AdmobSdk::CloseShownAd();
    StepFrames(3);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);
    // One of the two buffered ads was shown and the other is left, so the unit goes straight back
    // to Loaded without passing through the back-off.
    EXPECT_EQ(unit->State(), AdState::Loaded);
    EXPECT_TRUE(unit->Ready());  // the second buffered ad
    // Well past the 2 s after which a plain unit would ask again. The count stays at one because
    // the network refills the buffer by itself.
    Step(5);
    EXPECT_EQ(Calls("preload"), 1u);
}

struct BufferCase {
    int cache;
    int buffer;
};

class AdmobPreloadBuffer : public AdmobAdsTest, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(AdmobPreloadBuffer, TheBufferSizeIsTheCacheHeldToOneToFour) {
    Start({AdType::Interstitial}, false, false);
    ads->config.interAdsCache = GetParam().cache;
    ads->Initialize(nullptr);
    Step(7);
    auto starts = svc::AdmobSdk::Calls("preload");
    ASSERT_EQ(starts.size(), 1u);
    // The recorded preload call carries the buffer size in its x member.
    EXPECT_EQ(starts[0].x, GetParam().buffer);
}

// A cache of 6 is cut to 4, 0 is raised to 1 so that there is something to show, and 3 passes
// unchanged.
INSTANTIATE_TEST_SUITE_P(Caches, AdmobPreloadBuffer,
                         ::testing::Values(BufferCase{6, 4}, BufferCase{0, 1}, BufferCase{3, 3}),
                         [](const auto& info) { return "Cache" + std::to_string(info.param.cache); });

TEST_F(AdmobAdsTest, AnExhaustedBufferThatIsEmptyAfterTheCloseRequestsAgain) {
    Remote("by_level_show_native_advanced_after_inter_segment", "99");
    Start({AdType::Interstitial});
    Step(7);
    auto unit = Unit<AdUnitInterstitialPreloadAdmob>(AdType::Interstitial);
    ASSERT_TRUE(unit && unit->Ready());
    // The refill after the show would come only long after the close.
    Network().formats[svc::AdmobFormat::Interstitial].latency = 60;
    Answer answer;
    ASSERT_TRUE(VeltraAds::ShowInterstitial(answer.Callback()));
    Step(0.5f);
    svc::AdmobSdk::CloseShownAd();
    StepFrames(3);
    EXPECT_TRUE(answer.value);
    EXPECT_FALSE(unit->Ready());
    // With nothing left in the buffer the unit falls back to the ordinary retry, whose first wait
    // is 2 s, and starts the preload a second time.
    Step(3);
    EXPECT_EQ(Calls("preload"), 2u);
}

TEST_F(AdmobAdsTest, TwoPreloadFailuresOfOneRequestScheduleOneRetry) {
    // The long latency keeps the buffer from filling, so the unit is still Requesting when the
    // failures arrive.
    Network().formats[svc::AdmobFormat::Interstitial].latency = 60;
    Start({AdType::Interstitial});
    Step(6.5f);
    auto unit = Unit<AdUnitInterstitialPreloadAdmob>(AdType::Interstitial);
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->State(), AdState::Requesting);
    svc::AdmobSdk::FailPreload(svc::AdmobFormat::Interstitial, "ca-app-pub-Interstitial");
    // The second failure finds the unit already failed with its retry waiting, and must not add
    // another.
    svc::AdmobSdk::FailPreload(svc::AdmobFormat::Interstitial, "ca-app-pub-Interstitial");
    StepFrames(3);
    EXPECT_EQ(unit->State(), AdState::Failed);
    EXPECT_TRUE(unit->RetryPending());
    Step(3);
    EXPECT_EQ(Calls("preload"), 2u);
    // A second scheduled retry would show within these ten seconds. The repeated preload cannot
    // fail by itself in that time, as its latency is still 60 s.
    Step(10);
    EXPECT_EQ(Calls("preload"), 2u);
}

TEST_F(AdmobAdsTest, AnEmptyBufferAtTheShowAnswersFalseWithCodeMinusOne) {
    Start({AdType::Rewarded});
    Step(5);
    auto unit = Unit<AdUnitRewardedPreloadAdmob>(AdType::Rewarded);
    ASSERT_TRUE(unit && unit->Ready());
    std::optional<int> code;
    unit->OnAdShowFailed += [&](const AdShowFailedData& d) { code = d.errorCode; };
    // Puts a second of loading between the call and the moment the ad is taken from the buffer,
    // which is the gap the test needs to empty it.
    Remote("time_show_loading_ads", "1");
    Network().formats[svc::AdmobFormat::Rewarded].latency = 60;  // no refill meanwhile
    Answer answer;
    unit->Show(AdPlacement::Rewarded, answer.Callback());
    // The buffer is emptied during the loading time.
    svc::AdmobSdkInstance().PollPreloadedAd(svc::AdmobFormat::Rewarded, "ca-app-pub-Rewarded");
    // Passes the loading second, so the unit polls the buffer and finds nothing. The failed show
    // leaves the state at Loaded.
    Step(1.5f);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(code, AdUnitAdmob::NoErrorCode);
    EXPECT_EQ(unit->State(), AdState::Loaded);
}

// ---- banners --------------------------------------------------------------------

TEST_F(AdmobAdsTest, ABannerLoadedInactiveStaysHiddenUntilShownAndAfterItsContentUntilShownAgain) {
    Start({AdType::Banner}, false, false);
    // Without automatic showing the banner loads while inactive, so it ends in Hidden with its
    // view off screen until a show asks for it.
    ads->config.autoShowBanner = false;
    ads->Initialize(nullptr);
    Step(3);
    auto unit = Unit<AdUnitBannerAdmob>(AdType::Banner);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->State(), AdState::Hidden);
    EXPECT_FALSE(svc::AdmobSdk::ViewVisible(unit->View()));
    Answer answer;
    ASSERT_TRUE(VeltraAds::ShowBanner(answer.Callback(), "banner"));
    StepFrames(2);
    EXPECT_TRUE(answer.value);
    EXPECT_TRUE(svc::AdmobSdk::ViewVisible(unit->View()));
    EXPECT_GT(VeltraAds::GetBannerHeight(), 0.0f);
    // The player opens the banner's content and comes back.
    svc::AdmobSdk::CollapseBanner(unit->View());
    StepFrames(2);
    EXPECT_EQ(unit->State(), AdState::Destroyed);
    // The closed content destroyed the banner, and these seconds cover the back-off and the new
    // load. The replacement comes in hidden although its predecessor was on screen.
    Step(3);
    ASSERT_EQ(unit->State(), AdState::Hidden);
    EXPECT_FALSE(svc::AdmobSdk::ViewVisible(unit->View()));
    ASSERT_TRUE(VeltraAds::ShowBanner(nullptr, "banner"));
    EXPECT_TRUE(svc::AdmobSdk::ViewVisible(unit->View()));
}

TEST_F(AdmobAdsTest, TheLargeBannerIsPlacedCentredEightyUnitsAboveTheBottom) {
    // At density 3 the screen is 360 by 640 units and the 900 pixels of the banner are 300.
    // Centring gives (360 - 300) / 2 = 30. From the top, 640 less the 80 below the banner and 250
    // for its own height gives 310.
    EXPECT_EQ(AdUnitLargeBannerAdmob::PositionFor(900, 1080, 1920), std::make_pair(30, 310));
    Start({AdType::LargeBanner});
    Step(3);
    auto unit = Unit<AdUnitLargeBannerAdmob>(AdType::LargeBanner);
    ASSERT_TRUE(unit);
    EXPECT_FALSE(unit->active);
    EXPECT_EQ(unit->State(), AdState::Hidden);
    auto placed = svc::AdmobSdk::Calls("position_view");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(std::make_pair(placed[0].x, placed[0].y), std::make_pair(30, 310));
    EXPECT_EQ(svc::AdmobSdk::ViewPosition(unit->View()), std::make_optional(std::make_pair(30, 310)));
}

// The collapsible banner through its situations: each step, then the state,
// the two flags and whether the view is on screen.
TEST_F(AdmobAdsTest, TheCollapsibleBannerGoesThroughItsSituations) {
    Start({AdType::CollapsibleBanner});
    ASSERT_TRUE(StepUntil([&] { return Unit(AdType::CollapsibleBanner) != nullptr; }));
    auto unit = Unit<AdUnitCollapsibleBannerAdmob>(AdType::CollapsibleBanner);
    ASSERT_TRUE(unit);
    // One step and what must hold after it. The steps run in order on the same unit, so each
    // relies on the state left by the one before.
    struct Situation {
        const char* label;
        std::function<void()> step;
        AdState state;
        bool expanded, needsReload, onScreen;
    };
    // Returns a function that just runs the given one; it marks the steps in which the network
    // acts on the banner.
    auto network = [](auto hand) { return [hand] { hand(); }; };
    // A collapse leaves the banner on screen but sets the reload flag. Hiding it then destroys the
    // view and clears the flag, and after the back-off a fresh banner loads hidden. Hiding an
    // expanded banner destroys it as well, without waiting for a collapse.
    const std::vector<Situation> cycle = {
        {"requested", [&] { StepUntil([&] { return unit->State() == AdState::Requesting; }); }, AdState::Requesting, false, false, false},
        {"loaded while inactive", [&] { Step(0.5f); }, AdState::Hidden, false, false, false},
        {"shown", [&] { unit->Show(AdPlacement::CollapsibleBanner, nullptr); }, AdState::Showing, false, false, true},
        {"shown again", [&] { unit->Show(AdPlacement::CollapsibleBanner, nullptr); }, AdState::Showing, false, false,
         true},
        {"expanded by the network", network([&] {
             svc::AdmobSdk::ExpandBanner(unit->View());
             StepFrames(2);
         }),
         AdState::Showing, true, false, true},
        {"collapsed by the user", network([&] {
             svc::AdmobSdk::CollapseBanner(unit->View());
             StepFrames(2);
         }),
         AdState::Showing, false, true, true},
        {"hidden after the collapse", [&] { unit->Hide(); }, AdState::Destroyed, false, false, false},
        {"requested after the back-off", [&] { StepUntil([&] { return unit->State() == AdState::Requesting; }); },
         AdState::Requesting, false, false, false},
        {"loads hidden", [&] { Step(0.5f); }, AdState::Hidden, false, false, false},
        {"shown and expanded", network([&] {
             unit->Show(AdPlacement::CollapsibleBanner, nullptr);
             svc::AdmobSdk::ExpandBanner(unit->View());
             StepFrames(2);
         }),
         AdState::Showing, true, false, true},
        {"hidden while expanded", [&] { unit->Hide(); }, AdState::Destroyed, false, false, false},
    };
    for (const auto& s : cycle) {
        SCOPED_TRACE(s.label);
        s.step();
        EXPECT_EQ(unit->State(), s.state);
        EXPECT_EQ(unit->IsExpanded(), s.expanded);
        EXPECT_EQ(unit->NeedsReload(), s.needsReload);
        // The view is asked for anew at each step, because the unit gets another one after a
        // reload.
        EXPECT_EQ(svc::AdmobSdk::ViewVisible(unit->View()), s.onScreen);
    }
    // Covers the reload as well as the first load: a request without this extra would bring an
    // ordinary banner.
    for (const auto& load : svc::AdmobSdk::Calls("load_view"))
        EXPECT_EQ(load.extras, (std::map<std::string, std::string>{{"collapsible", "bottom"}}));
}

TEST_F(AdmobAdsTest, ACollapsedBannerShownAgainIsReplacedAndShowsItselfWhenLoaded) {
    Start({AdType::CollapsibleBanner});
    Step(3);
    auto unit = Unit<AdUnitCollapsibleBannerAdmob>(AdType::CollapsibleBanner);
    ASSERT_TRUE(unit && unit->State() == AdState::Hidden);
    unit->Show(AdPlacement::CollapsibleBanner, nullptr);
    svc::AdmobSdk::ExpandBanner(unit->View());
    StepFrames(2);
    svc::AdmobSdk::CollapseBanner(unit->View());
    StepFrames(2);
    const auto old = unit->View();
    Answer answer;
    // The banner was collapsed and needs a reload, so this show destroys the old view and requests
    // another. The caller gets no success from it.
    unit->Show(AdPlacement::CollapsibleBanner, answer.Callback());
    StepFrames(2);
    EXPECT_FALSE(answer.value);
    EXPECT_FALSE(svc::AdmobSdk::ViewExists(old));
    // The show left the unit active, so the replacement goes to Showing by itself once loaded,
    // unlike a banner that loads while inactive.
    Step(3);
    EXPECT_EQ(unit->State(), AdState::Showing);
    EXPECT_NE(unit->View(), old);
    EXPECT_TRUE(svc::AdmobSdk::ViewVisible(unit->View()));
}

// ---- the native unit --------------------------------------------------------------

// A hidden panel with the image and the text a native ad draws into.
eng::GameObject* NativePanel(const char* name) {
    eng::GameObject* panel = eng::GameObject::Create(name);
    eng::GameObject* icon = eng::GameObject::Create("Icon", panel->transform());
    icon->AddComponent<eng::Image>();
    eng::GameObject* title = eng::GameObject::Create("Title", panel->transform());
    title->AddComponent<eng::Text>();
    // Starts inactive, so that an active panel later proves the unit switched it on. For the same
    // reason the tests search its children with inactive ones included.
    panel->SetActive(false);
    return panel;
}

// The default map sends the Native placement to MREC, so a test that wants a panel filled has to
// map it to NativeAds first.
constexpr const char* kNativeToNativeAds = R"({"Native": "NativeAds"})";

TEST_F(AdmobAdsTest, TheNativeUnitDrawsIntoTheGivenPanelAndKeepsItsAdWhenHidden) {
    Remote(VeltraAds::PlacementMappingKey, kNativeToNativeAds);
    Start({AdType::NativeAds});
    Step(4);
    auto unit = Unit<AdUnitNativeAdmob>(AdType::NativeAds);
    ASSERT_TRUE(unit && unit->Ready());
    eng::GameObject* first = NativePanel("First");
    Answer answer;
    EXPECT_TRUE(VeltraAds::ShowNative(first, answer.Callback(), "popup"));
    StepFrames(2);
    EXPECT_TRUE(answer.value);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NE(first->GetComponentInChildren<eng::Image>(true)->sprite, nullptr);
    EXPECT_EQ(first->GetComponentInChildren<eng::Text>(true)->text(),
              svc::AdmobSdkInstance().NativeHeadline(unit->NativeView()));
    EXPECT_EQ(unit->State(), AdState::Showing);

    // Hiding switches the panel off but keeps the loaded ad, so the unit is ready at once and can
    // draw the same ad into another panel.
    unit->Hide();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(unit->Ready());
    eng::GameObject* second = NativePanel("Second");
    Answer again;
    unit->ShowNativeAds(second, again.Callback());
    StepFrames(2);
    EXPECT_TRUE(again.value);
    EXPECT_EQ(second->GetComponentInChildren<eng::Text>(true)->text(),
              first->GetComponentInChildren<eng::Text>(true)->text());
    // Both panels carry the same headline, and the network was asked for an ad just once.
    EXPECT_EQ(Calls("load_native"), 1u);

    // The plain show draws nothing and answers false.
    Answer plain;
    // The plain show gets no panel to draw into, so it has to refuse, while still answering the
    // callback once.
    unit->Show(AdPlacement::Native, plain.Callback());
    StepFrames(2);
    EXPECT_EQ(plain.calls, 1);
    EXPECT_FALSE(plain.value);

    unit->DestroyAd();
    StepFrames(2);
    EXPECT_EQ(unit->AdObject(), nullptr);
    // Destroying the ad is what leads to a new request, after the 2 s of the first back-off step.
    Step(2.5f);
    EXPECT_EQ(Calls("load_native"), 2u);
}

TEST_F(AdmobAdsTest, ANativeAdInAPanelGoesOnlyThroughTheFormatItsPlacementMapsTo) {
    Start({AdType::NativeAds});
    Step(4);
    auto unit = Unit<AdUnitNativeAdmob>(AdType::NativeAds);
    ASSERT_TRUE(unit && unit->Ready());
    Answer answer;
    EXPECT_FALSE(VeltraAds::ShowNative(NativePanel("Panel"), answer.Callback(), "popup"))
        << "the default map sends Native to MREC";
    StepFrames(2);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    EXPECT_NE(unit->State(), AdState::Showing);
    // The lowest float means the placement was never shown. A refused show must not record a time,
    // as it would look like a real one.
    EXPECT_EQ(VeltraAds::LastTimeShowAds(AdPlacement::Native), std::numeric_limits<float>::lowest());
}

TEST_F(AdmobAdsTest, ANativeAdInAPanelPassesTheGatesIsRecordedAndGoesWithNoAds) {
    Remote(VeltraAds::PlacementMappingKey, kNativeToNativeAds);
    Start({AdType::NativeAds});
    Step(4);
    auto unit = Unit<AdUnitNativeAdmob>(AdType::NativeAds);
    ASSERT_TRUE(unit && unit->Ready());

    UserData::IsNoads.SetBoolValue(true);
    Answer refused;
    EXPECT_FALSE(VeltraAds::ShowNative(NativePanel("Refused"), refused.Callback(), "popup"));
    StepFrames(2);
    EXPECT_EQ(refused.calls, 1);
    EXPECT_NE(unit->State(), AdState::Showing) << "the no-ads flag is a gate";

    UserData::IsNoads.SetBoolValue(false);
    Answer shown;
    EXPECT_TRUE(VeltraAds::ShowNative(NativePanel("Shown"), shown.Callback(), "shop"));
    // The time and the name given by the caller are recorded within the call, before any frame
    // passes and before the callback answers.
    EXPECT_FLOAT_EQ(VeltraAds::LastTimeShowAds(AdPlacement::Native), eng::Time::time());
    EXPECT_EQ(ads->AdShowPlacement().at(AdPlacement::Native), "shop");
    StepFrames(2);
    EXPECT_TRUE(shown.value);

    // Unlike the stored flag used above, this also removes the units that already exist.
    VeltraAds::SetNoAds(true);
    EXPECT_TRUE(ads->Units(AdType::NativeAds).empty()) << "the units Native maps to are gone for the run";
}

TEST_F(AdmobAdsTest, AFailedNativeLoadIsRetriedRatherThanLeftRequesting) {
    Network().formats[svc::AdmobFormat::Native].fill = 0;
    Start({AdType::NativeAds});
    Step(4);
    auto unit = Unit<AdUnitNativeAdmob>(AdType::NativeAds);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->State(), AdState::Failed);
    // The fill is restored while the retry is waiting, so the second request succeeds where the
    // first had no ad to give.
    Network().formats[svc::AdmobFormat::Native].fill = 1;
    Step(3);
    EXPECT_EQ(Calls("load_native"), 2u);
    EXPECT_TRUE(unit->Ready());
}

// ---- the second-generation native ad -------------------------------------------------

TEST_F(AdmobAdsTest, TheDefaultStyleGivesItsExactConfiguration) {
    NativeAdvancedStyle style;
    // The whole text is compared, so the order of the members counts. The card colour is left out
    // while it is unset, whereas sizes of 0 and the radius of -1 are written.
    EXPECT_EQ(style.ToConfigJson(),
              R"({"headlineFontSize":0,"bodyFontSize":0,"ctaFontSize":0,"headlineBold":true,"ctaBold":true,"ctaCornerRadius":-1})");
    // The quote in the colour has to come out escaped, otherwise the text would no longer be valid
    // JSON.
    style.cardColor = "#FF\"00";
    style.ctaFontSize = 16.5f;
    EXPECT_EQ(style.ToConfigJson(),
              R"({"cardColor":"#FF\"00","headlineFontSize":0,"bodyFontSize":0,"ctaFontSize":16.5,"headlineBold":true,"ctaBold":true,"ctaCornerRadius":-1})");
}

TEST_F(AdmobAdsTest, AMalformedRemoteStyleKeepsTheCurrentOneAndTheMediationReportsReady) {
    struct Case {
        const char* text;
        bool kept;
    };
    // Only the first text is an object with members of the right kind. The others are broken JSON,
    // a member of the wrong type and an array, and each must leave the defaults untouched.
    for (Case c : {Case{R"({"style": 2, "cardColor": "#112233"})", false}, Case{"{not json", true},
                   Case{R"({"headlineBold": "yes"})", true}, Case{"[1, 2]", true}}) {
        SCOPED_TRACE(c.text);
        Remote(AdUnitVeltraNativeAdvanceAdmob::StyleKey, c.text);
        // Console lines pile up over the loop, so each case compares with the count just before
        // it.
        const size_t linesBefore = LinesContaining("native_advanced_style");
        auto unit = std::make_shared<AdUnitVeltraNativeAdvanceAdmob>();
        unit->Initialize(Record(AdType::NativeAdsAdvanced, "ca-app-pub-native"));
        EXPECT_EQ(unit->style.ToConfigJson() == NativeAdvancedStyle().ToConfigJson(), c.kept);
        EXPECT_EQ(LinesContaining("native_advanced_style") > linesBefore, c.kept);
        EXPECT_EQ(unit->style.style, c.kept ? VeltraNativeAdvanceStyle::Style4 : VeltraNativeAdvanceStyle::Style2);
    }
    // Repeats the broken text through a full start, to show that it holds up neither the unit nor
    // the service's readiness.
    Remote(AdUnitVeltraNativeAdvanceAdmob::StyleKey, "{not json");
    Start({AdType::NativeAdsAdvanced});
    Step(2);
    EXPECT_TRUE(ads->Ready());
    EXPECT_NE(Unit(AdType::NativeAdsAdvanced), nullptr);
}

TEST_F(AdmobAdsTest, ThePaidMessageIsReadInMillionthsOfTheCurrency) {
    Start({});
    auto* controller = VeltraNativeAdvanceAdController::Instance();
    std::vector<std::pair<double, std::string>> paid;
    controller->OnAdPaid += [&](double v, const std::string& c) { paid.emplace_back(v, c); };
    // The amount is divided by a million: 1500000 becomes 1.5. Spaces and thousands commas are
    // accepted, so the second message gives 2.0, and what follows the currency is ignored. An
    // amount that is not a number, a missing currency and an empty message raise no event.
    for (const char* message : {"1500000|USD", "  2,000,000 |EUR|x", "abc|USD", "1500000", ""})
        eng::SendMessageTo(VeltraNativeAdvanceAdController::ObjectName, "OnNativeAdPaid", message);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_DOUBLE_EQ(paid[0].first, 1.5);
    EXPECT_EQ(paid[0].second, "USD");
    EXPECT_DOUBLE_EQ(paid[1].first, 2.0);
    EXPECT_EQ(paid[1].second, "EUR");
}

TEST_F(AdmobAdsTest, AfterAnInterstitialTheNativeAdShowsAndTheGameWaitsForItsClose) {
    Remote(AdmobPreload::RemoteEnabledKey, "false");
    Start({AdType::Interstitial, AdType::NativeAdsAdvanced});
    Step(7);
    auto native = Unit<AdUnitVeltraNativeAdvanceAdmob>(AdType::NativeAdsAdvanced);
    ASSERT_TRUE(native && native->Ready());
    Answer answer;
    ASSERT_TRUE(VeltraAds::ShowInterstitial(answer.Callback()));
    Step(0.5f);
    svc::AdmobSdk::CloseShownAd();
    StepFrames(4);
    // The native ad is on screen; the game has no answer yet.
    EXPECT_EQ(svc::NativeAdvanceAdStandIn::Showing(), 1);
    // The interstitial is closed, but its answer is held back until the native ad closes too, so
    // the game does not resume underneath it.
    EXPECT_EQ(answer.calls, 0);
    svc::NativeAdvanceAdStandIn::CloseShown();
    StepFrames(4);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);
    EXPECT_EQ(native->State(), AdState::Destroyed);

    // The next request goes to a new Java object, configured before it loads.
    Step(3);
    std::vector<std::string> second;
    // The calls of both Java objects are in one list, so those of the second are picked out by its
    // number.
    for (const auto& c : svc::NativeAdvanceAdStandIn::Calls())
        if (c.object == 2) second.push_back(c.method);
    ASSERT_GE(second.size(), 2u);
    const auto init = std::find(second.begin(), second.end(), "initialize");
    const auto load = std::find(second.begin(), second.end(), "loadAd");
    ASSERT_NE(init, second.end());
    ASSERT_NE(load, second.end());
    // Both were found in the same vector, so comparing the iterators compares the order of the
    // calls.
    EXPECT_LT(init, load);
    // Held in a named variable because the iterator found below points into it.
    const auto first = svc::NativeAdvanceAdStandIn::Calls();
    const auto show = std::find_if(first.begin(), first.end(), [](const auto& c) { return c.method == "showAd"; });
    ASSERT_NE(show, first.end());
    EXPECT_EQ(show->args, (Lines{"5.0", "3.0", "true"}));
    EXPECT_TRUE(native->Ready());
}

TEST_F(AdmobAdsTest, ANativeAdLoadWhileOneIsLoadedSendsNothing) {
    Start({AdType::NativeAdsAdvanced});
    Step(4);
    auto native = Unit<AdUnitVeltraNativeAdvanceAdmob>(AdType::NativeAdsAdvanced);
    ASSERT_TRUE(native && native->Ready());
    auto loads = [] {
        const auto& calls = svc::NativeAdvanceAdStandIn::Calls();
        return std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.method == "loadAd"; });
    };
    const auto before = loads();
    // Goes to the controller directly, past the unit, so it is the controller's own check that
    // keeps the second load back.
    VeltraNativeAdvanceAdController::Instance()->LoadAd();
    EXPECT_EQ(loads(), before);
}

TEST_F(AdmobAdsTest, WithTheRemoteSwitchOffNoNativeAdvancedUnitExists) {
    // Set before the start, as the switch decides whether the unit is created at all. With no unit
    // for the format, the show below can only return false.
    Remote(AdUnitVeltraNativeAdvanceAdmob::LoadRemoteKey, R"({"Organic": false})");
    Start({AdType::NativeAdsAdvanced});
    Step(4);
    EXPECT_TRUE(ads->Units(AdType::NativeAdsAdvanced).empty());
    Answer answer;
    EXPECT_FALSE(VeltraAds::ShowAd(AdPlacement::NativeAdsFullScreen, "test", answer.Callback()));
}

// ---- a show without a ready ad ----------------------------------------------------

TEST_F(AdmobAdsTest, AShowWithoutAReadyAdKeepsItsPlacementAndAnswersFalseOnceAfterTheCall) {
    struct Case {
        const char* name;
        // Makes a new unit for each case, so no state carries over from one to the next.
        std::function<std::shared_ptr<AdUnit>()> make;
        AdPlacement placement;
    };
    const Case cases[] = {
        {"max interstitial", [] { return std::make_shared<AdUnitInterstitialMax>(); }, AdPlacement::AdsBreak},
        {"max app-open", [] { return std::make_shared<AdUnitAppOpenMax>(); }, AdPlacement::AppOpenFallback},
        {"admob rewarded", [] { return std::make_shared<AdUnitRewardedAdmob>(); }, AdPlacement::CustomPlacement1},
        {"admob app-open", [] { return std::make_shared<AdUnitAppOpenAdmob>(); }, AdPlacement::OnFocus},
        {"admob preloaded interstitial", [] { return std::make_shared<AdUnitInterstitialPreloadAdmob>(); },
         AdPlacement::AdsBreak},
        {"native advanced", [] { return std::make_shared<AdUnitNativeAdvancedAdmob>(); },
         AdPlacement::NativeAdsFullScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<AdUnit> unit = c.make();
        unit->Initialize(Record(unit->AdType(), std::string("id-") + c.name));
        // Makes the unit inactive first, so the check after the show proves that even a refused
        // show marks it active again.
        unit->Hide();
        // The state is kept for comparison because a show without an ad must not change it, for
        // instance to a failure.
        const AdState before = unit->State();
        Answer answer;
        unit->Show(c.placement, answer.Callback());
        EXPECT_EQ(answer.calls, 0);  // never inside the call
        EXPECT_EQ(unit->Placement(), c.placement);
        EXPECT_TRUE(unit->active);
        EXPECT_EQ(unit->State(), before);
        StepFrames(2);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.value);
    }
    // None of the refused shows may reach a network, neither as a show nor, for the preloading
    // unit, as a poll of its buffer.
    EXPECT_TRUE(svc::MaxSdk::Calls("show").empty());
    EXPECT_EQ(Calls("show"), 0u);
    EXPECT_EQ(Calls("poll_preload"), 0u);
}

}  // namespace
