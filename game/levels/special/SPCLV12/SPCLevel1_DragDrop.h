#pragma once
// An item of the bedtime level's first phase. Held, it is drawn at
// LayerDrag and follows the finger. Released within its target box
// (sizeDrop half extents around trfDrop, world, inclusive): a right item
// shows the love face, reports to its step (EndPhase1_1 in the first step,
// EndPhase1 in the second), shows its placed look and disappears; a wrong
// one shows the angry face and goes back. Released anywhere else, either
// goes back without a face. Going back is a 0.2 s local move to where it
// started, at z 0, after which it is drawn at LayerDropFalse; it may be
// picked up again at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class SPCLevel1_DragDrop : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;  // found on the first frame
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector2 sizeDrop{0.5f, 0.5f};
    eng::Ref<eng::Transform> trfDrop;
    bool IsTrue = true;
    int LayerDrag = 5;
    int LayerDropFalse = 0;
    eng::Ref<eng::Transform> trfActive;
    bool IsPhase1 = true;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
