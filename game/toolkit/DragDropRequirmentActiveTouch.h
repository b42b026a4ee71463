#pragma once
// A requirement item that wakes further touch bridges when it lands. An
// early drop goes back with the level's penalty.
#include <vector>

#include "game/toolkit/IDragDropItem.h"
#include "game/toolkit/TouchList.h"

class DragDropRequirmentActiveTouch : public IDragDropItem {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;  // required
    TouchList::Touches touchActive;                 // switched on after the hit

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
