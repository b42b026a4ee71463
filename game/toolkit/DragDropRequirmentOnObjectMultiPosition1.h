#pragma once
// A requirement item that snaps to the nearest free slot of a
// MultiPositionControl, offset by `delta`. With IsShowShape the control's
// object (the slot shapes) shows while the item is held. An early drop goes
// back with the level's penalty; a drop near no slot is a plain miss.
#include "engine/core/Event.h"
#include "game/toolkit/IDragDropItem.h"
#include "game/toolkit/MultiPositionControl.h"
#include "game/toolkit/TouchList.h"

class DragDropRequirmentOnObjectMultiPosition1 : public IDragDropItem {
public:
    TouchList::Touches touchRequirments;
    TouchList::Objects sprOn;
    TouchList::Objects sprHide;
    eng::Ref<MultiPositionControl> multiPositionControl;  // required
    bool IsShowShape = false;
    eng::Vector3 delta{0, 0, 0};  // added to the chosen slot
    eng::EventList Events;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnDown() override;
    void OnUp() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void ShowShape(bool show) const;
};
