// Out of time and lose: the countdown's end, the revives by stickers, by ad
// and for free, the lose popup's first and later faces and its roads, and
// the sticker popup opened when stickers are short.
#include <string>

#include "LevelPopupsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/Module.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Lose.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/UIMainMenu.h"

namespace menus {
namespace {

using eng::PlayerPrefs;

// Runs a level's countdown to its end and checks each way on from there: a revive, a lose, the way
// home, a restart or a trip to buy stickers. The tests start from RunOut; Lose declines that popup
// to reach the next one, and ExpectRevived is the end state shared by the sticker, ad and free
// revives. Buttons are tapped as a player would tap them, and an ad does nothing until the test
// answers its entry in ads. Many results come only after a hide animation, so PastHide stands
// between such a tap and its checks.
class OutOfTime : public LevelPopups {
protected:
    Popup_OutOfTime* RunOut() { return RunOutInto<Popup_OutOfTime>(); }
    // Declines the out-of-time offers; the lose popup is up and bound.
    Popup_Lose* Lose(Popup_OutOfTime* oot) {
        TapUi(oot->btnClose);
        PastHide();
        // The lose popup follows the hide of the first one; this extra frame lets it bind before
        // callers read its texts and buttons.
        rt.StepFrame();
        return Shown<Popup_Lose>();
    }
    // Here seconds is the time left before the revive plus the time it adds, so the caller must
    // read _TimePlay before tapping. With 0 left and 45 added it is called with 45 and expects 44.
    // Call it after PastHide, since both popups must be gone.
    void ExpectRevived(float seconds) {
        EXPECT_EQ(Shown<Popup_OutOfTime>(), nullptr);
        EXPECT_EQ(Shown<Popup_Lose>(), nullptr);
        EXPECT_TRUE(IsGamePlay());
        EXPECT_FALSE(PendingGame());
        EXPECT_EQ(level()->Star, 2);
        EXPECT_FLOAT_EQ(level()->_TimePlay, seconds - 1) << "the restarted countdown has ticked once";
        // The counter and the event below must both be exactly one, so this helper suits a test
        // that has revived once in the level.
        EXPECT_EQ(level()->ContinueTimes, 1);
        EXPECT_EQ(CountEvents("level_start", "continue_with", "revive_out_of_time"), 1);
    }
};

TEST_F(OutOfTime, TheCountdownsEndOpensThePopupWithThePriceAndTheBalance) {
    // 77 stickers cannot pay the price of 200, so the popup has to open and show both numbers even
    // when the purchase is out of reach.
    Module::SetDrSticker(77);
    Popup_OutOfTime* oot = RunOut();
    ASSERT_NE(oot, nullptr);
    EXPECT_FALSE(IsGamePlay());
    EXPECT_TRUE(PendingGame());
    EXPECT_EQ(oot->txtStickerBuy->text(), "200") << "the price without a remote value";
    EXPECT_EQ(oot->txtSticker->text(), "77");
    EXPECT_TRUE(VeltraCorvaneAdsManager::PopupAdShown());
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_outoftime"), 1);
}

// One purchase attempt. When revives is true, after is balance minus price; otherwise it equals
// balance, because a refused purchase takes nothing.
struct StickerReviveCase {
    const char* name;
    int price, balance;
    bool revives;
    int after;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failure would print the case as raw bytes.
inline void PrintTo(const StickerReviveCase& c, std::ostream* os) { *os << c.name; }
class StickerRevive : public OutOfTime, public ::testing::WithParamInterface<StickerReviveCase> {};

TEST_P(StickerRevive, PaysThePriceOrOpensTheStickerPopup) {
    const StickerReviveCase& c = GetParam();
    // Price and balance are set before the countdown ends, because the popup's texts are compared
    // as soon as it is open.
    Remote({{"number_ticker_needed_to_revive", std::to_string(c.price)}});
    Module::SetDrSticker(c.balance);
    Popup_OutOfTime* oot = RunOut();
    ASSERT_NE(oot, nullptr);
    EXPECT_EQ(oot->txtStickerBuy->text(), std::to_string(c.price));
    // Taken before the tap, since a revive raises this same field and the countdown then runs on.
    const float left = level()->_TimePlay;
    TapUi(oot->btnBuy);
    // Checked before PastHide: the stickers are paid and the text redrawn with the tap itself, not
    // when the popup has gone.
    EXPECT_EQ(Module::DrSticker(), c.after);
    EXPECT_EQ(oot->txtSticker->text(), std::to_string(c.after));
    PastHide();
    if (c.revives) {
        ExpectRevived(left + Popup_OutOfTime::kReviveSeconds);
        // A paid revive posts one earn and one spend under the same name, so the two balance out.
        EXPECT_EQ(CountEvents("earn_virtual_currency", "virtual_currency_name", "revive_out_of_space"), 1);
        EXPECT_EQ(CountEvents("spend_virtual_currency", "virtual_currency_name", "revive_out_of_space"), 1);
        EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_revive"), 1);
        EXPECT_EQ(Shown<Popup_ShopSticker>(), nullptr);
    } else {
        EXPECT_NE(Shown<Popup_ShopSticker>(), nullptr);
        EXPECT_NE(Shown<Popup_OutOfTime>(), nullptr) << "it stays behind the sticker popup";
        EXPECT_FALSE(IsGamePlay());
        EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "shopticket"), 1);
        EXPECT_EQ(CountEvents("earn_virtual_currency", "virtual_currency_name", "revive_out_of_space"), 0);
    }
}

// The balances lie ten above, exactly on and ten below the price of 150. The middle row fixes the
// comparison as "at least": 150 against 150 revives and leaves 0, while 140 buys nothing and stays
// 140.
INSTANTIATE_TEST_SUITE_P(Balances, StickerRevive,
                         ::testing::Values(StickerReviveCase{"EnoughLeavesTheRest", 150, 160, true, 10},
                                           StickerReviveCase{"ExactlyThePriceLeavesNothing", 150, 150, true, 0},
                                           StickerReviveCase{"ShortOpensTheStickerPopup", 150, 140, false, 140}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutOfTime, AnAdReviveAddsTheRemoteSecondsOnlyWhenTheAdRewards) {
    Remote({{"add_time_revive", "45"}});
    Popup_OutOfTime* oot = RunOut();
    ASSERT_NE(oot, nullptr);
    const float left = level()->_TimePlay;
    TapUi(oot->btnAds);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "out_of_time");
    EXPECT_EQ(ads[0].log->item_type, "revive");
    // A failed ad must leave the button usable. Its entry stays in the list, so the second request
    // is found at index 1.
    ads[0].answer(false);
    PastHide();
    EXPECT_NE(Shown<Popup_OutOfTime>(), nullptr) << "a failed ad leaves the popup";
    EXPECT_FALSE(IsGamePlay());

    TapUi(oot->btnAds);
    ASSERT_EQ(ads.size(), 2u);
    ads[1].answer(true);
    PastHide();
    // The time was read before the first ad and still holds here, so the failed ad and the wait
    // may neither add seconds nor use them up.
    ExpectRevived(left + 45);
    EXPECT_EQ(CountEvents("earn_virtual_currency", "virtual_currency_name", "revive_out_of_space"), 1);
}

// One face of the lose popup, chosen by the value stored under kFirstLoseKey before it opens: 0
// gives the free revive, 1 the one that needs an ad.
struct LoseCase {
    const char* name;
    int firstLoseBefore;
    const char* label;
    bool needsAd;
};
inline void PrintTo(const LoseCase& c, std::ostream* os) { *os << c.name; }
class LoseFace : public OutOfTime, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(LoseFace, DecliningOpensTheLosePopupWhichEndsTheStreakAndRevivesForSixtySeconds) {
    const LoseCase& c = GetParam();
    PlayerPrefs::SetInt(Popup_Lose::kFirstLoseKey, c.firstLoseBefore);
    // Any streak above zero would do; it makes the drop to 0 visible.
    GameConfig::Data.CountWinStreak = 4;
    Popup_OutOfTime* oot = RunOut();
    ASSERT_NE(oot, nullptr);
    Popup_Lose* lose = Lose(oot);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(Shown<Popup_OutOfTime>(), nullptr);
    EXPECT_EQ(lose->txtRevive->text(), c.label);
    EXPECT_EQ(lose->rectAds->gameObject()->activeSelf(), c.needsAd);
    // In the first case the stored 0 has become 1 by now, yet the label is still FREE. The face
    // must therefore be chosen from the value as it was before this write.
    EXPECT_EQ(PlayerPrefs::GetInt(Popup_Lose::kFirstLoseKey), 1);
    EXPECT_EQ(GameConfig::Data.CountWinStreak, 0) << "the streak is lost";
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_lose"), 1);

    const float left = level()->_TimePlay;
    TapUi(lose->btnRevive);
    if (c.needsAd) {
        ASSERT_EQ(ads.size(), 1u);
        EXPECT_EQ(ads[0].log->screen, "lose");
        // Time for a full hide passes before the ad is answered. Otherwise a popup that was
        // wrongly closing could still be seen and pass the next check.
        PastHide();
        EXPECT_NE(Shown<Popup_Lose>(), nullptr) << "waits for the ad";
        ads[0].answer(true);
    } else {
        EXPECT_TRUE(ads.empty()) << "the first revive is free";
    }
    PastHide();
    ExpectRevived(left + Popup_Lose::kReviveSeconds);
    EXPECT_EQ(GameConfig::Data.CountWinStreak, 0) << "a revive does not bring the streak back";
}

INSTANTIATE_TEST_SUITE_P(Loses, LoseFace,
                         ::testing::Values(LoseCase{"FirstEverIsFree", 0, "FREE", false},
                                           LoseCase{"LaterNeedsAnAd", 1, "+60s", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutOfTime, TheFreeReviveButtonShinesUntilThePopupHides) {
    Popup_OutOfTime* oot = RunOut();
    ASSERT_NE(oot, nullptr);
    Popup_Lose* lose = Lose(oot);
    ASSERT_NE(lose, nullptr);
    ASSERT_NE(lose->mat, nullptr);
    // A sweep runs the shine from 0 to 1; each new one starts back at 0.
    const auto sweepsIn = [&](float seconds) {
        int sweeps = 0;
        float last = lose->mat->GetFloat(Popup_Lose::kShine);
        bool rising = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            rt.StepFrame();
            const float now = lose->mat->GetFloat(Popup_Lose::kShine);
            if (now > last && !rising) ++sweeps;
            rising = now > last;
            last = now;
        }
        return sweeps;
    };
    // The window covers the first sweep and two repeats, so 1 + 2 = 3.
    EXPECT_EQ(sweepsIn(Popup_Lose::kShineFirst + 2 * Popup_Lose::kShineEvery), 3);
    TapUi(lose->btnHome);
    rt.StepSeconds(Popup_Lose::kShineSweep);  // a sweep under way ends
    // The window is three periods long, so a shine that kept going would show. The hidden popup's
    // material is still read here, so hiding must not destroy it.
    EXPECT_EQ(sweepsIn(3 * Popup_Lose::kShineEvery), 0) << "no sweep starts after the hide";

    // A later lose shows no shine at all. The level is entered again with the
    // home hidden, as a level the home starts shows (the home's cells would
    // take the tap that starts the countdown).
    if (UIMainMenu::Instance) UIMainMenu::Instance->OnHide();
    // The first lose of this test has already used up the free revive, so this one opens with the
    // later face.
    Popup_Lose* again = Lose(RunOut());
    ASSERT_NE(again, nullptr);
    // The lambda sees this new popup because it holds lose by reference.
    lose = again;
    EXPECT_EQ(sweepsIn(2 * Popup_Lose::kShineEvery), 0);
}

TEST_F(OutOfTime, LoseHomeGoesHomeAndRestartLoadsTheLevelAgain) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "restart");
        Popup_Lose* lose = Lose(RunOut());
        ASSERT_NE(lose, nullptr);
        // Home is hidden before the tap, so finding it active afterwards proves that the home
        // button showed it. After a restart it must still be hidden.
        UIMainMenu::Instance->OnHide();
        TapUi(home ? lose->btnHome : lose->btnRestart);
        PastHide();
        EXPECT_EQ(Shown<Popup_Lose>(), nullptr);
        EXPECT_FALSE(VeltraCorvaneAdsManager::PopupAdShown());
        EXPECT_FALSE(GameManager::Instance->IsShowMREC);
        Popup_LoadScene& load = *Popup_LoadScene::Instance;
        EXPECT_EQ(UIMainMenu::Instance->gameObject()->activeSelf(), home);
        EXPECT_EQ(load.gameObject()->activeSelf(), !home);
        if (!home) EXPECT_EQ(load.sceneName, "Level961");
        EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", home ? "button_go_to_home" : "button_restart"), 1);
        // Empties the event log, so the restart pass counts only its own events.
        svc::Analytics::Reset();
    }
}

TEST_F(OutOfTime, TheStickerPopupTakesThePopupAdAwayAndGivesItBackAndItsGrantShowsBehind) {
    Remote({{"number_ticker_needed_to_revive", "100"}});
    // The balance is 30 short of the price of 100. The ad's grant lifts 70 to 110, and the second
    // purchase then leaves 10.
    Module::SetDrSticker(70);
    Popup_OutOfTime* oot = RunOut();
    ASSERT_NE(oot, nullptr);
    EXPECT_TRUE(VeltraCorvaneAdsManager::PopupAdShown());
    TapUi(oot->btnBuy);
    rt.StepFrame();
    Popup_ShopSticker* shop = Shown<Popup_ShopSticker>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(VeltraCorvaneAdsManager::PopupAdShown()) << "the popup ad beneath goes";
    // Whether the ad is on screen and whether a popup still claims it are separate states. The
    // claim has to outlive the sticker popup, as the ad returns once that closes.
    EXPECT_TRUE(GameManager::Instance->IsShowMREC) << "it is still the popup beneath's";
    EXPECT_EQ(shop->placement, "outoftime");

    TapUi(shop->btnAds);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "shopticket");
    ads[0].answer(true);
    EXPECT_EQ(Module::DrSticker(), 110);
    EXPECT_EQ(oot->txtSticker->text(), "110") << "the balance behind follows the grant";
    EXPECT_FALSE(shop->btnAds->gameObject()->activeSelf());

    TapUi(shop->btnClose);
    // There is no PastHide here: this popup must be gone as soon as the tap is done.
    EXPECT_EQ(Shown<Popup_ShopSticker>(), nullptr);
    EXPECT_TRUE(VeltraCorvaneAdsManager::PopupAdShown()) << "the popup ad comes back";
    EXPECT_TRUE(PendingGame()) << "the level is still held by the out-of-time popup";
    EXPECT_EQ(CountEvents("show_ui", "name", "shopticket"), 1);

    TapUi(oot->btnBuy);  // now the balance covers it
    PastHide();
    EXPECT_EQ(Module::DrSticker(), 10);
    EXPECT_TRUE(IsGamePlay());
}

}  // namespace
}  // namespace menus
