#pragma once
// One item on the conveyor: it rides left at its own speed and height and
// wraps from the left end back to the right. A press stops it and lifts it
// onto the finger; released within 0.58 of its place it goes there and
// stays, else it drops back onto the middle of the belt and rides on.
//
// The drop is tested where it lands: the item's position is read in its
// stage container's space, the space its place (posEnd) is written in and
// the one it moves in once placed, whatever the belt's own offset.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level161_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posEnd{0, 0, 0};  // the place, local to the stage's container
    int Layer = 1;                 // sorting order once placed
    float Speed = 1.5f;            // belt speed, units per second
    float dY = 0;                  // local y on the belt, read on the first frame
    bool StopMove = false;         // the belt does not move this item

    static constexpr float kWrapX = 9.5f;
    static constexpr float kTolerance = 0.58f;
    static constexpr int kLayerHeld = 10;

    void Start() override;
    void Update() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
