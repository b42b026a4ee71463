// The ads facade's interstitial gates and its promise of one eventDone:
// the level gate, the time gap since the gap clock, the scene numbered 8,
// special levels, a scene without a level number, and a failed ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Module.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "support/TestRuntime.h"

namespace {

const eng::DateTime kFacadeNow = *eng::DateTime::FromParts(2026, 5, 2, 12, 0, 0);

// Starts no ads service, so a request either stops at the gates or fails. The two are told apart
// by when the callback comes: at once, or later.
class AdsFacade : public eng::test::RuntimeTest {
protected:
    AdsFacade() {
        eng::PlayerPrefs::OpenInMemory();
        // With the clock pinned, the gap is exact to the second, however long a test takes to run.
        eng::Clock::Pin(kFacadeNow);
    }
    ~AdsFacade() override { eng::Clock::Release(); }
    // The gap clock `seconds` before now.
    static void LastAdSecondsAgo(int seconds) {
        // The gap clock is kept as text. For 45 seconds it holds the text of 11:59:15, against a
        // pinned now of 12:00:00.
        VeltraCorvaneAdsManager::TimeGapInter = kFacadeNow.Add(eng::TimeSpan::FromSeconds(-seconds)).ToString();
    }
};

struct GateCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits or underscores.
    const char* what;
    const char* scene;
    int secondsSinceLastAd;
    bool wanted;
};

class InterstitialGate : public AdsFacade, public ::testing::WithParamInterface<GateCase> {};

// Asks the gate directly with a scene name; no scene is built and no ad is requested.
TEST_P(InterstitialGate, WantsTheAdOnlyPastTheLevelGateAndTheTimeGap) {
    const GateCase& c = GetParam();
    LastAdSecondsAgo(c.secondsSinceLastAd);
    EXPECT_EQ(VeltraCorvaneAdsManager::InterstitialWanted(c.scene), c.wanted);
}

// A gap of 600 s is far past the limit, so in those rows the scene alone decides. The pair 29 and
// 30 shows that the limit itself counts as passed. "Decor8" is refused like "Level8", while
// "SPCLV8" and "Level80" pass, so neither the digit 8 alone nor the "Level" prefix settles it.
INSTANTIATE_TEST_SUITE_P(
    Scenes, InterstitialGate,
    ::testing::Values(GateCase{"Level2IsBelowTheStartLevel", "Level2", 600, false},
                      GateCase{"Level3WithinTheGap", "Level3", 29, false},
                      GateCase{"Level3AfterTheGap", "Level3", 30, true},
                      GateCase{"Level8Never", "Level8", 600, false},
                      GateCase{"Decor8Never", "Decor8", 600, false},
                      GateCase{"SpecialLevel8", "SPCLV8", 600, true},
                      GateCase{"SpecialLevel1PassesTheLevelGate", "SPCLV1", 30, true},
                      GateCase{"SpecialLevelStillKeepsTheGap", "SPCLV1", 5, false},
                      GateCase{"Level80IsNotLevel8", "Level80", 600, true},
                      GateCase{"BootSceneHasNoLevelNumber", "Boot", 600, false},
                      GateCase{"NoSceneAtAll", "", 600, false}),
    [](const auto& i) { return std::string(i.param.what); });

TEST_F(AdsFacade, UnwantedAdCallsEventDoneAtOnce) {
    rt.BuildScene("Level2", [](eng::Scene&) {});
    // The gap is long past, so it is the level that refuses the ad.
    LastAdSecondsAgo(600);
    int done = 0;
    VeltraCorvaneAdsManager::ShowInterstitial([&done] { ++done; }, nullptr);
    // Checked before any frame runs, so the call came from inside ShowInterstitial. The 2 s that
    // follow would reveal a second, delayed one.
    EXPECT_EQ(done, 1);
    rt.StepSeconds(2);
    EXPECT_EQ(done, 1);
}

TEST_F(AdsFacade, RequestWithoutALevelSceneActiveIsNoAdAndNoFailure) {
    rt.BuildScene("Boot", [](eng::Scene&) {});
    // Emptied first, so that the check below can see the refused request fill it.
    VeltraCorvaneAdsManager::TimeGapInter.clear();
    int done = 0;
    VeltraCorvaneAdsManager::ShowInterstitial([&done] { ++done; }, nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(VeltraCorvaneAdsManager::TimeGapInter.empty()) << "an empty gap clock starts now";
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

// With no ads service running the ad fails: eventDone still comes, once,
// a second later, and the gap clock stays where it was.
TEST_F(AdsFacade, FailedAdCallsEventDoneOnceASecondLaterAndKeepsTheClock) {
    rt.BuildScene("Level3", [](eng::Scene&) {});
    // 45 s is past the 30 s gap, so the request gets through the gates and fails behind them.
    LastAdSecondsAgo(45);
    const std::string clock = VeltraCorvaneAdsManager::TimeGapInter;
    int done = 0;
    VeltraCorvaneAdsManager::ShowInterstitial([&done] { ++done; }, nullptr);
    rt.StepSeconds(0.9f);
    EXPECT_EQ(done, 0);
    // 1.2 s in total, just past the one-second delay; the check at 0.9 s came just before it.
    rt.StepSeconds(0.3f);
    EXPECT_EQ(done, 1);
    rt.StepSeconds(2);
    EXPECT_EQ(done, 1);
    // A restarted clock would hold the pinned now, 45 s later than this text, so the comparison
    // would catch it.
    EXPECT_EQ(VeltraCorvaneAdsManager::TimeGapInter, clock);
}

TEST_F(AdsFacade, FailedRewardedAdCallsOnlyEventFail) {
    rt.BuildScene("Level3", [](eng::Scene&) {});
    int done = 0, fail = 0, tracked = 0;
    VeltraCorvaneAdsManager::ShowVideoAds([&done] { ++done; }, [&fail] { ++fail; }, nullptr, [&tracked] { ++tracked; });
    // A rewarded ad reports its failure within three frames, without the interstitial's one-second
    // delay.
    rt.StepFrames(3);
    EXPECT_EQ(fail, 1);
    // Both counters only go up, so a sum of zero means that neither callback ran.
    EXPECT_EQ(done + tracked, 0);
}

}  // namespace
