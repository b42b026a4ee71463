#pragma once
// For the builders of the scroll-tray scenes: the tray bar across the
// screen with the mask that clips its items, the tray at its right-most
// place with its drag area, and the items in their slots (tray scale,
// clipped, with a touch bridge). The scene adds its own tray and item
// scripts to what is made here.
//
// The tray's geometry: items sit left to right at slot
// i = (i x 2.7 + 1.76, 0, -0.1) in the tray's space, and the tray's
// right-most place is x -5.1 in its parent's space.
#include <string>

#include "engine/kit/SceneKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {
class BoxCollider2D;
class Transform;
}  // namespace eng

namespace TrayKit {

constexpr float kRightMost = -5.1f;
constexpr float kSlot = 2.7f;
constexpr float kFirst = 1.76f;
constexpr float kEnd = 1.35f;  // room right of the last slot
constexpr float kItemZ = -0.1f;
constexpr float kHeight = 2.15f;
constexpr float kItemScale = 0.7f;  // items sit shrunken in the tray
constexpr int kShown = 3;           // slots the bar shows at once

// Item i's place in the tray.
eng::Vector3 Slot(int i);
// The drag area for n items, `height` high; it spans from the tray's
// origin to the right (its offset is half its width).
eng::Vector2 BoxSize(int n, float height);

struct Tray {
    eng::Transform* tray = nullptr;  // takes the scene's tray script
    eng::BoxCollider2D* box = nullptr;
};
// The bar `name` under `parent` at height y, `height` high and as wide as
// the screen, with the tray for `count` items.
Tray MakeTray(eng::Transform* parent, const std::string& name, float y, float height, int count, eng::Color bar);
// The tray's starting lower limit: it scrolls just far enough to bring the
// last of `count` items into the bar's view.
float StartMinX(int count);
// An item in slot `slot` of the tray.
eng::kit::ObjectBuilder MakeItem(eng::Transform* tray, const std::string& name, int slot, const eng::kit::Look& look);

}  // namespace TrayKit
