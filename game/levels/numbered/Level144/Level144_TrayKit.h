#pragma once
// The screens of the two-screen tray levels (144 and 145), made of the
// kit's tray (game/kit/TrayKit.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/math/Color.h"
#include "game/kit/TrayKit.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class Level144_DragDrop;

namespace TrayKit {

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
