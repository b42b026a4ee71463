#pragma once
// The time-out popup, opened by the game core a second after the countdown
// ran out: revive for a rewarded ad or for stickers (the price is remote),
// or decline into the lose popup. A revive leaves the level at two stars
// and gives it the remote number of extra seconds.
#include "game/ui/StickerOffer.h"

class Popup_OutOfTime : public StickerOffer {
public:
    Popup_OutOfTime() : StickerOffer(&PopupRows::OutOfTime) {}
    Popup_OutOfTime(const Popup_OutOfTime&) = default;

    static constexpr int kReviveSeconds = 30;  // without the remote value

    void CallStart();
    // Revive by ad.
    void OnSkipLevel() override;
    // Revive by stickers.
    void OnBuyLevel() override;
    // Decline: the lose popup follows the hide animation.
    void HidePopup();
    void OnCloseButton() override { HidePopup(); }

    // The revive of both time-out popups: two stars, then the game core's
    // revive with these seconds.
    static void Revive(int seconds);
    // Earn and spend of a paid revive.
    static void PostReviveCurrency(ScreenTracking screen);
};
