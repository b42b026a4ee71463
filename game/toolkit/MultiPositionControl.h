#pragma once
// A set of slot positions, each with its angle, that dragged items snap to.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class MultiPositionControl : public eng::Component {
public:
    std::vector<eng::Vector3> localPositions;
    std::vector<float> rotates;  // degrees, one per position
    bool IsRemove = false;       // a matched slot leaves both lists

    // The last slot, in list order, within `radius` of `position` on x and
    // on y (inclusive, z ignored) goes to `result` and its angle to
    // `rotate`; `result` is left alone when none matches. A slot without
    // its angle gets 0.
    bool GetPositionByDistance(const eng::Vector3& position, float radius, float& rotate, eng::Vector3& result);
    // Takes the first position out of the list; (0, 0, 0) when it is empty.
    eng::Vector3 GetPosition();
    std::vector<eng::Vector3>& GetLocalPositions() { return localPositions; }
};
