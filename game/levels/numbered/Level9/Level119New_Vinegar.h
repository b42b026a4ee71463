#pragma once
// Screen 5's vinegar: released within 5 units of the target it tips over
// it and shakes four times, a drop falling at each stroke, while it empties
// (its liquid fades to white); empty, it leaves and the level's task is
// done. Released farther away it goes back to its rest point.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level119New_Vinegar : public eng::Component {
public:
    eng::Ref<eng::Transform> trfTarget;
    eng::Ref<eng::SpriteRenderer> render;  // turns white as it empties
    eng::Ref<eng::Transform> trf1, trf2;   // the two drop looks
    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr float kReach = 5.0f;
    static constexpr int kStrokes = 4;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Pour();
    void Shake();
};
