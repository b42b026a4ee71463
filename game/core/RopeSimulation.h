#pragma once
// A rope drawn as a line between two points, sagging most in the middle:
// point i of n, t = i / (n - 1), lies on the straight line at t lowered by
// sin(t * pi) * ropeSag, so the ends sit on the two points.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/LineRenderer.h"

class RopeSimulation : public eng::Component {
public:
    eng::Ref<eng::Transform> startPoint, endPoint;
    int segmentCount = 10;
    float ropeSag = 2;
    eng::Ref<eng::LineRenderer> lineRenderer;
    std::vector<eng::Vector3> ropePositions;

    static std::vector<eng::Vector3> SagPoints(eng::Vector3 from, eng::Vector3 to, int count, float sag);

    void Start() override;
    void Update() override;

    void RemapRefs(const eng::RefRemap& remap) override;
};
