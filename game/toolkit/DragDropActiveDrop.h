#pragma once
// A drag item that lands in a counting container: on a hit it settles,
// tells its container (DropItemCount::OnActive), fires ClickEvent and
// reports done; a miss is the standard return.
#include "engine/core/Event.h"
#include "game/toolkit/IDragDropItem.h"

class DropItemCount;

class DragDropActiveDrop : public IDragDropItem {
public:
    eng::Ref<DropItemCount> drop;  // required
    eng::EventList ClickEvent;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
