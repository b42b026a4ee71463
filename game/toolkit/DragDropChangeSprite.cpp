/*
 * Settles the item and changes the sprite and objects before Events fires, so its listeners find
 * the new look in place.
 */
#include "game/toolkit/DragDropChangeSprite.h"

#include "game/toolkit/TouchList.h"

void DragDropChangeSprite::Start() { StartConcrete(); }

void DragDropChangeSprite::OnUpTrue() {
    Settle(false);
    if (sprRender) sprRender->SetSprite(sprOn);
    TouchList::SetActive(trfActive, true);
    // Hiding comes second, so an object set in both fields ends up hidden.
    TouchList::SetActive(trfHide, false);
    Events.Invoke();
    Done();
}

void DragDropChangeSprite::OnUpFalse() { Return(); }

void DragDropChangeSprite::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(sprRender);
    remap.Remap(trfActive);
    remap.Remap(trfHide);
}
