#pragma once
// The first-generation native advanced ad: the app's Java class
// "com.veltra.sdk.ads.NativeAdvancedAdBridge" loads the ad and hands out its
// parts; the SDK draws it in its own views. NativeAdvancedAdBridge owns the
// one Java object and calls it by method name; NativeAdvancedAd is one
// loaded ad with its texts, numbers and decoded images copied out when it is
// made; INativeAdvancedAd is what the views read.
//
// Every bridge operation reports whether the Java side took the call: a
// desktop without the app's Android part has no such class, and a failed
// call is a console warning (JavaObjectLink) the callers turn into a failed
// load or show.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"
#include "sdk/ads/native/NativeBridgeLink.h"

namespace Veltra::AdsModule {

class NativeAdvancedResponseInfo {
public:
    std::string ResponseId;
    std::string MediationAdapterClassName;
    std::string LoadedAdNetworkClassName;  // never filled by the Java side
};

class NativeAdvancedAdBridge {
public:
    static constexpr const char* ClassName = "com.veltra.sdk.ads.NativeAdvancedAdBridge";

    static bool Initialize(const std::string& adUnitId, const std::string& callbackObjectName);
    static bool Load();
    static bool IsLoaded();
    static std::optional<std::string> GetHeadline();
    static std::optional<std::string> GetBody();
    static std::optional<std::string> GetCallToAction();
    static std::optional<std::string> GetAdvertiser();
    static std::optional<std::string> GetStore();
    static std::optional<std::string> GetPrice();
    static float GetStarRating();
    static float GetMediaAspectRatio();
    static bool HasVideoContent();
    // Decoded images; none when the Java side has none or the bytes are not
    // a picture.
    static eng::Texture2DPtr GetIconTexture();
    static eng::Texture2DPtr GetImageTexture();
    static eng::Texture2DPtr GetAdChoicesTexture();
    static bool RecordImpression();
    static bool PerformClick();
    static bool OpenAdChoices();
    static bool Destroy();
    static std::string GetResponseId();
    static std::string GetMediationAdapter();
    // Rectangles in whole screen pixels from the top-left corner; a
    // rectangle of zeros excludes nothing.
    static bool ShowMediaView(int x, int y, int width, int height, int excludeX, int excludeY, int excludeWidth,
                              int excludeHeight);
    static bool HideMediaView();
    static bool SetClickableArea(int x, int y, int width, int height);
    static bool SetClickableAreaWithExclusion(int x, int y, int width, int height, int exclude1X, int exclude1Y,
                                              int exclude1Width, int exclude1Height, int exclude2X, int exclude2Y,
                                              int exclude2Width, int exclude2Height);
    static bool SetClickableAreaWithExclusion(int x, int y, int width, int height, int excludeX, int excludeY,
                                              int excludeWidth, int excludeHeight);
    static bool ShowNativeAdView(bool visible);

    // An image from the bytes of an encoded picture; none for no bytes or
    // bytes that do not decode.
    static eng::Texture2DPtr DecodeImage(const svc::JavaAnswer& answer);

private:
    static bool Ints(const char* method, std::initializer_list<int> values);
    static inline JavaObjectLink link{ClassName, "NativeAdvancedAdBridge"};
};

// Texts are none where the Java side answered null.
class INativeAdvancedAd {
public:
    virtual ~INativeAdvancedAd() = default;
    virtual const std::optional<std::string>& Headline() const = 0;
    virtual const std::optional<std::string>& Body() const = 0;
    virtual const std::optional<std::string>& CallToAction() const = 0;
    virtual const std::optional<std::string>& Advertiser() const = 0;
    virtual const std::optional<std::string>& Store() const = 0;
    virtual const std::optional<std::string>& Price() const = 0;
    virtual float StarRating() const = 0;
    virtual eng::Texture2DPtr IconTexture() const = 0;
    virtual eng::Texture2DPtr ImageTexture() const = 0;
    virtual eng::Texture2DPtr AdChoicesTexture() const = 0;
    virtual float MediaAspectRatio() const = 0;
    virtual bool HasVideoContent() const = 0;
    virtual bool IsLoaded() const = 0;
    // Each answers whether the Java side took it (false once destroyed).
    virtual bool RecordImpression() = 0;
    virtual bool PerformClick() = 0;
    virtual bool OpenAdChoices() = 0;
    virtual void Destroy() = 0;
    virtual NativeAdvancedResponseInfo GetResponseInfo() const = 0;
};

class NativeAdvancedAd final : public INativeAdvancedAd {
public:
    // Copies the ad the Java object holds now (nothing when it holds none).
    NativeAdvancedAd() { CacheAdData(); }
    ~NativeAdvancedAd() override = default;

    const std::optional<std::string>& Headline() const override { return _headline; }
    const std::optional<std::string>& Body() const override { return _body; }
    const std::optional<std::string>& CallToAction() const override { return _callToAction; }
    const std::optional<std::string>& Advertiser() const override { return _advertiser; }
    const std::optional<std::string>& Store() const override { return _store; }
    const std::optional<std::string>& Price() const override { return _price; }
    float StarRating() const override { return _starRating; }
    eng::Texture2DPtr IconTexture() const override { return _iconTexture; }
    eng::Texture2DPtr ImageTexture() const override { return _imageTexture; }
    eng::Texture2DPtr AdChoicesTexture() const override { return _adChoicesTexture; }
    float MediaAspectRatio() const override { return _mediaAspectRatio; }
    bool HasVideoContent() const override { return _hasVideoContent; }
    bool IsLoaded() const override { return _isLoaded && !_isDestroyed; }
    bool RecordImpression() override;
    bool PerformClick() override;
    bool OpenAdChoices() override;
    // Frees the images and the Java side's ad, once.
    void Destroy() override;
    NativeAdvancedResponseInfo GetResponseInfo() const override;

private:
    void CacheAdData();

    bool _isLoaded = false;
    bool _isDestroyed = false;
    eng::Texture2DPtr _iconTexture;
    eng::Texture2DPtr _imageTexture;
    eng::Texture2DPtr _adChoicesTexture;
    std::optional<std::string> _headline, _body, _callToAction, _advertiser, _store, _price;
    float _starRating = 0;
    float _mediaAspectRatio = 0;
    bool _hasVideoContent = false;
};

}  // namespace Veltra::AdsModule
