#pragma once
// A straight rope drawn between two points, refreshed every frame.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {
class LineRenderer;
}

class RopeRenderer : public eng::Component {
public:
    eng::Ref<eng::LineRenderer> lineRenderer;
    eng::AnimationCurve curve;  // kept for the scene; no operation reads it
    float waveSize = 0;         // kept for the scene; no operation reads it
    eng::Ref<eng::Transform> startPoint, endPoint;
    int segmentCount = 2;
    float moveTime = 0;  // kept for the scene; no operation reads it

    void Start() override;
    void Update() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    // Spreads segmentCount points evenly from start to end. Needs at least
    // two segments' points on the line; otherwise it leaves the line alone.
    void OnRenderLine();
};
