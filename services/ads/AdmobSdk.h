#pragma once
// The Admob ad network as the SDK sees it: IAdmobSdk is what the SDK asks of
// it, through the injectable AdmobSdkInstance(); AdmobSdk is the stand-in
// that answers by default.
//
// Unlike the Max network, Admob hands out ad objects: a load answers with an
// ad (or an error) and the ad carries its own callbacks. Here an ad object is
// a handle (a positive number; 0 is none) that the SDK passes back. Banner
// views, native ads and ads taken from a preloader are handles too.
//
// Every answer and callback comes after the call that caused it has
// returned, on the main thread (the stand-in keeps a timed queue of real
// engine seconds and hands each answer to the main thread's posting queue).
//
// What the stand-in answers comes from the "admob" member of
// "ads_settings.json" in the data folder (services/README.md), read when the
// network starts, unless a test set the settings in code. On the desktop a
// shown full-screen ad is a panel over the whole window that closes by
// itself; banner views and the medium rectangle are placeholder panels at
// their place while they are visible and filled.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Texture2D;
}  // namespace eng

namespace svc {

enum class AdmobFormat { AppOpen, Interstitial, Rewarded, Banner, Native };
std::string_view ToString(AdmobFormat format);

struct AdmobResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
};

struct AdmobError {
    int code = 0;
    std::string message;
};

enum class AdmobPrecision { Unknown, Estimated, PublisherProvided, Precise };
std::string_view ToString(AdmobPrecision precision);

struct AdmobAdValue {
    int64_t valueMicros = 0;
    AdmobPrecision precision = AdmobPrecision::Estimated;
    std::string currencyCode;
};

// A banner size in density-independent units.
struct AdmobAdSize {
    int width = 0, height = 0;
};

// The callbacks of one full-screen ad, banner view or taken preloaded ad.
struct AdmobAdCallbacks {
    std::function<void()> onLoaded;  // banner views only (each load and refresh)
    std::function<void(const AdmobError&)> onLoadFailed;  // banner views only
    std::function<void()> onOpened;  // full-screen content opened (a banner: expanded)
    std::function<void()> onClosed;  // full-screen content closed (a banner: collapsed)
    std::function<void(const AdmobError&)> onFailedToShow;
    std::function<void()> onClicked;
    std::function<void(const AdmobAdValue&)> onPaid;
};

struct AdmobPreloadConfiguration {
    std::string adUnitId;
    AdmobFormat format = AdmobFormat::Interstitial;
    int bufferSize = 1;
};

using AdmobAd = int;

class IAdmobSdk {
public:
    virtual ~IAdmobSdk() = default;

    // The default request configuration (no test devices, no tags).
    virtual void SetDefaultRequestConfiguration() = 0;
    // `done` runs once the network has started.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool enabled) = 0;

    // ---- app-open, interstitial and rewarded ads ----
    // `done` gets an ad (positive) or 0 with an error; a network may answer
    // 0 without one.
    virtual void LoadAd(AdmobFormat format, const std::string& adUnitId,
                        std::function<void(AdmobAd ad, std::optional<AdmobError> error)> done) = 0;
    virtual std::optional<AdmobResponseInfo> GetResponseInfo(AdmobAd ad) const = 0;
    virtual bool CanShowAd(AdmobAd ad) const = 0;
    virtual void SetCallbacks(AdmobAd ad, AdmobAdCallbacks callbacks) = 0;
    // `onReward` is given for rewarded ads only.
    virtual void ShowAd(AdmobAd ad, std::function<void()> onReward) = 0;
    virtual void DestroyAd(AdmobAd ad) = 0;

    // ---- banner views (at the bottom of the screen) ----
    virtual AdmobAdSize AnchoredAdaptiveBannerSize() const = 0;  // current orientation, full width
    virtual AdmobAdSize MediumRectangleSize() const = 0;
    virtual AdmobAd CreateBannerView(const std::string& adUnitId, AdmobAdSize size) = 0;
    // The request's extras, such as "collapsible" = "bottom".
    virtual void LoadBannerView(AdmobAd view, const std::map<std::string, std::string>& extras) = 0;
    virtual void ShowBannerView(AdmobAd view) = 0;
    virtual void HideBannerView(AdmobAd view) = 0;
    virtual void DestroyBannerView(AdmobAd view) = 0;
    // In pixels; 0 for no view.
    virtual float BannerHeightInPixels(AdmobAd view) const = 0;
    virtual float BannerWidthInPixels(AdmobAd view) const = 0;
    // In density-independent units from the top left of the screen.
    virtual void SetBannerPosition(AdmobAd view, int x, int y) = 0;

    // ---- native ads ----
    virtual void LoadNativeAd(const std::string& adUnitId, std::function<void(AdmobAd nativeAd)> onLoaded,
                              std::function<void(const AdmobError&)> onFailed) = 0;
    virtual std::shared_ptr<eng::Texture2D> NativeIcon(AdmobAd nativeAd) const = 0;
    virtual std::string NativeHeadline(AdmobAd nativeAd) const = 0;
    virtual bool RegisterIconView(AdmobAd nativeAd, eng::GameObject* view) = 0;
    virtual void DestroyNativeAd(AdmobAd nativeAd) = 0;

    // ---- the preloader, per format and preload id (the ad unit id) ----
    // Answers whether the start was accepted.
    virtual bool StartPreload(const AdmobPreloadConfiguration& config,
                              std::function<void(const std::string&, const AdmobResponseInfo&)> onPreloaded,
                              std::function<void(const std::string&, const AdmobError&)> onFailedToPreload,
                              std::function<void(const std::string&)> onExhausted) = 0;
    virtual bool IsPreloadAvailable(AdmobFormat format, const std::string& preloadId) const = 0;
    // The next ad out of the buffer; 0 when it is empty.
    virtual AdmobAd PollPreloadedAd(AdmobFormat format, const std::string& preloadId) = 0;
    virtual void DestroyPreloader(AdmobFormat format, const std::string& preloadId) = 0;
};

IAdmobSdk& AdmobSdkInstance();
// Null goes back to the stand-in.
void SetAdmobSdkInstance(std::shared_ptr<IAdmobSdk> instance);

struct AdmobFormatSettings {
    // Share of loads that fill, 0 to 1, spread evenly over the loads.
    double fill = 1;
    double latency = 1;          // seconds from a load to its answer
    int64_t valueMicros = 1500;  // paid per impression, in micros of the currency
    std::string currency = "USD";
    AdmobPrecision precision = AdmobPrecision::Estimated;
    std::string adapter = "com.google.ads.mediation.admob.AdMobAdapter";
    double showSeconds = 3;  // a full-screen ad closes by itself after this
    bool showFails = false;
    int errorCode = 3;
    std::string errorMessage = "No fill.";
    double refreshSeconds = 30;  // banner views load again (0: never)
};

struct AdmobSettings {
    bool starts = true;
    double startLatency = 0.5;
    bool panels = true;
    float density = 2;
    int screenWidth = 1080, screenHeight = 1920;  // in pixels, for banner sizes and places
    std::map<AdmobFormat, AdmobFormatSettings> formats;
    const AdmobFormatSettings& Format(AdmobFormat format) const;

    // From the "admob" member of the settings file's JSON text; members it
    // does not name keep their defaults, unreadable text gives the defaults.
    static AdmobSettings FromJsonText(std::string_view text);
    static AdmobSettings FromFile(const std::string& path);
};

// The stand-in, the default instance. Its records and settings are static.
class AdmobSdk {
public:
    static void SetSettings(std::optional<AdmobSettings> settings);
    static const AdmobSettings& Settings();

    struct Call {
        // "configure", "initialize", "load", "show", "destroy", "create_view",
        // "load_view", "show_view", "hide_view", "destroy_view", "position_view",
        // "load_native", "register_icon", "destroy_native", "preload",
        // "poll_preload", "destroy_preloader"
        std::string what;
        AdmobFormat format = AdmobFormat::Interstitial;
        std::string adUnitId;
        AdmobAd ad = 0;
        std::map<std::string, std::string> extras;
        int x = 0, y = 0;  // a position, or a preload's buffer size in x
    };
    static const std::vector<Call>& Calls();
    static std::vector<Call> Calls(std::string_view what);

    // The full-screen ad on screen now (0: none).
    static AdmobAd ShowingAd();
    // A banner view's state: created and not destroyed, filled, visible.
    static bool ViewExists(AdmobAd view);
    static bool ViewVisible(AdmobAd view);  // shown (or never hidden) and filled
    static std::optional<std::pair<int, int>> ViewPosition(AdmobAd view);
    // Ads waiting in a preloader's buffer.
    static int Buffered(AdmobFormat format, const std::string& preloadId);

    // ---- a test's hands ----
    static void CloseShownAd(bool grantReward = true);
    static void Click(AdmobAd ad);
    // The network expands a banner view (opened) or the user collapses it (closed).
    static void ExpandBanner(AdmobAd view);
    static void CollapseBanner(AdmobAd view);
    // The next full-screen load answers with neither ad nor error.
    static void AnswerNextLoadEmpty();
    // The next preload start is refused.
    static void RefuseNextPreload();
    // The preloader of that id reports a failure (the buffer keeps what it holds).
    static void FailPreload(AdmobFormat format, const std::string& preloadId);
    // Starts the network for settings that do not start it.
    static void ReportStart();

    static void ClearRecords();
};

}  // namespace svc
