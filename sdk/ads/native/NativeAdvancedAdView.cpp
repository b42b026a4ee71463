/*
 * Fills scene labels and images from a loaded ad and passes the user's taps back to it. Awake
 * hides the object and, with autoShow, subscribes to the controller, whose loaded event then leads
 * through OnAdLoaded to Show. Show keeps the ad in _currentAd for the two click handlers until
 * Hide drops it; neither destroys the ad, which the controller may share. The filling helpers
 * accept null widgets, so a scene can leave parts of the layout out.
 */
#include "sdk/ads/native/NativeAdvancedAdView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "sdk/ads/native/NativeAdvancedAdController.h"

namespace Veltra::AdsModule {

// ---- the shared filling rules -----------------------------------------------------

void NativeAdvancedViewFill::Label(eng::Text* label, const std::optional<std::string>& text) {
    if (label) label->SetText(text.value_or(""));
}

std::string NativeAdvancedViewFill::CallToAction(const INativeAdvancedAd& ad) {
    return ad.CallToAction().value_or("Install");
}

bool NativeAdvancedViewFill::Picture(eng::Image* image, const eng::Texture2DPtr& texture, bool hideWhenAbsent) {
    if (!image) return false;
    if (!texture) {
        if (hideWhenAbsent) image->gameObject()->SetActive(false);
        return false;
    }
    image->sprite = eng::Sprite::Create(texture);
    // Brings back an object that an earlier ad without this picture had hidden.
    image->gameObject()->SetActive(true);
    return true;
}

void NativeAdvancedViewFill::Stars(eng::GameObject* container, const std::vector<eng::Ref<eng::Image>>& stars,
                                   float rating) {
    if (!container) return;
    if (rating < 0 || stars.empty()) {
        container->SetActive(false);
        return;
    }
    container->SetActive(true);
    // A rating of 3.5 over five stars gives fills of 1, 1, 1, 0.5 and 0; an empty star reference
    // is skipped but keeps its place in the count.
    for (size_t i = 0; i < stars.size(); ++i)
        if (eng::Image* star = stars[i].get()) star->SetFillAmount(std::clamp(rating - static_cast<float>(i), 0.0f, 1.0f));
}

// ---- the in-scene view ------------------------------------------------------------

void NativeAdvancedAdView::Awake() {
    if (eng::Button* button = callToActionButton.get())
        button->onClick.AddListener(*this, [this] { OnCallToActionClicked(); });
    if (eng::Button* button = adChoicesButton.get())
        button->onClick.AddListener(*this, [this] { OnAdChoicesClicked(); });
    gameObject()->SetActive(false);
    if (autoShow) {
        NativeAdvancedAdController* controller = NativeAdvancedAdController::Instance();
        loadedToken_ = controller->OnAdLoaded.Subscribe(*this, [this](const std::shared_ptr<NativeAdvancedAd>& ad) { OnAdLoaded(ad); });
        listened_ = controller;
    }
}

void NativeAdvancedAdView::OnDestroy() {
    // Awake is the one place that sets listened_, with a NativeAdvancedAdController, so the cast
    // holds. Without autoShow the reference is empty and there is nothing to unsubscribe.
    if (auto* controller = static_cast<NativeAdvancedAdController*>(listened_.get()))
        controller->OnAdLoaded.Unsubscribe(loadedToken_);
    listened_ = nullptr;
}

void NativeAdvancedAdView::OnAdLoaded(const std::shared_ptr<NativeAdvancedAd>& ad) {
    // Tested again because autoShow can be switched off after Awake has subscribed. Switching it
    // on later has no effect, since the subscription is made only in Awake.
    if (autoShow) Show(ad);
}

void NativeAdvancedAdView::Show(std::shared_ptr<INativeAdvancedAd> ad) {
    if (!ad || !ad->IsLoaded()) {
        eng::Log::Warning("[NativeAdvancedAdView] Cannot show - ad is null or not loaded.");
        return;
    }
    _currentAd = ad;
    _isShowing = true;
    using namespace NativeAdvancedViewFill;
    Label(headlineText.get(), ad->Headline());
    Label(bodyText.get(), ad->Body());
    Label(advertiserText.get(), ad->Advertiser());
    // Price and store objects disappear when their text is missing or empty, while headline, body
    // and advertiser stay active with an empty label.
    for (auto [label, text] : {std::pair{priceText.get(), ad->Price()}, std::pair{storeText.get(), ad->Store()}}) {
        if (!label) continue;
        Label(label, text);
        label->gameObject()->SetActive(!label->text().empty());
    }
    if (eng::Text* cta = callToActionText.get()) cta->SetText(CallToAction(*ad));
    Picture(iconImage.get(), ad->IconTexture(), true);
    Picture(mainImage.get(), ad->ImageTexture(), true);
    Picture(adChoicesIcon.get(), ad->AdChoicesTexture(), true);
    Stars(starRatingContainer.get(), starImages, ad->StarRating());
    gameObject()->SetActive(true);
    // Comes after the object is active, so the impression is recorded for an ad already on
    // display.
    if (recordImpressionOnShow) ad->RecordImpression();
    eng::Log::Info("[NativeAdvancedAdView] Ad shown successfully.");
}

void NativeAdvancedAdView::Hide() {
    _isShowing = false;
    gameObject()->SetActive(false);
    _currentAd = nullptr;
}

void NativeAdvancedAdView::OnCallToActionClicked() {
    // The controller can destroy the shared ad while this view still shows it; a tap after that is
    // dropped here.
    if (!_currentAd || !_currentAd->IsLoaded()) return;
    _currentAd->PerformClick();
    eng::Log::Info("[NativeAdvancedAdView] CTA clicked.");
}

void NativeAdvancedAdView::OnAdChoicesClicked() {
    if (!_currentAd || !_currentAd->IsLoaded()) return;
    _currentAd->OpenAdChoices();
    eng::Log::Info("[NativeAdvancedAdView] AdChoices clicked.");
}

}  // namespace Veltra::AdsModule
