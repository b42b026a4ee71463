// The ads facade in front of the ads service with the Max network's
// stand-in, as the desktop program runs it: the win popup's interstitial
// and the out-of-time revive show the simulated ad panel over the game,
// and the game goes on once the panel has closed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "sdk/ads/AdsDoubles.h"
#include "sdk/ads/MaxMediation.h"
#include "services/ads/ConsentMessage.h"
#include "services/ads/MaxSdk.h"

namespace {

using namespace Veltra::Testing;
using Veltra::AdsModule::AdType;
using Veltra::AdsModule::AdUnitId;
using Veltra::AdsModule::MaxMediation;

// The pinned start time; from here the clock moves only when Wait advances it.
const eng::DateTime kNow = *eng::DateTime::FromParts(2026, 5, 2, 12, 0, 0);

class AdsFacadeMax : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        eng::Clock::Pin(kNow);
        svc::MaxSettings network;
        // Half a second to start and half a second to load both fit well inside the 10 s wait that
        // ends SetUp.
        network.startLatency = 0.5;
        svc::MaxFormatSettings format;
        format.latency = 0.5;
        // Sets the tests' timeline: a panel up within the first 0.5 s is gone by 3.5 s.
        format.showSeconds = 3;
        network.formats[svc::MaxAdFormat::Interstitial] = format;
        network.formats[svc::MaxAdFormat::Rewarded] = format;
        svc::MaxSdk::SetSettings(network);
        svc::ConsentSettings consent;
        consent.latency = 0;
        svc::ConsentMessage::SetSettings(consent);

        ads = std::make_unique<Veltra::AdsModule::VeltraAds>();
        auto max = std::make_shared<MaxMediation>();
        for (AdType t : {AdType::Interstitial, AdType::Rewarded}) {
            AdUnitId record;
            record.adType = t;
            // The id is built from the ad type, so the two formats get different units.
            record.ids = {"desktop-" + Veltra::AdsModule::ToString(t)};
            max->androidConfig.adUnitIds.push_back(record);
        }
        ads->mediations.push_back(max);
        ads->Initialize({});
        rt->BuildScene("Level5", [](eng::Scene&) {});
        Wait(10);  // started, requested and loaded
    }
    void TearDown() override {
        AdsTest::TearDown();
        // These settings are static, so they are cleared here or they would carry over into later
        // tests.
        svc::MaxSdk::SetSettings(std::nullopt);
        svc::ConsentMessage::SetSettings(std::nullopt);
        eng::Clock::Release();
    }
    // Step alone leaves the pinned clock where it is. The interstitial gap is measured on that
    // clock, so passing it takes both moves.
    void Wait(float seconds) {
        eng::Clock::Advance(eng::TimeSpan::FromSeconds(seconds));
        Step(seconds);
    }
    static bool PanelShown() { return eng::GameObject::Find("MaxAdPanel") != nullptr; }
};

TEST_F(AdsFacadeMax, TheWinPopupsInterstitialShowsThePanelAndTheGameGoesOn) {
    VeltraCorvaneAdsManager::TimeGapInter = eng::Clock::UtcNow().ToString();
    Wait(31);  // past the game's own gap since the boot
    int done = 0;
    VeltraCorvaneAdsManager::ShowInterstitial([&done] { ++done; }, nullptr);
    Step(0.5f);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(done, 0);
    Step(3);
    EXPECT_FALSE(PanelShown()) << "the panel closes by itself";
    // Now 5 s after the request: the panel closed by 3.5 s and eventDone follows a second later,
    // by 4.5 s.
    Step(1.5f);
    EXPECT_EQ(done, 1);
    Step(3);
    EXPECT_EQ(done, 1);
}

TEST_F(AdsFacadeMax, TheOutOfTimeReviveGrantsItsRewardOnceAfterThePanel) {
    int revived = 0, failed = 0;
    VeltraCorvaneAdsManager::ShowVideoAds([&revived] { ++revived; }, [&failed] { ++failed; }, nullptr);
    Step(0.5f);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(revived, 0);
    // At most half a second after the close, so the reward does not wait the full second that the
    // interstitial's eventDone takes.
    Step(3.5f);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(failed, 0);
    // Further time shows that the reward is not granted again.
    Step(5);
    EXPECT_EQ(revived, 1);
}

}  // namespace
