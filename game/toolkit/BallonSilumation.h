#pragma once
// A balloon on a string: it rises, sways in a light wind and is held within
// ropeLength of its anchor by a spring; the optional line draws the string.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace eng {
class LineRenderer;
}

class BallonSilumation : public eng::Component {
public:
    eng::Ref<eng::Transform> anchorPoint;
    float ropeLength = 2;
    float springForce = 0.75f;
    float gravityForce = -9.8f;  // negative: the balloon rises
    float airResistance = 0.98f;  // velocity factor per frame
    float windStrength = 0.02f;
    float windFrequency = 1;
    eng::Ref<eng::LineRenderer> lineRenderer;
    eng::Vector2 position;  // world x, y

    void Start() override;
    void Update() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    eng::Vector2 Velocity() const { return velocity; }

private:
    eng::Vector2 velocity{0, 0};
};
