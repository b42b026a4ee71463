/*
 * Stands in for the Admob SDK, answering loads, shows, banner views, native ads and preloads from
 * settings and timers. A request is recorded first and then answered through Later. Ads live in
 * one shared State under a numeric handle; delayed work carries the handle and looks the ad up
 * again, because it may have been destroyed meanwhile. Views and preloaders also carry a token, so
 * work begun for an earlier load or configuration stops itself. The AdmobSdk functions read and
 * steer the same State, and AdmobSdkInstance prefers an injected implementation.
 */
#include "services/ads/AdmobSdk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "services/InjectedInstance.h"
#include "services/ads/AdStandIn.h"
#include "services/ads/NetworkRun.h"
#include "services/ads/MaxSdk.h"

namespace svc {

namespace {

constexpr int kDisplayFailedCode = 1;  // the network's "ad already used or not ready"
// The canvas the panels are drawn on is 960 units high whatever the window.
constexpr float kCanvasHeight = 960;

// FullScreen comes from LoadAd and Taken from a preloader; CanShowAd accepts these two kinds and
// refuses View and Native.
enum class Kind { FullScreen, View, Native, Taken };

// One record serves all kinds, so some fields matter only for some of them. It stays in the map
// until a destroy call or ClearRecords; closing a full-screen ad does not remove it, it only stays
// unusable.
struct Ad {
    Kind kind = Kind::FullScreen;
    AdmobFormat format = AdmobFormat::Interstitial;
    std::string adUnitId;
    std::string responseId;
    AdmobAdCallbacks callbacks;
    bool usable = true;  // a full-screen ad not yet shown
    // Banner views.
    AdmobAdSize size;
    // Set by a load that fills and not cleared by a later one that does not, so a view keeps its
    // ad through an empty refresh.
    bool filled = false;
    bool visible = true;  // a new view shows itself once loaded
    // Keeps hiding and showing a view from paying again for the same load; the next filled load
    // clears it.
    bool paidThisLoad = false;
    std::optional<std::pair<int, int>> position;
    // The number of the latest LoadBannerView. A pending LoadView that carries another number does
    // nothing.
    int token = 0;
    eng::Ref<eng::GameObject> panel;
    // Native ads.
    std::shared_ptr<eng::Texture2D> icon;
};

// The buffer is only a count. An ad gets its record and handle when it is polled, not when it is
// preloaded.
struct Preloader {
    AdmobPreloadConfiguration config;
    int buffered = 0;
    // True while a refill is waiting, which limits each preloader to one live timer.
    bool refilling = false;
    int token = 0;
    std::function<void(const std::string&, const AdmobResponseInfo&)> onPreloaded;
    std::function<void(const std::string&, const AdmobError&)> onFailed;
    std::function<void(const std::string&)> onExhausted;
};

using PreloadKey = std::pair<AdmobFormat, std::string>;

struct State {
    std::optional<AdmobSettings> fromCode;
    AdmobSettings inUse;
    std::vector<AdmobSdk::Call> calls;
    std::map<AdmobAd, Ad> ads;
    std::map<PreloadKey, Preloader> preloaders;
    AdmobAd shownAd = 0;  // the full-screen ad on screen, while the run shows one
    bool nextLoadEmpty = false;
    bool refuseNextPreload = false;
    // Handles, tokens and response ids all count on the run's numbers.
    adstandin::NetworkRun run;
};

// The reset hook is registered when the state is first used. Its own static keeps later calls from
// adding it again.
State& S() {
    static State state;
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { AdmobSdk::ClearRecords(); });
    (void)resetHook;
    return state;
}

// Settings given from code win over those of the file. They are looked up at each use, so a change
// also reaches loads that are still pending.
const AdmobSettings& Current() { return S().fromCode ? *S().fromCode : S().inUse; }
const AdmobFormatSettings& FormatOf(AdmobFormat format) { return Current().Format(format); }

void Later(double seconds, std::function<void()> fn) { S().run.Later(seconds, std::move(fn)); }

// The reference points into the vector and holds only until the next Record, so callers fill in
// extra members at once.
AdmobSdk::Call& Record(std::string what, AdmobFormat format, std::string adUnitId, AdmobAd ad = 0) {
    AdmobSdk::Call call;
    call.what = std::move(what);
    call.format = format;
    call.adUnitId = std::move(adUnitId);
    call.ad = ad;
    S().calls.push_back(std::move(call));
    return S().calls.back();
}

// A map's entries do not move when others are added, so the pointer stays good until this entry is
// erased. Code that has called a listener must therefore look the ad up again.
Ad* Find(AdmobAd handle) {
    auto it = S().ads.find(handle);
    return it != S().ads.end() ? &it->second : nullptr;
}

std::string NewResponseId() { return "admob-response-" + std::to_string(S().run.NextNumber()); }

// The handle's number also forms the response id, so handle 7 gets "admob-response-7". A banner
// view receives a new id with each filled load.
AdmobAd NewAd(Kind kind, AdmobFormat format, const std::string& adUnitId) {
    State& s = S();
    const AdmobAd handle = s.run.NextNumber();
    Ad& ad = s.ads[handle];
    ad.kind = kind;
    ad.format = format;
    ad.adUnitId = adUnitId;
    ad.responseId = "admob-response-" + std::to_string(handle);
    return handle;
}

// The count is kept per format, so loads, banner refreshes and preload refills of one format share
// its fill sequence.
bool NextLoadFills(AdmobFormat format) {
    return S().run.NextLoadFills(static_cast<int>(format), FormatOf(format).fill);
}

AdmobError NoFill(AdmobFormat format) { return {FormatOf(format).errorCode, FormatOf(format).errorMessage}; }

AdmobAdValue ValueOf(AdmobFormat format) {
    const AdmobFormatSettings& f = FormatOf(format);
    return {f.valueMicros, f.precision, f.currency};
}

using adstandin::DropPanel;

const char* Title(AdmobFormat format) {
    switch (format) {
        case AdmobFormat::AppOpen: return "Admob app-open ad";
        case AdmobFormat::Interstitial: return "Admob interstitial ad";
        case AdmobFormat::Rewarded: return "Admob rewarded ad";
        case AdmobFormat::Banner: return "Admob banner ad";
        case AdmobFormat::Native: return "Admob native ad";
    }
    return "Admob ad";
}

// ---- full-screen ads --------------------------------------------------------

void FinishShow(AdmobAd handle, const std::function<void()>& onReward, bool grantReward) {
    // An ad destroyed while on screen has no record left here, so neither the reward nor onClosed
    // is called.
    Ad* ad = Find(handle);
    if (!ad) return;
    // The listeners may destroy the ad: they run from copies.
    const AdmobAdCallbacks callbacks = ad->callbacks;
    // The reward goes out before the close, so a listener that settles things in onClosed already
    // knows whether the reward was granted.
    if (grantReward && onReward) onReward();
    if (callbacks.onClosed) callbacks.onClosed();
}

// ---- banner views -----------------------------------------------------------

// A view's place on the panel canvas: at its position when it has one,
// else along the bottom, centred.
eng::kit::Place PlaceOf(const Ad& view) {
    const float pixelsPerDp = Current().density;
    const float screenHeight = static_cast<float>(std::max(1, eng::Screen::Height()));
    // With density 3 and a screen 1920 pixels high, one dp is 3 * 960 / 1920 = 1.5 units, so a 50
    // dp banner is 75 units high. The lower limit of 1 on the height avoids a division by zero.
    const float unit = pixelsPerDp * kCanvasHeight / screenHeight;  // canvas units per dp
    const eng::Vector2 size{view.size.width * unit, view.size.height * unit};
    // A position is in dp from the top left corner with y counting down, while the canvas counts y
    // up, hence the minus sign.
    if (view.position)
        return {.pos = {view.position->first * unit, -view.position->second * unit},
                .size = size,
                .anchor = {0, 1},
                .pivot = {0, 1}};
    return {.pos = {0, 0}, .size = size, .anchor = {0.5f, 0}, .pivot = {0.5f, 0}};
}

void RedrawView(AdmobAd handle) {
    Ad* view = Find(handle);
    if (!view) return;
    // The old panel goes before the conditions are checked: a hidden view thereby loses its panel,
    // and a moved one is rebuilt instead of drawn twice.
    DropPanel(view->panel);
    if (!view->filled || !view->visible || !Current().panels) return;
    // 250 is the height MediumRectangleSize returns; lower views get the banner caption and the
    // smaller font.
    const bool box = view->size.height >= 250;
    const std::string caption = std::string(box ? "Admob medium rectangle" : Title(AdmobFormat::Banner)) +
                                "\n" + view->adUnitId + " (simulated)";
    if (eng::GameObject* panel = adstandin::MakeBoxPanel("AdmobAdPanel", caption, PlaceOf(*view), box ? 26 : 20))
        view->panel = panel;
}

void PayViewOnce(AdmobAd handle) {
    Ad* view = Find(handle);
    // Payment needs a view that is both filled and visible. It is tried after a load and after a
    // visibility change, so a view filled while hidden pays when it is shown.
    if (!view || !view->filled || !view->visible || view->paidThisLoad) return;
    view->paidThisLoad = true;
    // The value is fixed now, but the callback is looked up when the timer runs, so a view
    // destroyed in between pays nobody.
    const AdmobAdValue value = ValueOf(AdmobFormat::Banner);
    Later(0, [handle, value] {
        Ad* view = Find(handle);
        if (view && view->callbacks.onPaid) view->callbacks.onPaid(value);
    });
}

// Runs one load and schedules the next with the same token, so a single LoadBannerView keeps
// refreshing until the view is destroyed or loaded anew.
void LoadView(AdmobAd handle, int token) {
    Ad* view = Find(handle);
    if (!view || view->token != token) return;
    // Copied because onLoaded may destroy the view and with it the functions being run.
    const AdmobAdCallbacks callbacks = view->callbacks;
    if (NextLoadFills(AdmobFormat::Banner)) {
        view->filled = true;
        view->paidThisLoad = false;
        view->responseId = NewResponseId();
        if (callbacks.onLoaded) callbacks.onLoaded();
        RedrawView(handle);
        PayViewOnce(handle);
    } else if (callbacks.onLoadFailed) {
        callbacks.onLoadFailed(NoFill(AdmobFormat::Banner));
    }
    // The listener may have erased the view or started another load, so the old pointer cannot be
    // used. An empty load is followed by a refresh too; a refresh time of 0 ends the cycle after
    // one load.
    view = Find(handle);
    const double refresh = FormatOf(AdmobFormat::Banner).refreshSeconds;
    if (view && view->token == token && refresh > 0) Later(refresh, [handle, token] { LoadView(handle, token); });
}

// ---- the preloader ----------------------------------------------------------

void Refill(PreloadKey key, int token) {
    // Each run adds at most one ad and then schedules the next until the buffer is full. With
    // bufferSize 2 and a latency of 1 s, two filling loads arrive about 1 s and 2 s after the
    // start; an empty load is retried after the same latency.
    auto it = S().preloaders.find(key);
    if (it == S().preloaders.end() || it->second.token != token) return;
    Preloader& p = it->second;
    // Cleared before the listeners run, so one that polls an ad from inside can start a refill
    // itself. The check of the flag further down then avoids a second timer.
    p.refilling = false;
    if (p.buffered >= p.config.bufferSize) return;
    const std::string id = key.second;
    if (NextLoadFills(key.first)) {
        ++p.buffered;
        const AdmobResponseInfo info{NewResponseId(), FormatOf(key.first).adapter};
        // Run from a copy, since the listener may destroy the preloader that owns the function.
        auto onPreloaded = p.onPreloaded;
        if (onPreloaded) onPreloaded(id, info);
    } else {
        auto onFailed = p.onFailed;
        if (onFailed) onFailed(id, NoFill(key.first));
    }
    // The listener may have destroyed or restarted the preloader, so neither `p` nor the old
    // iterator is used past this point.
    it = S().preloaders.find(key);
    if (it == S().preloaders.end() || it->second.token != token) return;
    if (it->second.buffered < it->second.config.bufferSize && !it->second.refilling) {
        it->second.refilling = true;
        Later(FormatOf(key.first).latency, [key, token] { Refill(key, token); });
    }
}

// Does nothing while a refill is already waiting. Whether there is room in the buffer is left for
// Refill to check.
void StartRefill(const PreloadKey& key) {
    auto it = S().preloaders.find(key);
    if (it == S().preloaders.end() || it->second.refilling) return;
    it->second.refilling = true;
    const int token = it->second.token;
    Later(FormatOf(key.first).latency, [key, token] { Refill(key, token); });
}

class StandInAdmobSdk final : public IAdmobSdk {
public:
    // Calls that belong to no format are recorded under Interstitial, so that value means nothing
    // for "configure" and "initialize".
    void SetDefaultRequestConfiguration() override { Record("configure", AdmobFormat::Interstitial, ""); }

    void Initialize(std::function<void()> done) override {
        State& s = S();
        // The file is read again at each Initialize unless settings were given from code; before
        // the first one, inUse holds the defaults.
        if (!s.fromCode) s.inUse = AdmobSettings::FromFile(MaxSdk::SettingsPath());
        Record("initialize", AdmobFormat::Interstitial, "");
        s.run.Start(std::move(done), Current().starts, Current().startLatency);
    }
    void SetRaiseAdEventsOnMainThread(bool) override {}

    void LoadAd(AdmobFormat format, const std::string& adUnitId,
                std::function<void(AdmobAd, std::optional<AdmobError>)> done) override {
        Record("load", format, adUnitId);
        // The flag is taken when the load is requested, not when it is answered, so a load already
        // pending does not use it up.
        const bool empty = std::exchange(S().nextLoadEmpty, false);
        Later(FormatOf(format).latency, [format, adUnitId, done = std::move(done), empty] {
            if (!done) return;
            // This answer has neither an ad nor an error, unlike a no-fill. It returns before
            // NextLoadFills, so it does not shift the format's fill sequence.
            if (empty) return done(0, std::nullopt);
            if (!NextLoadFills(format)) return done(0, NoFill(format));
            done(NewAd(Kind::FullScreen, format, adUnitId), std::nullopt);
        });
    }
    std::optional<AdmobResponseInfo> GetResponseInfo(AdmobAd handle) const override {
        const Ad* ad = Find(handle);
        if (!ad) return std::nullopt;
        return AdmobResponseInfo{ad->responseId, FormatOf(ad->format).adapter};
    }
    // Says nothing about another ad being on screen, so ShowAd can still refuse an ad that passes
    // here.
    bool CanShowAd(AdmobAd handle) const override {
        const Ad* ad = Find(handle);
        return ad && ad->usable && (ad->kind == Kind::FullScreen || ad->kind == Kind::Taken);
    }
    void SetCallbacks(AdmobAd handle, AdmobAdCallbacks callbacks) override {
        if (Ad* ad = Find(handle)) ad->callbacks = std::move(callbacks);
    }
    void ShowAd(AdmobAd handle, std::function<void()> onReward) override {
        Ad* ad = Find(handle);
        Record("show", ad ? ad->format : AdmobFormat::Interstitial, ad ? ad->adUnitId : "", handle);
        State& s = S();
        // An unknown or destroyed handle is recorded, but with no record there are no callbacks to
        // tell.
        if (!ad) return;
        const AdmobFormatSettings& f = FormatOf(ad->format);
        // A spent ad, another show in progress and the showFails setting all end in
        // onFailedToShow. The ad is used up in each case, so it has to be loaded again.
        if (!ad->usable || s.run.Showing() || f.showFails) {
            ad->usable = false;
            Later(0, [handle] {
                Ad* ad = Find(handle);
                if (ad && ad->callbacks.onFailedToShow)
                    ad->callbacks.onFailedToShow({kDisplayFailedCode, "The ad could not be shown."});
            });
            return;
        }
        ad->usable = false;
        eng::GameObject* panel = nullptr;
        if (Current().panels)
            panel = adstandin::MakeFullScreenPanel(
                "AdmobAdPanel", std::string(Title(ad->format)) + "\n" + ad->adUnitId + "\n(simulated)", f.showSeconds);
        const AdmobAdValue value = ValueOf(ad->format);
        // Not cleared when the show ends; ShowingAd asks the run first and uses this only while a
        // show is on.
        s.shownAd = handle;
        s.run.BeginShow(
            panel, f.showSeconds,
            [handle, value] {
                Ad* ad = Find(handle);
                if (!ad) return;
                // onOpened may destroy the ad; the copy lets onPaid follow all the same.
                const AdmobAdCallbacks callbacks = ad->callbacks;
                if (callbacks.onOpened) callbacks.onOpened();
                if (callbacks.onPaid) callbacks.onPaid(value);
            },
            [handle, onReward = std::move(onReward)](bool grantReward) { FinishShow(handle, onReward, grantReward); });
    }
    void DestroyAd(AdmobAd handle) override {
        Ad* ad = Find(handle);
        Record("destroy", ad ? ad->format : AdmobFormat::Interstitial, ad ? ad->adUnitId : "", handle);
        S().ads.erase(handle);
    }

    AdmobAdSize AnchoredAdaptiveBannerSize() const override {
        // A screen 1080 pixels wide at density 3 gives 360 dp and a height of 50; 1600 pixels at
        // density 2 give 800 dp and a height of 90.
        const int width = static_cast<int>(static_cast<float>(eng::Screen::Width()) / Current().density);
        return {width, width >= 728 ? 90 : 50};
    }
    AdmobAdSize MediumRectangleSize() const override { return {300, 250}; }
    AdmobAd CreateBannerView(const std::string& adUnitId, AdmobAdSize size) override {
        const AdmobAd handle = NewAd(Kind::View, AdmobFormat::Banner, adUnitId);
        Find(handle)->size = size;
        Record("create_view", AdmobFormat::Banner, adUnitId, handle);
        return handle;
    }
    void LoadBannerView(AdmobAd handle, const std::map<std::string, std::string>& extras) override {
        Ad* view = Find(handle);
        // Recorded before the null check, so a call with an unknown handle still shows up in
        // Calls, with an empty ad unit id.
        Record("load_view", AdmobFormat::Banner, view ? view->adUnitId : "", handle).extras = extras;
        if (!view) return;
        // The new token stops any load or refresh still pending from an earlier call; without it
        // two refresh cycles would run on one view.
        view->token = S().run.NextNumber();
        const int token = view->token;
        Later(FormatOf(AdmobFormat::Banner).latency, [handle, token] { LoadView(handle, token); });
    }
    void ShowBannerView(AdmobAd handle) override { SetVisible("show_view", handle, true); }
    void HideBannerView(AdmobAd handle) override { SetVisible("hide_view", handle, false); }
    void DestroyBannerView(AdmobAd handle) override {
        Ad* view = Find(handle);
        Record("destroy_view", AdmobFormat::Banner, view ? view->adUnitId : "", handle);
        if (!view) return;
        // The panel has to go first, because the record about to be erased holds the reference
        // that leads to it.
        DropPanel(view->panel);
        S().ads.erase(handle);
    }
    float BannerHeightInPixels(AdmobAd handle) const override {
        const Ad* view = Find(handle);
        // Sizes are kept in dp: a 50 dp view at density 3 reports 150 pixels. An unknown handle
        // reports 0.
        return view ? static_cast<float>(view->size.height) * Current().density : 0.0f;
    }
    float BannerWidthInPixels(AdmobAd handle) const override {
        const Ad* view = Find(handle);
        return view ? static_cast<float>(view->size.width) * Current().density : 0.0f;
    }
    void SetBannerPosition(AdmobAd handle, int x, int y) override {
        Ad* view = Find(handle);
        AdmobSdk::Call& call = Record("position_view", AdmobFormat::Banner, view ? view->adUnitId : "", handle);
        call.x = x;
        call.y = y;
        if (!view) return;
        view->position = std::make_pair(x, y);
        RedrawView(handle);
    }

    void LoadNativeAd(const std::string& adUnitId, std::function<void(AdmobAd)> onLoaded,
                      std::function<void(const AdmobError&)> onFailed) override {
        Record("load_native", AdmobFormat::Native, adUnitId);
        Later(FormatOf(AdmobFormat::Native).latency,
              [adUnitId, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
                  if (NextLoadFills(AdmobFormat::Native)) {
                      if (onLoaded) onLoaded(NewAd(Kind::Native, AdmobFormat::Native, adUnitId));
                  } else if (onFailed) {
                      onFailed(NoFill(AdmobFormat::Native));
                  }
              });
    }
    std::shared_ptr<eng::Texture2D> NativeIcon(AdmobAd handle) const override {
        Ad* ad = Find(handle);
        if (!ad || ad->kind != Kind::Native) return nullptr;
        // Made at the first request and kept with the ad, so later calls return the same texture.
        if (!ad->icon) {
            ad->icon = eng::Texture2D::Create(64, 64);
            ad->icon->Fill(eng::Color::FromBytes(66, 133, 244));
            ad->icon->Apply();
        }
        return ad->icon;
    }
    std::string NativeHeadline(AdmobAd handle) const override {
        const Ad* ad = Find(handle);
        return ad && ad->kind == Kind::Native ? "Native ad " + ad->adUnitId + " (simulated)" : std::string();
    }
    bool RegisterIconView(AdmobAd handle, eng::GameObject* view) override {
        Ad* ad = Find(handle);
        Record("register_icon", AdmobFormat::Native, ad ? ad->adUnitId : "", handle);
        return ad && ad->kind == Kind::Native && view;
    }
    void DestroyNativeAd(AdmobAd handle) override {
        Ad* ad = Find(handle);
        Record("destroy_native", AdmobFormat::Native, ad ? ad->adUnitId : "", handle);
        S().ads.erase(handle);
    }

    bool StartPreload(const AdmobPreloadConfiguration& config,
                      std::function<void(const std::string&, const AdmobResponseInfo&)> onPreloaded,
                      std::function<void(const std::string&, const AdmobError&)> onFailedToPreload,
                      std::function<void(const std::string&)> onExhausted) override {
        // The call record has no member of its own for the buffer size, so it goes in x.
        Record("preload", config.format, config.adUnitId).x = config.bufferSize;
        // The exchange is evaluated first, so a pending refusal is used up even when the ad unit
        // id is empty.
        if (std::exchange(S().refuseNextPreload, false) || config.adUnitId.empty()) return false;
        const PreloadKey key{config.format, config.adUnitId};
        // Starting again under the same key replaces the configuration and callbacks but keeps the
        // ads already buffered.
        Preloader& p = S().preloaders[key];
        p.config = config;
        p.onPreloaded = std::move(onPreloaded);
        p.onFailed = std::move(onFailedToPreload);
        p.onExhausted = std::move(onExhausted);
        // The new token makes a waiting refill stop when it runs. The refilling flag must be
        // cleared along with it, or StartRefill would return early and nothing would fill the
        // buffer.
        p.token = S().run.NextNumber();
        p.refilling = false;
        StartRefill(key);
        return true;
    }
    bool IsPreloadAvailable(AdmobFormat format, const std::string& preloadId) const override {
        return AdmobSdk::Buffered(format, preloadId) > 0;
    }
    AdmobAd PollPreloadedAd(AdmobFormat format, const std::string& preloadId) override {
        Record("poll_preload", format, preloadId);
        auto it = S().preloaders.find({format, preloadId});
        if (it == S().preloaders.end() || it->second.buffered == 0) return 0;
        Preloader& p = it->second;
        --p.buffered;
        // Taking the last ad schedules onExhausted. The token check drops the notice if the
        // preloader has been destroyed or restarted by then.
        if (p.buffered == 0) {
            const int token = p.token;
            const PreloadKey key{format, preloadId};
            Later(0, [key, token] {
                auto it = S().preloaders.find(key);
                if (it == S().preloaders.end() || it->second.token != token || !it->second.onExhausted) return;
                auto onExhausted = it->second.onExhausted;
                onExhausted(key.second);
            });
        }
        // Asked for after every poll, not only when the buffer is empty, so it is topped back up
        // to bufferSize.
        StartRefill({format, preloadId});
        return NewAd(Kind::Taken, format, preloadId);
    }
    void DestroyPreloader(AdmobFormat format, const std::string& preloadId) override {
        Record("destroy_preloader", format, preloadId);
        S().preloaders.erase({format, preloadId});
    }

private:
    static void SetVisible(const char* what, AdmobAd handle, bool visible) {
        Ad* view = Find(handle);
        Record(what, AdmobFormat::Banner, view ? view->adUnitId : "", handle);
        if (!view) return;
        view->visible = visible;
        RedrawView(handle);
        PayViewOnce(handle);
    }
};

// `f` comes in with the values to fall back on and is returned unchanged when the member is no
// object. That is how a format's own member is laid over "default".
AdmobFormatSettings ReadFormat(const eng::Json& json, AdmobFormatSettings f) {
    using namespace adstandin;
    if (!ReadSharedFormatMembers(json, f)) return f;
    f.valueMicros = static_cast<int64_t>(InRange(json, "valueMicros", static_cast<double>(f.valueMicros), 0, 1e12));
    f.currency = Text(json, "currency", f.currency);
    // The current precision's name is the fallback, so a missing member matches itself; a name
    // that matches none leaves the precision as it was.
    const std::string precision = Text(json, "precision", std::string(ToString(f.precision)));
    for (AdmobPrecision p : {AdmobPrecision::Unknown, AdmobPrecision::Estimated, AdmobPrecision::PublisherProvided,
                             AdmobPrecision::Precise})
        if (ToString(p) == precision) f.precision = p;
    f.adapter = Text(json, "adapter", f.adapter);
    return f;
}

// Settings are read for the formats listed here. One left out would get Format's built-in defaults
// whatever the file says.
constexpr AdmobFormat kFormats[] = {AdmobFormat::AppOpen, AdmobFormat::Interstitial, AdmobFormat::Rewarded,
                                    AdmobFormat::Banner, AdmobFormat::Native};

}  // namespace

// These names are also the keys of the formats' sections in the settings file, so renaming one
// here means renaming it there.
std::string_view ToString(AdmobFormat format) {
    switch (format) {
        case AdmobFormat::AppOpen: return "app_open";
        case AdmobFormat::Interstitial: return "interstitial";
        case AdmobFormat::Rewarded: return "rewarded";
        case AdmobFormat::Banner: return "banner";
        case AdmobFormat::Native: return "native";
    }
    return "unknown";
}

std::string_view ToString(AdmobPrecision precision) {
    switch (precision) {
        case AdmobPrecision::Unknown: return "Unknown";
        case AdmobPrecision::Estimated: return "Estimated";
        case AdmobPrecision::PublisherProvided: return "PublisherProvided";
        case AdmobPrecision::Precise: return "Precise";
    }
    return "Unknown";
}

const AdmobFormatSettings& AdmobSettings::Format(AdmobFormat format) const {
    // Static because a reference is returned, and it must outlive the call.
    static const AdmobFormatSettings kDefault;
    auto it = formats.find(format);
    return it != formats.end() ? it->second : kDefault;
}

// Text that does not parse, or has no "admob" object, gives plain defaults. Only that member is
// read, so the file can hold other sections beside it.
AdmobSettings AdmobSettings::FromJsonText(std::string_view text) {
    AdmobSettings settings;
    auto json = eng::ParseJson(std::string(text), "ads_settings.json");
    if (!json || !json->is_object()) return settings;
    auto admob = json->find("admob");
    if (admob == json->end() || !admob->is_object()) return settings;
    adstandin::ReadSharedNetworkMembers(*admob, settings, kFormats, ReadFormat);
    return settings;
}

AdmobSettings AdmobSettings::FromFile(const std::string& path) {
    if (!eng::File::Exists(path)) return {};
    auto text = eng::File::ReadAllText(path);
    return text ? FromJsonText(*text) : AdmobSettings{};
}

// Passing nullopt returns to the settings Initialize last read from the file, or to the defaults
// if it has read none.
void AdmobSdk::SetSettings(std::optional<AdmobSettings> settings) { S().fromCode = std::move(settings); }
const AdmobSettings& AdmobSdk::Settings() { return Current(); }
const std::vector<AdmobSdk::Call>& AdmobSdk::Calls() { return S().calls; }

std::vector<AdmobSdk::Call> AdmobSdk::Calls(std::string_view what) {
    std::vector<Call> out;
    for (const auto& c : S().calls)
        if (c.what == what) out.push_back(c);
    return out;
}

AdmobAd AdmobSdk::ShowingAd() { return S().run.Showing() ? S().shownAd : 0; }

bool AdmobSdk::ViewExists(AdmobAd view) {
    const Ad* ad = Find(view);
    return ad && ad->kind == Kind::View;
}

// True only for a view that has been filled and not hidden, whether or not panels are drawn.
bool AdmobSdk::ViewVisible(AdmobAd view) {
    const Ad* ad = Find(view);
    return ad && ad->kind == Kind::View && ad->filled && ad->visible;
}

std::optional<std::pair<int, int>> AdmobSdk::ViewPosition(AdmobAd view) {
    const Ad* ad = Find(view);
    return ad ? ad->position : std::nullopt;
}

int AdmobSdk::Buffered(AdmobFormat format, const std::string& preloadId) {
    auto it = S().preloaders.find({format, preloadId});
    return it != S().preloaders.end() ? it->second.buffered : 0;
}

void AdmobSdk::CloseShownAd(bool grantReward) { S().run.CloseShow(grantReward); }

// The callback is looked up when the timer runs, so a handle that is gone by then is ignored.
void AdmobSdk::Click(AdmobAd handle) {
    Later(0, [handle] {
        Ad* ad = Find(handle);
        if (ad && ad->callbacks.onClicked) ad->callbacks.onClicked();
    });
}

// Expanding and collapsing use onOpened and onClosed, the same callbacks a full-screen ad gets.
void AdmobSdk::ExpandBanner(AdmobAd view) {
    Later(0, [view] {
        Ad* ad = Find(view);
        if (ad && ad->callbacks.onOpened) ad->callbacks.onOpened();
    });
}

void AdmobSdk::CollapseBanner(AdmobAd view) {
    Later(0, [view] {
        Ad* ad = Find(view);
        if (ad && ad->callbacks.onClosed) ad->callbacks.onClosed();
    });
}

// A flag, not a counter: setting it twice before a load still empties only one.
void AdmobSdk::AnswerNextLoadEmpty() { S().nextLoadEmpty = true; }
void AdmobSdk::RefuseNextPreload() { S().refuseNextPreload = true; }

// Only tells the failure listener. The buffer count and a waiting refill stay as they are.
void AdmobSdk::FailPreload(AdmobFormat format, const std::string& preloadId) {
    Later(0, [format, preloadId] {
        auto it = S().preloaders.find({format, preloadId});
        if (it == S().preloaders.end() || !it->second.onFailed) return;
        auto onFailed = it->second.onFailed;
        onFailed(preloadId, NoFill(format));
    });
}

void AdmobSdk::ReportStart() { S().run.ReportStart(); }

void AdmobSdk::ClearRecords() {
    State& s = S();
    // Panels are dropped while the records still lead to them. The settings from code and from the
    // file are kept, so a caller that wants others has to set them itself.
    for (auto& [handle, ad] : s.ads) DropPanel(ad.panel);
    s.calls.clear();
    s.ads.clear();
    s.preloaders.clear();
    s.nextLoadEmpty = false;
    s.refuseNextPreload = false;
    s.run.Clear();
}

// The injected instance is checked at every call, so a swap takes effect at the next one; a
// reference obtained earlier still points to the previous object.
IAdmobSdk& AdmobSdkInstance() {
    static StandInAdmobSdk standIn;
    auto& injected = InjectedInstance<IAdmobSdk>();
    return injected ? *injected : standIn;
}

void SetAdmobSdkInstance(std::shared_ptr<IAdmobSdk> instance) { InjectedInstance<IAdmobSdk>() = std::move(instance); }

}  // namespace svc
