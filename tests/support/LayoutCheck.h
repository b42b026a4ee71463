#pragma once
// What a player can reach and read on the level screen, checked over the
// scenes as they stand: every enabled collider that takes a press or
// catches an item (a trigger: a drop spot, a pocket), and every mark of what
// a target takes (the kit's "Takes..." silhouettes), lies on the screen and
// clear of the HUD (its top bar, its corner buttons with their badges) and
// of the banner's band; every world text's letters stand at least 16 px
// tall on the 540 x 960 screen (a line of 22 px), and no caption of the
// first frame lies more than a quarter under an opaque sprite drawn over
// it. Every caption says what its object is (never the name of an
// animation the object plays, never a code name such as "Soap1", never
// only what is done with a thing a player handles, such as "Snip"), and
// every object a player touches or brings an item to shows a name (a
// caption, or a named picture) on itself, its parts or what it belongs to.
// A screen that waits to one side to slide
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
class Canvas;
class GameObject;
class Text;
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
// Why a finger cannot press at the world point ("off the screen at ...",
// "under btnNextLevel at ..."); none when it can.
std::optional<std::string> OutOfReach(Vector2 world);

// Every fault of the current scenes' layout, one line each; empty when none.
std::string LayoutFaults();

// The caption faults of the level as the screen shows it now: a caption
// more than a quarter under an opaque sprite drawn over it, one that is the
// name of an animation its object plays, one that reads as a code name.
// A level's later screens are checked with it as its player reaches them
// (the first frame's LayoutFaults holds these and the rest).
std::string CaptionFaults();

// What a player can reach and read on the game's own screens as they show
// now: the popups, the home screen and the HUD. Every control (anything
// that takes a press) lies wholly on the screen, clear of the banner's band,
// and under no other control of its screen; while the HUD shows, no part of
// a popup reaches over its top bar; every text's letters stand at least
// 16 px tall on the 540 x 960 screen (a font of about 22 px). Parts clipped
// away by a mask (a scrolled list) count by what is left of them.
//
//   Boot(); DialogManager::Instance->OpenDialog<Popup_Win>()...;
//   EXPECT_EQ(ScreenFaults(), "");
std::string ScreenFaults();
// The same over one screen-space canvas (a test's own screen); `popups`
// says its top children are popups, each a screen of its own.
std::string CanvasFaults(const Canvas& canvas, bool popups = false);
// The letter height of a UI text on the 540 x 960 screen, in pixels: from
// the line it stands on to the top of its tallest letter.
float LetterPixels(const Text& text);
// Whether a caption reads as a code name: a word run into a number
// ("Soap1", "Idle_1"), words run together with capitals ("RoachLive") or
// joined by an underscore.
bool LooksLikeCodeName(const std::string& caption);

}  // namespace eng::test
