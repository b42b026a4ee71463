#pragma once
// A counting-container item drawn by several sprites that are re-ordered
// together. Its press only grows and straightens it (no depth change, no
// sorting layer, no pick sound); on a hit it settles and reports done
// without telling any container; a miss never slides back.
#include <vector>

#include "game/toolkit/DragDropActiveDrop.h"

class DragDropNormalMultiObject : public DragDropActiveDrop {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> listSprites;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnDown() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void SetOrders(int order) const;
};
