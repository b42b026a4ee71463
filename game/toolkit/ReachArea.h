#pragma once
// The part of the level's view a finger can press: inside the screen's
// edges, below the HUD's top bar, above the banner's band and clear of the
// two bottom corner buttons with their badges (ScreenBands). A held item's
// aim point is kept inside it while it follows the finger, so an item let
// go anywhere, even with the pointer off the window or over the HUD, rests
// where a finger can take it again.
#include "engine/math/Vector.h"

namespace eng {
class Camera;
}

namespace ReachArea {

// How far inside the area's edges a kept point stays, in world units: a
// press at the kept point lands on the item, not on the HUD beside it.
inline constexpr float kMargin = 0.4f;

// The point moved to the nearest point of the area (kMargin inside its
// edges) seen through the camera; a point inside stays. Without a camera
// the point stays.
eng::Vector2 Clamp(eng::Vector2 world, const eng::Camera* cam);
// The same through the level's camera (the main camera without a level).
eng::Vector2 Clamp(eng::Vector2 world);
// The same for a world position; z stays.
eng::Vector3 Clamp(const eng::Vector3& world);
// Whether the point lies in the area (kMargin inside its edges).
bool Contains(eng::Vector2 world, const eng::Camera* cam);

}  // namespace ReachArea
