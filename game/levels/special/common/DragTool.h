#pragma once
// What the special levels' plain drag tools share: the object's own touch
// and sprite (found on the first frame, the sprite only when the scene set
// none), its start, the press, drag and release handlers subscribed on the
// first frame, the standard follow on every drag event, and the common
// moves: back to the start in 0.2 s and out to local x 14.5 in 1 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

class TouchSpriteRenderer;

namespace special {

class DragTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};  // the local position on the first frame

    void Start() override;

protected:
    virtual void OnDown() {}
    virtual void OnDrag();
    virtual void OnUp() {}
    void Order(int order);
    eng::TweenHandle Back();
    eng::TweenHandle Out();
};

}  // namespace special
