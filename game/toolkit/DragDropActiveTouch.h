#pragma once
// A drag item that wakes further touch bridges when it lands: they are
// live at once, while its own sorting order changes only when its slot
// tween ends.
#include <vector>

#include "game/toolkit/IDragDropItem.h"

class DragDropActiveTouch : public IDragDropItem {
public:
    std::vector<eng::Ref<TouchSpriteRenderer>> touchs;  // switched on after the hit

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
