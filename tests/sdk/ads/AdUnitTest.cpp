/*
 * Drives ad units through their life: resolving their ids, walking them, requesting, backing off
 * after failures, answering a show and timing both. The tests act on a TestAdUnit, which records
 * its requests and lets a test choose how a load is answered, while Step and StepFrames move game
 * time so that posted work and waiting retries run. Remote values are set before a unit is made,
 * and the resolved list of ids then decides what a request asks for. The two tests without the
 * AdsTest fixture step no frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "AdsDoubles.h"

using namespace Veltra;
using namespace Veltra::Testing;
using Ids = std::vector<std::string>;

namespace {

// ---- the waterfall from editor ids and remote keys ------------------------------

struct WaterfallCase {
    // Also becomes the test's suffix through the generator at the end of the table, so it must be
    // unique and hold only letters, digits and underscores.
    std::string name;
    MediationType mediation;
    AdType type;
    Ids editorIds;
    bool useExactIds;
    std::map<std::string, std::string> remote;
    Ids expected;
    bool consoleLine = false;  // a remote value was unreadable
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WaterfallCase. Without it a failure would print the struct's raw bytes in place of the case
// name.
void PrintTo(const WaterfallCase& c, std::ostream* os) { *os << c.name; }

class WaterfallTable : public AdsTest, public ::testing::WithParamInterface<WaterfallCase> {};

TEST_P(WaterfallTable, ResolvesTheIds) {
    const auto& c = GetParam();
    // The remote values go in before MakeUnit, so they are there whenever the unit resolves its
    // ids.
    for (const auto& [key, value] : c.remote) Remote(key, value);
    AdUnitId record;
    record.ids = c.editorIds;
    record.useExactIds = c.useExactIds;
    auto unit = MakeUnit(c.mediation, c.type, record);
    EXPECT_EQ(unit->AdIds(), c.expected);
    // The current id is the head of the list. The empty case is tested first because front() on an
    // empty vector is undefined.
    EXPECT_EQ(unit->CurrentAdId(), c.expected.empty() ? "" : c.expected.front());
    // Compares whether there was a line, not how many. The text matches the list keys ending in
    // _ids, while the single keys ending in _id do not contain it.
    EXPECT_EQ(LinesContaining("_ids") > 0, c.consoleLine);
}

// The cases that use this expect L1 and L1b, the entry under "1"; the L5 of the other level must
// not appear.
const std::string kByLevelList = R"({"data": {"1": ["L1", "L1b"], "5": ["L5"]}})";

// A remote list replaces the editor ids, with the by-level list before the plain one; a remote
// single id only goes in front of them, again by-level first. So editor ids x, y with the single
// id y give y, x: the repeat further down is dropped. A list that is empty or cannot be read falls
// through to the next source, and only the unreadable one writes a console line. Exact ids skip
// the remote keys but still lose empties and repeats.
INSTANTIATE_TEST_SUITE_P(
    Keys, WaterfallTable,
    ::testing::Values(
        WaterfallCase{"EditorIdsWithoutRemote", MediationType::Max, AdType::Interstitial, {"x", "y"}, false, {},
                      {"x", "y"}},
        WaterfallCase{"RemoteSingleIdGoesFirst", MediationType::Max, AdType::Interstitial, {"x", "y"}, false,
                      {{"Max_Interstitial_id", "z"}}, {"z", "x", "y"}},
        WaterfallCase{"RemoteSingleIdEqualToAnEditorId", MediationType::Max, AdType::Interstitial, {"x", "y"}, false,
                      {{"Max_Interstitial_id", "y"}}, {"y", "x"}},
        WaterfallCase{"EditorRepeatsAndEmptiesDropped", MediationType::Max, AdType::Interstitial,
                      {"", "x", "x", "y"}, false, {}, {"x", "y"}},
        WaterfallCase{"PlainRemoteListWinsOverSingleIds", MediationType::Max, AdType::Interstitial, {"x"}, false,
                      {{"Max_Interstitial_ids", R"(["p", "q", "p", ""])"}, {"Max_Interstitial_id", "z"}},
                      {"p", "q"}},
        WaterfallCase{"ByLevelListWinsOverEverything", MediationType::Max, AdType::Interstitial, {"x"}, false,
                      {{"by_level_max_interstitial_ids", kByLevelList},
                       {"Max_Interstitial_ids", R"(["p"])"},
                       {"Max_Interstitial_id", "z"}},
                      {"L1", "L1b"}},
        WaterfallCase{"ByLevelSingleIdWinsOverPlainSingleId", MediationType::Max, AdType::Interstitial, {"x"}, false,
                      {{"by_level_max_interstitial_id", R"({"data": {"1": "b1"}})"}, {"Max_Interstitial_id", "z"}},
                      {"b1", "x"}},
        WaterfallCase{"EmptyRemoteListFallsThrough", MediationType::Max, AdType::Interstitial, {"x"}, false,
                      {{"Max_Interstitial_ids", "[]"}}, {"x"}},
        WaterfallCase{"PlainKeysAreNotLowerCased", MediationType::Max, AdType::Interstitial, {"x"}, false,
                      {{"max_interstitial_ids", R"(["p"])"}, {"max_interstitial_id", "z"}}, {"x"}},
        WaterfallCase{"ByLevelKeysAreLowerCased", MediationType::Admob, AdType::AppOpenAd, {"x"}, false,
                      {{"by_level_Admob_AppOpenAd_ids", kByLevelList}, {"by_level_admob_appopenad_ids", kByLevelList}},
                      {"L1", "L1b"}},
        WaterfallCase{"KeysNameTheUnitsOwnMediationAndFormat", MediationType::Admob, AdType::Rewarded, {"x"}, false,
                      {{"Max_Rewarded_id", "m"}, {"Admob_Interstitial_id", "i"}, {"Admob_Rewarded_id", "r"}},
                      {"r", "x"}},
        WaterfallCase{"ExactIdsReadNoRemoteKey", MediationType::Max, AdType::Interstitial, {"a", "", "a", "b"}, true,
                      {{"Max_Interstitial_ids", R"(["p"])"}, {"Max_Interstitial_id", "z"}}, {"a", "b"}},
        WaterfallCase{"NoIdFromAnySource", MediationType::Max, AdType::Banner, {}, false, {}, {}},
        WaterfallCase{"MalformedRemoteListFallsBackWithAConsoleLine", MediationType::Max, AdType::Interstitial,
                      {"x"}, false, {{"Max_Interstitial_ids", R"(["p", )"}}, {"x"}, true},
        WaterfallCase{"RemoteListOfNonTextFallsBack", MediationType::Max, AdType::Interstitial, {"x"}, false,
                      {{"Max_Interstitial_ids", R"([1, 2])"}}, {"x"}, true}),
    [](const ::testing::TestParamInfo<WaterfallCase>& info) { return info.param.name; });

// ---- walking the waterfall --------------------------------------------------------

TEST_F(AdsTest, NextIdPostsARequestAndWrapsAtTheEnd) {
    AdUnitId record;
    record.ids = {"a", "b"};
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, record);
    EXPECT_TRUE(unit->TryRequestNextAdId());
    EXPECT_EQ(unit->CurrentAdId(), "b");
    EXPECT_TRUE(unit->requests.empty()) << "the request is posted, not made inside the call";
    StepFrames(1);
    EXPECT_EQ(unit->requests, (Ids{"b"}));
    // From index 1 of two ids the step wraps to 0 and returns false. A completed round posts no
    // request, which the two frames below confirm, so the restart is left to the back-off.
    EXPECT_FALSE(unit->TryRequestNextAdId());
    EXPECT_EQ(unit->AdIdIndex(), 0);
    StepFrames(2);
    EXPECT_EQ(unit->requests, (Ids{"b"}));
}

TEST_F(AdsTest, PreCheckNeedsAnIdTheNetworkAndConsent) {
    AdUnitId withId;
    withId.ids = {"a"};
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, withId);
    auto empty = MakeUnit(MediationType::Max, AdType::Interstitial, AdUnitId{});
    EXPECT_TRUE(unit->PreCheck());
    EXPECT_FALSE(empty->PreCheck());
    // Consent and reachability are shared by all units, so each is switched off alone and put
    // back. The last check then passes again, which shows that each refusal came from its own
    // gate.
    VeltraAds::SetConsentReady(false);
    EXPECT_FALSE(unit->PreCheck());
    VeltraAds::SetConsentReady(true);
    eng::Platform::SetInternetReachability(eng::NetworkReachability::NotReachable);
    EXPECT_FALSE(unit->PreCheck());
    eng::Platform::SetInternetReachability(eng::NetworkReachability::ViaLAN);
    EXPECT_TRUE(unit->PreCheck());
}

// ---- retry back-off -------------------------------------------------------------

TEST(AdUnitRetry, DelayDoublesFromTwoAndCapsAtThirtyTwo) {
    // The delay is 2 to the power of the attempt, with the attempt held to 1 to 5: attempt 3 gives
    // 8 and attempt 5 gives 32. The entries -1 and 1000 guard both ends, where an unbounded power
    // would go below 2 s or overflow.
    const std::map<int, float> expected = {{-1, 2}, {0, 2}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {7, 32}, {1000, 32}};
    for (const auto& [attempt, delay] : expected) EXPECT_EQ(AdUnit::RetryDelay(attempt), delay) << attempt;
}

TEST_F(AdsTest, FailingLoadsRetryWithGrowingGapsUpToTheCap) {
    AdUnitId record;
    record.ids = {"only"};
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, record);
    unit->answer = TestAdUnit::Answer::NoFill;
    unit->RequestAds();
    // The requests fall at 0, 2, 4, 8, 16, 32, 64, 96 and 128 s and every 32 s after that, so 200
    // s covers the nine that the gaps below need.
    Step(200);
    ASSERT_GE(unit->requestTimes.size(), 9u);
    // The first two gaps are both 2 because the delay is taken from the attempt count before the
    // failure raises it: attempts 0 and 1 both give 2 s, attempt 2 gives 4 s.
    const std::vector<float> gaps = {2, 2, 4, 8, 16, 32, 32, 32};
    for (size_t i = 0; i < gaps.size(); ++i) {
        float gap = unit->requestTimes[i + 1] - unit->requestTimes[i];
        // Retries come due on frame boundaries and requests are posted to a later frame, so a gap
        // may be off by up to two frames.
        EXPECT_NEAR(gap, gaps[i], 2 * kFrame) << "between requests " << i << " and " << i + 1;
    }
    EXPECT_EQ(unit->retryAttempt, static_cast<int>(unit->requestTimes.size()))
        << "each failed request schedules one retry; the last one still waits";
    EXPECT_TRUE(unit->RetryPending());
}

TEST_F(AdsTest, ASuccessfulLoadStartsTheBackOffAgain) {
    AdUnitId record;
    record.ids = {"only"};
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, record);
    unit->answer = TestAdUnit::Answer::NoFill;
    unit->RequestAds();
    Step(20);  // requests at 0, 2, 4, 8, 16
    ASSERT_EQ(unit->requests.size(), 5u);
    // Wait leaves the next request in flight, so the test itself decides when the load succeeds.
    unit->answer = TestAdUnit::Answer::Wait;
    Step(20);  // the request at 32 waits
    unit->FinishLoad();
    EXPECT_EQ(unit->retryAttempt, 0);
    unit->Close(true);
    // One second after the close the retry is still waiting. The next step passes the 2 s mark;
    // had the count not been reset, the wait would have been 32 s.
    Step(1);
    EXPECT_EQ(unit->requests.size(), 6u);
    Step(1.5f);
    EXPECT_EQ(unit->requests.size(), 7u) << "the next ad is asked for 2 s after the close";
}

TEST_F(AdsTest, OneRetryWaitsAtATimeAndNeverDoublesARequestInFlight) {
    AdUnitId record;
    record.ids = {"only"};
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, record);
    // Two calls come before any frame has run and a third after one, so a retry has to be refused
    // both when it was just asked for and when it is already waiting.
    unit->RetryRequestAds();
    unit->RetryRequestAds();
    StepFrames(1);
    unit->RetryRequestAds();
    Step(3);
    EXPECT_EQ(unit->requests.size(), 1u);
    EXPECT_EQ(unit->retryAttempt, 1);

    // A retry that comes due while a request is in flight adds none.
    unit->RetryRequestAds();
    Step(3);
    EXPECT_EQ(unit->requests.size(), 1u);
    EXPECT_FALSE(unit->RetryPending());
}

TEST_F(AdsTest, AnEmptyWaterfallKeepsRetryingWithoutAsking) {
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, AdUnitId{});
    unit->RequestAds();
    // The fourth check would come at 8 s. PreCheck fails for lack of an id, and that failure feeds
    // the same back-off as a failed load.
    Step(7);  // checks at 0, 2, 4
    EXPECT_EQ(unit->preCheckFailures, 3);
    EXPECT_TRUE(unit->requests.empty());
}

TEST_F(AdsTest, ARetryOfAUnitGoneMeanwhileDoesNothing) {
    AdUnitId record;
    record.ids = {"only"};
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, record);
    unit->RetryRequestAds();
    StepFrames(1);
    // The test drops its own reference while the retry waits, then steps past the 2 s at which it
    // comes due. The retry must neither touch the dead unit nor leave it with an owner.
    std::weak_ptr<TestAdUnit> weak = unit;
    unit.reset();
    Step(3);
    EXPECT_TRUE(weak.expired());
}

// ---- the show callback and the timers -----------------------------------------------

TEST_F(AdsTest, TheShowCallbackAnswersOnceOnALaterFrame) {
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, AdUnitId{});
    std::vector<bool> answers;
    unit->SetShowCallback([&](bool r) { answers.push_back(r); });
    // The first result wins: settling uses the callback up, so the later false reaches nobody. The
    // answer is delivered on a later frame, which lets the caller finish its own work first.
    unit->Settle(true);
    unit->Settle(false);
    EXPECT_TRUE(answers.empty());
    StepFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(AdsTest, TimersCountGameMilliseconds) {
    auto unit = MakeUnit(MediationType::Max, AdType::Interstitial, AdUnitId{});
    unit->OnStartRequestAd();
    EXPECT_EQ(unit->TimeLoadAd(), 0);
    Step(1.5f);
    // Starting the show does not stop the load timer. After 1.5 s and another 0.5 s it reads 2000,
    // while the show timer reads 500.
    unit->OnStartShowAd();
    Step(0.5f);
    EXPECT_EQ(unit->TimeLoadAd(), 2000);
    EXPECT_EQ(unit->TimeShowAd(), 500);
}

TEST(AdUnitIds, SharingNeedsACommonNonEmptyId) {
    AdUnitId ab, bc, d;
    ab.ids = {"a", "b"};
    bc.ids = {"b", "c"};
    d.ids = {"d"};
    // Exact ids read no remote key, so these lists depend only on what is written here.
    ab.useExactIds = bc.useExactIds = d.useExactIds = true;
    auto x = std::make_shared<TestAdUnit>(MediationType::Max, AdType::Banner);
    auto y = std::make_shared<TestAdUnit>(MediationType::Max, AdType::Banner);
    auto z = std::make_shared<TestAdUnit>(MediationType::Max, AdType::Banner);
    x->Initialize(ab);
    y->Initialize(bc);
    z->Initialize(d);
    EXPECT_TRUE(x->SharesAdId(y.get()));
    EXPECT_TRUE(y->SharesAdId(x.get()));
    EXPECT_FALSE(x->SharesAdId(z.get()));
    EXPECT_FALSE(x->SharesAdId(nullptr));
    EXPECT_EQ(AdUnit::CleanAdIds({"", "a", "b", "a", ""}), (Ids{"a", "b"}));
}

}  // namespace
