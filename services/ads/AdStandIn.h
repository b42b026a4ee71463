#pragma once
// What the ad networks' stand-ins share: reading their settings members,
// spreading a fill share evenly over the loads, and the desktop panels that
// stand for ads on screen.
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
// A number of the file held to a range: a share beyond 0..1 or a negative
// time would make the network answer in ways no real one can.
double Clamped(const eng::Json& json, const char* key, double fallback, double lo, double hi);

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
