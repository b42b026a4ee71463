#pragma once
// A mixing item: dropped onto its partner (within half its own collider of
// it, world positions) both go and the result shows where they met;
// dropped elsewhere it stays where released and turns back to its resting
// angle. It reports nothing (it derives from ItemGame like the level's
// other items, but only placing items are tasks).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level157_DragDropMix : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Ref<eng::SpriteRenderer> render;
    float rotateBegin = 0;              // local z in degrees, 0 to 360, on the first frame
    eng::Ref<eng::Transform> trfMix;    // the partner
    eng::Ref<eng::Transform> trfValue;  // the result, hidden until the mix

    static constexpr int kLayerHeld = 2;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
