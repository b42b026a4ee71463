/*
 * Press, drag and release carry the sock between slots, with targetDroped remembering the slot it
 * occupies and HasItem on the slot keeping other socks out.
 */
#include "Level88_Socks_H.h"

#include "Level88_TargetDrop_H.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

// Must run while the sock stands at its table spot, before it is moved into the bag, or posBegin
// would hold the bag's place.
void Level88_Socks_H::UpdateReferences() {
    posBegin = transform()->localPosition();
    render = GetComponent<eng::SpriteRenderer>();
    boxCollider = GetComponent<eng::BoxCollider2D>();
    resetLayerDrop = render ? render->sortingOrder() : 0;
}

void Level88_Socks_H::OnMouseDown() {
    DragH::OnPress(*transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
    if (targetDroped && targetDroped->HasItem && !isCorrectPos) {
        targetDroped->SetEmptyItem();
        targetDroped = nullptr;
    }
}

void Level88_Socks_H::OnMouseDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level88_Socks_H::OnMouseUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    for (const auto& slot : trfDrops) {
        // targetDroped is set by the first slot that takes the sock, so after a wrong one the
        // remaining slots are skipped too.
        if (!slot || slot->HasItem || targetDroped) continue;
        if (!DragH::BoxRule(*transform(), *slot->transform(), distanceX, distanceY, DragH::Space::World)) continue;
        const bool correct = slot.get() == correctTrfDrop.get();
        OnUpTrue(slot->transform()->position(), correct);
        slot->SetHasItem();
        targetDroped = slot;
        if (correct) break;
    }
    // Over no free slot the sock stays where it was let go, at its held order.
}

void Level88_Socks_H::OnUpTrue(eng::Vector3 localPositionDrop, bool _correctPos) {
    isCorrectPos = _correctPos;
    DragH::SetOrder(render.get(), LayerDrop);
    // The slot's world position serves as a local goal, which needs the sock's parent unmoved and
    // unscaled at the origin.
    eng::Tween::LocalMoveTo(*transform(), localPositionDrop, DragH::kSnapTime);
    if (!_correctPos) return;
    Done();
    ActiveFalse();
}

void Level88_Socks_H::ActiveFalse() {
    if (boxCollider) boxCollider->SetEnabled(false);
}
