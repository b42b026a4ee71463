/*
 * Reaches the Java side's native ad through static calls over a single link, and keeps a copy of
 * that ad's contents in a record. The bridge turns each call into a Java method name with its
 * arguments, and each answer into a bool, number, text or texture. CacheAdData fills the record
 * from the bridge in one pass once the ad is loaded; after that, actions on the record go back
 * through the bridge until Destroy ends it. Because the link is shared, a record does not have a
 * Java object of its own: it acts on whatever the Java side holds at that moment.
 */
#include "sdk/ads/native/NativeAdvancedAd.h"

#include "engine/core/Log.h"

namespace Veltra::AdsModule {

// ---- the bridge -----------------------------------------------------------------

namespace {

svc::JavaValue Text(const std::string& value) { return svc::JavaValue::Of(value); }

}  // namespace

// Sends a list of whole numbers in the order given, which must be the order of the Java method's
// parameters. True means that the call did not fail; it says nothing of what the method decided.
bool NativeAdvancedAdBridge::Ints(const char* method, std::initializer_list<int> values) {
    std::vector<svc::JavaValue> args;
    // The cast fixes the type to a 32-bit integer, which matches Java's int.
    for (int v : values) args.push_back(svc::JavaValue::Of(static_cast<int32_t>(v)));
    return !link.Call(method, args).Failed();
}

bool NativeAdvancedAdBridge::Initialize(const std::string& adUnitId, const std::string& callbackObjectName) {
    return !link.Call("initialize", {Text(adUnitId), Text(callbackObjectName)}).Failed();
}

// True tells only that the call went through. Whether an ad is there is a separate question for
// IsLoaded.
bool NativeAdvancedAdBridge::Load() { return !link.Call("loadAd").Failed(); }
bool NativeAdvancedAdBridge::IsLoaded() { return JavaObjectLink::Bool(link.Call("isLoaded")); }
// The text assets are optional because a native ad need not carry all of them, so a caller has to
// check before using one.
std::optional<std::string> NativeAdvancedAdBridge::GetHeadline() { return JavaObjectLink::OptionalText(link.Call("getHeadline")); }
std::optional<std::string> NativeAdvancedAdBridge::GetBody() { return JavaObjectLink::OptionalText(link.Call("getBody")); }
std::optional<std::string> NativeAdvancedAdBridge::GetCallToAction() { return JavaObjectLink::OptionalText(link.Call("getCallToAction")); }
std::optional<std::string> NativeAdvancedAdBridge::GetAdvertiser() { return JavaObjectLink::OptionalText(link.Call("getAdvertiser")); }
std::optional<std::string> NativeAdvancedAdBridge::GetStore() { return JavaObjectLink::OptionalText(link.Call("getStore")); }
std::optional<std::string> NativeAdvancedAdBridge::GetPrice() { return JavaObjectLink::OptionalText(link.Call("getPrice")); }
float NativeAdvancedAdBridge::GetStarRating() { return JavaObjectLink::Float(link.Call("getStarRating")); }
float NativeAdvancedAdBridge::GetMediaAspectRatio() { return JavaObjectLink::Float(link.Call("getMediaAspectRatio")); }
bool NativeAdvancedAdBridge::HasVideoContent() { return JavaObjectLink::Bool(link.Call("hasVideoContent")); }
// The three pictures come as encoded bytes and are decoded anew at each call, so a caller should
// keep the texture and not ask again. Null means there is no usable picture.
eng::Texture2DPtr NativeAdvancedAdBridge::GetIconTexture() { return DecodeImage(link.Call("getIconData")); }
eng::Texture2DPtr NativeAdvancedAdBridge::GetImageTexture() { return DecodeImage(link.Call("getImageData")); }
eng::Texture2DPtr NativeAdvancedAdBridge::GetAdChoicesTexture() { return DecodeImage(link.Call("getAdChoicesData")); }
bool NativeAdvancedAdBridge::RecordImpression() { return !link.Call("recordImpression").Failed(); }
bool NativeAdvancedAdBridge::PerformClick() { return !link.Call("performClick").Failed(); }
bool NativeAdvancedAdBridge::OpenAdChoices() { return !link.Call("openAdChoices").Failed(); }
bool NativeAdvancedAdBridge::Destroy() { return !link.Call("destroy").Failed(); }
std::string NativeAdvancedAdBridge::GetResponseId() { return JavaObjectLink::Text(link.Call("getResponseId")); }
std::string NativeAdvancedAdBridge::GetMediationAdapter() {
    return JavaObjectLink::Text(link.Call("getMediationAdapter"));
}

// The first four numbers are the media view's rectangle and the last four the rectangle to leave
// out of it, each as x, y, width, height.
bool NativeAdvancedAdBridge::ShowMediaView(int x, int y, int width, int height, int excludeX, int excludeY,
                                           int excludeWidth, int excludeHeight) {
    return Ints("showMediaView", {x, y, width, height, excludeX, excludeY, excludeWidth, excludeHeight});
}

bool NativeAdvancedAdBridge::HideMediaView() { return !link.Call("hideMediaView").Failed(); }

bool NativeAdvancedAdBridge::SetClickableArea(int x, int y, int width, int height) {
    return Ints("setClickableArea", {x, y, width, height});
}

// Twelve numbers go over: the clickable rectangle, then two rectangles cut out of it. A swapped
// pair would still compile, as they are all plain ints.
bool NativeAdvancedAdBridge::SetClickableAreaWithExclusion(int x, int y, int width, int height, int exclude1X,
                                                           int exclude1Y, int exclude1Width, int exclude1Height,
                                                           int exclude2X, int exclude2Y, int exclude2Width,
                                                           int exclude2Height) {
    return Ints("setClickableAreaWithExclusion", {x, y, width, height, exclude1X, exclude1Y, exclude1Width,
                                                  exclude1Height, exclude2X, exclude2Y, exclude2Width, exclude2Height});
}

bool NativeAdvancedAdBridge::SetClickableAreaWithExclusion(int x, int y, int width, int height, int excludeX,
                                                           int excludeY, int excludeWidth, int excludeHeight) {
    // The second exclusion is sent as an empty rectangle. An area of 0, 0, 800, 600 without 700,
    // 0, 100, 100 goes over as 0, 0, 800, 600, 700, 0, 100, 100, 0, 0, 0, 0.
    return SetClickableAreaWithExclusion(x, y, width, height, excludeX, excludeY, excludeWidth, excludeHeight, 0, 0, 0,
                                         0);
}

bool NativeAdvancedAdBridge::ShowNativeAdView(bool visible) {
    return !link.Call("showNativeAdView", {svc::JavaValue::Of(visible)}).Failed();
}

eng::Texture2DPtr NativeAdvancedAdBridge::DecodeImage(const svc::JavaAnswer& answer) {
    // A failed call, an answer that is not bytes and an empty array all count as no picture, so
    // callers have a single null to test for.
    if (answer.Failed() || answer.value.kind != svc::JavaValue::Kind::Bytes || answer.value.bytes.empty())
        return nullptr;
    // The 1 by 1 size is only a start; LoadImage fills the texture from the bytes.
    auto texture = eng::Texture2D::Create(1, 1);
    if (!texture->LoadImage(answer.value.bytes)) return nullptr;  // the new texture goes with it
    return texture;
}

// ---- the ad record --------------------------------------------------------------

void NativeAdvancedAd::CacheAdData() {
    // The loaded flag is refreshed first. When it is false the function stops there, and the other
    // fields keep what they held before.
    _isLoaded = NativeAdvancedAdBridge::IsLoaded();
    if (!_isLoaded) {
        eng::Log::Warning("[NativeAdvancedAd] Ad is not loaded yet.");
        return;
    }
    // From here on the fields are copies, and a change on the Java side does not reach them until
    // this function runs again.
    _headline = NativeAdvancedAdBridge::GetHeadline();
    _body = NativeAdvancedAdBridge::GetBody();
    _callToAction = NativeAdvancedAdBridge::GetCallToAction();
    _advertiser = NativeAdvancedAdBridge::GetAdvertiser();
    _store = NativeAdvancedAdBridge::GetStore();
    _price = NativeAdvancedAdBridge::GetPrice();
    _starRating = NativeAdvancedAdBridge::GetStarRating();
    _mediaAspectRatio = NativeAdvancedAdBridge::GetMediaAspectRatio();
    _hasVideoContent = NativeAdvancedAdBridge::HasVideoContent();
    // Fetching and decoding the pictures happens inside this call, so it costs far more than the
    // texts above.
    _iconTexture = NativeAdvancedAdBridge::GetIconTexture();
    _imageTexture = NativeAdvancedAdBridge::GetImageTexture();
    _adChoicesTexture = NativeAdvancedAdBridge::GetAdChoicesTexture();
}

bool NativeAdvancedAd::RecordImpression() {
    // After Destroy the Java side is not called, since its shared object may by then hold a
    // different ad. False therefore means either a destroyed record or a failed call, and only the
    // first is logged here.
    if (_isDestroyed) {
        eng::Log::Warning("[NativeAdvancedAd] Cannot record impression on destroyed ad.");
        return false;
    }
    return NativeAdvancedAdBridge::RecordImpression();
}

bool NativeAdvancedAd::PerformClick() {
    // The same guard as for impressions: a click through an old record must not count for a later
    // ad.
    if (_isDestroyed) {
        eng::Log::Warning("[NativeAdvancedAd] Cannot perform click on destroyed ad.");
        return false;
    }
    return NativeAdvancedAdBridge::PerformClick();
}

bool NativeAdvancedAd::OpenAdChoices() {
    if (_isDestroyed) {
        eng::Log::Warning("[NativeAdvancedAd] Cannot open AdChoices on destroyed ad.");
        return false;
    }
    return NativeAdvancedAdBridge::OpenAdChoices();
}

void NativeAdvancedAd::Destroy() {
    // A second call must stop here, because the bridge's destroy is not tied to this record and
    // could hit an ad loaded since.
    if (_isDestroyed) return;
    _isLoaded = false;
    _isDestroyed = true;
    // Drops the record's hold on its pictures. The copied texts stay as they were.
    _iconTexture.reset();
    _imageTexture.reset();
    _adChoicesTexture.reset();
    NativeAdvancedAdBridge::Destroy();
}

NativeAdvancedResponseInfo NativeAdvancedAd::GetResponseInfo() const {
    NativeAdvancedResponseInfo info;
    // Asked from the bridge at the time of the call and not taken from the cached fields, so the
    // answer describes the ad the Java side holds now. Callers that need it later should copy it
    // when the ad loads.
    info.ResponseId = NativeAdvancedAdBridge::GetResponseId();
    info.MediationAdapterClassName = NativeAdvancedAdBridge::GetMediationAdapter();
    return info;
}

}  // namespace Veltra::AdsModule
