/*
 * Lets a thrown decor item be dragged to one fixed place, posEnd. Start finds the touch bridge and
 * renderer on the same object, and OnUp compares the item's position with posEnd. A miss leaves
 * the item where it was dropped with its touch still on, so it can be picked up again.
 */
#include "game/toolkit/DragDropDecorLife.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

void DragDropDecorLife::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &DragDropDecorLife::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &DragDropDecorLife::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &DragDropDecorLife::OnUp);
}

void DragDropDecorLife::OnDown() {
    if (SoundManager::Instance) SoundManager::Instance->PickObject();
    // Order 10 holds while the item is carried; landing changes it to Layer and a miss to 0.
    if (render) render->SetSortingOrder(10);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f);
}

void DragDropDecorLife::OnDrag() { DragFollow::TowardPointer(*transform()); }

void DragDropDecorLife::OnUp() {
    if (SoundManager::Instance) SoundManager::Instance->PutObject();
    eng::Vector3 p = transform()->position();
    eng::Vector2 size = touch && touch->GetBox() ? touch->GetBox()->size() : eng::Vector2{1, 1};
    // The item's centre must lie within half the box size of posEnd, edges included: with a box 2
    // wide and posEnd.x at 5, x from 4 to 6 is a hit.
    bool hit = std::fabs(p.x - posEnd.x) <= 0.5f * size.x && std::fabs(p.y - posEnd.y) <= 0.5f * size.y;
    if (hit) {
        if (trfShadow) trfShadow->SetActive(true);
        eng::Tween::MoveTo(*transform(), posEnd, 0.2f);
        if (render) render->SetSortingOrder(Layer);
        // With touch off, a landed item can't be lifted and reported done a second time.
        if (touch) touch->ActiveFalse();
        Done();
    } else {
        if (render) render->SetSortingOrder(0);
        eng::Tween::LocalRotateTo(*transform(), {0, 0, beginRotate}, 0.2f);
    }
}

void DragDropDecorLife::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(render);
    remap.Remap(trfShadow);
}
