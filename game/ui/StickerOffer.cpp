/*
 * Keeps the price in `remote` between showing it and charging it. ShowPrice has to run at each
 * opening before Pay, since Pay charges whatever `remote` holds, which is the default until then.
 * Derived popups supply the three button handlers that Start binds.
 */
#include "game/ui/StickerOffer.h"

#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_ShopSticker.h"
#include "sdk/analytics/VeltraFirebase.h"

void StickerOffer::Start() {
    if (btnAds) btnAds->SetUpEvent([this] { OnSkipLevel(); });
    if (btnBuy) btnBuy->SetUpEvent([this] { OnBuyLevel(); });
    if (btnClose) btnClose->SetUpEvent([this] { OnCloseButton(); });
    Module::Event_NoticeSticker.Subscribe(*this, [this] { OnChangeSticker(); });
}

void StickerOffer::OnChangeSticker() {
    if (txtSticker) txtSticker->SetText(std::to_string(Module::DrSticker()));
}

void StickerOffer::ShowPrice(const char* key) {
    remote = Veltra::VeltraFirebase::remote.GetRemoteInt(key, kDefaultPrice);
    if (txtStickerBuy) txtStickerBuy->SetText(std::to_string(remote));
    OnChangeSticker();
}

bool StickerOffer::Pay(ScreenTracking screen, const char* placement) {
    // A balance equal to the price is enough: at a price of 200, 200 stickers pay and leave 0,
    // while 199 lead to the shop.
    if (Module::DrSticker() < remote) {
        if (DialogManager* dm = DialogManager::Instance.get())
            if (auto* shop = dm->OpenDialog<Popup_ShopSticker>()) shop->CallStart(LocationTracking::ingame, screen, placement);
        // The click is posted even if no shop dialog could be opened, and nothing is charged.
        CorVeltraTracking::LogEventClickIconShortcut(LocationTracking::ingame, screen, placement, "shopticket");
        return false;
    }
    // The stickers are gone once this returns true, so the caller only has to give what was bought
    // and must not charge again.
    Module::SetDrSticker(Module::DrSticker() - remote);
    OnChangeSticker();
    return true;
}

void StickerOffer::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(txtSticker);
    remap.Remap(txtStickerBuy);
    remap.Remap(btnAds);
    remap.Remap(btnBuy);
    remap.Remap(btnClose);
}

UIButton* StickerOffer::BackButton() const { return btnClose.get(); }
