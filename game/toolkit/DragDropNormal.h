#pragma once
// The plain drag item with an event on each outcome: a hit settles, fires
// EventDone and reports done; a miss returns (to LayerFasle's order when
// IsChangeLayer is set) and then fires EventFail.
#include "engine/core/Event.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropNormal : public IDragDropItem {
public:
    bool IsChangeLayer = false;
    int LayerFasle = 0;  // sorting order after a miss when IsChangeLayer is set
    eng::EventList EventDone;
    eng::EventList EventFail;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
