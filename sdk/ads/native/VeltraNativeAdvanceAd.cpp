#include "sdk/ads/native/VeltraNativeAdvanceAd.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Culture.h"

namespace Veltra::AdsModule {

// ---- the style ----------------------------------------------------------------

namespace {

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
            json += "\"" + std::string(m.name) + "\":" + eng::DumpJson(eng::Json(this->*m.text)) + ",";
        } else if (m.number) {
            json += "\"" + std::string(m.name) + "\":" + eng::Culture::FormatInvariant(this->*m.number) + ",";
        } else {
            json += "\"" + std::string(m.name) + "\":" + (this->*m.flag ? "true" : "false") + ",";
        }
    }
    if (json.back() == ',') json.pop_back();
    json += "}";
    return json;
}

std::optional<NativeAdvancedStyle> NativeAdvancedStyle::FromJsonText(const std::string& text) {
    auto json = eng::ParseJson(text, "native_advanced_style");
    if (!json || !json->is_object()) return std::nullopt;
    NativeAdvancedStyle record;
    if (auto it = json->find("style"); it != json->end()) {
        if (!it->is_number_integer()) return std::nullopt;
        const int64_t number = it->get<int64_t>();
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

svc::JavaAnswer VeltraNativeAdvanceAdBridge::Call(const char* method, const std::vector<svc::JavaValue>& args) {
    auto& bridge = svc::JavaBridgeInstance();
    if (!javaObject) {
        if (!activity) {
            // Read once and kept; the desktop has no player class and passes none.
            svc::JavaAnswer current = bridge.GetStatic(PlayerClassName, ActivityField);
            activity = current.Failed() ? svc::JavaValue{} : current.value;
        }
        svc::JavaAnswer made = bridge.NewObject(ClassName, *activity);
        if (made.Failed()) {
            eng::Log::Warning("VeltraNativeAdvanceAdBridge: cannot create " + std::string(ClassName) + " (" +
                              made.error + ")");
            return made;
        }
        javaObject = made.value;
    }
    svc::JavaAnswer answer = bridge.CallWith(*javaObject, method, args);
    if (answer.Failed())
        eng::Log::Warning("VeltraNativeAdvanceAdBridge: " + std::string(method) + " failed (" + answer.error + ")");
    return answer;
}

void VeltraNativeAdvanceAdBridge::Initialize(const std::string& adUnitId, const std::string& callbackObject, int style,
                                             const std::string& configJson) {
    Call("initialize", {svc::JavaValue::Of(adUnitId), svc::JavaValue::Of(callbackObject),
                        svc::JavaValue::Of(static_cast<int32_t>(style)), svc::JavaValue::Of(configJson)});
}

void VeltraNativeAdvanceAdBridge::Load() { Call("loadAd"); }

void VeltraNativeAdvanceAdBridge::Show(float closeDelay, float closeFakeDelay, bool showCountdown) {
    Call("showAd", {svc::JavaValue::Of(closeDelay), svc::JavaValue::Of(closeFakeDelay), svc::JavaValue::Of(showCountdown)});
}

void VeltraNativeAdvanceAdBridge::Dismiss() { Call("dismissAd"); }

void VeltraNativeAdvanceAdBridge::Destroy() {
    if (!javaObject) return;
    Call("destroy");
    javaObject.reset();
}

bool VeltraNativeAdvanceAdBridge::IsLoaded() {
    svc::JavaAnswer answer = Call("isLoaded");
    return !answer.Failed() && answer.value.kind == svc::JavaValue::Kind::Bool && answer.value.boolean;
}

std::string VeltraNativeAdvanceAdBridge::GetResponseId() {
    svc::JavaAnswer answer = Call("getResponseId");
    return answer.value.kind == svc::JavaValue::Kind::Text ? answer.value.text : std::string();
}

std::string VeltraNativeAdvanceAdBridge::GetMediationAdapter() {
    svc::JavaAnswer answer = Call("getMediationAdapter");
    return answer.value.kind == svc::JavaValue::Kind::Text ? answer.value.text : std::string();
}

// ---- the controller -------------------------------------------------------------

VeltraNativeAdvanceAdController* VeltraNativeAdvanceAdController::Instance() {
    if (VeltraNativeAdvanceAdController* controller = _instance.get()) return controller;
    eng::GameObject* object = eng::GameObject::Create(ObjectName);
    auto* controller = object->AddComponent<VeltraNativeAdvanceAdController>();
    eng::DontDestroyOnLoad(object);
    _instance = controller;
    return controller;
}

void VeltraNativeAdvanceAdController::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnNativeAdLoaded", &VeltraNativeAdvanceAdController::OnNativeAdLoaded);
    m.Add("OnNativeAdFailedToLoad", &VeltraNativeAdvanceAdController::OnNativeAdFailedToLoad);
    m.Add("OnNativeAdShown", &VeltraNativeAdvanceAdController::OnNativeAdShown);
    m.Add("OnNativeAdClosed", &VeltraNativeAdvanceAdController::OnNativeAdClosed);
    m.Add("OnNativeAdClicked", &VeltraNativeAdvanceAdController::OnNativeAdClicked);
    m.Add("OnNativeAdPaid", &VeltraNativeAdvanceAdController::OnNativeAdPaid);
}

void VeltraNativeAdvanceAdController::Awake() {
    if (VeltraNativeAdvanceAdController* other = _instance.get(); other && other != this) {
        eng::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void VeltraNativeAdvanceAdController::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

bool VeltraNativeAdvanceAdController::TryAcquire(const void* owner) {
    if (_owner && _owner != owner) return false;
    _owner = owner;
    return true;
}

void VeltraNativeAdvanceAdController::Release(const void* owner) {
    if (_owner == owner) _owner = nullptr;
}

void VeltraNativeAdvanceAdController::Initialize(const std::string& adUnitId, int style, const std::string& configJson) {
    VeltraNativeAdvanceAdBridge::Initialize(adUnitId, gameObject()->name, style, configJson);
}

void VeltraNativeAdvanceAdController::LoadAd() {
    if (_isLoading || VeltraNativeAdvanceAdBridge::IsLoaded()) return;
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
    _isLoading = false;
    OnAdFailedToLoad.Invoke(error);
}

void VeltraNativeAdvanceAdController::OnNativeAdShown(std::string) { OnAdShown.Invoke(); }
void VeltraNativeAdvanceAdController::OnNativeAdClosed(std::string) { OnAdClosed.Invoke(); }
void VeltraNativeAdvanceAdController::OnNativeAdClicked(std::string) { OnAdClicked.Invoke(); }

void VeltraNativeAdvanceAdController::OnNativeAdPaid(std::string message) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = message.find('|', start);
        parts.push_back(message.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (parts.size() < 2) return;
    std::optional<double> micros = eng::Culture::ParseInvariant(parts[0]);
    if (!micros) return;
    OnAdPaid.Invoke(*micros / 1'000'000.0, parts[1]);
}

}  // namespace Veltra::AdsModule
