// A level's clock waits while something covers the level: a full-screen ad
// (the app-open ad on a relaunch included) and the win-streak popup, and
// whichever ends first leaves the level held by the other.
#include <gtest/gtest.h>

#include "LevelPopupsFixture.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_WinStreak.h"
#include "sdk/ads/VeltraAds.h"

namespace menus {
namespace {

using Veltra::AdsModule::VeltraAds;

class CoveredLevel : public LevelPopups {
protected:
    ~CoveredLevel() override { GameConfig::Data.CountWinStreak = 0; }
    // Plays the level with its countdown running.
    void PlayCounting() {
        PlayHere("Level961");
        TapGround();
        rt.StepSeconds(2.05f);
        ASSERT_LT(Clock(), kFullTime) << "the countdown runs";
    }
    float Clock() { return level()->GetCurrentTimePlay(); }
    static bool Held() { return LevelManager::Instance->PendingGame; }
};

TEST_F(CoveredLevel, AFullScreenAdHoldsTheClockUntilItCloses) {
    PlayCounting();
    const float before = Clock();
    VeltraAds::SetFullScreenAd(true);
    EXPECT_TRUE(LevelHold::FullScreenAdShowing());
    rt.StepSeconds(3);
    EXPECT_EQ(Clock(), before) << "no second lost under the ad";
    EXPECT_TRUE(Held()) << "nor a touch reaching the level";
    VeltraAds::SetFullScreenAd(false);
    EXPECT_FALSE(Held());
    rt.StepSeconds(2);
    EXPECT_LT(Clock(), before) << "counting again";
}

TEST_F(CoveredLevel, AnAdOverTheStreakPopupEndsWithTheLevelStillHeldByThePopup) {
    PlayHere("Level961");
    GameConfig::Data.CountWinStreak = 1;
    auto* streak = DialogManager::Instance->OpenDialog<Popup_WinStreak>();
    ASSERT_NE(streak, nullptr);
    streak->CallStart();
    rt.StepFrame();
    TapGround();  // a tap that starts the countdown, under the popup
    EXPECT_TRUE(Held()) << "the streak popup holds the level";
    const float before = Clock();

    VeltraAds::SetFullScreenAd(true);  // the app-open ad of a relaunch
    rt.StepSeconds(2);
    VeltraAds::SetFullScreenAd(false);
    EXPECT_TRUE(Held()) << "the popup still covers the level";
    rt.StepSeconds(2);
    EXPECT_EQ(Clock(), before) << "the clock waited under both";

    streak->btnClaim->OnClick();
    rt.StepSeconds(0.3f);
    ASSERT_EQ(Shown<Popup_WinStreak>(), nullptr);
    EXPECT_FALSE(Held());
    EXPECT_EQ(Clock(), before + static_cast<float>(streak->stage1)) << "the bonus, on an untouched clock";
}

TEST_F(CoveredLevel, TheEndOfAnAdNeverRevivesAWonLevel) {
    PlayCounting();
    VeltraAds::SetFullScreenAd(true);
    level()->itemGames.front()->Done();  // a report that was on its way
    rt.StepSeconds(0.1f);
    VeltraAds::SetFullScreenAd(false);
    rt.StepSeconds(1.5f);
    EXPECT_TRUE(Held()) << "the win holds the level";
}

}  // namespace
}  // namespace menus
