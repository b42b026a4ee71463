#pragma once
// A drag item that may land only in a DragDropNonDone that has landed
// itself; each landing counts one completion towards that container. An
// early drop is a plain miss, with no penalty.
#include "game/toolkit/DragDropNonDone.h"
#include "game/toolkit/IDragDropItem.h"

class DragDropRequirmentActiveDone : public IDragDropItem {
public:
    eng::Ref<DragDropNonDone> dragDropNonDone;  // required

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
