#pragma once
// A placing item, a task of the level: dropped within half its own
// collider of its place (local positions) it settles there at its placed
// sorting order and reports; dropped elsewhere, or before the object it
// waits for is finished, it stays where released and turns back to its
// resting angle.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level157_DragDropNormal : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Ref<eng::SpriteRenderer> render;
    float rotateBegin = 0;                          // local z in degrees, 0 to 360, on the first frame
    eng::Ref<TouchSpriteRenderer> touchRequirment;  // finished first, when set
    eng::Vector3 posEnd;                            // its place, local
    int Layer = 0;                                  // sorting order once placed

    static constexpr int kLayerHeld = 2;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
