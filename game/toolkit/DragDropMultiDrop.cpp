/*
 * Runs a chain of stages through the inherited single-target fields. Start cuts the four lists to
 * one length, and SetDrop copies their front entries into those fields. Each hit removes the front
 * entries, then loads the next stage or finishes the item, and fires that stage's event last.
 */
#include "game/toolkit/DragDropMultiDrop.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

void DragDropMultiDrop::Start() {
    StartConcrete();
    const size_t n = std::min({trfDrops.size(), sizeDrops.size(), localPositionDrops.size(), sprOns.size()});
    const size_t most = std::max({trfDrops.size(), sizeDrops.size(), localPositionDrops.size(), sprOns.size()});
    // Lengths 3, 3, 2 and 3 give n = 2 and most = 3, so all four lists are cut to 2.
    if (n != most || n == 0) {
        eng::Log::Warning("[DragDropMultiDrop] " + name() + ": trfDrops, sizeDrops, localPositionDrops and sprOns have " +
                          std::to_string(trfDrops.size()) + ", " + std::to_string(sizeDrops.size()) + ", " +
                          std::to_string(localPositionDrops.size()) + " and " + std::to_string(sprOns.size()) +
                          " entries; only " + std::to_string(n) + " stages are used");
        trfDrops.resize(n);
        sizeDrops.resize(n);
        localPositionDrops.resize(n);
        sprOns.resize(n);
    }
    if (n == 0) {
        // SetDrop reads front(), so it must not run on empty lists.
        trfDrop = nullptr;  // no stage to reach
        return;
    }
    SetDrop();
}

void DragDropMultiDrop::SetDrop() {
    trfDrop = trfDrops.front();
    sizeDrop = sizeDrops.front();
    localPositionDrop = {localPositionDrops.front().x, localPositionDrops.front().y, 0};
    if (render) render->SetSprite(sprOns.front());
}

void DragDropMultiDrop::OnUpTrue() {
    if (trfDrops.empty()) return;
    SetOrder(LayerDrop);
    // Called while localPositionDrop still holds the slot just reached; SetDrop replaces it below.
    SlotTween(0.2f);
    trfDrops.erase(trfDrops.begin());
    sizeDrops.erase(sizeDrops.begin());
    localPositionDrops.erase(localPositionDrops.begin());
    sprOns.erase(sprOns.begin());
    if (!trfDrops.empty()) {
        // Saved before SetDrop, or a miss would return to the next stage's slot.
        posBegin = {localPositionDrop.x, localPositionDrop.y};
        SetDrop();
    } else {
        SwitchTouchOff();
        Done();
        ApplyDeactive();
    }
    TriggerEventOnUpTrue();
}

void DragDropMultiDrop::TriggerEventOnUpTrue() {
    if (eventDrops.empty()) return;
    // Copied and removed before it fires, so a listener that changes eventDrops does not disturb
    // the list being invoked.
    const eng::EventList stage = eventDrops.front();
    eventDrops.erase(eventDrops.begin());
    stage.Invoke();
}

void DragDropMultiDrop::OnUpFalse() { Return(); }

void DragDropMultiDrop::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(trfDrops);
}
