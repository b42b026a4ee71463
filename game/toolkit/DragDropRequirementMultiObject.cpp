/*
 * Drags an item made of several sprites and changes its target's look on landing. Start finds the
 * target's renderer once, and a hit must pass the requirement before the item settles. A miss puts
 * the sprites at order 0 and turns the item back.
 */
#include "game/toolkit/DragDropRequirementMultiObject.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

void DragDropRequirementMultiObject::Start() {
    DragDropRequirment::Start();
    // Replaces any renderer set by the scene; if the target has none, the sprite change is
    // skipped.
    transDropSprite = trfDrop ? trfDrop->GetComponent<eng::SpriteRenderer>() : nullptr;
}

void DragDropRequirementMultiObject::SetOrders(int order) const {
    for (const auto& r : listSprites)
        if (r) r->SetSortingOrder(order);
}

void DragDropRequirementMultiObject::OnDown() {
    eng::Transform* t = Moved();
    StopOwnTweens();
    Own(eng::Tween::ScaleTo(*t, eng::Vector3{1.1f, 1.1f, 1.1f}, 0.1f));
    Own(eng::Tween::RotateTo(*t, eng::Vector3{0, 0, 0}, 0.2f));
    SetOrders(LayerDrag);
}

void DragDropRequirementMultiObject::OnUpTrue() {
    // The false asks for no penalty, unlike the parent's check.
    if (Refused(RequirementMet(), false)) return;
    SetOrders(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    Done();
    ApplyDeactive();
    if (transDropSprite) transDropSprite->SetSprite(spriteTargetDone);
    // Turns off the renderers, not their objects.
    if (hideSpriteAfterDone)
        for (const auto& r : listSprites)
            if (r) r->SetEnabled(false);
}

void DragDropRequirementMultiObject::OnUpFalse() {
    SetOrders(0);
    RotateBack(0.2f);
}

void DragDropRequirementMultiObject::RemapRefs(const eng::RefRemap& remap) {
    DragDropRequirment::RemapRefs(remap);
    remap.Remap(listSprites);
    remap.Remap(transDropSprite);
}
