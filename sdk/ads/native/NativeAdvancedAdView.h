#pragma once
// The in-scene view of a first-generation native ad: labels and images set
// by the scene builder, filled from an INativeAdvancedAd. With `autoShow`
// it shows itself as soon as the native ad controller reports a loaded ad.
//
// NativeAdvancedViewFill holds the rules both native ad views share for
// texts, images and the star rating.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/native/NativeAdvancedAd.h"

namespace Veltra::AdsModule {

namespace NativeAdvancedViewFill {
// The text, or empty when the ad has none.
void Label(eng::Text* label, const std::optional<std::string>& text);
// The ad's call to action, or "Install" when it has none.
std::string CallToAction(const INativeAdvancedAd& ad);
// A sprite of the whole image shown; without an image the object is hidden
// when `hideWhenAbsent`, else left as it was. Answers whether it was shown.
bool Picture(eng::Image* image, const eng::Texture2DPtr& texture, bool hideWhenAbsent);
// Star i gets rating - i, clamped to 0..1; a rating below 0 or no stars
// hide the container.
void Stars(eng::GameObject* container, const std::vector<eng::Ref<eng::Image>>& stars, float rating);
}  // namespace NativeAdvancedViewFill

class NativeAdvancedAdView : public eng::Component {
public:
    eng::Ref<eng::Text> headlineText, bodyText, advertiserText, priceText, storeText;
    eng::Ref<eng::Image> iconImage, mainImage, adChoicesIcon;
    eng::Ref<eng::Button> callToActionButton;
    eng::Ref<eng::Text> callToActionText;
    eng::Ref<eng::Button> adChoicesButton;
    eng::Ref<eng::GameObject> starRatingContainer;
    std::vector<eng::Ref<eng::Image>> starImages;
    bool autoShow = true;
    bool recordImpressionOnShow = true;

    bool IsShowing() const { return _isShowing; }
    void Show(std::shared_ptr<INativeAdvancedAd> ad);
    void Hide();
    void OnCallToActionClicked();
    void OnAdChoicesClicked();
    void OnAdLoaded(const std::shared_ptr<NativeAdvancedAd>& ad);

    // Wires the buttons, hides its object and, with autoShow, listens to the controller.
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<INativeAdvancedAd> _currentAd;
    bool _isShowing = false;
    eng::EventToken loadedToken_ = 0;
    eng::Ref<eng::Component> listened_;
};

}  // namespace Veltra::AdsModule
