// The ad break: the gift and the larger gift for an ad (both remote), the
// level running again between the claim and the interstitial, and the two
// closes of a plain claim, which let the level go only when nothing else
// holds it and never win a level whose tasks are not done.
#include <string>

#include "LevelPopupsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/UIControl.h"

namespace menus {
namespace {

// Opens the ad break over a running level and follows its effect on the sticker count, the level's
// countdown and the win. Open brings a test to the faded-in popup; a tap then claims the gift or
// asks for an ad, which the test answers itself through the ads list. Time is stepped by the
// popup's own constants, kFade to the first close and kInterstitialDelay on to the second, so that
// the level can be looked at between them. Remote values and the starting stickers are set before
// Open.
class AdBreak : public LevelPopups {
protected:
    // Plays the level with the HUD up until its ad break opens (bound).
    Popup_AdBreak* Open(const std::string& scene = "Level961") {
        PlayHere(scene);
        UIControl::Instance->CallStart();
        // Set after PlayHere, because level() has to be the level just started.
        level()->timeShowAdBreak = 2;
        TapGround();
        // The limit makes a popup that never opens fail here instead of looping for ever. The test
        // goes on after this failure and may return null, which is why the callers assert on the
        // result.
        EXPECT_TRUE(rt.StepUntil([] { return Shown<Popup_AdBreak>() != nullptr; }, 60 * 4));
        rt.StepSeconds(Popup_AdBreak::kFade);
        return Shown<Popup_AdBreak>();
    }
    // Reads the object's own flag, so the answer does not depend on whether its parents are
    // active.
    bool Showing(const eng::Ref<eng::RectTransform>& r) { return r->gameObject()->activeSelf(); }
};

TEST_F(AdBreak, OpensHoldingTheLevelAndShowsTheRemoteGifts) {
    Remote({{"adbreak_sticker", "2"}, {"adbreak_sticker_reward", "6"}});
    Module::SetDrSticker(9);
    Popup_AdBreak* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PendingGame());
    EXPECT_EQ(popup->txtClaim->text(), "x2");
    EXPECT_EQ(popup->txtClaimX3->text(), "x6");
    EXPECT_EQ(popup->txtSticker->text(), "9");
    EXPECT_TRUE(Showing(popup->rectMoreReward));
    EXPECT_FALSE(Showing(popup->rectAdBreak));
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha, 1) << "faded in";
    // The three seconds must leave this value as it is; a level still running would lower it.
    const float left = level()->_TimePlay;
    rt.StepSeconds(3);
    EXPECT_FLOAT_EQ(level()->_TimePlay, left) << "the countdown waits";
}

TEST_F(AdBreak, AClaimAddsTheGiftAndTheLevelRunsDuringTheTwoSecondsBeforeTheSecondClose) {
    Remote({{"adbreak_sticker", "2"}, {"adbreak_sticker_reward", "6"}});
    Module::SetDrSticker(9);
    Popup_AdBreak* popup = Open();
    ASSERT_NE(popup, nullptr);
    TapUi(popup->btnClaim);
    // 9 + 2 = 11, already credited at the tap and not at the close.
    EXPECT_EQ(Module::DrSticker(), 11);
    EXPECT_EQ(popup->txtSticker->text(), "11");
    EXPECT_TRUE(Showing(popup->rectAdBreak));
    EXPECT_FALSE(Showing(popup->rectMoreReward));
    rt.StepSeconds(Popup_AdBreak::kFade + 0.05f);
    EXPECT_EQ(Shown<Popup_AdBreak>(), nullptr) << "closed at the end of the fade";
    EXPECT_FALSE(PendingGame());
    const float left = level()->_TimePlay;
    // With the 0.05 above this is 1.55 seconds after the first close, still short of the second.
    rt.StepSeconds(1.5f);
    EXPECT_LT(level()->_TimePlay, left) << "the level runs before the interstitial";
    EXPECT_FALSE(PendingGame());
    // Brings the total to 2.55 seconds, past the second close.
    rt.StepSeconds(1);
    EXPECT_FALSE(PendingGame()) << "the second close finds nothing else holding the level";
    EXPECT_TRUE(IsGamePlay());
    EXPECT_EQ(Events("show_ui").size(), 0u) << "the ad break posts no show events";
}

TEST_F(AdBreak, TheSecondCloseLeavesTheLevelHeldByAnotherPopup) {
    Popup_AdBreak* popup = Open();
    ASSERT_NE(popup, nullptr);
    TapUi(popup->btnClaim);
    rt.StepSeconds(Popup_AdBreak::kFade + 0.05f);
    ASSERT_FALSE(PendingGame());
    // Opened between the two closes, so the first has already let the level go and only the second
    // could wrongly free it.
    TapUi(UIControl::Instance->btnNextLevel);  // the skip popup holds the level now
    ASSERT_TRUE(PendingGame());
    // Counted from 0.05 seconds after the first close, so the second has certainly come by the
    // next line.
    rt.StepSeconds(Popup_AdBreak::kInterstitialDelay);
    EXPECT_TRUE(PendingGame()) << "the second close must not free play under the skip popup";
    const float left = level()->_TimePlay;
    rt.StepSeconds(2);
    EXPECT_FLOAT_EQ(level()->_TimePlay, left);
}

TEST_F(AdBreak, TheLargerGiftNeedsTheAdAndAFailedAdLeavesThePopup) {
    Remote({{"adbreak_sticker", "2"}, {"adbreak_sticker_reward", "6"}});
    Module::SetDrSticker(9);
    Popup_AdBreak* popup = Open();
    ASSERT_NE(popup, nullptr);
    TapUi(popup->btnClaimX3);
    // Asserted because the next lines index the list; a missing request would read past its end.
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "ad_break");
    EXPECT_EQ(ads[0].log->item_type, "sticker");
    // The failed ad must change nothing: no stickers, no close, and the level still held, so the
    // same button can ask again.
    ads[0].answer(false);
    rt.StepSeconds(1);
    EXPECT_NE(Shown<Popup_AdBreak>(), nullptr);
    EXPECT_EQ(Module::DrSticker(), 9);
    EXPECT_TRUE(PendingGame());

    TapUi(popup->btnClaimX3);
    ASSERT_EQ(ads.size(), 2u);
    ads[1].answer(true);
    // 9 + 6 = 15: only the larger gift is added, not the plain 2 as well.
    EXPECT_EQ(Module::DrSticker(), 15);
    rt.StepSeconds(Popup_AdBreak::kFade + 0.05f);
    EXPECT_EQ(Shown<Popup_AdBreak>(), nullptr);
    EXPECT_FALSE(PendingGame());
    // Counted over both attempts, so 1 shows that the failed ad logged no earning.
    EXPECT_EQ(CountEvents("earn_virtual_currency", "virtual_currency_name", "sticker"), 1);
    EXPECT_EQ(CountEvents("spend_virtual_currency", "placement", "ad_break"), 1);
}

TEST_F(AdBreak, ClosingNeverWinsAKitLevelWhoseTasksAreNotDone) {
    Popup_AdBreak* popup = Open("Level962");
    ASSERT_NE(popup, nullptr);
    // With no tasks listed, a test for "none left" would be true from the start, so a close that
    // relied on the count alone would win the level.
    ASSERT_EQ(level()->GetCountItem(), 0) << "a kit level lists no tasks";
    TapUi(popup->btnClaim);
    // Long enough to cover both closes, with half a second to spare.
    rt.StepSeconds(Popup_AdBreak::kFade + Popup_AdBreak::kInterstitialDelay + 0.5f);
    EXPECT_EQ(Shown<Popup_AdBreak>(), nullptr);
    EXPECT_FALSE(level()->IsWon()) << "neither close may finish the level";
    EXPECT_TRUE(IsGamePlay());
}

TEST_F(AdBreak, AKitLevelFinishedUnderThePopupIsWonOnceItCloses) {
    Popup_AdBreak* popup = Open("Level962");
    ASSERT_NE(popup, nullptr);
    // Reported once, while the level is held, and not repeated after the claim, so the completion
    // has to be remembered until the popup closes.
    LevelControllerBase::Instance->CompletedLevel();  // its last step ended under the popup
    rt.StepFrames(3);
    EXPECT_FALSE(level()->IsWon()) << "held while the popup is up";
    TapUi(popup->btnClaim);
    // Just past the fade and before the second close, so it is the first close that lets the win
    // through.
    rt.StepSeconds(Popup_AdBreak::kFade + 0.1f);
    EXPECT_TRUE(level()->IsWon());
}

}  // namespace
}  // namespace menus
