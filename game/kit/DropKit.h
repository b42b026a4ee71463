#pragma once
// The drag-and-drop items of a scene onto one slot each: the item gets its
// box, its touch bridge and the item script T (an IDragDropItem), aimed at
// the slot (its target size `window`, offset by minus half of it), coming
// to rest on the slot:
//
//   auto* book = kit::OntoSlot<DragDropNormal>(Make("Book", room).At(-2, -4).Look(...), shelf);
//   book->EventDone.AddCall(*phases, &LevelNN_AllPhase::Next);
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"

namespace kit {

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
