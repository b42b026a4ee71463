#pragma once
// The placeholder picture of a mole: its body rises out of the hole while
// "_Appear" plays, stands while it is up, sinks during "_Disappear" and is
// gone while hidden; stars circle its head while it is hit or stunned. It
// only reads the skeleton's current animation; the body takes the colour
// of the character of the slot the animation names ("M2_...": the second).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

class Level141_MoleLook : public eng::Component {
public:
    eng::Ref<eng::Transform> body;   // stands at y = 0 when up
    eng::Ref<eng::Transform> stars;
    float sunk = -1.4f;              // the body's y when it is down in the hole
    eng::Color slotColors[3] = {eng::Color::white(), eng::Color::white(), eng::Color::white()};  // by character

    void LateUpdate() override;
};
