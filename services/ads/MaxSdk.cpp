/*
 * Simulates an ad network: requests are recorded in one static State, and their outcomes are
 * queued on its `run` and come back later through MaxSdkCallbacks. A full-screen ad must be loaded
 * before it is shown, and each show spends that load; banner and MREC views load again by
 * themselves while they exist. Ads are keyed by format and id together, so one id under two
 * formats is two ads. Queued steps look their entry up again when they run, because a listener may
 * have changed or removed it by then.
 */
#include "services/ads/MaxSdk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "services/InjectedInstance.h"
#include "services/ads/AdStandIn.h"
#include "services/ads/NetworkRun.h"

namespace svc {

namespace {

constexpr int kDisplayFailedCode = -23;     // the network's "cannot show now"

// The two flags are independent: an ad that is already loaded can be loading again.
struct FullScreenAd {
    bool loading = false;
    bool loaded = false;
};

struct AdView {
    // Names the creation this view came from; a queued load carrying another token belongs to a
    // view since destroyed or replaced.
    int token = 0;
    bool loaded = false;
    bool visible = false;
    bool paidThisLoad = false;
    eng::Ref<eng::GameObject> panel;
};

using Key = std::pair<MaxAdFormat, std::string>;

struct State {
    // While this holds a value, a start does not read the file, so clearing it brings back `inUse`
    // from an earlier start, or the defaults.
    std::optional<MaxSettings> fromCode;
    MaxSettings inUse;
    std::vector<MaxSdk::Call> calls;
    std::map<Key, FullScreenAd> fullScreen;
    std::map<Key, AdView> views;
    // Not emptied when a show ends, so it has meaning only while run.Showing() is true.
    std::string shownId;  // the full-screen ad on screen, while the run shows one
    adstandin::NetworkRun run;
};

State& S() {
    static State state;
    // Registered once, on the first S() call. The hook itself goes through S(), so it must not run
    // until this initialisation is over.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) {
        MaxSdk::ClearRecords();
        MaxSdkCallbacks::Clear();
    });
    (void)resetHook;
    return state;
}

// The reference points into State and SetSettings can replace what it refers to, so queued steps
// copy values or ask again.
const MaxSettings& Current() {
    State& s = S();
    return s.fromCode ? *s.fromCode : s.inUse;
}

// Runs `fn` from the network's queue `seconds` of real time from now, on
// the main thread; dropped when a reset came in between.
void Later(double seconds, std::function<void()> fn) { S().run.Later(seconds, std::move(fn)); }

// Returns a copy built from the settings of this moment: a queued callback that captures it
// reports the revenue in force when it was queued.
MaxAdInfo InfoFor(MaxAdFormat format, const std::string& id, const std::string& placement = {}) {
    const MaxFormatSettings& f = Current().Format(format);
    MaxAdInfo info;
    info.adUnitIdentifier = id;
    info.networkName = f.network;
    info.placement = placement;
    info.revenue = f.revenue;
    info.revenuePrecision = f.precision;
    return info;
}

// Takes the next answer in the format's fill sequence, so it must be called once per load; an
// extra call would shift which later loads fill.
bool NextLoadFills(MaxAdFormat format) {
    return S().run.NextLoadFills(static_cast<int>(format), Current().Format(format).fill);
}

// The network's own error and the mediated one get the same pair, by default 204 and "No Fill".
MaxErrorInfo NoFill(MaxAdFormat format) {
    const MaxFormatSettings& f = Current().Format(format);
    return MaxErrorInfo{f.errorCode, f.errorMessage, f.errorCode, f.errorMessage};
}

// Leaves `at` and `position` unset, which is why the view creations build their Call themselves.
void Record(std::string what, MaxAdFormat format, const std::string& id, std::string placement = {}) {
    MaxSdk::Call call;
    call.what = std::move(what);
    call.format = format;
    call.adUnitId = id;
    call.placement = std::move(placement);
    S().calls.push_back(std::move(call));
}

// ---- desktop panels -------------------------------------------------------

const char* Title(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::AppOpen: return "App-open ad";
        case MaxAdFormat::Interstitial: return "Interstitial ad";
        case MaxAdFormat::Rewarded: return "Rewarded ad";
        case MaxAdFormat::Banner: return "Banner ad";
        case MaxAdFormat::MRec: return "MREC ad";
    }
    return "Ad";
}

// Returns null when panels are turned off, and callers must accept that: a view still pays its
// revenue without one. `seconds` reaches only the full-screen panel, so views pass 0.
eng::GameObject* MakePanel(MaxAdFormat format, const std::string& id, double seconds) {
    if (!Current().panels) return nullptr;
    const std::string caption = std::string(Title(format)) + "\n" + id + "\n(simulated)";
    switch (format) {
        case MaxAdFormat::Banner:
            return adstandin::MakeBoxPanel("MaxAdPanel", std::string(Title(format)) + " (simulated)",
                                           {.pos = {0, 50}, .size = {540, 100}, .anchor = {0.5f, 0}}, 24);
        case MaxAdFormat::MRec:
            return adstandin::MakeBoxPanel("MaxAdPanel", caption,
                                           {.pos = {0, 330}, .size = {450, 375}, .anchor = {0.5f, 0}}, 26);
        default: return adstandin::MakeFullScreenPanel("MaxAdPanel", caption, seconds);
    }
}

using adstandin::DropPanel;

// ---- full-screen ads --------------------------------------------------------

void FinishShow(MaxAdFormat format, const std::string& id, const std::string& placement, bool grantReward) {
    const MaxAdInfo info = InfoFor(format, id, placement);
    auto& callbacks = MaxSdkCallbacks::Of(format);
    // The reward goes out before the hidden event, so a listener that settles the outcome on
    // hiding already knows it. The format check matters because CloseShownAd grants by default,
    // even for an interstitial.
    if (format == MaxAdFormat::Rewarded && grantReward)
        callbacks.OnAdReceivedRewardEvent.Invoke(id, MaxReward{"reward", 1}, info);
    callbacks.OnAdHiddenEvent.Invoke(id, info);
}

// ---- ad views ---------------------------------------------------------------

void ShowViewPanel(MaxAdFormat format, const std::string& id, AdView& view) {
    // A view that is already drawn keeps its panel through refreshes and repeated shows.
    if (!view.panel) {
        if (eng::GameObject* panel = MakePanel(format, id, 0)) view.panel = panel;
    }
    // Each fill pays at most once, when it is first shown. A fill that arrives while the view is
    // hidden pays at the next show, and hiding and showing a paid fill adds nothing. The zero
    // delay still queues the callback, so ShowAdView returns before the listener runs.
    if (!view.paidThisLoad) {
        view.paidThisLoad = true;
        const MaxAdInfo info = InfoFor(format, id);
        Later(0, [format, id, info] { MaxSdkCallbacks::Of(format).OnAdRevenuePaidEvent.Invoke(id, info); });
    }
}

// One turn of a view's cycle: answer the load, draw if visible, queue the next turn. The token
// ties the cycle to one creation; without it, creating the same id again would leave two cycles
// running.
void LoadView(MaxAdFormat format, const std::string& id, int token) {
    State& s = S();
    auto it = s.views.find({format, id});
    if (it == s.views.end() || it->second.token != token) return;
    AdView& view = it->second;
    auto& callbacks = MaxSdkCallbacks::Of(format);
    if (NextLoadFills(format)) {
        view.loaded = true;
        view.paidThisLoad = false;
        // The listener may hide or destroy the view before it is drawn.
        callbacks.OnAdLoadedEvent.Invoke(id, InfoFor(format, id));
        // `view` dangles if the listener destroyed the view, hence the new lookup. A view it
        // created again has another token and a cycle of its own.
        it = s.views.find({format, id});
        if (it == s.views.end() || it->second.token != token) return;
        if (it->second.visible) ShowViewPanel(format, id, it->second);
    } else {
        // A refresh that does not fill leaves `loaded` and the panel as they were, so the earlier
        // ad stays up.
        callbacks.OnAdLoadFailedEvent.Invoke(id, NoFill(format));
    }
    // The failure listener may have destroyed the view as well. If it created the view again, this
    // check passes, but the turn queued below carries the old token and ends at its first lookup.
    if (!s.views.contains({format, id})) return;
    const double refresh = Current().Format(format).refreshSeconds;
    // Refreshes add no latency of their own: with the default latency 1 and refresh 30, answers
    // come about 1, 31 and 61 seconds after creation.
    if (refresh > 0) Later(refresh, [format, id, token] { LoadView(format, id, token); });
}

// Creating an id that exists starts it over: the new token turns the old cycle's queued turn into
// a no-op.
void CreateView(MaxAdFormat format, const std::string& id, MaxSdk::Call call) {
    State& s = S();
    s.calls.push_back(std::move(call));
    AdView& view = s.views[{format, id}];
    // Comes before the assignment below, which overwrites the view's reference to its panel.
    DropPanel(view.panel);
    view = AdView{};
    // The network shows a new view as soon as it has loaded.
    view.visible = true;
    view.token = s.run.NextNumber();
    const int token = view.token;
    Later(Current().Format(format).latency, [format, id, token] { LoadView(format, id, token); });
}

// Has no fields: everything lives in State, which lets MaxSdk's static functions inspect and steer
// what this object does.
class StandInMaxSdk final : public IMaxSdk {
public:
    // The flag changes nothing, since callbacks come through the main thread's queue either way.
    void SetInvokeEventsOnMainThread(bool) override {}

    void InitializeSdk(std::function<void()> onInitialized) override {
        State& s = S();
        // Must come before Start, which takes its start flag and latency from Current().
        if (!s.fromCode) s.inUse = MaxSettings::FromFile(MaxSdk::SettingsPath());
        // A start has no format; Interstitial is merely the default value of Call.
        Record("initialize", MaxAdFormat::Interstitial, "");
        s.run.Start(std::move(onInitialized), Current().starts, Current().startLatency);
    }
    bool HasUserConsent() const override { return Current().hasUserConsent; }
    void ShowMediationDebugger() override { Record("debugger", MaxAdFormat::Interstitial, ""); }
    bool IsTablet() const override { return Current().tablet; }
    float ScreenDensity() const override { return Current().density; }

    void LoadAd(MaxAdFormat format, const std::string& id) override {
        Record("load", format, id);
        FullScreenAd& ad = S().fullScreen[{format, id}];
        // A second load during a pending one is recorded but gets no callback of its own. An ad
        // already loaded may load again, and if that fails it stays ready.
        if (ad.loading) return;
        ad.loading = true;
        Later(Current().Format(format).latency, [format, id] {
            FullScreenAd& ad = S().fullScreen[{format, id}];
            // Cleared before the callbacks, so a listener that calls LoadAd again from inside one
            // is not turned away.
            ad.loading = false;
            auto& callbacks = MaxSdkCallbacks::Of(format);
            if (NextLoadFills(format)) {
                ad.loaded = true;
                callbacks.OnAdLoadedEvent.Invoke(id, InfoFor(format, id));
            } else {
                callbacks.OnAdLoadFailedEvent.Invoke(id, NoFill(format));
            }
        });
    }

    // Ready means loaded and nothing more: it stays true while another ad is on screen, although
    // ShowAd would then fail. The lookup uses find, so asking adds no entry.
    bool IsAdReady(MaxAdFormat format, const std::string& id) const override {
        const State& s = S();
        auto it = s.fullScreen.find({format, id});
        return it != s.fullScreen.end() && it->second.loaded;
    }

    void ShowAd(MaxAdFormat format, const std::string& id, const std::string& placement) override {
        Record("show", format, id, placement);
        State& s = S();
        FullScreenAd& ad = s.fullScreen[{format, id}];
        const MaxFormatSettings& f = Current().Format(format);
        const MaxAdInfo info = InfoFor(format, id, placement);
        // `run` is shared by the formats, so a rewarded ad cannot open over an interstitial that
        // is still up.
        if (!ad.loaded || s.run.Showing() || f.showFails) {
            // A failed display spends the loaded ad, as the network does.
            ad.loaded = false;
            MaxErrorInfo error{kDisplayFailedCode, "Ad display failed", kDisplayFailedCode, "Ad display failed"};
            Later(0, [format, id, error, info] {
                MaxSdkCallbacks::Of(format).OnAdDisplayFailedEvent.Invoke(id, error, info);
            });
            return;
        }
        // Spent at the start of the show, not at its end, so that an ad loaded while this one is
        // on screen is not wiped out when it closes.
        ad.loaded = false;
        s.shownId = id;
        // The first step reports the display and then its revenue; the second is told whether to
        // grant the reward and ends in FinishShow. Both capture copies, as they may run after the
        // caller's strings are gone.
        s.run.BeginShow(
            MakePanel(format, id, f.showSeconds), f.showSeconds,
            [format, id, info] {
                auto& callbacks = MaxSdkCallbacks::Of(format);
                callbacks.OnAdDisplayedEvent.Invoke(id, info);
                callbacks.OnAdRevenuePaidEvent.Invoke(id, info);
            },
            [format, id, placement](bool grantReward) { FinishShow(format, id, placement, grantReward); });
    }

    void CreateAdView(MaxAdFormat format, const std::string& id, MaxAdViewPosition position) override {
        MaxSdk::Call call;
        call.what = "create";
        call.format = format;
        call.adUnitId = id;
        // Kept for the record only; the panel has a fixed place for its format, whatever position
        // was asked for.
        call.position = position;
        CreateView(format, id, std::move(call));
    }
    void CreateAdView(MaxAdFormat format, const std::string& id, float x, float y) override {
        MaxSdk::Call call;
        call.what = "create";
        call.format = format;
        call.adUnitId = id;
        // Only x and y are given, so the size stays zero; `position` stays unset, which tells the
        // two kinds of creation apart in the records.
        call.at = MaxRect{x, y, 0, 0};
        CreateView(format, id, std::move(call));
    }
    void ShowAdView(MaxAdFormat format, const std::string& id) override {
        Record("show_view", format, id);
        auto it = S().views.find({format, id});
        if (it == S().views.end()) return;
        it->second.visible = true;
        // Before the first fill, showing only marks the view, and LoadView draws it once the load
        // answers.
        if (it->second.loaded) ShowViewPanel(format, id, it->second);
    }
    void HideAdView(MaxAdFormat format, const std::string& id) override {
        Record("hide_view", format, id);
        auto it = S().views.find({format, id});
        if (it == S().views.end()) return;
        // Hiding leaves the refresh cycle running, so a later show draws at once if a load has
        // filled.
        it->second.visible = false;
        DropPanel(it->second.panel);
    }
    void DestroyAdView(MaxAdFormat format, const std::string& id) override {
        Record("destroy_view", format, id);
        auto it = S().views.find({format, id});
        if (it == S().views.end()) return;
        DropPanel(it->second.panel);
        // Removing the entry is what ends the refresh cycle: the queued turn finds no view with
        // its token.
        S().views.erase(it);
    }
    MaxRect GetAdViewLayout(MaxAdFormat format, const std::string& id) const override {
        const float density = Current().density;
        if (!S().views.contains({format, id})) return {};
        // At the default density of 2, an MREC is 600 by 500 pixels, a phone banner 640 by 100 and
        // a tablet banner 640 by 180. The origin is zero even for a view created at coordinates.
        if (format == MaxAdFormat::MRec) return {0, 0, 300 * density, 250 * density};
        return {0, 0, 320 * density, (Current().tablet ? 90.0f : 50.0f) * density};
    }
};

using adstandin::InRange;
using adstandin::Flag;
using adstandin::Text;

// `f` comes in holding the values to start from, and each member read here passes its current
// value as the fallback.
MaxFormatSettings ReadFormat(const eng::Json& json, MaxFormatSettings f) {
    if (!adstandin::ReadSharedFormatMembers(json, f)) return f;
    f.revenue = InRange(json, "revenue", f.revenue, 0, 1e6);
    f.precision = Text(json, "precision", f.precision);
    f.network = Text(json, "network", f.network);
    return f;
}

// Lookup by name and Clear walk this list; a format missing from it would not be found by name and
// would keep its subscribers through a reset.
constexpr MaxAdFormat kFormats[] = {MaxAdFormat::AppOpen, MaxAdFormat::Interstitial, MaxAdFormat::Rewarded,
                                    MaxAdFormat::Banner, MaxAdFormat::MRec};

}  // namespace

std::string_view ToString(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::AppOpen: return "app_open";
        case MaxAdFormat::Interstitial: return "interstitial";
        case MaxAdFormat::Rewarded: return "rewarded";
        case MaxAdFormat::Banner: return "banner";
        case MaxAdFormat::MRec: return "mrec";
    }
    return "unknown";
}

// Compares exactly, case included, so "Banner" gives none; so does "unknown", which no listed
// format returns.
std::optional<MaxAdFormat> MaxAdFormatFromName(std::string_view name) {
    for (MaxAdFormat f : kFormats)
        if (ToString(f) == name) return f;
    return std::nullopt;
}

MaxFormatCallbacks& MaxSdkCallbacks::Of(MaxAdFormat format) {
    // Never destroyed: units still subscribed at exit unsubscribe from it.
    static auto* callbacks = new std::map<MaxAdFormat, MaxFormatCallbacks>();
    // The entry is made on first use, and map entries do not move, so references stay valid as
    // other formats are added.
    return (*callbacks)[format];
}

void MaxSdkCallbacks::Clear() {
    // Assigns in place: references obtained from Of stay valid and only their subscribers go.
    for (MaxAdFormat f : kFormats) Of(f) = MaxFormatCallbacks{};
}

const MaxFormatSettings& MaxSettings::Format(MaxAdFormat format) const {
    // Static because a reference is returned; formats without an entry share it, and asking adds
    // none to the map.
    static const MaxFormatSettings kDefault;
    auto it = formats.find(format);
    return it != formats.end() ? it->second : kDefault;
}

MaxSettings MaxSettings::FromFile(const std::string& path) {
    MaxSettings settings;
    // A missing file gives the defaults silently; the warning is for a file that exists but cannot
    // be read or is not a JSON object.
    if (!eng::File::Exists(path)) return settings;
    auto text = eng::File::ReadAllText(path);
    auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
    if (!json || !json->is_object()) {
        eng::Log::Warning("MaxSdk: " + path + " is not a settings object; the default answers are used");
        return settings;
    }
    auto max = json->find("max");
    if (max == json->end() || !max->is_object()) return settings;
    const eng::Json& m = *max;
    settings.hasUserConsent = Flag(m, "hasUserConsent", settings.hasUserConsent);
    settings.tablet = Flag(m, "tablet", settings.tablet);
    adstandin::ReadSharedNetworkMembers(m, settings, kFormats, ReadFormat);
    return settings;
}

std::string MaxSdk::SettingsPath() { return eng::DataFolder::PathOf(kSettingsFileName); }

// Applies at once, without a new start. A load already queued keeps its old latency, but the new
// settings decide whether it fills.
void MaxSdk::SetSettings(std::optional<MaxSettings> settings) { S().fromCode = std::move(settings); }

const MaxSettings& MaxSdk::Settings() { return Current(); }

// Refers to the live list, which grows with further calls; the overload below returns copies.
const std::vector<MaxSdk::Call>& MaxSdk::Calls() { return S().calls; }

std::vector<MaxSdk::Call> MaxSdk::Calls(std::string_view what) {
    std::vector<Call> out;
    for (const auto& c : S().calls)
        if (c.what == what) out.push_back(c);
    return out;
}

std::optional<std::string> MaxSdk::ShowingAd() {
    if (!S().run.Showing()) return std::nullopt;
    return S().shownId;
}

void MaxSdk::CloseShownAd(bool grantReward) { S().run.CloseShow(grantReward); }

// Needs no loaded or shown ad, changes no ad state and is not recorded among the calls.
void MaxSdk::Click(MaxAdFormat format, const std::string& id) {
    const MaxAdInfo info = InfoFor(format, id);
    Later(0, [format, id, info] { MaxSdkCallbacks::Of(format).OnAdClickedEvent.Invoke(id, info); });
}

void MaxSdk::ReportStart() { S().run.ReportStart(); }

void MaxSdk::ClearRecords() {
    State& s = S();
    // Panels go first, while the views still refer to them. The full-screen panel is not among
    // these, as it was handed to `run`.
    for (auto& [key, view] : s.views) DropPanel(view.panel);
    s.calls.clear();
    s.fullScreen.clear();
    s.views.clear();
    s.run.Clear();
}

IMaxSdk& MaxSdkInstance() {
    static StandInMaxSdk standIn;
    auto& injected = InjectedInstance<IMaxSdk>();
    // Chosen anew at each call, so callers should ask again rather than store the reference, which
    // may not outlive an injected instance.
    return injected ? *injected : standIn;
}

void SetMaxSdkInstance(std::shared_ptr<IMaxSdk> instance) { InjectedInstance<IMaxSdk>() = std::move(instance); }

}  // namespace svc
