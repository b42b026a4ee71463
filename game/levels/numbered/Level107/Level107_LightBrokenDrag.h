#pragma once
// The broken bulb out of the socket: thrown into the bin it drops in;
// dropped anywhere else it goes back into the socket at full size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level107_LightBrokenDrag : public eng::Component {
public:
    eng::Ref<eng::Transform> trfDrop;  // the bin's mouth
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr float kHeldScale = 0.37f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
