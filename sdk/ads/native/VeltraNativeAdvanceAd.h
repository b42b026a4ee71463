#pragma once
// The second-generation native advanced ad: the app's Java class
// "com.veltra.sdk.ads.VeltraNativeAdvanceAdBridge" loads and draws the whole
// full-screen ad itself. VeltraNativeAdvanceAdBridge owns the Java object
// and calls it by method name; VeltraNativeAdvanceAdController is the one
// scene object its callbacks reach (engine messages with one text), turned
// into events; NativeAdvancedStyle is the look the Java side is configured
// with.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/ads/native/NativeBridgeLink.h"

namespace Veltra::AdsModule {

enum class VeltraNativeAdvanceStyle : int32_t { CN = 0, Style1 = 1, Style2 = 2, Style3 = 3, Style4 = 4 };

struct NativeAdvancedStyle {
    VeltraNativeAdvanceStyle style = VeltraNativeAdvanceStyle::Style4;
    std::string overlayColor;
    std::string cardColor;
    std::string headlineColor;
    std::string bodyColor;
    std::string ctaBgColor;
    std::string ctaTextColor;
    float headlineFontSize = 0;
    float bodyFontSize = 0;
    float ctaFontSize = 0;
    bool headlineBold = true;
    bool ctaBold = true;
    float ctaCornerRadius = -1;

    // The configuration the Java side reads: string members only when not
    // empty, numbers in the invariant general form, bools as true/false,
    // in the order of the fields; the style number goes separately.
    std::string ToConfigJson() const;
    // A record read from remote JSON text: members by field name, a
    // missing member keeping the constructed value. None when the text is
    // not an object of the record's members with their types.
    static std::optional<NativeAdvancedStyle> FromJsonText(const std::string& text);
};

class VeltraNativeAdvanceAdBridge {
public:
    static constexpr const char* ClassName = "com.veltra.sdk.ads.VeltraNativeAdvanceAdBridge";

    static void Initialize(const std::string& adUnitId, const std::string& callbackObject, int style,
                           const std::string& configJson);
    static void Load();
    static void Show(float closeDelay, float closeFakeDelay, bool showCountdown);
    static void Dismiss();
    // The Java object goes; the next call creates a new one.
    static void Destroy();
    static bool IsLoaded();
    static std::string GetResponseId();
    static std::string GetMediationAdapter();

private:
    static inline JavaObjectLink link{ClassName, "VeltraNativeAdvanceAdBridge"};
};

class VeltraNativeAdvanceAdController : public eng::Component {
public:
    static constexpr const char* ObjectName = "VeltraNativeAdvanceAdController";

    eng::Event<> OnAdLoaded;
    eng::Event<> OnAdShown;
    eng::Event<> OnAdClosed;
    eng::Event<> OnAdClicked;
    eng::Event<const std::string&> OnAdFailedToLoad;
    eng::Event<double, const std::string&> OnAdPaid;  // value in currency units, currency code

    // The controller; made on its own persistent object when there is none.
    static VeltraNativeAdvanceAdController* Instance();
    static void RegisterMethods(eng::MethodTable& m);

    bool TryAcquire(const void* owner) { return _owner.TryAcquire(owner); }
    void Release(const void* owner) { _owner.Release(owner); }
    bool IsOwnedBy(const void* owner) const { return _owner.IsOwnedBy(owner); }

    void Initialize(const std::string& adUnitId, int style, const std::string& configJson);
    // Nothing while a load runs or the Java side already holds an ad.
    void LoadAd();
    void ShowAd(float closeDelay, float closeFakeDelay, bool showCountdown);
    void DismissAd();
    void DestroyAd();
    bool IsLoaded() const { return VeltraNativeAdvanceAdBridge::IsLoaded(); }
    bool IsLoading() const { return _isLoading; }

    // The Java class's callbacks.
    void OnNativeAdLoaded(std::string);
    void OnNativeAdFailedToLoad(std::string error);
    void OnNativeAdShown(std::string);
    void OnNativeAdClosed(std::string);
    void OnNativeAdClicked(std::string);
    // "<micros>|<currency>"; a message that cannot be read is dropped.
    void OnNativeAdPaid(std::string message);

    void Awake() override;
    void OnDestroy() override;

private:
    bool _isLoading = false;
    OwnershipToken _owner;

    static inline eng::Ref<VeltraNativeAdvanceAdController> _instance;
    static inline const int instanceTeardown = eng::AtTeardown([] { _instance = nullptr; });
};

}  // namespace Veltra::AdsModule
