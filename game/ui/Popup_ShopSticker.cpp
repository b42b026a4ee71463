/*
 * Trades one rewarded ad for stickers and measures how long the popup stays open. CallStart()
 * shows the ad button according to the daily flag and notes the opening time; OnAds() requests the
 * video, whose reward callback clears the flag and pays. Closing through OnHide() first brings
 * back the ad banner hidden at opening, then OnBackPressed() closes the dialog and logs the
 * seconds since CallStart().
 */
#include "game/ui/Popup_ShopSticker.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/UIMainMenu.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace {
using L = CorvanexVeltra::LocationTracking;
using S = CorvanexVeltra::ScreenTracking;
using CorvanexVeltra::ActionShowUITracking;
using CorvanexVeltra::AppSpentTimeTypeTracking;
using CorvanexVeltra::OpenByTracking;

// True while the day's grant is unused. It is checked for the button, at the tap and again at the
// reward.
bool GrantOpen() { return GameConfig::Data.CanBuyStickerInShopByRewardInDay; }
}  // namespace

void Popup_ShopSticker::Start() {
    if (btnAds) btnAds->SetUpEvent([this] { OnAds(); });
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
}

void Popup_ShopSticker::CallStart(L location_, S screen_, std::string placement_) {
    // The popup ad beneath goes; IsShowMREC still says it was up.
    VeltraCorvaneAdsManager::HideMREC();
    if (btnAds) btnAds->gameObject()->SetActive(GrantOpen());
    location = location_;
    screen = screen_;
    placement = std::move(placement_);
    TimeSpent = Module::NowUtcText();
    CorVeltraTracking::LogEventShowUI(OpenByTracking::user, "popup_shopticket", ActionShowUITracking::open, L::outgame,
                                      S::outgame, "shopticket");
}

void Popup_ShopSticker::OnAds() {
    if (!GrantOpen()) return;
    // The ad can outlast the popup, so the callback holds this handle and tests it before touching
    // the button; the grant itself does not need the popup.
    eng::Ref<Popup_ShopSticker> self(this);
    LevelHold::ShowVideoAds(
        [self] {
            // A second tap while the ad was up may have granted already.
            if (!GrantOpen()) return;
            // The flag goes down before the stickers are added, so a further reward callback stops
            // at the check above. A balance of 15 becomes 55, once.
            GameConfig::Data.CanBuyStickerInShopByRewardInDay = false;
            Module::SetDrSticker(Module::DrSticker() + kGrant);
            if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateSticker();
            if (Popup_ShopSticker* p = self.get())
                if (p->btnAds) p->btnAds->gameObject()->SetActive(false);
        },
        {},
        std::make_shared<Veltra::VeltraLogVideoRewarded>(
            CorVeltraTracking::LogEventVideoRewarded(L::outgame, S::outgame, "shopticket", "ticket", "ticket")),
        [] { CorVeltraTracking::LogEventCompleteReward(); });
    // Logs the tap itself, whether or not the ad ends in a reward.
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::outgame, "shopticket", "button_ticket");
}

void Popup_ShopSticker::OnHide() {
    // The banner returns only if it was up before and the screen is a long one. OnBackPressed()
    // does not do this, so a close that should restore it has to come through here.
    if (GameManager::Instance && GameManager::Instance->IsShowMREC && Module::CheckLongScreen())
        VeltraCorvaneAdsManager::ShowMREC();
    OnBackPressed();
}

void Popup_ShopSticker::OnBackPressed() {
    // Closing may destroy the popup, so the handle is taken first; TimeSpent below is a member and
    // can be read only if the popup is still alive.
    eng::Ref<Popup_ShopSticker> self(this);
    if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_ShopSticker>();
    if (!self) return;
    const int s = Module::GetTimeTotalSecond(TimeSpent, Module::NowUtcText());
    CorVeltraTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::shopticket, "shopticket", L::outgame, S::home,
                                            "shopticket", s);
    CorVeltraTracking::LogEventCompleteSceneTime("shopticket", s);
    CorVeltraTracking::LogEventShowUI(OpenByTracking::user, "shopticket", ActionShowUITracking::close, L::outgame,
                                      S::home, "shopticket");
}

// Covers each reference field of the class; a new one has to be added here as well.
void Popup_ShopSticker::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(btnAds);
    remap.Remap(imgAds);
    remap.Remap(btnClose);
}

UIButton* Popup_ShopSticker::BackButton() const { return btnClose.get(); }
