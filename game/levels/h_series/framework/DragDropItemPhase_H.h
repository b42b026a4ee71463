#pragma once
// A level task that also finishes a screen: dragged (touch input) onto the
// first free target of correctForms within `distance` (local positions), it
// is put there at once, reports the level and its screen, shows what the
// target holds and hides itself. Off target it jumps back to its start
// values, used as world coordinates. Its three sprites change their sorting
// orders only when all three are set.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/TransformTargetDrop.h"

class ItemPhase;

class DragDropItemPhase_H : public ItemGame {
public:
    std::vector<eng::Ref<TransformTargetDrop>> correctForms;  // each carries a TransformTargetPhase_H
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<ItemPhase> _itemPhase;
    eng::Ref<eng::SpriteRenderer> render1, render2, render3;
    int LayerDrag1 = 0, LayerDrag2 = 0, LayerDrag3 = 0;
    int resetLayerDrop1 = 0, resetLayerDrop2 = 0, resetLayerDrop3 = 0;
    eng::Vector2 resetPos{0, 0};
    float distance = 1;
    bool finish = false;

    void Start() override;

private:
    bool AllSprites() const { return render1 && render2 && render3; }
    void OnDown();
    void OnDrag();
    void OnUp();
};
