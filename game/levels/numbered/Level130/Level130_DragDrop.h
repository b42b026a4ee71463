#pragma once
// A loose item of the place-and-brush level: lifted in front of what was
// lifted before it, carried by the finger and put in its place (posDrop,
// local) when dropped within half its collider of it; dropped elsewhere it
// stays where it fell.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level130_DragDrop : public eng::Component {
public:
    eng::Vector3 posDrop;  // local

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr int kLayerHeld = 2;
    static constexpr int kLayerPlaced = -5;
    static constexpr float kLiftedScale = 1.1f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
