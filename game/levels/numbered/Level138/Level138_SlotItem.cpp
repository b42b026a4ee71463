/*
 * Runs an item's drag from press to release through three touch handlers. Release asks SlotFor,
 * which each level answers, and either settles the item in the slot or leaves it loose where it
 * is. The level's CurrentZ is shared by the items, so each press changes it for the next.
 */
#include "game/levels/numbered/Level138/Level138_SlotItem.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level138_SlotItem::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level138_SlotItem::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level138_SlotItem::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level138_SlotItem::OnUp);
}

void Level138_SlotItem::OnDown() {
    eng::Transform& t = *transform();
    LevelScript::Pick(t, render.get(), {.order = kLayerHeld, .lift = false, .scale = kLiftedScale});
    // The front z is taken in the item's own (local) space.
    if (LevelControl* level = LevelControl::Instance.get()) {
        const eng::Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, p.y, level->CurrentZ});
        // Each press leaves the next item a z 0.01 lower, so items picked up in turn never share a
        // depth.
        level->CurrentZ -= 0.01f;
    }
}

void Level138_SlotItem::OnDrag() { LevelScript::Follow(*transform()); }

void Level138_SlotItem::OnUp() {
    eng::Transform& t = *transform();
    LevelScript::PutSound();
    eng::Tween::ScaleTo(t, 1.0f, LevelScript::kStepTime);
    // Without a box the item counts as 1 by 1, reaching 0.5 each way.
    const eng::Vector2 size = touch && touch->GetBox() ? touch->GetBox()->size() : eng::Vector2{1, 1};
    eng::Vector3 slot;
    if (SlotFor(Index, t.localPosition(), size, slot)) {
        LevelScript::Hit(t, touch.get(), slot, LevelScript::Space::Local, render.get(), kLayerPlaced, this);
        return;
    }
    // Only the sorting order drops back; the z taken on press stays.
    if (render) render->SetSortingOrder(kLayerLoose);
}
