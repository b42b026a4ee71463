#pragma once
// What the drop scenes share: the task line under the HUD, the faint
// silhouette that shows which item a slot takes, and the drag-and-drop
// items of a scene onto one slot each: the item gets its box, its touch
// bridge and the item script T (an IDragDropItem), aimed at the slot (its
// target size `window`, offset by minus half of it), coming to rest on the
// slot:
//
//   auto* book = kit::OntoSlot<DragDropNormal>(Make("Book", room).At(-2, -4).Look(...), shelf);
//   book->EventDone.AddCall(*phases, &LevelNN_AllPhase::Next);
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"

namespace kit {

// The silhouette colour of the item a slot takes: the item's own, faint.
inline eng::Color Faint(eng::Color c, float alpha = 0.35f) { return eng::Color(c.r, c.g, c.b, alpha); }

// The line that tells the player what to do, just under the HUD.
template <class Parent>
ObjectBuilder Caption(Parent&& parent, const char* text, std::string name = "Caption", int order = -50) {
    ObjectBuilder caption = Make(std::move(name), std::forward<Parent>(parent));
    caption.At(0, 5.2f).Look({.size = {9.6f, 1.6f}, .color = eng::Color(1, 1, 1, 0.6f), .label = text, .order = order});
    return caption;
}

struct SlotDrop {
    eng::Vector2 window{2, 2};  // the target size (sizeDrop); offsetDrop is minus half of it
    int held = 20;              // sorting order while held
    int placed = 5;             // sorting order once at rest on the slot
    bool back = true;           // a miss slides back to the start
};

template <class T>
T* OntoSlot(ObjectBuilder object, eng::Transform* slot, const SlotDrop& drop = {}) {
    object.Box();
    auto* touch = object.Add<TouchSpriteRenderer>();
    T* item = object.Add<T>();
    item->touch = touch;
    item->render = object.sprite();
    item->trfDrop = slot;
    item->sizeDrop = drop.window;
    item->offsetDrop = drop.window * -0.5f;
    eng::Transform* parent = object.transform()->parent();
    const eng::Vector3 at = slot->position();
    item->localPositionDrop = parent ? parent->InverseTransformPoint(at) : at;
    item->LayerDrag = drop.held;
    item->LayerDrop = drop.placed;
    item->IsMoveBegin = drop.back;
    return item;
}

}  // namespace kit
