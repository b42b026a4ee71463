#pragma once
// The Max ad network as the SDK sees it: IMaxSdk is what the SDK asks of it,
// through the injectable MaxSdkInstance(); MaxSdk is the stand-in that
// answers by default.
//
// Like the network's own SDK, its callbacks are per format and shared by
// every ad id of that format (MaxSdkCallbacks::Of), so a listener compares
// the id it is told with its own. Every callback comes from the network's
// queue, after the call that caused it has returned: the stand-in keeps its
// pending answers on a timed queue (real engine seconds) and hands each one
// to the main thread's posting queue when it falls due, which is where the
// SDK's VeltraSdkManager::MainThreadCall posts as well.
//
// What the stand-in answers comes from "ads_settings.json" in the data
// folder (services/README.md lists its members), read when the network is
// started, unless a test set the settings in code. On the desktop a shown
// full-screen ad is a panel over the whole window that closes by itself
// after a few seconds (a rewarded one grants its reward first); banner and
// MREC views are placeholder panels while they are shown and filled.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace svc {

enum class MaxAdFormat { AppOpen, Interstitial, Rewarded, Banner, MRec };
std::string_view ToString(MaxAdFormat format);
// "app_open", "interstitial", "rewarded", "banner", "mrec"; none otherwise.
std::optional<MaxAdFormat> MaxAdFormatFromName(std::string_view name);

struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // in US dollars for this impression
    std::string revenuePrecision;
};

struct MaxErrorInfo {
    int code = 0;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
};

struct MaxReward {
    std::string label;
    int amount = 0;
};

struct MaxRect {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class MaxAdViewPosition { TopCenter, Centered, BottomCenter };

// One format's callbacks; the first argument is always the ad id.
struct MaxFormatCallbacks {
    eng::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    eng::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    eng::Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    eng::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    eng::Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    eng::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    eng::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
    eng::Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;  // rewarded only
};

class MaxSdkCallbacks {
public:
    static MaxFormatCallbacks& Of(MaxAdFormat format);
    // Every subscriber of every format dropped (also at every runtime reset).
    static void Clear();
};

class IMaxSdk {
public:
    virtual ~IMaxSdk() = default;

    virtual void SetInvokeEventsOnMainThread(bool enabled) = 0;
    // Starts the network (no ad unit ids are given); `onInitialized` runs
    // once it has started.
    virtual void InitializeSdk(std::function<void()> onInitialized) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual bool IsTablet() const = 0;
    virtual float ScreenDensity() const = 0;

    // App-open, interstitial and rewarded ads.
    virtual void LoadAd(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(MaxAdFormat format, const std::string& adUnitId) const = 0;
    // An empty placement label is none.
    virtual void ShowAd(MaxAdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // Banner and MREC views: created (and then loaded and refreshed by the
    // network itself), shown, hidden, destroyed. Coordinates are
    // density-independent units from the top left of the safe area.
    virtual void CreateAdView(MaxAdFormat format, const std::string& adUnitId, MaxAdViewPosition position) = 0;
    virtual void CreateAdView(MaxAdFormat format, const std::string& adUnitId, float x, float y) = 0;
    virtual void ShowAdView(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void HideAdView(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void DestroyAdView(MaxAdFormat format, const std::string& adUnitId) = 0;
    // In pixels.
    virtual MaxRect GetAdViewLayout(MaxAdFormat format, const std::string& adUnitId) const = 0;
};

// The instance the SDK talks to: the one set here, else the stand-in.
IMaxSdk& MaxSdkInstance();
// Null goes back to the stand-in.
void SetMaxSdkInstance(std::shared_ptr<IMaxSdk> instance);

// What the stand-in answers for one format.
struct MaxFormatSettings {
    // Share of loads that fill, 0 to 1, spread evenly over the loads (0.5
    // fills every second one), so a run is repeatable.
    double fill = 1;
    double latency = 1;       // seconds from a load to its answer
    double revenue = 0.0015;  // US dollars per impression
    std::string precision = "estimated";
    std::string network = "MaxBidding";
    double showSeconds = 3;   // a full-screen ad closes by itself after this
    bool showFails = false;   // every show fails to display
    int errorCode = 204;      // a load that does not fill
    std::string errorMessage = "No Fill";
    double refreshSeconds = 30;  // ad views load again while they exist; 0: never
};

struct MaxSettings {
    bool starts = true;  // false: the network never reports its start
    double startLatency = 0.5;
    bool hasUserConsent = true;
    bool tablet = false;
    float density = 2;
    bool panels = true;  // draw the desktop panels
    std::map<MaxAdFormat, MaxFormatSettings> formats;
    const MaxFormatSettings& Format(MaxAdFormat format) const;

    // From the "max" member of the settings file's JSON text; members it
    // does not name keep their defaults, unreadable text gives the defaults
    // with a console line.
    static MaxSettings FromFile(const std::string& path);
};

// The stand-in, the default instance. Its records and settings are static.
class MaxSdk {
public:
    static constexpr const char* kSettingsFileName = "ads_settings.json";
    static std::string SettingsPath();

    // Settings chosen in code win over the file until cleared with none.
    static void SetSettings(std::optional<MaxSettings> settings);
    // The settings in use: those set in code, else the file's at the last start.
    static const MaxSettings& Settings();

    struct Call {
        std::string what;  // "initialize", "load", "show", "create", "show_view", "hide_view", "destroy_view", "debugger"
        MaxAdFormat format = MaxAdFormat::Interstitial;
        std::string adUnitId;
        std::string placement;  // the show's label
        std::optional<MaxRect> at;  // a view created at coordinates (x, y)
        std::optional<MaxAdViewPosition> position;
    };
    static const std::vector<Call>& Calls();
    static std::vector<Call> Calls(std::string_view what);
    // The full-screen ad on screen now, if any.
    static std::optional<std::string> ShowingAd();

    // ---- a test's hands ----
    // The ad on screen closes now, granting its reward (rewarded ads) or not.
    static void CloseShownAd(bool grantReward = true);
    // The user taps the ad of this id.
    static void Click(MaxAdFormat format, const std::string& adUnitId);
    // The network's start report, for a network whose settings do not start.
    static void ReportStart();

    // Records, pending answers, panels and ad states forgotten (also at
    // every runtime reset); the settings set in code stay.
    static void ClearRecords();
};

}  // namespace svc
