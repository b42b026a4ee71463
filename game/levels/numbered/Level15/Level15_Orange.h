#pragma once
// The orange: dropped into the open jar it settles there and reports; on a
// closed jar or anywhere else it turns back (and slides back to its start
// when IsMoveBegin).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/toolkit/IDragDropItem.h"

class Level15_Lid;

class Level15_Orange : public IDragDropItem {
public:
    bool IsChangeLayer = false;  // keep the sorting order after a miss
    eng::Ref<Level15_Lid> lid;
    eng::EventList EventDone;  // raised when the orange lands in the jar

protected:
    void Start() override { StartConcrete(); }
    void OnUpTrue() override;
    void OnUpFalse() override;
};
