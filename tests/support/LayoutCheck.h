#pragma once
// What a player can reach and read on the level screen, checked over the
// scenes as they stand: every enabled collider that takes a press or
// catches an item (a trigger: a drop spot, a pocket), and every mark of what
// a target takes (the kit's "Takes..." silhouettes), lies on the screen and
// clear of the HUD (its top bar, its corner buttons with their badges) and
// of the banner's band; every world text is at least
// 16 px high on the 540 x 960 screen and every caption fits its shape
// breaking only between words. Every caption says what its object is (never
// the name of an animation the object plays, never a code name such as
// "Soap1"), and every object a player touches or brings an item to shows a
// name (a caption, or a named picture) on itself, its parts or what it
// belongs to. A screen that waits to one side to slide
// in later is checked where it will stand once it has slid in (at x 0),
// and so is everything inside it, hidden or not.
//
//   Boot(); LoadLevel("Level12");
//   EXPECT_EQ(LayoutFaults(), "");
//
// Each fault names the object and its place.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
}

namespace eng::test {

// A part of the screen that belongs to the HUD or the banner, in screen
// pixels (x from the left, y from the bottom).
struct ScreenZone {
    std::string name;
    Rect screen;
};
// The HUD's controls as laid out now (the active images of the HUD canvas)
// and the banner's band.
std::vector<ScreenZone> HudAndBannerZones();
// The zone a screen point lies in, if any.
std::optional<ScreenZone> ZoneAt(Vector2 screen);

// Every fault of the current scenes' layout, one line each; empty when none.
std::string LayoutFaults();

// Whether a caption reads as a code name: a word run into a number
// ("Soap1", "Idle_1"), words run together with capitals ("RoachLive") or
// joined by an underscore.
bool LooksLikeCodeName(const std::string& caption);

}  // namespace eng::test
