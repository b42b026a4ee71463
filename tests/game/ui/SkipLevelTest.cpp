// The skip popup from the HUD's skip button: a skip by stickers or by ad is
// a one-star win without a reward on numbered levels; short stickers open
// the sticker popup; closing lets the level go on unless something else
// still holds it.
#include <string>

#include "LevelPopupsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/UIControl.h"

namespace menus {
namespace {

// The tests watch who holds the level. The skip popup, its ad and an ad started from the HUD can
// each hold it, and they may let go in either order. PendingGame must stay true until the last
// holder is gone, so it is checked on both sides of a release.
class SkipLevel : public LevelPopups {
protected:
    // Plays the level with its countdown running and opens the skip popup
    // from the HUD.
    Popup_SkipLevel* Open(const std::string& scene = "Level961") {
        PlayHere(scene);
        UIControl::Instance->CallStart();
        rt.StepFrame();
        TapGround();
        TapUi(UIControl::Instance->btnNextLevel);
        rt.StepFrame();
        return Shown<Popup_SkipLevel>();
    }
    // The win popup the skip leads to, once its delay is over.
    Popup_Win* WinAfterSkip() {
        rt.StepSeconds(0.55f);
        // The result is null when no win popup came up, so callers assert it before reading it.
        return Shown<Popup_Win>();
    }
};

struct SkipCase {
    const char* name;
    const char* scene;
    // The third number is the balance right after paying, before the win adds its reward: 250 -
    // 200 = 50.
    int price, balance, after;
    int reward;  // the win popup's stickers
};
// Names the case in a failure message, where the test library would otherwise print the raw bytes
// of the struct.
inline void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }
class SkipByStickers : public SkipLevel, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipByStickers, PaysAndWinsWithOneStar) {
    const SkipCase& c = GetParam();
    // Price and balance are set before the popup opens, because its two labels are compared with
    // them as soon as it is up.
    Remote({{"number_ticker_needed_to_skiplevel", std::to_string(c.price)}});
    Module::SetDrSticker(c.balance);
    Popup_SkipLevel* skip = Open(c.scene);
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(PendingGame()) << "the level is held while the popup is up";
    EXPECT_EQ(skip->txtStickerBuy->text(), std::to_string(c.price));
    EXPECT_EQ(skip->txtSticker->text(), std::to_string(c.balance));

    TapUi(skip->btnBuy);
    Popup_Win* win = WinAfterSkip();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Shown<Popup_SkipLevel>(), nullptr);
    EXPECT_EQ(level()->Star, 1);
    EXPECT_TRUE(level()->IsWon());
    EXPECT_EQ(win->countSticker, c.reward);
    // The gacha block is shown only when the win has stickers to give.
    EXPECT_EQ(win->rectGacha->gameObject()->activeSelf(), c.reward != 0);
    // The payment and the reward both reach the balance: the special level ends on 50 + 10 = 60,
    // the first numbered one on 10 + 0 = 10.
    EXPECT_EQ(Module::DrSticker(), c.after + c.reward);
    EXPECT_EQ(CountEvents("earn_virtual_currency", "virtual_currency_name", "next_level"), 1);
    EXPECT_EQ(CountEvents("spend_virtual_currency", "placement", "ingame"), 1);
    EXPECT_EQ(CountEvents("level_end", "continue_with", "next_level"), 1);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_next_level"), 1);
}

// The second case has a balance equal to the price: 100 stickers must buy a skip that costs 100
// and leave 0. The special level is the one case with a reward.
INSTANTIATE_TEST_SUITE_P(
    Levels, SkipByStickers,
    ::testing::Values(SkipCase{"NumberedNoReward", "Level961", 150, 160, 10, 0},
                      SkipCase{"ExactlyThePrice", "Level961", 100, 100, 0, 0},
                      SkipCase{"SpecialGrantsTen", "SPCLV941", 200, 250, 50, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkipLevel, ShortStickersOpenTheStickerPopupAndTheLevelStaysHeld) {
    Remote({{"number_ticker_needed_to_skiplevel", "150"}});
    // 20 stickers against a price of 150: the tap on buy must take nothing and offer the sticker
    // popup on top of this one.
    Module::SetDrSticker(20);
    Popup_SkipLevel* skip = Open();
    ASSERT_NE(skip, nullptr);
    TapUi(skip->btnBuy);
    rt.StepFrame();
    Popup_ShopSticker* shop = Shown<Popup_ShopSticker>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->placement, "skiplevel");
    EXPECT_EQ(Module::DrSticker(), 20);
    EXPECT_NE(Shown<Popup_SkipLevel>(), nullptr);
    EXPECT_TRUE(PendingGame());
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "shopticket"), 1);

    TapUi(shop->btnClose);
    EXPECT_TRUE(PendingGame()) << "the skip popup still holds the level";
    // The level is released only after this second close and its hide. Closing the sticker popup
    // alone leaves the lower popup in charge.
    TapUi(skip->btnClose);
    PastHide();
    EXPECT_EQ(Shown<Popup_SkipLevel>(), nullptr);
    EXPECT_FALSE(PendingGame());
    EXPECT_FALSE(level()->IsWon());
}

TEST_F(SkipLevel, ByAdTheLevelStaysHeldDuringTheAdAndAFailedAdResumesIt) {
    Popup_SkipLevel* skip = Open();
    ASSERT_NE(skip, nullptr);
    TapUi(skip->btnAds);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "next_level");
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_next_level"), 1);
    // The popup is fully gone by now, so the hold checked next can only come from the ad.
    PastHide();
    EXPECT_EQ(Shown<Popup_SkipLevel>(), nullptr);
    EXPECT_TRUE(PendingGame()) << "held while the ad is up";
    // With no popup left, the failed ad is the last holder and the level resumes at once, without
    // another step of time.
    ads[0].answer(false);
    EXPECT_FALSE(PendingGame());
    EXPECT_FALSE(level()->IsWon());

    // Cleared so that the second half can only work with a popup that was really shown again.
    skip = nullptr;
    TapUi(UIControl::Instance->btnNextLevel);
    rt.StepFrame();
    skip = Shown<Popup_SkipLevel>();
    ASSERT_NE(skip, nullptr);
    TapUi(skip->btnAds);
    ASSERT_EQ(ads.size(), 2u);
    // A completed ad gives the same one-star win as paying, again with no stickers on a numbered
    // level.
    ads[1].answer(true);
    Popup_Win* win = WinAfterSkip();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(level()->Star, 1);
    EXPECT_EQ(win->countSticker, 0);
}

TEST_F(SkipLevel, AnAdThatFailsWhileThePopupIsStillHidingResumesTheLevelWhenTheHideEnds) {
    Popup_SkipLevel* skip = Open();
    ASSERT_NE(skip, nullptr);
    TapUi(skip->btnAds);
    ASSERT_EQ(ads.size(), 1u);
    // This is the reverse order of the test before: the ad ends first, while the popup is still
    // hiding. The answer must not release the level under a visible popup, so the end of the hide
    // does it.
    ads[0].answer(false);
    EXPECT_TRUE(PendingGame()) << "the popup is still up";
    PastHide();
    EXPECT_FALSE(PendingGame());
}

TEST_F(SkipLevel, ClosingItWhileAHudAdIsUpKeepsTheLevelHeldUntilTheAdEnds) {
    // The steps of Open are written out here because the add-time ad has to be requested between
    // the tap on the ground and the tap on the skip button.
    PlayHere("Level961");
    UIControl::Instance->CallStart();
    rt.StepFrame();
    TapGround();
    TapUi(UIControl::Instance->btnAddTime);
    ASSERT_EQ(ads.size(), 1u);
    TapUi(UIControl::Instance->btnNextLevel);
    rt.StepFrame();
    Popup_SkipLevel* skip = Shown<Popup_SkipLevel>();
    ASSERT_NE(skip, nullptr);
    TapUi(skip->btnClose);
    PastHide();
    EXPECT_EQ(Shown<Popup_SkipLevel>(), nullptr);
    EXPECT_TRUE(PendingGame()) << "the add-time ad still holds the level";
    // The popup went first this time, so the HUD's ad is the last holder and its answer resumes
    // the level.
    ads[0].answer(false);
    EXPECT_FALSE(PendingGame());
}

// True stands for a transition in progress, false for a level that has already ended.
class SkipRefused : public SkipLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(SkipRefused, ATapAfterTheLevelEndedOrDuringATransitionDoesNothing) {
    const bool transition = GetParam();
    Module::SetDrSticker(500);
    Popup_SkipLevel* skip = Open();
    ASSERT_NE(skip, nullptr);
    if (transition)
        Popup_LoadScene::Instance->gameObject()->SetActive(true);
    else
        level()->OnWin();
    // Opening the popup posts events of its own. They are cleared so that the zero expected below
    // covers only the refused taps.
    svc::Analytics::Reset();
    if (transition) {
        // The wipe takes the pointer; the buttons' handlers are called as a
        // tap that got through would call them.
        skip->OnBuyLevel();
        skip->OnSkipLevel();
    } else {
        // Both buttons can still be tapped after the win, so the handlers themselves must refuse.
        TapUi(skip->btnBuy);
        TapUi(skip->btnAds);
    }
    // A refused tap may leave no trace: no payment, no ad request, no click event and no hide.
    EXPECT_EQ(Module::DrSticker(), 500);
    EXPECT_TRUE(ads.empty());
    EXPECT_EQ(Events("click_icon_shortcut").size(), 0u);
    EXPECT_NE(Shown<Popup_SkipLevel>(), nullptr) << "nothing started its hide";
}

INSTANTIATE_TEST_SUITE_P(Moments, SkipRefused, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Transition" : "LevelEnded"); });

}  // namespace
}  // namespace menus
