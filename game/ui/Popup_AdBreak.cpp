/*
 * Offers the sticker gift and pays it out on one of two paths. OnClaim pays at once, starts the
 * fade and schedules an interstitial, while OnClaimX3 pays only when the rewarded ad reports
 * success. Both fade out through FadeOutAndHide, whose end reaches OnBackPressed, where the popup
 * is closed and the level hold taken by CallStart is given up. Callbacks that outlast a call keep
 * a reference to the popup and test it before use.
 */
#include "game/ui/Popup_AdBreak.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace {
using L = CorvanexVeltra::LocationTracking;
using S = CorvanexVeltra::ScreenTracking;

}  // namespace

// The constant is the fallback handed to the remote lookup. The amount is looked up on each call,
// so the label written in CallStart and the later payout are separate reads.
int Popup_AdBreak::Gift() { return Veltra::VeltraFirebase::remote.GetRemoteInt("adbreak_sticker", kGift); }
int Popup_AdBreak::GiftForAd() {
    return Veltra::VeltraFirebase::remote.GetRemoteInt("adbreak_sticker_reward", kGiftForAd);
}

void Popup_AdBreak::Start() {
    if (btnClaim) btnClaim->SetUpEvent([this] { OnClaim(); });
    if (btnClaimX3) btnClaimX3->SetUpEvent([this] { OnClaimX3(); });
}

void Popup_AdBreak::ShowBalance() {
    if (txtSticker) txtSticker->SetText(std::to_string(Module::DrSticker()));
}

void Popup_AdBreak::CallStart() {
    // OnClaim swaps these two panels, so each opening has to put them back.
    ui::SetShown(rectAdBreak.get(), false);
    ui::SetShown(rectMoreReward.get(), true);
    LevelHold::Hold();
    ShowBalance();
    if (canvasGroup) {
        // Set to 0 first so that the fade to 1 runs its full range even if the group was left
        // visible.
        canvasGroup->alpha = 0;
        eng::Tween::FadeTo(*canvasGroup, 1, kFade).SetLink(*this);
    }
    if (txtClaim) txtClaim->SetText("x" + std::to_string(Gift()));
    if (txtClaimX3) txtClaimX3->SetText("x" + std::to_string(GiftForAd()));
}

void Popup_AdBreak::FadeOutAndHide() {
    eng::Ref<Popup_AdBreak> self(this);
    // With no canvas group there is nothing to fade, so the popup closes within this call instead
    // of 0.25 s later.
    if (!canvasGroup) return OnHide();
    eng::Tween::FadeTo(*canvasGroup, 0, kFade)
        .OnComplete([self] {
            if (Popup_AdBreak* p = self.get()) p->OnHide();
        })
        .SetLink(*this);
}

void Popup_AdBreak::OnClaim() {
    FadeOutAndHide();
    // The balance is stored before ShowBalance, which reads it back from Module: 4 stickers and a
    // gift of 1 show as 5.
    Module::SetDrSticker(Module::DrSticker() + Gift());
    ShowBalance();
    ui::SetShown(rectAdBreak.get(), true);
    ui::SetShown(rectMoreReward.get(), false);
    eng::Ref<Popup_AdBreak> self(this);
    // Kept by the registry, not the popup: the popup is closed by then.
    auto request = [self] {
        VeltraCorvaneAdsManager::ShowInterstitial(
            [self] {
                if (Popup_AdBreak* p = self.get()) p->OnBackPressed();
            },
            std::make_shared<Veltra::VeltraLogShowInterstitial>(
                CorVeltraTracking::LogEventShowInterstitial(L::ingame, S::ingame, "ad_break")));
    };
    // Counted from the tap: the fade closes the popup at 0.25 s and the ad is asked for at 2 s,
    // about 1.75 s after the popup has gone.
    auto delayed = eng::Tween::DelayedCall(kInterstitialDelay, request);
    if (DialogManager::Instance) delayed.SetLink(*DialogManager::Instance);
}

void Popup_AdBreak::OnClaimX3() {
    eng::Ref<Popup_AdBreak> self(this);
    // Nothing is paid or hidden before the ad answers. The fail action is empty, so after an
    // unearned ad the popup stays open with both buttons still on offer.
    LevelHold::ShowVideoAds(
        [self] {
            Popup_AdBreak* p = self.get();
            if (!p) return;
            // The ad has already left LevelHold's count here, so it no longer blocks the release
            // at the end of the fade.
            p->FadeOutAndHide();
            Module::SetDrSticker(Module::DrSticker() + GiftForAd());
            p->ShowBalance();
            CorVeltraTracking::LogEventEarnVirtualCurrency("sticker", L::ingame, S::ingame, "ad_break");
            CorVeltraTracking::LogEventSpendVirtualCurrency("sticker", L::ingame, S::ingame, "ad_break");
        },
        {},
        std::make_shared<Veltra::VeltraLogVideoRewarded>(
            CorVeltraTracking::LogEventVideoRewarded(L::ingame, S::ingame, "ad_break", "sticker", "sticker")),
        [] { CorVeltraTracking::LogEventCompleteReward(); });
}

void Popup_AdBreak::OnBackPressed() {
    // Closed by type through the registry, then released; a second run finds the level either free
    // already or still held by something else, and Release checks that again.
    if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_AdBreak>();
    // No report of its own: what the level was told meanwhile is held by
    // the level controller and applied once play runs again.
    LevelHold::Release(this);
}

void Popup_AdBreak::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(rectAdBreak);
    remap.Remap(rectMoreReward);
    remap.Remap(canvasGroup);
    remap.Remap(txtSticker);
    remap.Remap(btnClaim);
    remap.Remap(btnClaimX3);
    remap.Remap(txtClaim);
    remap.Remap(txtClaimX3);
}
