#pragma once
// A drag item that turns to its slot's angle as it lands. With
// IsChangeLayer set a miss keeps the held sorting order.
#include "engine/core/Event.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropNormalOnRotate : public IDragDropItem {
public:
    float rotate = 0;  // local z angle in the slot, degrees
    bool IsChangeLayer = false;
    eng::EventList EventDone;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
