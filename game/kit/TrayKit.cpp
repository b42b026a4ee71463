/*
 * Builds a masked tray bar, the tray object that slides under it, and the items laid out along
 * that tray. Slot positions and the drag box come from the same constants, so the box keeps
 * covering the slots when the item count changes. MakeTray comes first, since its tray is the
 * parent MakeItem needs.
 */
#include "game/kit/TrayKit.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"

namespace TrayKit {

namespace {
constexpr float kScreenWidth = 10.8f;
}

eng::Vector3 Slot(int i) { return {static_cast<float>(i) * kSlot + kFirst, 0, kItemZ}; }

// Three items give 3 x 2.7 + 1.76 + 1.35 = 11.21 units of width.
eng::Vector2 BoxSize(int n, float height) { return {static_cast<float>(n) * kSlot + kFirst + kEnd, height}; }

Tray MakeTray(eng::Transform* parent, const std::string& name, float y, float height, int count, eng::Color bar) {
    using namespace eng::kit;
    auto object = Make(name, parent).At(0, y, 0.2f).Look(kit::Flat({.size = {kScreenWidth, height},
                                                         .shape = eng::PlaceholderShape::Rectangle,
                                                         .color = bar, .order = -5}));
    auto* mask = object.Add<eng::SpriteMask>();
    mask->SetSprite(eng::Placeholder::MakeSprite(name + "Mask", {kScreenWidth, height},
                                                 eng::PlaceholderShape::Rectangle));
    auto tray = Make(name + "Items", object).At(kRightMost, 0, -0.1f);
    auto* box = tray.go()->AddComponent<eng::BoxCollider2D>();
    const eng::Vector2 size = BoxSize(count, height);
    box->SetSize(size);
    // Half the width as offset puts the box's left edge on the tray's origin, where the slots are
    // counted from.
    box->SetOffset({size.x / 2, 0});
    return {tray.transform(), box};
}

float StartMinX(int count) {
    // Five items leave two beyond the bar: -5.1 - 5.4 - 0.5 = -11. With three or fewer the max
    // gives 0 and the limit is -5.6.
    return kRightMost - kSlot * static_cast<float>(std::max(0, count - kShown)) - 0.5f;
}

eng::kit::ObjectBuilder MakeItem(eng::Transform* tray, const std::string& name, int slot, const eng::kit::Look& look) {
    const eng::Vector3 at = Slot(slot);
    auto item = eng::kit::Make(name, tray).At(at.x, at.y, at.z).Scale(kItemScale).Look(look).Box();
    item.sprite()->SetMaskInteraction(eng::SpriteMaskInteraction::VisibleInsideMask);
    item.Add<TouchSpriteRenderer>();
    return item;
}

}  // namespace TrayKit
