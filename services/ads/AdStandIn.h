#pragma once
// What the ad networks' stand-ins share: reading their settings members,
// spreading a fill share evenly over the loads, and the desktop panels that
// stand for ads on screen.
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/kit/SceneKit.h"
#include "engine/storage/JsonRecord.h"

namespace eng {
class GameObject;
}

namespace svc::adstandin {

double Number(const eng::Json& json, const char* key, double fallback);
bool Flag(const eng::Json& json, const char* key, bool fallback);
std::string Text(const eng::Json& json, const char* key, const std::string& fallback);
// A number of the file that must lie in lo..hi: a share beyond 0..1 or a
// negative time would make the network answer in ways no real one can. A
// member outside the range, not finite or not a number at all gives
// `fallback`, with one console line naming the key, the value and the
// default; a missing member gives it silently.
double InRange(const eng::Json& json, const char* key, double fallback, double lo, double hi);

// The format members every network's settings have (fill, latency,
// showSeconds, showFails, errorCode, errorMessage, refreshSeconds), read
// over `f`; false, with `f` as it was, when `json` is no object.
template <class FormatSettings>
bool ReadSharedFormatMembers(const eng::Json& json, FormatSettings& f) {
    if (!json.is_object()) return false;
    constexpr double kDay = 86400;
    f.fill = InRange(json, "fill", f.fill, 0, 1);
    f.latency = InRange(json, "latency", f.latency, 0, kDay);
    f.showSeconds = InRange(json, "showSeconds", f.showSeconds, 0, kDay);
    f.showFails = Flag(json, "showFails", f.showFails);
    f.errorCode = static_cast<int>(InRange(json, "errorCode", f.errorCode, -1e9, 1e9));
    f.errorMessage = Text(json, "errorMessage", f.errorMessage);
    f.refreshSeconds = InRange(json, "refreshSeconds", f.refreshSeconds, 0, kDay);
    return true;
}

// The network members every network's settings have (start, startLatency,
// panels, density), read over `settings`, then each format: its own member
// (named by ToString) over "default" over the defaults, each read by
// `readFormat(member, over)`.
template <class Settings, class Format, std::size_t N, class ReadFormat>
void ReadSharedNetworkMembers(const eng::Json& network, Settings& settings, const Format (&formats)[N],
                              ReadFormat readFormat) {
    settings.starts = Flag(network, "start", settings.starts);
    settings.startLatency = InRange(network, "startLatency", settings.startLatency, 0, 86400);
    settings.panels = Flag(network, "panels", settings.panels);
    settings.density = static_cast<float>(InRange(network, "density", settings.density, 0.1, 10));
    typename decltype(settings.formats)::mapped_type common;
    if (auto it = network.find("default"); it != network.end()) common = readFormat(*it, common);
    for (Format f : formats) {
        auto it = network.find(std::string(ToString(f)));
        settings.formats[f] = it != network.end() ? readFormat(*it, common) : common;
    }
}

// Whether the n-th load (n counted in `answered`, raised here) fills: the
// share `fill` spread evenly, so 0.5 fills every second load and a run is
// repeatable.
bool NextLoadFills(double fill, long& answered);

// A canvas over every game canvas, kept across scene loads, with its root
// area. An overlay (banner-like) panel lets the pointer through so no game
// button goes dead under it.
eng::GameObject* MakePanelCanvas(const char* name, bool overlay, eng::RectTransform*& area);
// A full-screen ad: a dark backdrop with a caption and when it closes.
eng::GameObject* MakeFullScreenPanel(const char* name, const std::string& caption, double seconds);
// Destroys a panel, if it still exists, and forgets it.
void DropPanel(eng::Ref<eng::GameObject>& panel);
// A box of `place` on an overlay canvas with a caption.
eng::GameObject* MakeBoxPanel(const char* name, const std::string& caption, const eng::kit::Place& place,
                              int fontSize);

}  // namespace svc::adstandin
