#include "Level144_TrayKit.h"

#include <algorithm>

#include "Level144_DragDrop.h"
#include "Level144_Scroll.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"

namespace TrayKit {

namespace {
constexpr float kScreenWidth = 10.8f;
constexpr float kCaptionY = 5.6f;
}

Tray MakeTray(eng::Transform* parent, const std::string& name, float y, float height, int count, eng::Color bar) {
    using namespace eng::kit;
    auto object = Make(name, parent).At(0, y, 0.2f).Look(kit::Flat({.size = {kScreenWidth, height},
                                                         .shape = eng::PlaceholderShape::Rectangle,
                                                         .color = bar, .order = -5}));
    auto* mask = object.Add<eng::SpriteMask>();
    mask->SetSprite(eng::Placeholder::MakeSprite(name + "Mask", {kScreenWidth, height},
                                                 eng::PlaceholderShape::Rectangle));
    auto tray = Make(name + "Items", object).At(Level144_Scroll::kRightMost, 0, -0.1f);
    auto* box = tray.go()->AddComponent<eng::BoxCollider2D>();
    const eng::Vector2 size = Level144_Scroll::BoxSize(count, height);
    box->SetSize(size);
    box->SetOffset({size.x / 2, 0});
    return {tray.transform(), box};
}

float StartMinX(int count) {
    return Level144_Scroll::kRightMost - Level144_Scroll::kSlot * static_cast<float>(std::max(0, count - kShown)) -
           0.5f;
}

eng::kit::ObjectBuilder MakeItem(eng::Transform* tray, const std::string& name, int slot, const eng::kit::Look& look) {
    const eng::Vector3 at = Level144_Scroll::Slot(slot);
    auto item = eng::kit::Make(name, tray).At(at.x, at.y, at.z).Scale(kItemScale).Look(look).Box();
    item.sprite()->SetMaskInteraction(eng::SpriteMaskInteraction::VisibleInsideMask);
    item.Add<TouchSpriteRenderer>();
    return item;
}

eng::Transform* MakeScreen(eng::Transform* parent, const std::string& name, const std::string& caption,
                           const std::vector<Piece>& pieces, eng::Transform* placedParent, bool shown,
                           const ScreenLook& look, const AddDrag& addDrag) {
    using namespace eng::kit;
    auto screen = Make(name, parent);
    if (!shown) screen.Hidden();
    Make(name + "Caption", screen).At(0, kCaptionY, 0.1f)
        .Look({.size = {7.4f, 1.3f}, .color = eng::Color(1, 1, 1, 0.8f), .label = caption, .order = 4});
    const int count = static_cast<int>(pieces.size());
    Tray rig = MakeTray(screen, name + "Tray", look.trayY, Level144_Scroll::kHeight, count, look.bar);
    auto* scroll = rig.tray->gameObject()->AddComponent<Level144_Scroll>();
    scroll->box = rig.box;
    scroll->minX = StartMinX(count);
    for (int i = 0; i < count; ++i) {
        const Piece& p = pieces[i];
        Make(p.name + "Spot", screen).At(p.place.x, p.place.y, 0.1f)
            .Look(kit::Flat({.size = p.size, .color = look.spot, .order = 1}));
        auto guide = Make(p.name + "Guide", screen).At(p.place.x, p.place.y, 0.05f).Hidden()
                         .Look(kit::Flat({.size = p.size + eng::Vector2{0.4f, 0.4f}, .shape = eng::PlaceholderShape::Ellipse,
                                .color = look.guide, .order = 1}));
        auto placed = Make(p.name + "Placed", placedParent).Hidden();
        placed.transform()->SetPosition({p.place.x, p.place.y, 0});
        placed.Look({.size = p.size, .color = p.color, .label = p.name, .order = 3});
        auto item = MakeItem(rig.tray, p.name, i, {.size = p.size, .color = p.color, .label = p.name});
        Level144_DragDrop* drag = addDrag(item.go());
        drag->trfEnd = placed.transform();
        drag->scroll = scroll;
        drag->trfLine = guide.transform();
        scroll->trfElements.emplace_back(item.transform());
    }
    return screen;
}

}  // namespace TrayKit
