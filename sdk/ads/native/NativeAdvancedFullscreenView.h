#pragma once
// The full-screen overlay of a first-generation native ad. It fills its
// labels and images from the ad, lays the Java class's media view over the
// main image when the ad has video, hands the Java class the ad panel (less
// the close and AdChoices buttons) as its clickable area, puts a nearly
// transparent ad-click button over the whole panel behind its other
// elements, reveals the close button only after a delay from remote
// configuration (real time), keeps the banner hidden while it is up and
// reports its closing through OnClosed.
//
// Without a canvas set (no view template) it builds its default layout in
// code. Its creator keeps its object across scene loads; it never destroys
// the ad it shows.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/native/NativeAdvancedAd.h"

namespace Veltra::AdsModule {

class NativeAdvancedFullscreenView : public eng::Component {
public:
    static constexpr const char* CloseDelayKey = "time_to_show_native_advanced_close_button_segment";

    // Set by a view template, or made by the default layout.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::GameObject> container;
    eng::Ref<eng::Image> backgroundOverlay;
    eng::Ref<eng::RectTransform> adPanel;
    eng::Ref<eng::Text> adAttributionLabel, headlineText, bodyText, advertiserText;
    eng::Ref<eng::Image> iconImage, mainImage;
    eng::Ref<eng::Button> ctaButton;
    eng::Ref<eng::Text> ctaButtonText;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Text> closeButtonText;
    eng::Ref<eng::Image> adChoicesIcon;
    eng::Ref<eng::Button> adChoicesButton;
    eng::Ref<eng::Button> fullscreenCtaButton;
    eng::Ref<eng::GameObject> starRatingContainer;
    std::vector<eng::Ref<eng::Image>> starImages;
    float defaultCloseButtonDelay = 3;

    // After the close button or the dimmed background was tapped.
    eng::Event<> OnClosed;

    bool IsShowing() const { return _isShowing; }
    // Shows the ad (`fullscreen` only names the mode in the console line).
    // False when it cannot: no ad, an ad not loaded, or a Java side that did
    // not take the impression (the view is then hidden again).
    bool Show(std::shared_ptr<INativeAdvancedAd> ad, bool fullscreen);
    // Hides without raising OnClosed.
    void Hide();
    void OnCloseClicked();
    void OnCtaClicked();
    void OnAdChoicesClicked();

    // A UI rectangle in whole screen pixels from the top-left corner: x, y,
    // width, height.
    struct ScreenRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const ScreenRect&) const = default;
    };
    ScreenRect ScreenRectOf(const eng::RectTransform* rect) const;

    void Awake() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void CreateDefaultUI();
    void WireButtons();
    void FillContent(const INativeAdvancedAd& ad);
    void HideBanner();
    void RestoreBanner();
    float CloseButtonDelay() const;
    eng::Routine PlaceMediaView();
    eng::Routine PlaceClickableArea();
    eng::Routine ShowCloseButton();

    std::shared_ptr<INativeAdvancedAd> _currentAd;
    bool _isShowing = false;
    bool _isFullscreen = false;
    eng::RoutineHandle _showCloseButtonCoroutine;
    bool _wasBannerShowing = false;
    bool _mainImageHiddenForVideo = false;
    eng::Ref<eng::Button> backgroundButton_;
};

}  // namespace Veltra::AdsModule
