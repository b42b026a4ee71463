#pragma once
// What the bag-repair tools share: the touch bridge and own sprite found on
// the first frame, the press, drag and release handlers, the
// sorting order raised while held, and the ways back.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level122_Tool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr int kHeldOrder = 2;
    static constexpr float kBackSeconds = 0.2f;

    void Start() override;


protected:
    virtual void OnDown() = 0;
    virtual void OnUp() = 0;
    // Moves 0.9 of the way to the finger.
    virtual void OnDrag();
    // The own sprite's order.
    void SetOrder(int order) const;
    // Back to a local point in 0.2 s.
    void Back(eng::Vector3 local) const;
    // The touch off: the tool is finished for whoever waits on it.
    void TouchOff() const;
};
