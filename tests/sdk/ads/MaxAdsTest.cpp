// The ads service with the Max mediation over the network's stand-in: the
// show road end to end, the gates, the after-ad chains, on-focus ads,
// consent and the Max units' own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StandInAdsTest.h"
#include "engine/platform/Clock.h"
#include "sdk/ads/AdUnitAdViewMax.h"
#include "sdk/ads/AdUnitFullScreenMax.h"
#include "sdk/ads/MaxMediation.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/settings/UserData.h"
#include "services/ads/ConsentMessage.h"
#include "services/ads/MaxSdk.h"
#include "services/analytics/Analytics.h"

using namespace Veltra;
using namespace Veltra::Testing;
using Lines = std::vector<std::string>;

namespace {

// Runs the ads service with a real MaxMediation over a scripted network. A test changes the
// network's settings or the consent first, calls StartMax, steps game time until units exist or
// are loaded, and then compares recorded network calls, analytics events and answers.
class MaxAdsTest : public StandInAdsTest {
protected:
    void SetUp() override {
        StandInAdsTest::SetUp();
        // Comes after the base set-up and before any StartMax, so each test begins from the same
        // network settings and changes only the fields it is about.
        svc::MaxSdk::SetSettings(QuickMax());
    }

    // Gives write access to the settings the network already holds, so a test can flip one field,
    // such as showFails or starts, and keep everything else that SetUp chose.
    svc::MaxSettings& Network() { return const_cast<svc::MaxSettings&>(svc::MaxSdk::Settings()); }

    // A service with the Max mediation holding one unit per given format.
    VeltraAds& StartMax(std::vector<AdType> formats = {AdType::Interstitial, AdType::Rewarded}) {
        ads = std::make_unique<VeltraAds>();
        max = std::make_shared<MaxMediation>();
        for (AdType t : formats) {
            AdUnitId record;
            record.adType = t;
            // The id is built from the format's name, giving "max-Interstitial" for an
            // interstitial; the logging test below compares against exactly that text.
            record.ids = {"max-" + ToString(t)};
            max->androidConfig.adUnitIds.push_back(record);
        }
        // The mediation must be filled and listed before Initialize runs. The fixture keeps its
        // own share of it in max.
        ads->mediations.push_back(max);
        ads->Initialize([this](IVeltraService*) { ++readyReports; });
        return *ads;
    }
    // Returns the first unit of the format, or null while none has been made. Most callers use the
    // result without a check, so they must step past the network's start first.
    std::shared_ptr<AdUnit> Unit(AdType type) {
        const auto& units = ads->Units(type);
        return units.empty() ? nullptr : units.front();
    }
    // Calls of every format are recorded under the same name, so "load" alone would mix
    // interstitial and rewarded requests; the format narrows the count to one kind.
    static size_t NetworkCalls(const std::string& what, svc::MaxAdFormat format) {
        auto calls = svc::MaxSdk::Calls(what);
        return std::count_if(calls.begin(), calls.end(), [format](const auto& c) { return c.format == format; });
    }

    std::shared_ptr<MaxMediation> max;
};

// A parameter's value as text; empty when the event has none of that name.
std::string ParameterText(const svc::AnalyticsRecord& event, const std::string& name) {
    // The first parameter of that name wins. Doubles go through std::to_string and carry six
    // decimals, so 0.0 would read "0.000000", while an integer zero reads "0".
    for (const auto& p : event.parameters) {
        if (p.name != name) continue;
        if (p.IsText()) return std::get<std::string>(p.value);
        if (p.IsInteger()) return std::to_string(std::get<int64_t>(p.value));
        return std::to_string(std::get<double>(p.value));
    }
    return {};
}

// Each call makes a new log object, so two shows never share one even when their placement is the
// same.
std::shared_ptr<VeltraLogShowInterstitial> InterLog(const std::string& placement) {
    auto log = std::make_shared<VeltraLogShowInterstitial>();
    log->placement = placement;
    return log;
}

std::shared_ptr<VeltraLogVideoRewarded> RewardLog(const std::string& placement) {
    auto log = std::make_shared<VeltraLogVideoRewarded>();
    log->placement = placement;
    return log;
}

// ---- the interstitial road ----------------------------------------------------

TEST_F(MaxAdsTest, AnInterstitialRunsTheWholeChainAndTheGapGatesTheNextOne) {
    StartMax();
    Step(8);  // started at 1 s, requested at 6 s, loaded a quarter second later
    ASSERT_TRUE(Unit(AdType::Interstitial)->Ready());

    Answer answer;
    EXPECT_TRUE(VeltraAds::ShowInterstitial(answer.Callback(), InterLog("win_popup")));
    // Taken at the show itself, because both gap checks below count from this moment and not from
    // the close.
    const float shownAt = eng::Time::time();
    EXPECT_EQ(Count("show_interstitial"), 1u);
    StepFrames(2);
    auto shows = svc::MaxSdk::Calls("show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].placement, "Interstitial");  // the placement's name is the label
    ASSERT_EQ(Count("ad_show"), 1u);
    EXPECT_EQ(ParameterText(svc::Analytics::Events("ad_show")[0], "show_success"), "true");
    // The ad is still on screen after two frames, so neither the answer nor the close event may
    // have come yet.
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(Count("max_ad_close"), 0u);

    Step(3.5f);
    EXPECT_EQ(Count("max_ad_close"), 1u);
    EXPECT_GE(Count("screen_view"), 1u);
    EXPECT_EQ(UserData::InterstitialCount.Value(), 1);
    // The chain ran (no fallback, no full-screen native ad) before the answer.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(VeltraAds::InterstitialNativeCountKey, 0), 1);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);

    // Reloaded 2 s after the close; the 30 s gap still refuses at +20 s.
    Step(shownAt + 20 - eng::Time::time());
    ASSERT_TRUE(Unit(AdType::Interstitial)->Ready());
    Answer early;
    EXPECT_FALSE(VeltraAds::ShowInterstitial(early.Callback(), InterLog("win_popup")));
    // A refused show still answers: false arrives through the callback by the next frame, so a
    // caller waiting on it is not left hanging.
    StepFrames(1);
    EXPECT_EQ(early.calls, 1);
    EXPECT_FALSE(early.value);

    // Exactly 30 s after the first show is enough. The refused try at 20 s did not restart the
    // gap, or this one would be refused too.
    Step(shownAt + 30 - eng::Time::time());
    Answer onTime;
    EXPECT_TRUE(VeltraAds::ShowInterstitial(onTime.Callback(), InterLog("win_popup")));
    Step(4);
    EXPECT_EQ(onTime.calls, 1);
    EXPECT_TRUE(onTime.value);
}

TEST_F(MaxAdsTest, AFailedDisplayStillRunsTheChainAndAnswersFalseOnce) {
    // Only the display fails; the load still succeeds. ShowInterstitial therefore returns true,
    // and the failure reaches the caller later as a false answer.
    Network().formats[svc::MaxAdFormat::Interstitial].showFails = true;
    StartMax();
    Step(8);
    Answer answer;
    EXPECT_TRUE(VeltraAds::ShowInterstitial(answer.Callback(), InterLog("home")));
    Step(1);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(Count("max_ad_open_fail"), 1u);
    // The count moves from 0 to 1 just as after a successful show, which proves the after-ad chain
    // ran.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(VeltraAds::InterstitialNativeCountKey, 0), 1);
    EXPECT_EQ(Unit(AdType::Interstitial)->State(), AdState::Destroyed);
}

TEST_F(MaxAdsTest, AnAdsBreakIsShownWithItsPlacementAsLabelAndRewardedWithNone) {
    StartMax();
    Step(8);
    EXPECT_TRUE(VeltraAds::ShowAdsBreak({}, nullptr));
    // Gives the ads break time to close before the rewarded ad is asked for, so the two show calls
    // are recorded in a known order.
    Step(4);
    EXPECT_TRUE(VeltraAds::ShowRewardedAds({}, RewardLog("revive")));
    Step(4);
    auto shows = svc::MaxSdk::Calls("show");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].placement, "AdsBreak");
    EXPECT_EQ(shows[1].placement, "");
}

// ---- rewarded -------------------------------------------------------------------

TEST_F(MaxAdsTest, ARewardedAdAnswersTrueOnceWithItsRewardEvents) {
    StartMax();
    Step(8);
    Answer answer;
    EXPECT_TRUE(VeltraAds::ShowRewardedAds(answer.Callback(), RewardLog("revive")));
    Step(3.5f);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);
    EXPECT_EQ(Count("max_reward_earn"), 1u);
    EXPECT_EQ(Count("video_rewarded"), 1u);
    // Both the reward and the close have happened by now, yet the answer above came once:
    // whichever comes second must not call back again.
    EXPECT_EQ(Count("max_ad_close"), 1u);
    EXPECT_EQ(UserData::RewardedCount.Value(), 1);
    // Other attribution events are left out, so the comparison checks just these two and their
    // order, with the reward event ahead of the ad view.
    Lines attribution;
    for (const auto& e : VeltraAppsFlyer::SentEvents())
        if (e.eventName == "video_rewarded" || e.eventName == "af_ad_view") attribution.push_back(e.eventName);
    EXPECT_EQ(attribution, (Lines{"video_rewarded", "af_ad_view"}));
    // Five more seconds leave room for a late second answer, which would raise the count to 2.
    Step(5);
    EXPECT_EQ(answer.calls, 1);
}

TEST_F(MaxAdsTest, ARewardedAdClosedWithoutItsRewardAnswersFalse) {
    StartMax();
    Step(8);
    Answer answer;
    EXPECT_TRUE(VeltraAds::ShowRewardedAds(answer.Callback(), RewardLog("revive")));
    // The ad has to be on screen before it can be closed; the two frames carry the show to the
    // network.
    StepFrames(2);
    svc::MaxSdk::CloseShownAd(false);
    Step(1);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(Count("video_rewarded"), 0u);
}

// The log belongs to one show and must not stay behind on the unit. The second show passes none,
// so the network's reward count reaches 2 while video_rewarded stays at 1.
TEST_F(MaxAdsTest, TheRewardedLogIsPostedForItsOwnRewardOnly) {
    StartMax();
    Step(8);
    VeltraAds::ShowRewardedAds({}, RewardLog("revive"));
    Step(6);  // rewarded, closed and loaded again
    ASSERT_EQ(Count("video_rewarded"), 1u);
    // A rewarded show that brought no log of its own.
    EXPECT_TRUE(VeltraAds::ShowAd(AdPlacement::Rewarded, "other", {}));
    Step(4);
    EXPECT_EQ(Count("max_reward_earn"), 2u);
    EXPECT_EQ(Count("video_rewarded"), 1u);
}

// ---- on-focus ads -------------------------------------------------------------

struct FocusCase {
    // Seconds between losing the focus and getting it back.
    float away;
    bool shows;
};

class FocusReturns : public MaxAdsTest, public ::testing::WithParamInterface<FocusCase> {};

// Loads an app-open ad, leaves for the given time and returns. The ad is ready before the absence
// begins, so a row that expects no show is not explained by a load that never came.
TEST_P(FocusReturns, AfterAnAbsenceAsTheTableSays) {
    UserData::FirstPlay.SetBoolValue(false);
    VeltraAds::needShowAppOpenAds = false;  // the start-up ad is spent
    StartMax({AdType::AppOpenAd});
    Step(8);
    ASSERT_TRUE(Unit(AdType::AppOpenAd)->Ready());
    ads->OnApplicationFocus(false);
    // Long absences use frames of one second: 7200 s takes 7200 frames instead of 28800 at a
    // quarter second each.
    rt->StepSeconds(GetParam().away, GetParam().away > 100 ? 1.0f : kFrame);
    ads->OnApplicationFocus(true);
    Step(1);
    EXPECT_EQ(NetworkCalls("show", svc::MaxAdFormat::AppOpen), GetParam().shows ? 1u : 0u);
}

// Five seconds away is too short, a minute shows the ad and two hours shows nothing. The rows lie
// well apart and do not pin the exact limits between them.
INSTANTIATE_TEST_SUITE_P(Table, FocusReturns,
                         ::testing::Values(FocusCase{5, false}, FocusCase{60, true}, FocusCase{7200, false}));

TEST_F(MaxAdsTest, AnAppOpenAdTellsTheHostWhenItCoversTheScreenAndWhenItIsGone) {
    UserData::FirstPlay.SetBoolValue(false);
    VeltraAds::needShowAppOpenAds = false;
    StartMax({AdType::AppOpenAd});
    Step(8);
    std::vector<bool> covers;
    VeltraAds::OnFullScreenAd.Subscribe([&covers](bool show) { covers.push_back(show); });
    ads->OnApplicationFocus(false);
    rt->StepSeconds(60);
    ads->OnApplicationFocus(true);
    Step(1);
    ASSERT_EQ(NetworkCalls("show", svc::MaxAdFormat::AppOpen), 1u);
    // One second after the return the ad is still open, so only the covering call has been made.
    EXPECT_EQ(covers, std::vector<bool>{true}) << "it covers the screen";
    // Long enough for the ad to close by itself; the host must then hear false exactly once.
    Step(30);
    EXPECT_EQ(covers, (std::vector<bool>{true, false})) << "and then it is gone";
}

// Sixty seconds away would show an app-open ad according to the table above. Here the focus was
// lost to an interstitial, so the return must stay quiet, clear blockOnFocusAds for later returns
// and bring the time scale back to 1.
TEST_F(MaxAdsTest, TheReturnFromAFullScreenAdShowsNothingAndSetsTimeGoingAgain) {
    UserData::FirstPlay.SetBoolValue(false);
    VeltraAds::needShowAppOpenAds = false;
    StartMax({AdType::Interstitial, AdType::AppOpenAd});
    Step(8);
    VeltraAds::ShowInterstitial({}, InterLog("home"));
    ads->OnApplicationFocus(false);
    Step(60);
    eng::Time::SetTimeScale(0);  // a sign-in screen stopped time and never said it was gone
    ads->OnApplicationFocus(true);
    Step(1);
    EXPECT_EQ(NetworkCalls("show", svc::MaxAdFormat::AppOpen), 0u);
    EXPECT_FALSE(VeltraAds::blockOnFocusAds);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(MaxAdsTest, AVeryLongAbsenceThrowsTheAdsAwayAndLoadsNewOnes) {
    VeltraFirebase::FirebaseRemoteReady = true;
    // The limit is set to 100 s and the absence below lasts 200 s, well past it.
    Remote("seconds_to_dispose_ads", "100");
    StartMax();
    Step(8);
    ASSERT_TRUE(Unit(AdType::Interstitial)->Ready());
    // The starting count is kept so that the check after the return sees only the new load.
    const size_t loads = NetworkCalls("load", svc::MaxAdFormat::Interstitial);
    ads->OnApplicationFocus(false);
    rt->StepSeconds(200, 1.0f);
    ads->OnApplicationFocus(true);
    // Read without stepping a frame, so the old ad is thrown away inside the OnApplicationFocus
    // call itself.
    EXPECT_EQ(Unit(AdType::Interstitial)->State(), AdState::Destroyed);
    EXPECT_FALSE(Unit(AdType::Interstitial)->Ready());
    Step(7);
    // Just one new load is made for the unit, not a series of repeated requests.
    EXPECT_EQ(NetworkCalls("load", svc::MaxAdFormat::Interstitial), loads + 1);
    EXPECT_TRUE(Unit(AdType::Interstitial)->Ready());
    EXPECT_TRUE(Unit(AdType::Rewarded)->Ready());
}

// ---- no ads ---------------------------------------------------------------------

TEST_F(MaxAdsTest, NoAdsDestroysTheBannerAndTheMrecForTheRun) {
    StartMax({AdType::Banner, AdType::MREC, AdType::Rewarded});
    Step(6);
    ASSERT_EQ(ads->Units(AdType::Banner).size(), 1u);
    ASSERT_EQ(ads->Units(AdType::MREC).size(), 1u);
    std::vector<bool> told;
    VeltraAds::OnNoAdsUpdate += [&told](bool v) { told.push_back(v); };

    VeltraAds::SetNoAds(true);
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(VeltraAds::IsNoAds());
    EXPECT_TRUE(ads->Units(AdType::Banner).empty());
    EXPECT_TRUE(ads->Units(AdType::MREC).empty());
    EXPECT_EQ(NetworkCalls("destroy_view", svc::MaxAdFormat::Banner), 1u);
    EXPECT_EQ(NetworkCalls("destroy_view", svc::MaxAdFormat::MRec), 1u);
    EXPECT_EQ(ads->Units(AdType::Rewarded).size(), 1u);

    VeltraAds::SetNoAds(false);
    EXPECT_TRUE(ads->Units(AdType::Banner).empty());
    // The setting is off again, but no banner unit is left to show, so the call returns false.
    EXPECT_FALSE(VeltraAds::ShowBanner({}, "banner"));
}

TEST_F(MaxAdsTest, WithNoAdsSetOnlyRewardedUnitsAreMade) {
    // Set before the start, because the setting decides which units get made. Unlike in the test
    // above, there is nothing to destroy afterwards.
    UserData::IsNoads.SetBoolValue(true);
    StartMax({AdType::Interstitial, AdType::Rewarded, AdType::Banner});
    Step(2);
    EXPECT_TRUE(ads->Units(AdType::Interstitial).empty());
    EXPECT_TRUE(ads->Units(AdType::Banner).empty());
    EXPECT_EQ(ads->Units(AdType::Rewarded).size(), 1u);
}

// ---- ad views -------------------------------------------------------------------

TEST_F(MaxAdsTest, AnMrecShowAnswersByTheReadinessBeforeItShows) {
    StartMax({AdType::MREC});
    Step(4);
    auto mrec = Unit(AdType::MREC);
    ASSERT_EQ(mrec->State(), AdState::Showing);  // loaded while active
    // Hiding makes the loaded view ready again at once; no frame and no new load comes between
    // this and the check.
    mrec->Hide();
    ASSERT_TRUE(mrec->Ready());
    Answer answer;
    mrec->Show(AdPlacement::Native, answer.Callback());
    EXPECT_EQ(mrec->State(), AdState::Showing);
    StepFrames(1);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.value);

    // The view is already showing and so does not count as ready. The second call answers false
    // although the MREC is on screen.
    Answer notReady;
    mrec->Show(AdPlacement::Native, notReady.Callback());  // on screen: not ready
    StepFrames(1);
    EXPECT_FALSE(notReady.value);
}

TEST_F(MaxAdsTest, ABannerShownBeforeItLoadsAnswersFalseAndShowsItselfOnLoad) {
    // Built by hand because StartMax creates and initializes the service in one go, and
    // autoShowBanner has to be off before Initialize.
    ads = std::make_unique<VeltraAds>();
    ads->config.autoShowBanner = false;
    max = std::make_shared<MaxMediation>();
    AdUnitId record;
    record.adType = AdType::Banner;
    record.ids = {"max-banner"};
    max->androidConfig.adUnitIds.push_back(record);
    ads->mediations.push_back(max);
    ads->Initialize({});
    Step(1.5f);  // the unit exists, its request not yet made
    auto banner = Unit(AdType::Banner);
    ASSERT_TRUE(banner);
    Answer answer;
    // The unit has nothing loaded yet, so the answer is false, but the wish to show is remembered:
    // once the load arrives the banner appears with a single show_view call.
    banner->Show(AdPlacement::Banner, answer.Callback());
    StepFrames(1);
    EXPECT_FALSE(answer.value);
    Step(2);
    EXPECT_EQ(banner->State(), AdState::Showing);
    EXPECT_EQ(NetworkCalls("show_view", svc::MaxAdFormat::Banner), 1u);
    // A second request for the same id leaves the view alone.
    const size_t creates = NetworkCalls("create", svc::MaxAdFormat::Banner);
    std::static_pointer_cast<AdUnitBannerMax>(banner)->Hide();
    banner->RequestAds();
    EXPECT_EQ(NetworkCalls("create", svc::MaxAdFormat::Banner), creates);
}

// No caller and no log name a placement here, so the revenue event falls back to "banner". A
// banner's revenue also leaves ad_duration and the stored impression count untouched.
TEST_F(MaxAdsTest, ABannerThatShowsItselfLogsItsRevenueAsABanner) {
    StartMax({AdType::Banner});
    Step(4);
    ASSERT_EQ(Unit(AdType::Banner)->State(), AdState::Showing);
    ASSERT_EQ(Count("paid_ad_impression"), 1u);
    EXPECT_EQ(ParameterText(svc::Analytics::Events("paid_ad_impression")[0], "ad_placement"), "banner");
    EXPECT_EQ(Count("ad_duration"), 0u);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("paid_ad_impression_count", 0), 0);
}

// Works on plain numbers and needs no fixture. A width of 1080 pixels at density 3 is 360 units; a
// standard MREC is 300 wide, which leaves 60, or 30 on each side. Changing only the last argument
// lowers y by 40, from 335 to 295.
TEST(MaxMrecPosition, APhoneOfDensityThreeGetsTheWorkedPosition) {
    svc::MaxRect at = AdUnitMRECMax::PositionFor(5, 1080, 1920, 1920, 3, false);
    EXPECT_FLOAT_EQ(at.x, 30);
    EXPECT_FLOAT_EQ(at.y, 335);
    EXPECT_FLOAT_EQ(AdUnitMRECMax::PositionFor(5, 1080, 1920, 1920, 3, true).y, 295);
}

// ---- consent and start --------------------------------------------------------

TEST_F(MaxAdsTest, ConsentIsReadyOnlyFromTheConsentMessagesResult) {
    // The base fixture grants consent for every test, so it has to be taken back before the
    // consent road can be tested.
    VeltraAds::SetConsentReady(false);
    Consent().status = svc::ConsentStatus::Required;
    Consent().formResult = svc::ConsentStatus::Obtained;
    StartMax();
    // The network starts at about 1 s and the consent message follows it, so consent must still be
    // missing just before that.
    Step(0.9f);  // the network has not started
    EXPECT_FALSE(VeltraAds::ConsentReady());
    Step(8);
    // The whole list is compared, so a step that is missing, repeated or out of order fails the
    // test.
    EXPECT_EQ(svc::ConsentMessage::Calls(), (Lines{"update", "load_form", "show_form"}));
    EXPECT_TRUE(VeltraAds::ConsentReady());
    EXPECT_EQ(eng::PlayerPrefs::GetInt(VeltraAds::ConsentReadyKey, 0), 1);
    EXPECT_TRUE(Unit(AdType::Interstitial)->Ready());
}

struct ConsentFailure {
    // Becomes the last part of the test's name, so labels must be unique and hold only letters,
    // digits and underscores.
    const char* label;
    svc::ConsentSettings settings;
};

class ConsentNotGiven : public MaxAdsTest, public ::testing::WithParamInterface<ConsentFailure> {};

// Whatever way consent fails, no load may reach the network. The 20 s run goes far past the usual
// first request at about 6 s, so an empty list means the request was withheld and not merely late.
TEST_P(ConsentNotGiven, LeavesConsentNotReadyAndNoAdRequested) {
    VeltraAds::SetConsentReady(false);
    auto settings = GetParam().settings;
    settings.latency = 0;
    svc::ConsentMessage::SetSettings(settings);
    StartMax();
    Step(20);
    EXPECT_FALSE(VeltraAds::ConsentReady());
    EXPECT_TRUE(svc::MaxSdk::Calls("load").empty());
    EXPECT_GE(LinesContaining("MaxMediation: "), 1u);
    // The service is not held up.
    EXPECT_TRUE(ads->Ready());
}

// The form is shown, but the status is still Required afterwards, as when the user leaves it
// without choosing.
svc::ConsentSettings Dismissed() {
    svc::ConsentSettings s;
    s.status = svc::ConsentStatus::Required;
    s.formResult = svc::ConsentStatus::Required;
    return s;
}
// The first step, the status update, already fails, so the flow never gets as far as a form.
svc::ConsentSettings UpdateFails() {
    svc::ConsentSettings s;
    s.updateFails = true;
    return s;
}
// Consent is required, but there is no form to ask with.
svc::ConsentSettings NoForm() {
    svc::ConsentSettings s;
    s.status = svc::ConsentStatus::Required;
    s.formAvailable = false;
    return s;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentNotGiven,
                         ::testing::Values(ConsentFailure{"FormDismissed", Dismissed()},
                                           ConsentFailure{"UpdateFails", UpdateFails()},
                                           ConsentFailure{"NoForm", NoForm()}),
                         [](const auto& info) { return std::string(info.param.label); });

// With the network up at about 1 s, the report is due at about 4 s: none at 3.5 s, one at 5 s.
TEST_F(MaxAdsTest, TheConsentStatusIsReportedOnceAnInstallThreeSecondsAfterTheStart) {
    StartMax();
    Step(3.5f);  // the network started at about 1 s
    EXPECT_EQ(Count("gdpr_status"), 0u);
    Step(1.5f);
    ASSERT_EQ(Count("gdpr_status"), 1u);
    EXPECT_EQ(ParameterText(svc::Analytics::Events("gdpr_status")[0], "status"), "true");
    EXPECT_EQ(eng::PlayerPrefs::GetInt(MaxMediation::TrackingGdprKey, 0), 1);

    // A later start of the same install reports nothing.
    ads.reset();
    svc::MaxSdk::ClearRecords();
    svc::Analytics::ClearRecords();
    StartMax();
    Step(10);
    EXPECT_EQ(Count("gdpr_status"), 0u);
}

TEST_F(MaxAdsTest, ANetworkThatNeverStartsTimesOutAfterTenSeconds) {
    Network().starts = false;
    StartMax();
    // The limit is 10 s; the service still waits at 10.25 s and has given up by 10.75 s.
    Step(10.25f);
    EXPECT_FALSE(ads->Ready());
    Step(0.5f);
    EXPECT_TRUE(ads->Ready());
    EXPECT_EQ(readyReports, 1);
    EXPECT_EQ(LinesContaining("did not report its start within 10 s"), 1u);
    EXPECT_TRUE(ads->Units(AdType::Interstitial).empty());
    // A late start still brings the units.
    svc::MaxSdk::ReportStart();
    Step(8);
    EXPECT_TRUE(Unit(AdType::Interstitial)->Ready());
    EXPECT_EQ(readyReports, 1);
}

// ---- the user day -------------------------------------------------------------

TEST_F(MaxAdsTest, AUserDayAboveZeroOpensItsPlacementFromThatDay) {
    // The pinned time is 22:00, so three hours later it is 01:00 on the next date. That counts as
    // day 1 though far fewer than 24 hours have passed, and two more days make it day 3.
    eng::Clock::Pin(*eng::DateTime::FromParts(2025, 3, 1, 22, 0));
    Remote("day_start_show_interstitial", "1");
    StartMax();
    Step(8);
    EXPECT_EQ(UserData::UserDay.Value(), 0);
    EXPECT_FALSE(ads->CheckCanShow(AdPlacement::Interstitial));
    eng::Clock::Advance(eng::TimeSpan::FromSeconds(3 * 3600));  // past midnight UTC
    // No RefreshUserDay call is needed before this check; the new day is already counted.
    EXPECT_TRUE(ads->CheckCanShow(AdPlacement::Interstitial));
    EXPECT_EQ(UserData::UserDay.Value(), 1);
    eng::Clock::Advance(eng::TimeSpan::FromDays(2));
    UserData::RefreshUserDay();
    EXPECT_EQ(UserData::UserDay.Value(), 3);
    // The clock is static and would stay pinned for later tests. The checks above are EXPECTs,
    // which do not leave the test when they fail, so this line is still reached.
    eng::Clock::Release();
}

TEST_F(MaxAdsTest, TheRegistryEntryListsTheMaxMediationWithItsUnits) {
    const auto entry = eng::Json::parse(R"({"type": "VeltraAds", "mediations": [
        {"type": "Max", "showDebugger": true,
         "androidConfig": {"appId": "app", "adUnitIds": [{"ids": ["r"], "adType": 1, "priority": 2}]}},
        {"type": "Nobody"}]})");
    auto service = VeltraAds::FromJson(entry);
    auto* parsed = dynamic_cast<VeltraAds*>(service.get());
    ASSERT_TRUE(parsed);
    // The entry of unknown type is skipped with one log line and does not spoil the Max entry
    // beside it.
    ASSERT_EQ(parsed->mediations.size(), 1u);
    auto* mediation = dynamic_cast<MaxMediation*>(parsed->mediations[0].get());
    ASSERT_TRUE(mediation);
    EXPECT_TRUE(mediation->showDebugger);
    ASSERT_EQ(mediation->androidConfig.adUnitIds.size(), 1u);
    // The number 1 in the JSON stands for the rewarded format.
    EXPECT_EQ(mediation->androidConfig.adUnitIds[0].adType, AdType::Rewarded);
    EXPECT_EQ(mediation->androidConfig.adUnitIds[0].priority, 2);
    EXPECT_EQ(LinesContaining("names no known mediation"), 1u);
}

// ---- Max unit rules -------------------------------------------------------------

TEST_F(MaxAdsTest, CallbacksAboutAnotherIdChangeNothing) {
    StartMax({AdType::Interstitial});
    // At 2 s the unit exists but its request is not due until about 6 s, so the state is still
    // NotStart and any change would have to come from the foreign callback.
    Step(2);
    auto unit = Unit(AdType::Interstitial);
    ASSERT_TRUE(unit);
    int loaded = 0;
    unit->OnAdLoaded += [&loaded](const AdLoadedData&) { ++loaded; };
    // The event is shared by the whole format and carries only an id, so each unit has to compare
    // that id with its own before acting.
    svc::MaxSdkCallbacks::Of(svc::MaxAdFormat::Interstitial).OnAdLoadedEvent.Invoke("someone-else", svc::MaxAdInfo{});
    StepFrames(1);
    EXPECT_EQ(unit->State(), AdState::NotStart);
    EXPECT_EQ(loaded, 0);
}

TEST_F(MaxAdsTest, AClosedInterstitialIsDestroyedUntilItsRetryTwoSecondsLater) {
    StartMax({AdType::Interstitial});
    Step(8);
    auto unit = Unit(AdType::Interstitial);
    VeltraAds::ShowInterstitial({}, InterLog("x"));
    StepFrames(2);
    const size_t loads = NetworkCalls("load", svc::MaxAdFormat::Interstitial);
    svc::MaxSdk::CloseShownAd();
    StepFrames(2);
    EXPECT_EQ(unit->State(), AdState::Destroyed);
    // Together with the two frames above this makes 2 s since the close, and no load has gone out
    // yet. The next second brings exactly one.
    Step(1.5f);
    EXPECT_EQ(NetworkCalls("load", svc::MaxAdFormat::Interstitial), loads);
    Step(1);
    EXPECT_EQ(NetworkCalls("load", svc::MaxAdFormat::Interstitial), loads + 1);
}

TEST_F(MaxAdsTest, LoadsAndShowsAreLoggedWithTheUnitsIdFormatPlatformAndSource) {
    StartMax({AdType::Interstitial});
    Step(8);
    VeltraAds::ShowInterstitial({}, InterLog("x"));
    StepFrames(2);
    // Writes the parameters as name=value in the order they were sent, so the comparisons check
    // the order as well as the values.
    auto names = [](const svc::AnalyticsRecord& e) {
        Lines out;
        for (const auto& p : e.parameters) out.push_back(p.name + "=" + ParameterText(e, p.name));
        return out;
    };
    ASSERT_FALSE(svc::Analytics::Events("ad_load").empty());
    Lines load = names(svc::Analytics::Events("ad_load")[0]);
    ASSERT_EQ(load.size(), 8u);
    EXPECT_EQ(Lines(load.begin(), load.begin() + 6),
              (Lines{"load_success=true", "ad_id=max-Interstitial", "ad_format=interstitial",
                     "ad_platform=applovinmax", "ad_source=MaxBidding", "retry_count=0"}));
    // The loading time varies, so only the name is compared; rfind with position 0 tests whether
    // the text starts with it.
    EXPECT_EQ(load[6].rfind("time_to_load_ms=", 0), 0u);
    ASSERT_EQ(Count("ad_show"), 1u);
    Lines show = names(svc::Analytics::Events("ad_show")[0]);
    ASSERT_EQ(show.size(), 7u);
    EXPECT_EQ(Lines(show.begin(), show.begin() + 5),
              (Lines{"show_success=true", "ad_id=max-Interstitial", "ad_format=interstitial",
                     "ad_platform=applovinmax", "ad_source=MaxBidding"}));
}

TEST_F(MaxAdsTest, APaidInterstitialReachesTheRevenueLog) {
    StartMax({AdType::Interstitial});
    Step(8);
    VeltraAds::ShowInterstitial({}, InterLog("win_popup"));
    Step(1);
    ASSERT_EQ(Count("paid_ad_impression"), 1u);
    // The placement comes from the log passed to ShowInterstitial, in contrast to the self-shown
    // banner, which has no log.
    EXPECT_EQ(ParameterText(svc::Analytics::Events("paid_ad_impression")[0], "ad_placement"), "win_popup");
    EXPECT_EQ(ParameterText(svc::Analytics::Events("paid_ad_impression")[0], "ad_source"), "applovinmax");
    EXPECT_EQ(Count("ad_impression"), 1u);
    ASSERT_EQ(Count("ad_duration"), 1u);
    EXPECT_EQ(ParameterText(svc::Analytics::Events("ad_duration")[0], "ad_duration"), "0");
    // Only the sign is checked, so the test does not depend on how much the network pays for an
    // ad.
    EXPECT_GT(VeltraAnalyticTracker::vt_ltv_iaa(), 0.0f);
}

}  // namespace
