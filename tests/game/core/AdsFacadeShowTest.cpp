// The ads facade in front of a running ads service with scripted units: an
// interstitial that passes the gates is shown, restarts the gap clock and
// calls eventDone a second after it closed; a rewarded ad that was earned
// restarts the clock and calls eventDone before eventTrackingDone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "sdk/ads/AdsDoubles.h"

namespace {

using namespace Veltra::Testing;
using Veltra::AdsModule::AdType;
using Veltra::AdsModule::AdUnitId;
using Veltra::AdsModule::MediationType;

const eng::DateTime kShowNow = *eng::DateTime::FromParts(2026, 5, 2, 12, 0, 0);

class AdsFacadeShow : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        eng::Clock::Pin(kShowNow);
        auto max = Mediation(MediationType::Max);
        max->reportAtOnce = true;
        StartAds({max});
        Step(1);
        ASSERT_TRUE(ads->Ready());
        rt->BuildScene("Level3", [](eng::Scene&) {});
    }
    void TearDown() override {
        eng::Clock::Release();
        AdsTest::TearDown();
    }
    std::shared_ptr<TestAdUnit> Loaded(AdType type) {
        AdUnitId record;
        record.ids = {"unit"};
        record.useExactIds = true;
        auto unit = MakeUnit(MediationType::Max, type, record);
        ads->AddUnit(unit, true);
        unit->FinishLoad();
        return unit;
    }
    // Moves the wall clock with the game clock.
    void Wait(float seconds) {
        eng::Clock::Advance(eng::TimeSpan::FromSeconds(seconds));
        Step(seconds);
    }
};

TEST_F(AdsFacadeShow, InterstitialPastTheGapIsShownAndEventDoneFollowsItsCloseBySecond) {
    auto unit = Loaded(AdType::Interstitial);
    VeltraCorvaneAdsManager::TimeGapInter = eng::Clock::UtcNow().ToString();
    int done = 0;
    Wait(20);
    VeltraCorvaneAdsManager::ShowInterstitial([&done] { ++done; }, nullptr);
    EXPECT_EQ(done, 1) << "20 s after the last ad: none, eventDone at once";
    EXPECT_EQ(unit->showCalls, 0);

    Wait(10);
    unit->FinishLoad();  // its next request, due meanwhile, is answered
    VeltraCorvaneAdsManager::ShowInterstitial([&done] { ++done; }, nullptr);
    EXPECT_EQ(unit->showCalls, 1) << "30 s after the last ad it shows";
    Wait(5);
    unit->Close(true);
    const std::string closedAt = eng::Clock::UtcNow().ToString();
    Step(0.75f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(VeltraCorvaneAdsManager::TimeGapInter, closedAt) << "the clock restarts when the ad closed";
    Step(0.5f);
    EXPECT_EQ(done, 2) << "eventDone 1 s after the close";
    Step(2);
    EXPECT_EQ(done, 2);
}

TEST_F(AdsFacadeShow, EarnedRewardRestartsTheClockAndRunsDoneBeforeTracking) {
    auto unit = Loaded(AdType::Rewarded);
    VeltraCorvaneAdsManager::TimeGapInter = "";
    std::vector<std::string> calls;
    VeltraCorvaneAdsManager::ShowVideoAds([&calls] { calls.push_back("done"); }, [&calls] { calls.push_back("fail"); },
                                          nullptr, [&calls] { calls.push_back("tracking"); });
    ASSERT_EQ(unit->showCalls, 1);
    Wait(3);
    unit->Close(true);
    StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "tracking"}));
    EXPECT_EQ(VeltraCorvaneAdsManager::TimeGapInter, eng::Clock::UtcNow().ToString());
}

}  // namespace
