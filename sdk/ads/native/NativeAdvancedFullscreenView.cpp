/*
 * Shows one native ad over the screen and tells the Java side which screen areas belong to it.
 * Awake builds a layout if no canvas is set, wires the buttons and hides the view. Show fills the
 * layout, records the impression and starts coroutines that measure the laid-out rectangles for
 * NativeAdvancedAdBridge and reveal the close button after a delay. Hide moves the clickable area
 * away, hides the media view and brings back the banner that Show put away. _currentAd, _isShowing
 * and _wasBannerShowing carry the state from one to the other.
 */
#include "sdk/ads/native/NativeAdvancedFullscreenView.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Culture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutFitter.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/ads/native/NativeAdvancedAdView.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace Veltra::AdsModule {

namespace {

using eng::Vector2;

constexpr const char* kLog = "[NativeAdvancedFullscreenView] ";
const Vector2 kStretchMin{0, 0}, kStretchMax{1, 1}, kCentre{0.5f, 0.5f};

// One rectangle of the default layout.
eng::RectTransform* Place(const char* name, eng::RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 pivot, Vector2 size, Vector2 position) {
    // The size is added to the span between the anchors. With equal anchors it is the whole size;
    // with stretched ones it is a correction, so -40 on an axis leaves the rectangle 40 units
    // smaller than its span.
    eng::RectTransform* rect = eng::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

eng::RectTransform* Stretched(const char* name, eng::RectTransform* parent) {
    return Place(name, parent, kStretchMin, kStretchMax, kCentre, {0, 0}, {0, 0});
}

eng::Image* Colored(eng::RectTransform* rect, eng::Color color) {
    auto* image = rect->gameObject()->AddComponent<eng::Image>();
    image->color = color;
    return image;
}

// The button sits on the image's own object and uses that image as its target graphic, so the
// tappable area is the image's rectangle.
eng::Button* ButtonOn(eng::Image* image) {
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    button->targetGraphic = image;
    return button;
}

// Defaults suit running text: it starts at the upper left, wraps at the width and is cut at the
// height. Captions override them to be centred and to overflow.
struct TextStyle {
    int size;
    bool bold;
    eng::Color color;
    eng::TextAnchor alignment = eng::TextAnchor::UpperLeft;
    eng::HorizontalWrapMode horizontal = eng::HorizontalWrapMode::Wrap;
    eng::VerticalWrapMode vertical = eng::VerticalWrapMode::Truncate;
};

eng::Text* Label(eng::RectTransform* rect, const std::string& text, const TextStyle& style) {
    auto* label = rect->gameObject()->AddComponent<eng::Text>();
    label->SetText(text);
    label->fontSize = style.size;
    label->fontStyle = style.bold ? eng::FontStyle::Bold : eng::FontStyle::Normal;
    label->color = style.color;
    label->alignment = style.alignment;
    label->horizontalOverflow = style.horizontal;
    label->verticalOverflow = style.vertical;
    // A button's caption lets the tap through to the button.
    label->raycastTarget = false;
    return label;
}

const eng::Color kGrey{0.3f, 0.3f, 0.3f, 1};

}  // namespace

void NativeAdvancedFullscreenView::Awake() {
    // A set canvas means the scene brought its own layout, and only the panel-wide button is added
    // if it is missing. Without a canvas the whole default layout is built.
    if (!canvas.get()) {
        CreateDefaultUI();
    } else if (adPanel.get() && !fullscreenCtaButton.get()) {
        eng::RectTransform* rect = Stretched("FullscreenCtaButton", adPanel.get());
        // As first sibling it lies beneath the panel's other children, so the close and AdChoices
        // buttons keep their own taps and the cover gets the rest.
        rect->transform()->SetAsFirstSibling();
        fullscreenCtaButton = ButtonOn(Colored(rect, {0, 0, 0, 0.01f}));
        eng::Log::Info(std::string(kLog) + "Fullscreen CTA button created.");
    }
    // Must follow the creation above, since it wires only the buttons that exist by now. Hide then
    // gives a known start: container off and clickable area off the screen.
    WireButtons();
    Hide();
}

// Assigns the same fields a scene builder would, so the rest of the class need not know which
// layout it has. No AdChoices widgets, star container or aspect fitter are made here; the code
// that uses them tests for null.
void NativeAdvancedFullscreenView::CreateDefaultUI() {
    eng::GameObject* self = gameObject();
    auto* ownCanvas = self->AddComponent<eng::Canvas>();
    ownCanvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    ownCanvas->sortingOrder = 1000;
    auto* scaler = self->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes below are in units of this 1080 x 1920 reference, where one unit is one pixel. On
    // other screens the scaler weighs width and height equally.
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    self->AddComponent<eng::GraphicRaycaster>();
    canvas = ownCanvas;
    eng::RectTransform* root = eng::RectTransform::Of(*self);

    eng::RectTransform* box = Stretched("Container", root);
    container = box->gameObject();

    eng::RectTransform* overlay = Stretched("BackgroundOverlay", box);
    backgroundOverlay = Colored(overlay, {0, 0, 0, 0.8f});
    // A tap beside the panel closes the view. This listener is added here because WireButtons does
    // not handle the overlay.
    eng::Button* overlayButton = ButtonOn(backgroundOverlay.get());
    overlayButton->onClick.AddListener(*this, [this] { OnCloseClicked(); });
    backgroundButton_ = overlayButton;

    // The anchors leave a tenth of the width free on each side and a fifth of the height above and
    // below: 864 x 1152 units at the reference resolution.
    eng::RectTransform* panel = Place("AdPanel", box, {0.1f, 0.2f}, {0.9f, 0.8f}, kCentre, {0, 0}, {0, 0});
    Colored(panel, {1, 1, 1, 1});
    adPanel = panel;

    eng::RectTransform* attribution = Place("AdAttribution", panel, {0, 1}, {0, 1}, {0, 1}, {52, 26}, {16, -16});
    Colored(attribution, {0.86f, 0.86f, 0.86f, 0.85f});
    adAttributionLabel =
        Label(Stretched("Text", attribution), "Ad", {18, true, kGrey, eng::TextAnchor::MiddleCenter});

    // Made after the attribution label but moved in front of it in the child order, so that it
    // stays under everything else on the panel.
    eng::RectTransform* cover = Stretched("FullscreenCtaButton", panel);
    cover->transform()->SetAsFirstSibling();
    fullscreenCtaButton = ButtonOn(Colored(cover, {0, 0, 0, 0.01f}));

    const TextStyle caption{40, false, eng::Color::white(), eng::TextAnchor::MiddleCenter,
                            eng::HorizontalWrapMode::Overflow, eng::VerticalWrapMode::Overflow};
    // Anchor and pivot are both the panel's top right corner, so the 80 x 80 button keeps a
    // distance of 10 units from the top and right edges.
    eng::RectTransform* close = Place("CloseButton", panel, {1, 1}, {1, 1}, {1, 1}, {80, 80}, {-10, -10});
    closeButton = ButtonOn(Colored(close, {0.2f, 0.2f, 0.2f, 0.8f}));
    closeButtonText = Label(Stretched("Text", close), "\xE2\x9C\x95", caption);  // ✕

    iconImage = Colored(Place("Icon", panel, {0, 1}, {0, 1}, {0, 1}, {120, 120}, {20, -20}), eng::Color::white());

    // On a panel 864 wide the label is 864 - 180 = 684 wide with its middle at 432 + 70 = 502, so
    // it runs from 160 to 844. That leaves 20 units after the icon, which ends at 140, and 20
    // before the right edge.
    headlineText = Label(Place("Headline", panel, {0, 1}, {1, 1}, {0.5f, 1}, {-180, 60}, {70, -30}), "",
                         {36, true, eng::Color::black()});
    bodyText = Label(Place("Body", panel, {0, 0.4f}, {1, 0.7f}, kCentre, {-40, 0}, {0, 0}), "", {24, false, kGrey});

    eng::Image* picture =
        Colored(Place("MainImage", panel, {0.1f, 0.25f}, {0.9f, 0.65f}, kCentre, {0, 0}, {0, 0}), eng::Color::white());
    picture->preserveAspect = true;
    mainImage = picture;

    // Spans the middle 60 percent of the panel's width, 80 units high and 30 above its bottom
    // edge.
    eng::RectTransform* cta = Place("CTAButton", panel, {0.2f, 0}, {0.8f, 0}, {0.5f, 0}, {0, 80}, {0, 30});
    ctaButton = ButtonOn(Colored(cta, {0.2f, 0.6f, 1, 1}));
    TextStyle ctaStyle = caption;
    ctaStyle.size = 32;
    ctaStyle.bold = true;
    ctaButtonText = Label(Stretched("Text", cta), "Install", ctaStyle);

    advertiserText = Label(Place("Advertiser", panel, {0, 1}, {1, 1}, {0, 1}, {-40, 30}, {160, -80}), "",
                           {20, false, {0.5f, 0.5f, 0.5f, 1}, eng::TextAnchor::UpperLeft,
                            eng::HorizontalWrapMode::Wrap, eng::VerticalWrapMode::Overflow});
    eng::Log::Info(std::string(kLog) + "Default UI created.");
}

// Called once from Awake; calling it again would add the listeners a second time. The small button
// and the panel-wide one share a handler, so a tap on either counts as the same click.
void NativeAdvancedFullscreenView::WireButtons() {
    if (eng::Button* b = closeButton.get()) b->onClick.AddListener(*this, [this] { OnCloseClicked(); });
    if (eng::Button* b = ctaButton.get()) b->onClick.AddListener(*this, [this] { OnCtaClicked(); });
    if (eng::Button* b = adChoicesButton.get()) b->onClick.AddListener(*this, [this] { OnAdChoicesClicked(); });
    if (eng::Button* b = fullscreenCtaButton.get()) b->onClick.AddListener(*this, [this] { OnCtaClicked(); });
}

// Passes on the references into the layout that this view uses, the star list and the overlay
// button included. A new widget field needs its own line here, or it is left out of the remapping.
// The ad and the showing state are not part of it.
void NativeAdvancedFullscreenView::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(canvas);
    remap.Remap(container);
    remap.Remap(backgroundOverlay);
    remap.Remap(adPanel);
    remap.Remap(adAttributionLabel);
    remap.Remap(headlineText);
    remap.Remap(bodyText);
    remap.Remap(advertiserText);
    remap.Remap(iconImage);
    remap.Remap(mainImage);
    remap.Remap(ctaButton);
    remap.Remap(ctaButtonText);
    remap.Remap(closeButton);
    remap.Remap(closeButtonText);
    remap.Remap(adChoicesIcon);
    remap.Remap(adChoicesButton);
    remap.Remap(fullscreenCtaButton);
    remap.Remap(starRatingContainer);
    remap.Remap(starImages);
    remap.Remap(backgroundButton_);
}

bool NativeAdvancedFullscreenView::Show(std::shared_ptr<INativeAdvancedAd> ad, bool fullscreen) {
    // Refused before anything changes, so a false from here leaves the banner and a previous
    // showing as they were.
    if (!ad || !ad->IsLoaded()) {
        eng::Log::Warning(std::string(kLog) + "Cannot show - ad is null or not loaded.");
        return false;
    }
    _currentAd = ad;
    _isFullscreen = fullscreen;
    _isShowing = true;
    // Done before the impression is tried; if that fails, the Hide below brings the banner back.
    HideBanner();
    FillContent(*ad);
    // Remembered so that Hide can reactivate the image. FillContent has to run first, because it
    // activates the image when the ad has a picture and would undo the hiding.
    _mainImageHiddenForVideo = ad->HasVideoContent();
    if (_mainImageHiddenForVideo && mainImage.get()) {
        mainImage->gameObject()->SetActive(false);
        StartCoroutine(PlaceMediaView());
    }
    // Hidden for each new showing until ShowCloseButton turns it on.
    if (eng::Button* close = closeButton.get()) close->gameObject()->SetActive(false);
    if (eng::GameObject* box = container.get()) box->SetActive(true);
    if (!ad->RecordImpression()) {
        // The Java side is not there to draw or count the ad.
        Hide();
        return false;
    }
    StartCoroutine(PlaceClickableArea());
    // A timer left from an earlier Show would reveal the button too soon for this ad, so it is
    // stopped before the new one starts.
    if (_showCloseButtonCoroutine) StopCoroutine(_showCloseButtonCoroutine);
    _showCloseButtonCoroutine = StartCoroutine(ShowCloseButton());
    eng::Log::Info(std::string(kLog) + "Showing ad in " + (fullscreen ? "fullscreen" : "bottom") + " mode.");
    return true;
}

void NativeAdvancedFullscreenView::FillContent(const INativeAdvancedAd& ad) {
    using namespace NativeAdvancedViewFill;
    // With two arguments this is the shared helper of NativeAdvancedViewFill, not the
    // three-argument Label above that creates a text.
    Label(headlineText.get(), ad.Headline());
    Label(bodyText.get(), ad.Body());
    Label(advertiserText.get(), ad.Advertiser());
    if (eng::Text* cta = ctaButtonText.get()) cta->SetText(CallToAction(ad));
    Picture(iconImage.get(), ad.IconTexture(), true);
    // The ratio is applied only when a picture is shown and the ratio is positive; 0 is what an ad
    // without a known ratio holds. Layouts with no fitter skip this, and the default one relies on
    // preserveAspect instead.
    if (Picture(mainImage.get(), ad.ImageTexture(), true) && ad.MediaAspectRatio() > 0)
        if (auto* fitter = mainImage->gameObject()->GetComponent<eng::AspectRatioFitter>())
            fitter->SetAspectRatio(ad.MediaAspectRatio());
    // Unlike the other pictures, an icon already in the layout stays visible when the ad brings
    // none.
    Picture(adChoicesIcon.get(), ad.AdChoicesTexture(), false);
    Stars(starRatingContainer.get(), starImages, ad.StarRating());
}

void NativeAdvancedFullscreenView::Hide() {
    // Cleared first, since ShowCloseButton tests it before revealing the button.
    _isShowing = false;
    if (eng::GameObject* box = container.get()) box->SetActive(false);
    _currentAd.reset();
    if (_showCloseButtonCoroutine) {
        StopCoroutine(_showCloseButtonCoroutine);
        _showCloseButtonCoroutine = {};
    }
    // One pixel far outside the screen, so taps on what lies beneath the view no longer reach the
    // ad.
    NativeAdvancedAdBridge::SetClickableArea(-500, -500, 1, 1);
    NativeAdvancedAdBridge::HideMediaView();
    // The image goes back to active whether or not the ad had a picture; the next FillContent
    // decides its visibility anew.
    if (_mainImageHiddenForVideo && mainImage.get()) {
        mainImage->gameObject()->SetActive(true);
        _mainImageHiddenForVideo = false;
    }
    RestoreBanner();
}

void NativeAdvancedFullscreenView::HideBanner() {
    try {
        std::shared_ptr<AdUnit> banner = VeltraAds::GetAdUnit(AdPlacement::Banner);
        const bool showing = banner && banner->State() == AdState::Showing;
        if (showing) VeltraAds::HideAd(AdPlacement::Banner);
        // Written last, so if a banner call throws, the flag keeps its earlier value. With no
        // banner unit it becomes false and RestoreBanner does nothing.
        _wasBannerShowing = showing;
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string(kLog) + "Error hiding banner: " + e.what());
    }
}

void NativeAdvancedFullscreenView::RestoreBanner() {
    if (!_wasBannerShowing) return;
    try {
        VeltraAds::ShowBanner(nullptr, "banner");
        // Cleared only once the banner call has returned; after an exception the flag stays set
        // and the next Hide tries again.
        _wasBannerShowing = false;
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string(kLog) + "Error restoring banner: " + e.what());
    }
}

NativeAdvancedFullscreenView::ScreenRect NativeAdvancedFullscreenView::ScreenRectOf(
    const eng::RectTransform* rect) const {
    // Zeros for a missing rectangle suit the bridge, where an exclusion of zeros excludes nothing.
    if (!rect) return {};
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Vector2 bottomLeft{corners[0].x, corners[0].y};
    Vector2 topRight{corners[2].x, corners[2].y};
    // An overlay canvas has its corners in screen pixels already; those of other canvases must be
    // converted first.
    if (const eng::Canvas* c = canvas.get(); c && !c->IsOverlay()) {
        bottomLeft = c->WorldToScreen(corners[0]);
        topRight = c->WorldToScreen(corners[2]);
    }
    // The engine counts y upwards from the bottom, the bridge downwards from the top, so the top
    // edge is subtracted from the screen height. The default panel on a 1080 x 1920 screen has
    // corners (108, 384) and (972, 1536), which gives x 108, y 1920 - 1536 = 384, width 864 and
    // height 1152.
    return {eng::Mathf::RoundToInt(bottomLeft.x), eng::Mathf::RoundToInt(static_cast<float>(eng::Screen::Height()) - topRight.y),
            eng::Mathf::RoundToInt(topRight.x - bottomLeft.x), eng::Mathf::RoundToInt(topRight.y - bottomLeft.y)};
}

float NativeAdvancedFullscreenView::CloseButtonDelay() const {
    return VeltraFirebase::remote.GetValueBySegment<float>(CloseDelayKey, defaultCloseButtonDelay);
}

eng::Routine NativeAdvancedFullscreenView::PlaceMediaView() {
    // Show has only just activated the container, so two frame ends pass to let the layout settle
    // before corners are read.
    co_await eng::WaitForEndOfFrame{};
    co_await eng::WaitForEndOfFrame{};
    if (!mainImage.get()) co_return;
    // The image is inactive by now, but its rectangle still marks the place for the video. In the
    // default layout at 1080 x 1920 it measures 194.4, 787.2, 691.2 x 460.8 and is sent as 194,
    // 787, 691 x 461.
    const ScreenRect media = ScreenRectOf(eng::RectTransform::Of(*mainImage->gameObject()));
    const ScreenRect close =
        closeButton.get() ? ScreenRectOf(eng::RectTransform::Of(*closeButton->gameObject())) : ScreenRect{};
    NativeAdvancedAdBridge::ShowMediaView(media.x, media.y, media.width, media.height, close.x, close.y, close.width,
                                          close.height);
    auto n = [](int v) { return std::to_string(v); };
    eng::Log::Info(std::string(kLog) + "MediaView (" + n(media.x) + "," + n(media.y) + "," + n(media.width) + "x" +
                   n(media.height) + ") exclude close (" + n(close.x) + "," + n(close.y) + "," + n(close.width) + "x" +
                   n(close.height) + ")");
}

eng::Routine NativeAdvancedFullscreenView::PlaceClickableArea() {
    co_await eng::WaitForEndOfFrame{};
    co_await eng::WaitForEndOfFrame{};
    if (!adPanel.get()) co_return;
    const ScreenRect area = ScreenRectOf(adPanel.get());
    const ScreenRect close =
        closeButton.get() ? ScreenRectOf(eng::RectTransform::Of(*closeButton->gameObject())) : ScreenRect{};
    const ScreenRect choices =
        adChoicesButton.get() ? ScreenRectOf(eng::RectTransform::Of(*adChoicesButton->gameObject())) : ScreenRect{};
    // The close button's area is cut out even while the button is still hidden, so a tap there
    // does not count as an ad click once it appears. For the default layout at 1080 x 1920 the
    // panel is 108, 384, 864 x 1152, the close button 882, 394, 80 x 80, and the AdChoices
    // rectangle is all zeros.
    NativeAdvancedAdBridge::SetClickableAreaWithExclusion(area.x, area.y, area.width, area.height, close.x, close.y,
                                                          close.width, close.height, choices.x, choices.y,
                                                          choices.width, choices.height);
    auto r = [](const ScreenRect& s) {
        return std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.width) + "x" +
               std::to_string(s.height);
    };
    eng::Log::Info(std::string(kLog) + "CTA overlay panel (" + r(area) + ") exclude close (" + r(close) +
                   ") adChoices (" + r(choices) + ")");
}

eng::Routine NativeAdvancedFullscreenView::ShowCloseButton() {
    // Read anew for each showing, so a changed remote value applies from the next ad on.
    const float delay = CloseButtonDelay();
    eng::Log::Info(std::string(kLog) + "Close button will appear in " + eng::Culture::FormatInvariant(delay) + "s");
    // Real time, so a paused or slowed game does not hold back the close button.
    co_await eng::WaitForSecondsRealtime(delay);
    if (_isShowing && closeButton.get()) {
        closeButton->gameObject()->SetActive(true);
        eng::Log::Info(std::string(kLog) + "Close button now visible");
    }
    // The routine is ending, so its handle is cleared and a later Show or Hide does not try to
    // stop it.
    _showCloseButtonCoroutine = {};
}

void NativeAdvancedFullscreenView::OnCloseClicked() {
    eng::Log::Info(std::string(kLog) + "Close clicked.");
    // Hides before telling the listeners, so one that shows another ad from OnClosed does not have
    // it hidden again by this call. A Show that fails goes through Hide alone and reports by its
    // result, not by OnClosed.
    Hide();
    OnClosed.Invoke();
}

void NativeAdvancedFullscreenView::OnCtaClicked() {
    // Ignores taps once the ad has been dropped or destroyed elsewhere. A click that goes through
    // leaves the view open.
    if (!_currentAd || !_currentAd->IsLoaded()) return;
    _currentAd->PerformClick();
    eng::Log::Info(std::string(kLog) + "CTA clicked.");
}

void NativeAdvancedFullscreenView::OnAdChoicesClicked() {
    if (!_currentAd || !_currentAd->IsLoaded()) return;
    _currentAd->OpenAdChoices();
    eng::Log::Info(std::string(kLog) + "AdChoices clicked.");
}

}  // namespace Veltra::AdsModule
