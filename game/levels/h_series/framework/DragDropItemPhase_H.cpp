/*
 * Carries a three-sprite item to a target and, on a hit, finishes both the level task and the
 * screen task it belongs to. Start keeps the position and the three orders that a miss restores.
 * Release is the deciding step: it searches the targets, then either resets the item or places it,
 * marks the target and reports. The finish flag makes later presses and drags do nothing.
 */
#include "DragDropItemPhase_H.h"

#include "DragTemplate_H.h"
#include "ItemPhase.h"
#include "TransformTargetPhase_H.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void DragDropItemPhase_H::Start() {
    finish = false;
    DragH::Subscribe(touch.get(), *this, &DragDropItemPhase_H::OnDown, &DragDropItemPhase_H::OnDrag,
                     &DragDropItemPhase_H::OnUp);
    const eng::Vector3 p = transform()->localPosition();
    resetPos = {p.x, p.y};
    // The orders are saved, raised and restored under this same test, so a set with a sprite
    // missing keeps its orders throughout.
    if (AllSprites()) {
        resetLayerDrop1 = render1->sortingOrder();
        resetLayerDrop2 = render2->sortingOrder();
        resetLayerDrop3 = render3->sortingOrder();
    }
}

void DragDropItemPhase_H::OnDown() {
    if (finish) return;
    // The item keeps its angle when pressed, which is why no start angle is stored for a miss.
    DragH::OnPress(*touch->transform(), {.sound = DragH::Sound::Random, .turnUpright = false});
    if (AllSprites()) {
        render1->SetSortingOrder(LayerDrag1);
        render2->SetSortingOrder(LayerDrag2);
        render3->SetSortingOrder(LayerDrag3);
    }
}

void DragDropItemPhase_H::OnDrag() {
    if (!finish) DragH::Follow(*touch->transform());
}

void DragDropItemPhase_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {.sound = DragH::Sound::Random});
    TransformTargetDrop* target = DragH::CircleRule(*transform(), correctForms, distance, DragH::Space::Local);
    if (!target) {
        finish = false;
        // No renderer is passed, because Fail restores one order and this item has three to put
        // back below.
        DragH::Fail(*transform(), DragH::Failure::JumpsBack, {.pos = resetPos}, nullptr);
        if (AllSprites()) {
            render1->SetSortingOrder(resetLayerDrop1);
            render2->SetSortingOrder(resetLayerDrop2);
            render3->SetSortingOrder(resetLayerDrop3);
        }
        return;
    }
    DragH::SnapOnto(*transform(), *target->transform(), DragH::Snap::Instant);
    finish = true;
    // Marks the target as taken, so the search in a later release of another item passes it over.
    target->SetHasItem();
    Done();
    if (_itemPhase) _itemPhase->Done();
    // Shows the target's content before the item hides, so the one takes over from the other. A
    // target without the component is simply left as it is.
    if (auto* reveal = target->GetComponent<TransformTargetPhase_H>()) reveal->SetActiveItem();
    gameObject()->SetActive(false);
}
