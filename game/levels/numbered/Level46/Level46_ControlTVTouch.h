#pragma once
// The TV's picture: CheckTV, called by the scene's event lists, switches it
// on once the TV's own bridge has been switched off (the TV was turned on);
// while that bridge is still on it does nothing, however often it runs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}
class TouchSpriteRenderer;

class Level46_ControlTVTouch : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touchTV;
    eng::Ref<eng::Transform> trfEffectTV;  // hidden at the start

    void CheckTV();
};
