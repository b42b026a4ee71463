#pragma once
// The new bulb, loose on the shelf: put under the empty socket it becomes
// the screwable bulb there and unlocks the switch; dropped elsewhere it goes
// back to the shelf, small and lying on its side.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {
class SpriteRenderer;
}
class Level107_Switch;
class TouchSpriteRenderer;

class Level107_LightDrag : public eng::Component {
public:
    eng::Ref<Level107_Switch> level107_Switch;
    eng::Ref<eng::Transform> trfLight;  // the screwable new bulb in the socket
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr float kShelfScale = 0.45f;
    static constexpr float kShelfX = 3.82f;
    static constexpr float kShelfY = -0.915f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
