#pragma once
// For the builders of the scroll-tray scenes: the tray bar across the
// screen with the mask that clips its items, the tray at its right-most
// place with its drag area, and the items in their slots (tray scale,
// clipped, with a touch bridge). The scene adds its own tray and item
// scripts to what is made here.
#include <functional>
#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/math/Color.h"

namespace eng {
class BoxCollider2D;
class Transform;
}  // namespace eng
class Level144_DragDrop;

namespace TrayKit {

constexpr float kItemScale = 0.7f;  // items sit shrunken in the tray
constexpr int kShown = 3;           // slots the bar shows at once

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

// A screen of the two-screen tray levels: a tray of pieces, each with its
// grey spot, its guide (shown while held) and its placed picture (hidden,
// under `placedParent`, so it can outlive the screen).
struct Piece {
    std::string name;
    eng::Vector2 place;  // world
    eng::Vector2 size;
    eng::Color color;
};
struct ScreenLook {
    float trayY = -5.0f;
    eng::Color bar, spot, guide;
};
// `caption` tells the player what the screen is about, under the HUD.
// Adds the level's drag script to an item.
using AddDrag = std::function<Level144_DragDrop*(eng::GameObject*)>;
eng::Transform* MakeScreen(eng::Transform* parent, const std::string& name, const std::string& caption,
                           const std::vector<Piece>& pieces, eng::Transform* placedParent, bool shown,
                           const ScreenLook& look, const AddDrag& addDrag);

}  // namespace TrayKit
