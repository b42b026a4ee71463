#pragma once
// The skip popup, opened by the HUD's skip button: it holds the level while
// it is up and skips it for a rewarded ad or for stickers (the price is
// remote). A skip is a one-star win through the game core's direct win,
// whose win popup follows; closing without a skip lets the level go on.
#include "game/ui/StickerOffer.h"

class Popup_SkipLevel : public StickerOffer {
public:
    Popup_SkipLevel() : StickerOffer(&PopupRows::SkipLevel) {}
    Popup_SkipLevel(const Popup_SkipLevel&) = default;

    void CallStart();
    // Skip by ad.
    void OnSkipLevel() override;
    // Skip by stickers.
    void OnBuyLevel() override;
    void OnCloseButton() override { OnHide(); }

    void OnHide() override;
    void OnBackPressed() override;

private:
    static bool CanSkip();
    static void SkipWin();
};
