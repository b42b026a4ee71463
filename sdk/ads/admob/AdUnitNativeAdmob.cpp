/*
 * Loads a native ad and, once a caller hands over a panel, draws the ad's icon and headline into
 * it. RequestAds starts the load, and the result travels through HandleOnNativeAdLoaded to
 * HandleOnAdLoaded, which hides the ad unless the unit is active. ShowNativeAds can then draw it
 * from the hidden state. Hide lets go of the panel while DestroyAd destroys it, and both end in
 * RetryRequestAds.
 */
#include "sdk/ads/admob/AdUnitNativeAdmob.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltra::AdsModule {

void AdUnitNativeAdmob::Initialize(const AdUnitId& adUnitId) {
    AdUnitAdmob::Initialize(adUnitId);
    active = false;
}

void AdUnitNativeAdmob::RequestAds() {
    if (RequestInFlightOrReady()) return;
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    auto& sdk = svc::AdmobSdkInstance();
    if (nativeView) sdk.DestroyNativeAd(std::exchange(nativeView, 0));
    adState = AdState::Requesting;
    // Numbers the load so that a result counts only while it belongs to the latest request: once
    // request 2 has started, request_ is 2 and a late answer to request 1 finds no unit.
    const int request = ++request_;
    std::weak_ptr<AdUnit> weak = weak_from_this();
    auto of = [weak, request] {
        auto unit = std::static_pointer_cast<AdUnitNativeAdmob>(weak.lock());
        return unit && unit->request_ == request ? unit : nullptr;
    };
    sdk.LoadNativeAd(
        adId(),
        [of](svc::AdmobAd nativeAd) {
            // An ad that arrives for an older request, or after the unit is gone, is destroyed
            // here, since no unit keeps its handle.
            if (auto unit = of())
                unit->HandleOnNativeAdLoaded(nativeAd);
            else
                svc::AdmobSdkInstance().DestroyNativeAd(nativeAd);
        },
        // A failed load is handled as for every other unit, so the unit
        // does not stay requesting for ever.
        [of](const svc::AdmobError& error) {
            if (auto unit = of()) unit->HandleOnAdFailedToLoad(error);
        });
}

void AdUnitNativeAdmob::HandleOnNativeAdLoaded(svc::AdmobAd nativeAd) {
    nativeView = nativeAd;
    HandleOnAdLoaded(svc::AdmobSdkInstance().GetResponseInfo(nativeAd));
}

void AdUnitNativeAdmob::HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) {
    AdUnitAdmob::HandleOnAdLoaded(responseInfo);
    if (!active)
        Hide();
    else
        adState = AdState::Showing;
}

// Hidden counts as ready because Hide keeps nativeView, and an ad loaded while the unit is
// inactive ends up Hidden rather than Loaded.
bool AdUnitNativeAdmob::Ready() { return adState == AdState::Loaded || adState == AdState::Hidden; }

void AdUnitNativeAdmob::Show(AdPlacement placement, ShowCallback callback) {
    placement_ = placement;
    AnswerLater(callback, false);
}

void AdUnitNativeAdmob::ShowNativeAds(eng::GameObject* object, ShowCallback callback) {
    auto& sdk = svc::AdmobSdkInstance();
    if (!object || !Ready() || !nativeView) return AnswerLater(callback, false);
    auto* text = object->GetComponentInChildren<eng::Text>(true);
    auto* image = object->GetComponentInChildren<eng::Image>(true);
    if (!text || !image) return AnswerLater(callback, false);
    object->SetActive(true);
    adObject = object;
    // An ad without an icon leaves the image's present sprite in place.
    if (auto icon = sdk.NativeIcon(nativeView)) image->sprite = eng::Sprite::Create(icon);
    text->SetText(sdk.NativeHeadline(nativeView));
    if (!sdk.RegisterIconView(nativeView, object)) return AnswerLater(callback, false);
    active = true;
    adState = AdState::Showing;
    AnswerLater(callback, true);
}

void AdUnitNativeAdmob::Hide() {
    active = false;
    // A unit that is already hidden stops here, so repeated calls do not ask for another retry.
    if (adState == AdState::Hidden) return;
    adState = AdState::Hidden;
    if (eng::GameObject* object = adObject.get()) object->SetActive(false);
    adObject = nullptr;
    RetryRequestAds();
}

void AdUnitNativeAdmob::DestroyAd() {
    active = false;
    if (adState == AdState::Destroyed) return;
    adState = AdState::Destroyed;
    if (eng::GameObject* object = adObject.get()) eng::Destroy(object);
    adObject = nullptr;
    RetryRequestAds();
}

}  // namespace Veltra::AdsModule
