/*
 * Builds a whole screen and wires it for play: each piece gets a spot, a guide, a placed picture
 * and a tray item, and the item's drag script is given the other objects it drives. The scroll
 * script holds the items in piece order, and its count reaching zero is what later ends the
 * screen.
 */
#include "Level144_TrayKit.h"

#include "Level144_DragDrop.h"
#include "engine/kit/WordsOf.h"
#include "game/levels/numbered/common/Level144_Scroll.h"
#include "engine/render/Placeholder.h"
#include "game/kit/LevelKit.h"

namespace TrayKit {

namespace {
constexpr float kCaptionY = 5.6f;
}

eng::Transform* MakeScreen(eng::Transform* parent, const std::string& name, const std::string& caption,
                           const std::vector<Piece>& pieces, eng::Transform* placedParent, bool shown,
                           const ScreenLook& look, const AddDrag& addDrag) {
    using namespace eng::kit;
    auto screen = Make(name, parent);
    // A later screen is built in full but stays hidden until the level's controller steps to it.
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
        auto spot = Make(p.name + "Spot", screen).At(p.place.x, p.place.y, 0.1f)
                        .Look(kit::Flat({.size = p.size, .color = look.spot, .order = 1}));
        // The guide is 0.4 larger than the piece each way, so a 1.3 by 1.3 piece gets a 1.7 by 1.7
        // ellipse that shows around its spot.
        auto guide = Make(p.name + "Guide", screen).At(p.place.x, p.place.y, 0.05f).Hidden()
                         .Look(kit::Flat({.size = p.size + eng::Vector2{0.4f, 0.4f}, .shape = eng::PlaceholderShape::Ellipse,
                                .color = look.guide, .order = 1}));
        auto placed = Make(p.name + "Placed", placedParent).Hidden();
        // Set in world space, because placedParent need not stand where the screen does.
        placed.transform()->SetPosition({p.place.x, p.place.y, 0});
        placed.Look({.size = p.size, .color = p.color, .label = eng::kit::WordsOf(p.name), .order = 3});
        // Each spot takes one item: a faint copy of it says which.
        kit::ShowsWhatItTakes(spot.transform(), *placed.go());
        auto item = MakeItem(rig.tray, p.name, i, {.size = p.size, .color = p.color, .label = eng::kit::WordsOf(p.name)});
        // The caller's choice of script decides whose NextPhase runs when the tray empties. The
        // result is used at once, so it must not be null.
        Level144_DragDrop* drag = addDrag(item.go());
        drag->trfEnd = placed.transform();
        drag->scroll = scroll;
        drag->trfLine = guide.transform();
        scroll->trfElements.emplace_back(item.transform());
    }
    return screen;
}

}  // namespace TrayKit
