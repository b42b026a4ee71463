/*
 * Scrolls a tray by adding up the pointer's steps between drag events, and closes the gap when an
 * item is taken out. Both paths share the tray's local x and minX, so removal must keep the range,
 * the box and the item list in step.
 */
#include "game/levels/numbered/common/Level144_Scroll.h"

#include <algorithm>

#include "game/levels/numbered/Level144/Level144_DragDrop.h"
#include "engine/core/GameObject.h"
#include "game/toolkit/DragFollow.h"

namespace {
eng::Vector3 PointerAtZ0() {
    const eng::Vector2 w = DragFollow::PointerWorld();
    return {w.x, w.y, 0};
}
}  // namespace

eng::Vector3 Level144_Scroll::InParent(eng::Vector3 world) const {
    const eng::Transform* parent = transform()->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void Level144_Scroll::OnMouseDown() { oldMouse = PointerAtZ0(); }

// A step that would reach or pass a limit is dropped whole, not clamped. oldMouse still advances,
// so the tray answers at once when the finger turns back.
void Level144_Scroll::OnMouseDrag() {
    const eng::Vector3 mouse = PointerAtZ0();
    const float dx = InParent(mouse).x - InParent(oldMouse).x;
    oldMouse = mouse;
    eng::Transform& t = *transform();
    const eng::Vector3 p = t.localPosition();
    const float newX = p.x + dx;
    if (minX < newX && newX < kRightMost) t.SetLocalPosition({newX, p.y, p.z});
}

// Call it once for each item taken: minX shifts even if trf is not in the list. Taking the first
// item moves the second from x 4.46 to 1.76.
void Level144_Scroll::OnRemove(eng::Transform* trf) {
    if (trf) trf->gameObject()->SetActive(false);
    std::erase_if(trfElements, [trf](const eng::Ref<eng::Transform>& e) { return e.get() == trf; });
    if (box) {
        const eng::Vector2 size = BoxSize(GetCount(), Height());
        box->SetSize(size);
        box->SetOffset({size.x / 2, 0});
    }
    transform()->SetLocalPosition({kRightMost, 0, 0});
    for (int i = 0; i < GetCount(); ++i) {
        eng::Transform* item = trfElements[i].get();
        if (!item) continue;
        item->SetLocalPosition(Slot(i));
        SetPosBegin(*item, Slot(i));
    }
    minX += kSlot;
}

void Level144_Scroll::SetPosBegin(eng::Transform& item, eng::Vector3 pos) const {
    // A level-145 item is a kind of level-144 item, so one lookup finds both.
    if (auto* drag = item.GetComponent<Level144_DragDrop>()) drag->posBegin = pos;
}
