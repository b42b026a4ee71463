#pragma once
// The needle of the needle level. Dragged over a stage, its tip makes the
// first piece in reach drop away (one per drag event). On release it goes
// back to its rest place; a release with the stage cleared ends the stage:
// one move is counted, and either the next stage slides in with the
// counter showing its number, or, after the last, the level's task is
// reported.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class TouchSpriteRenderer;

class Level128_Needle : public eng::Component {
public:
    eng::Ref<eng::Transform> trfCenter;  // the tip

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin;
    int Index = 0;  // the current stage

    static constexpr float kReach = 0.5f;  // in x and in y, inclusive
    static constexpr float kDropY = -25;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
