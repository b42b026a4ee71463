#pragma once
// A requirement item (every bridge of touchRequirments off) that shows and
// hides objects and turns to its slot angle at once when it lands. An early
// drop goes back with the level's penalty.
#include "engine/core/Event.h"
#include "game/toolkit/IDragDropItem.h"
#include "game/toolkit/TouchList.h"

class DragDropRequirmentOnObject : public IDragDropItem {
public:
    TouchList::Touches touchRequirments;
    TouchList::Objects sprOn;    // shown after the hit
    TouchList::Objects sprHide;  // hidden after the hit
    float rotate = 0;            // local z angle after the hit, degrees
    eng::EventList EventDone;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
