/*
 * Writes and reads a style as JSON through one member table, forwards load, show and dismiss
 * requests to a Java object, and raises events from the messages that come back. Initialize hands
 * the Java object the name of the controller's game object, and the replies arrive at the methods
 * registered by name. A loading flag, set by LoadAd and cleared by either load result or by
 * DestroyAd, keeps loads from overlapping. After DestroyAd the next Java object starts without the
 * earlier Initialize call, so that has to be repeated before loading.
 */
#include "sdk/ads/native/VeltraNativeAdvanceAd.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Culture.h"

namespace Veltra::AdsModule {

// ---- the style ----------------------------------------------------------------

namespace {

// Each table row sets exactly one of the three pointers, and that choice decides the JSON type.
// Writer and reader test text, then number, and take anything else as a flag, so a row with no
// pointer set would go through a null member pointer. A new style field needs a row to be written
// or read.
struct StyleMembers {
    const char* name;
    std::string NativeAdvancedStyle::*text = nullptr;
    float NativeAdvancedStyle::*number = nullptr;
    bool NativeAdvancedStyle::*flag = nullptr;
};

// In the order the Java side gets them.
const StyleMembers kMembers[] = {
    {"overlayColor", &NativeAdvancedStyle::overlayColor},
    {"cardColor", &NativeAdvancedStyle::cardColor},
    {"headlineColor", &NativeAdvancedStyle::headlineColor},
    {"bodyColor", &NativeAdvancedStyle::bodyColor},
    {"ctaBgColor", &NativeAdvancedStyle::ctaBgColor},
    {"ctaTextColor", &NativeAdvancedStyle::ctaTextColor},
    {"headlineFontSize", nullptr, &NativeAdvancedStyle::headlineFontSize},
    {"bodyFontSize", nullptr, &NativeAdvancedStyle::bodyFontSize},
    {"ctaFontSize", nullptr, &NativeAdvancedStyle::ctaFontSize},
    {"headlineBold", nullptr, nullptr, &NativeAdvancedStyle::headlineBold},
    {"ctaBold", nullptr, nullptr, &NativeAdvancedStyle::ctaBold},
    {"ctaCornerRadius", nullptr, &NativeAdvancedStyle::ctaCornerRadius},
};

}  // namespace

std::string NativeAdvancedStyle::ToConfigJson() const {
    std::string json;
    json.reserve(256);
    json += "{";
    for (const auto& m : kMembers) {
        if (m.text) {
            if ((this->*m.text).empty()) continue;
            // DumpJson supplies the quotes around the value and escapes what is inside it; the
            // member name is added as it stands.
            json += "\"" + std::string(m.name) + "\":" + eng::DumpJson(eng::Json(this->*m.text)) + ",";
        } else if (m.number) {
            // A locale with a decimal comma would break the JSON, so 12.5 has to come out with a
            // point.
            json += "\"" + std::string(m.name) + "\":" + eng::Culture::FormatInvariant(this->*m.number) + ",";
        } else {
            json += "\"" + std::string(m.name) + "\":" + (this->*m.flag ? "true" : "false") + ",";
        }
    }
    // Each member was written with a trailing comma, which JSON does not allow before the closing
    // brace; a default style ends in "ctaCornerRadius":-1, until this step.
    if (json.back() == ',') json.pop_back();
    json += "}";
    return json;
}

// One member of the wrong type rejects the whole text, so a caller never gets a half-read style.
// Names outside the table, other than "style", are ignored.
std::optional<NativeAdvancedStyle> NativeAdvancedStyle::FromJsonText(const std::string& text) {
    auto json = eng::ParseJson(text, "native_advanced_style");
    if (!json || !json->is_object()) return std::nullopt;
    NativeAdvancedStyle record;
    if (auto it = json->find("style"); it != json->end()) {
        if (!it->is_number_integer()) return std::nullopt;
        const int64_t number = it->get<int64_t>();
        // Only 0 to 4 have an enumerator, so 5 or -1 rejects the text before the cast. The bound
        // follows Style4 and has to move if a higher style is added.
        if (number < 0 || number > static_cast<int64_t>(VeltraNativeAdvanceStyle::Style4)) return std::nullopt;
        record.style = static_cast<VeltraNativeAdvanceStyle>(number);
    }
    for (const auto& m : kMembers) {
        auto it = json->find(m.name);
        if (it == json->end()) continue;
        if (m.text) {
            if (!it->is_string()) return std::nullopt;
            record.*m.text = it->get<std::string>();
        } else if (m.number) {
            if (!it->is_number()) return std::nullopt;
            record.*m.number = it->get<float>();
        } else {
            if (!it->is_boolean()) return std::nullopt;
            record.*m.flag = it->get<bool>();
        }
    }
    return record;
}

// ---- the bridge -----------------------------------------------------------------

void VeltraNativeAdvanceAdBridge::Initialize(const std::string& adUnitId, const std::string& callbackObject, int style,
                                             const std::string& configJson) {
    // The arguments go by position, so their order has to match the parameters of the Java method.
    link.Call("initialize", {svc::JavaValue::Of(adUnitId), svc::JavaValue::Of(callbackObject),
                        svc::JavaValue::Of(static_cast<int32_t>(style)), svc::JavaValue::Of(configJson)});
}

void VeltraNativeAdvanceAdBridge::Load() { link.Call("loadAd"); }

void VeltraNativeAdvanceAdBridge::Show(float closeDelay, float closeFakeDelay, bool showCountdown) {
    link.Call("showAd", {svc::JavaValue::Of(closeDelay), svc::JavaValue::Of(closeFakeDelay), svc::JavaValue::Of(showCountdown)});
}

void VeltraNativeAdvanceAdBridge::Dismiss() { link.Call("dismissAd"); }

void VeltraNativeAdvanceAdBridge::Destroy() {
    // Without this check the call would create a Java object just to destroy it.
    if (!link.HasObject()) return;
    link.Call("destroy");
    link.Forget();
}

// A failed call counts as not loaded. Asking may itself create the Java object if there is none
// yet.
bool VeltraNativeAdvanceAdBridge::IsLoaded() { return JavaObjectLink::Bool(link.Call("isLoaded")); }

std::string VeltraNativeAdvanceAdBridge::GetResponseId() { return JavaObjectLink::Text(link.Call("getResponseId")); }

std::string VeltraNativeAdvanceAdBridge::GetMediationAdapter() {
    return JavaObjectLink::Text(link.Call("getMediationAdapter"));
}

// ---- the controller -------------------------------------------------------------

VeltraNativeAdvanceAdController* VeltraNativeAdvanceAdController::Instance() {
    if (VeltraNativeAdvanceAdController* controller = _instance.get()) return controller;
    eng::GameObject* object = eng::GameObject::Create(ObjectName);
    auto* controller = object->AddComponent<VeltraNativeAdvanceAdController>();
    eng::DontDestroyOnLoad(object);
    // Awake stores the same pointer, so it does not matter whether it has already run by now.
    _instance = controller;
    return controller;
}

// The strings are the names the Java messages are addressed to, so they have to stay the same even
// if a C++ method is renamed. Each handler takes one text, used or not, because each message
// carries one.
void VeltraNativeAdvanceAdController::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnNativeAdLoaded", &VeltraNativeAdvanceAdController::OnNativeAdLoaded);
    m.Add("OnNativeAdFailedToLoad", &VeltraNativeAdvanceAdController::OnNativeAdFailedToLoad);
    m.Add("OnNativeAdShown", &VeltraNativeAdvanceAdController::OnNativeAdShown);
    m.Add("OnNativeAdClosed", &VeltraNativeAdvanceAdController::OnNativeAdClosed);
    m.Add("OnNativeAdClicked", &VeltraNativeAdvanceAdController::OnNativeAdClicked);
    m.Add("OnNativeAdPaid", &VeltraNativeAdvanceAdController::OnNativeAdPaid);
}

void VeltraNativeAdvanceAdController::Awake() {
    // The first controller wins: a later one destroys its whole game object and leaves the stored
    // reference alone.
    if (VeltraNativeAdvanceAdController* other = _instance.get(); other && other != this) {
        eng::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void VeltraNativeAdvanceAdController::OnDestroy() {
    // A duplicate that is being destroyed must not clear the reference to the controller that
    // stays.
    if (_instance.get() == this) _instance = nullptr;
}

void VeltraNativeAdvanceAdController::Initialize(const std::string& adUnitId, int style, const std::string& configJson) {
    // Callbacks find the controller by this name, so the object should keep it after
    // initialization.
    VeltraNativeAdvanceAdBridge::Initialize(adUnitId, gameObject()->name, style, configJson);
}

void VeltraNativeAdvanceAdController::LoadAd() {
    // The flag is tested first, so no Java call is made while a load is running.
    if (_isLoading || VeltraNativeAdvanceAdBridge::IsLoaded()) return;
    // Set before the call, so a result arriving during it clears the flag instead of being
    // overwritten afterwards.
    _isLoading = true;
    VeltraNativeAdvanceAdBridge::Load();
}

void VeltraNativeAdvanceAdController::ShowAd(float closeDelay, float closeFakeDelay, bool showCountdown) {
    VeltraNativeAdvanceAdBridge::Show(closeDelay, closeFakeDelay, showCountdown);
}

void VeltraNativeAdvanceAdController::DismissAd() { VeltraNativeAdvanceAdBridge::Dismiss(); }

void VeltraNativeAdvanceAdController::DestroyAd() {
    // A load in flight belongs to the object that goes.
    _isLoading = false;
    VeltraNativeAdvanceAdBridge::Destroy();
}

void VeltraNativeAdvanceAdController::OnNativeAdLoaded(std::string) {
    _isLoading = false;
    OnAdLoaded.Invoke();
}

void VeltraNativeAdvanceAdController::OnNativeAdFailedToLoad(std::string error) {
    // Cleared before the event, because a handler that retries with LoadAd would otherwise be
    // turned away.
    _isLoading = false;
    OnAdFailedToLoad.Invoke(error);
}

void VeltraNativeAdvanceAdController::OnNativeAdShown(std::string) { OnAdShown.Invoke(); }
void VeltraNativeAdvanceAdController::OnNativeAdClosed(std::string) { OnAdClosed.Invoke(); }
void VeltraNativeAdvanceAdController::OnNativeAdClicked(std::string) { OnAdClicked.Invoke(); }

void VeltraNativeAdvanceAdController::OnNativeAdPaid(std::string message) {
    const PaidMessage paid = ReadPaidMessage(message);
    // "2500000|EUR" raises the event with 2.5 and EUR; "abc|EUR" and a lone "2500000" raise
    // nothing.
    if (paid.hasParts && paid.value) OnAdPaid.Invoke(*paid.value, paid.currencyCode);
}

}  // namespace Veltra::AdsModule
