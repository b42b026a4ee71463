#pragma once
// A drag item that settles, fires EventDone and then reports done.
#include "engine/core/Event.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropNormalActionEvent : public IDragDropItem {
public:
    eng::EventList EventDone;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
