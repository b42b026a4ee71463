#pragma once
// One item of the suitcase: lifted on a press, carried by the finger and
// put in its place (posEnd, local) when dropped within half its collider
// of it; dropped elsewhere it stays where it is, still lifted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level1a_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posEnd;  // the place in the suitcase, local

    static constexpr int kLayerHeld = 5;
    static constexpr int kLayerPlaced = -1;
    static constexpr float kLiftedScale = 1.1f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
