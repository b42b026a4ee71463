#pragma once
// A requirement item that snaps to the nearest free slot of a
// MultiPositionControl (within 1 unit on x and y). While it is held and
// allowed, sprOnDrags show. An early drop goes back with the level's
// penalty; a drop inside the target but near no slot is a plain miss.
#include "engine/core/Event.h"
#include "game/toolkit/IDragDropItem.h"
#include "game/toolkit/MultiPositionControl.h"
#include "game/toolkit/TouchList.h"

class DragDropRequirmentOnObjectMultiPosition : public IDragDropItem {
public:
    TouchList::Touches touchRequirments;
    TouchList::Objects sprOn;
    TouchList::Objects sprHide;
    eng::Ref<MultiPositionControl> multiPositionControl;  // required
    TouchList::Objects sprOnDrags;                        // shown while held
    eng::EventList ClickEvent;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnDown() override;
    void OnUp() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
