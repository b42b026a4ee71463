/*
 * Bars an item from landing until the touchRequirment bridge is off. Refused ends an early drop
 * before any landing step runs, and the press and release add showing and hiding the held objects
 * to the inherited handling.
 */
#include "game/toolkit/DragDropRequirment.h"

#include "engine/core/Log.h"

void DragDropRequirment::Start() { StartConcrete(); }

void DragDropRequirment::OnDown() {
    IDragDropItem::OnDown();
    if (RequirementMet()) TouchList::SetActive(transActiveOnDrags, true);
}

void DragDropRequirment::OnUp() {
    IDragDropItem::OnUp();
    if (RequirementMet()) TouchList::SetActive(transActiveOnDrags, false);
}

void DragDropRequirment::OnUpTrue() {
    if (Refused(RequirementMet(), true)) return;
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    Done();
    ClickEvent.Invoke();
    ApplyDeactive();
    // Both must be set for the swap; otherwise the landing still completes and only a message is
    // logged.
    if (spriteNeedToChange && resultSprite)
        spriteNeedToChange->SetSprite(resultSprite);
    else
        eng::Log::Info("[DragDropRequirement] check reference spriteNeedToChange and resultSprite!");
    // Shown first and hidden second, so an object in both lists ends hidden.
    TouchList::SetActive(transActiveAfterDones, true);
    TouchList::SetActive(transDeactiveAfterDones, false);
}

void DragDropRequirment::OnUpFalse() { Return(); }

void DragDropRequirment::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(touchRequirment);
    remap.Remap(spriteNeedToChange);
    remap.Remap(transActiveAfterDones);
    remap.Remap(transDeactiveAfterDones);
    remap.Remap(transActiveOnDrags);
}
