#pragma once
// The ad break, opened once by the game core when a level's ad-break count
// runs out. It holds the level and offers a small sticker gift followed by
// an interstitial, or three times the gift for a rewarded ad (both amounts
// remote). It fades in and out on its canvas group, shows no popup ad and
// posts no show or spent-time events.
//
// Its close lets the level go (unless something else still holds it) and
// leaves the reports that came meanwhile to the level controller, which
// applies them once play runs again; the close itself reports nothing, so
// a level whose tasks are not done is never won by it. After a plain claim
// the close runs twice: at the end of the fade and when the interstitial
// asked for 2 s later has completed.
#include "engine/core/Ref.h"
#include "game/core/Dialog.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace eng
class UIButton;

class Popup_AdBreak : public Dialog {
public:
    eng::Ref<eng::RectTransform> rectAdBreak;     // the ad-break notice
    eng::Ref<eng::RectTransform> rectMoreReward;  // the offer with the two buttons
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::Text> txtSticker;
    eng::Ref<UIButton> btnClaim, btnClaimX3;
    eng::Ref<eng::Text> txtClaim, txtClaimX3;

    static constexpr int kGift = 1, kGiftForAd = 3;  // without the remote values
    static constexpr float kFade = 0.25f;
    static constexpr float kInterstitialDelay = 2;

    static int Gift();
    static int GiftForAd();

    void Start() override;
    // Holds the level and fades the popup in.
    void CallStart();
    void OnClaim();
    void OnClaimX3();
    void OnHide() { OnBackPressed(); }
    // Closes the popup and lets the level go on.
    void OnBackPressed();
    void Hide() { OnBackPressed(); }

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void ShowBalance();
    void FadeOutAndHide();
};
