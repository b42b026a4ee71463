#pragma once
// The key: carried to the lock, it goes in when released within 0.58 of
// the key-in-lock picture on each axis (world positions) and its tools'
// prerequisites are met; the picture then shows in its place (and the
// scene lets that open the box). Released too early it comes back with an
// angry face; released elsewhere it just comes back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level158_Key : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> posEnd;     // the key-in-lock picture, hidden until the key arrives
    TouchList::Touches touchRequirment;  // finished before the key may go in
    eng::Vector3 posBegin;               // local, on the first frame

    static constexpr float kTolerance = 0.58f;
    static constexpr int kLayerHeld = 10;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
