// The sticker popup from the home screen and the daily spin: the daily
// 40-sticker grant for an ad, its balance texts, and the popup ad left as
// the screen beneath had it.
#include <string>

#include "LevelPopupsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/Popup_Spin.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace menus {
namespace {

// Each test acts as both player and ad service. Popups are opened by tapping real buttons, and an
// ad request only lands in the ads list until the test calls its answer with true or false. That
// keeps the moment before the answer open to checks, and shows that a request alone grants
// nothing.
class ShopSticker : public LevelPopups {
protected:
    void BootHome() {
        Boot();
        // Requests are stored in the order they are made, so ads[0] is the first one. The log is
        // kept beside the answer so a test can check what the ad was asked for.
        LevelHold::requester = [this](std::shared_ptr<Veltra::VeltraLogVideoRewarded> log, LevelHold::Answer answer) {
            ads.push_back({std::move(log), std::move(answer)});
        };
        UIControl::Instance->OnHide();  // the HUD is down at home
        UIMainMenu::Instance->CallStart();
        rt.StepFrame();
    }
    // The shown button of that name.
    UIButton* Button(const char* name) {
        eng::GameObject* go = rt.Find(name);
        // A wrong name is reported here with the name in the message, and null is returned instead
        // of reading the missing object.
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<UIButton>() : nullptr;
    }
    Popup_ShopSticker* OpenFromHome() {
        TapUi(Button("btnSticker"));
        rt.StepFrame();
        return Shown<Popup_ShopSticker>();
    }
    // This reads the label on the home screen, not the stored balance, so a grant that forgot to
    // refresh the label would fail.
    std::string HomeBalance() { return UIMainMenu::Instance->txtSticker->text(); }
};

TEST_F(ShopSticker, TheHomeButtonOpensItAndClosingItBringsNoPopupAd) {
    BootHome();
    Popup_ShopSticker* shop = OpenFromHome();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->placement, "home");
    EXPECT_TRUE(shop->btnAds->gameObject()->activeSelf());
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "shopticket"), 1);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "screen", "home"), 1);
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_shopticket"), 1);

    TapUi(shop->btnClose);
    EXPECT_EQ(Shown<Popup_ShopSticker>(), nullptr);
    EXPECT_FALSE(VeltraCorvaneAdsManager::PopupAdShown()) << "no popup ad was beneath";
    EXPECT_EQ(CountEvents("app_spent_time", "name", "shopticket"), 1);
    EXPECT_EQ(CountEvents("complete_scene_time", "placement", "shopticket"), 1);
    EXPECT_EQ(CountEvents("show_ui", "action", "close"), 1);
}

TEST_F(ShopSticker, TheGrantIsFortyStickersOnceADayForACompletedAd) {
    // The balance is set before the boot, so 5 is what the home screen starts from.
    Module::SetDrSticker(5);
    BootHome();
    Popup_ShopSticker* shop = OpenFromHome();
    ASSERT_NE(shop, nullptr);
    TapUi(shop->btnAds);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "shopticket");
    EXPECT_EQ(ads[0].log->item_type, "ticket");
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "button_ticket"), 1);
    // An ad that was not completed must leave both the 5 stickers and the daily offer. The next
    // tap then has to make a second request.
    ads[0].answer(false);
    EXPECT_EQ(Module::DrSticker(), 5);
    EXPECT_TRUE(shop->btnAds->gameObject()->activeSelf()) << "an unfinished ad leaves the offer";

    TapUi(shop->btnAds);
    ASSERT_EQ(ads.size(), 2u);
    // The completed ad gives 5 + 40 = 45. The home label follows at once, and the daily flag and
    // the button go together.
    ads[1].answer(true);
    EXPECT_EQ(Module::DrSticker(), 45);
    EXPECT_EQ(HomeBalance(), "45");
    EXPECT_FALSE(shop->btnAds->gameObject()->activeSelf());
    EXPECT_FALSE(GameConfig::Data.CanBuyStickerInShopByRewardInDay);

    TapUi(shop->btnClose);
    shop = OpenFromHome();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->btnAds->gameObject()->activeSelf()) << "gone for the day";
    // The hidden button cannot be tapped, so the handler is called directly. It has to check the
    // daily flag itself: there is no third request and the balance stays 45.
    shop->OnAds();  // a tap routed to it anyway
    EXPECT_EQ(ads.size(), 2u);
    EXPECT_EQ(Module::DrSticker(), 45);
}

TEST_F(ShopSticker, TheSpinsButtonOpensItAndTheGrantRaisesTheSpinBalance) {
    // 12 + 40 = 52 is expected on both the spin's label and the home label beneath it.
    Module::SetDrSticker(12);
    BootHome();
    TapUi(Button("btnSpin"));
    rt.StepFrame();
    Popup_Spin* spin = Shown<Popup_Spin>();
    ASSERT_NE(spin, nullptr);
    TapUi(spin->btnSticker);
    rt.StepFrame();
    Popup_ShopSticker* shop = Shown<Popup_ShopSticker>();
    ASSERT_NE(shop, nullptr);
    // The placement names the screen the popup was opened from, and the click event carries the
    // same word as its screen.
    EXPECT_EQ(shop->placement, "spin");
    EXPECT_EQ(CountEvents("click_icon_shortcut", "screen", "spin"), 1);
    TapUi(shop->btnAds);
    ASSERT_EQ(ads.size(), 1u);
    ads[0].answer(true);
    EXPECT_EQ(spin->txtSticker->text(), "52");
    EXPECT_EQ(HomeBalance(), "52");
    TapUi(shop->btnClose);
    EXPECT_NE(Shown<Popup_Spin>(), nullptr) << "the spin stays beneath";
}

}  // namespace
}  // namespace menus
