/*
 * Provides the simulated ad networks with tolerant readers for settings members, an even spread of
 * filled loads, and canvases that stand for ads. The readers return a fallback instead of failing,
 * and InRange also logs why. Both panel makers start from MakePanelCanvas and add their images and
 * texts to the area it hands back; DropPanel later destroys what they return.
 */
#include "services/ads/AdStandIn.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"

namespace svc::adstandin {

namespace {
constexpr int kPanelSortingOrder = 32000;  // above every canvas of the game
}

double Number(const eng::Json& json, const char* key, double fallback) {
    auto it = json.find(key);
    return it != json.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Flag(const eng::Json& json, const char* key, bool fallback) {
    auto it = json.find(key);
    return it != json.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string Text(const eng::Json& json, const char* key, const std::string& fallback) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : fallback;
}

namespace {

// Whole numbers below 1e15 in size are printed as integers, so 1e9 reads 1000000000 and not 1e+09.
// Others take the shortest form that reads back the same, such as 0.1, which fits the 32 bytes.
std::string NumberText(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

}  // namespace

double InRange(const eng::Json& json, const char* key, double fallback, double lo, double hi) {
    auto it = json.find(key);
    if (it == json.end()) return fallback;
    std::string why;
    if (!it->is_number()) {
        why = "not a number";
    } else {
        const double v = it->get<double>();
        if (std::isfinite(v) && v >= lo && v <= hi) return v;
        why = "outside " + NumberText(lo) + " to " + NumberText(hi);
    }
    std::string value = eng::DumpJson(*it);
    // A member of the wrong kind may be a whole object, so its text is cut at 40 bytes to keep the
    // warning short.
    if (value.size() > 40) value = value.substr(0, 40) + "...";
    eng::Log::Warning(std::string("Ads settings: \"") + key + "\" is " + value + ", " + why + "; its default " +
                      NumberText(fallback) + " is used");
    return fallback;
}

bool NextLoadFills(double fill, long& answered) {
    fill = std::clamp(fill, 0.0, 1.0);
    const long n = ++answered;
    // A load fills when n * fill passes a whole number. With 0.5, load 1 compares 0 with 0 and
    // stays empty, load 2 compares 1 with 0 and fills. The 1e-9 makes up for products that land
    // just below a whole number, as 100 * 0.29 does.
    return std::floor(static_cast<double>(n) * fill + 1e-9) > std::floor(static_cast<double>(n - 1) * fill + 1e-9);
}

eng::GameObject* MakePanelCanvas(const char* name, bool overlay, eng::RectTransform*& area) {
    using namespace eng::kit;
    eng::Canvas* canvas = MakeCanvas(name, {.sortingOrder = kPanelSortingOrder, .scaleWithScreen = true});
    eng::GameObject* root = canvas->gameObject();
    eng::DontDestroyOnLoad(root);
    area = Root(canvas);
    if (overlay) root->AddComponent<eng::GraphicRaycaster>()->SetEnabled(false);
    return root;
}

eng::GameObject* MakeFullScreenPanel(const char* name, const std::string& caption, double seconds) {
    using namespace eng::kit;
    eng::RectTransform* area = nullptr;
    eng::GameObject* root = MakePanelCanvas(name, false, area);
    MakeImage(area, "Backdrop", kStretch, eng::Color::FromBytes(12, 12, 18, 240));
    MakeText(area, "Caption", caption, {.pos = {0, 60}, .size = {500, 240}}, 36);
    // Only the caption uses the seconds, rounded to the nearest whole, so 2.5 reads 3; closing the
    // panel is left to the caller.
    const long whole = std::lround(seconds);
    MakeText(area, "Closes", "closes by itself in " + std::to_string(whole) + " s",
             {.pos = {0, -120}, .size = {500, 60}}, 26, eng::Color::FromBytes(200, 200, 210));
    return root;
}

void DropPanel(eng::Ref<eng::GameObject>& panel) {
    if (eng::GameObject* go = panel.get()) eng::Destroy(go);
    panel = nullptr;
}

eng::GameObject* MakeBoxPanel(const char* name, const std::string& caption, const eng::kit::Place& place,
                              int fontSize) {
    using namespace eng::kit;
    eng::RectTransform* area = nullptr;
    eng::GameObject* root = MakePanelCanvas(name, true, area);
    MakeImage(area, "Box", place, eng::Color::FromBytes(40, 40, 48, 235));
    MakeText(area, "Caption", caption, place, fontSize);
    return root;
}

}  // namespace svc::adstandin
