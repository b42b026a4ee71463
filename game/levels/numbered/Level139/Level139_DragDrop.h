#pragma once
// A first-phase object of the phone level. Pressed it sounds, shows its
// held picture, comes over the room (sorting order 2) and grows to 1.1; it
// follows the finger. Released within 0.6 of its place (world, each axis,
// inclusive) it is finished: bridge off, a 0.2 s move onto the place, then
// the placed picture shows instead of it; the controller hears of it at
// once. Released elsewhere it goes back to where it lay (0.2 s), and its
// resting picture and order come back when it gets there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level139_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin;               // local, on the first frame
    eng::Ref<eng::Transform> posEnd;      // the placed picture, hidden until then
    eng::SpritePtr sprOn, sprOff;         // held, at rest

    static constexpr float kReach = 0.6f;
    static constexpr int kLayerHeld = 2;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
