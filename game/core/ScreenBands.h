#pragma once
// Where the screen belongs to the HUD and the ads rather than to the level,
// on the phone-shaped screen every level is laid out for (540 x 960 canvas
// units; the level camera shows 10.8 x 19.2 world units, y from -9.6 to
// 9.6, so one world unit is 50 canvas units).
//
// The banner (and the collapsible banner) takes a band along the bottom
// edge: an anchored adaptive banner 50 dp high at the stand-in's density of
// 2 is 100 px of the 960 px screen. The band is kept free at all times, not
// only while a banner shows, so nothing slides under the finger when one
// arrives: the HUD's bottom corner buttons rest on top of it and the levels
// keep their touch items above it.
namespace ScreenBands {

inline constexpr float kCanvasWidth = 540;
inline constexpr float kCanvasHeight = 960;
inline constexpr float kCanvasPerWorld = 50;  // canvas units per world unit

// The HUD's top bar (the pause button, the clock, Skip) across the top edge.
inline constexpr float kTopBar = 110;

// The banner band: its height in canvas units and its top in world units.
inline constexpr float kBannerBand = 100;
inline constexpr float kBannerTopY = -9.6f + kBannerBand / kCanvasPerWorld;  // -7.6

// The HUD's bottom corner buttons (Hint, Add time): their size and their
// centres from the lower corners, in canvas units, just above the band.
inline constexpr float kCornerButtonWidth = 110;
inline constexpr float kCornerButtonHeight = 76;
inline constexpr float kCornerButtonInset = 75;  // centre from the screen's side
inline constexpr float kCornerButtonGap = 6;     // above the band
inline constexpr float kCornerButtonY = kBannerBand + kCornerButtonGap + kCornerButtonHeight / 2;

// Their badges sit on the buttons' upper inner corners: with them, the
// corners take |x| > 2.6 for y below -5.85 (world units).
inline constexpr float kBadgeWidth = 44;
inline constexpr float kBadgeHeight = 26;
// A badge's centre from its button's centre (inward and up).
inline constexpr float kBadgeInsetX = kCornerButtonWidth / 2 - 13;
inline constexpr float kBadgeInsetY = kCornerButtonHeight / 2 - 8;
// What a corner takes with its badge, from the screen's side and from the
// bottom edge.
inline constexpr float kCornerZoneWidth = kCornerButtonInset + kBadgeInsetX + kBadgeWidth / 2;    // 139
inline constexpr float kCornerZoneHeight = kCornerButtonY + kBadgeInsetY + kBadgeHeight / 2;      // 187

}  // namespace ScreenBands
