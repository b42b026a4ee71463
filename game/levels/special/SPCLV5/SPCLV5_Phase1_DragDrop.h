#pragma once
// The placing items of the park's first two phases. Picked up: the pick
// sound, drawn at order 2; they follow the finger. Released within 0.75 of
// posDrop on each axis (local, inclusive) they move there (0.2 s), switch
// their touch off and report; anywhere else they go back to where they
// started (0.2 s), drawn at order 0.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class SPCLV5_Placing : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posDrop{0, 0, 0};  // local
    eng::Vector3 posBegin{0, 0, 0};  // local, read on the first frame

    static constexpr float kReach = 0.75f;
    static constexpr int kLayerHeld = 2;

    void Start() override;

protected:
    // After the move onto posDrop has started.
    virtual void Placed() = 0;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// A phase-1 item: placed, it is drawn at LayerDrop.
class SPCLV5_Phase1_DragDrop : public SPCLV5_Placing {
public:
    int LayerDrop = 1;

protected:
    void Placed() override;
};
