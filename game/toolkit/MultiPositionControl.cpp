/*
 * Matches a point to a list of slots and hands slots out, using them up where asked. Rotations sit
 * in a parallel list that may be shorter, a missing one reading as 0.
 */
#include "game/toolkit/MultiPositionControl.h"

#include <cmath>

bool MultiPositionControl::GetPositionByDistance(const eng::Vector3& position, float radius, float& rotate,
                                                 eng::Vector3& result) {
    rotate = 0;
    int match = -1;
    for (size_t i = 0; i < localPositions.size(); ++i) {
        const eng::Vector3& slot = localPositions[i];
        // The loop does not stop at a match, so the last one wins: with slots at x 0 and 1 on one
        // y and radius 0.6, x 0.5 takes the second.
        if (std::fabs(position.x - slot.x) <= radius && std::fabs(position.y - slot.y) <= radius) {
            match = static_cast<int>(i);
            result = slot;
            rotate = i < rotates.size() ? rotates[i] : 0.0f;
        }
    }
    if (match < 0) return false;
    // Both lists lose the same index, so later slots keep their own rotations.
    if (IsRemove) {
        localPositions.erase(localPositions.begin() + match);
        if (static_cast<size_t>(match) < rotates.size()) rotates.erase(rotates.begin() + match);
    }
    return true;
}

eng::Vector3 MultiPositionControl::GetPosition() {
    if (localPositions.empty()) return {0, 0, 0};
    const eng::Vector3 first = localPositions.front();
    // The slot is used up here whatever IsRemove says.
    localPositions.erase(localPositions.begin());
    return first;
}
