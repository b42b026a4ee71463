#pragma once
// How the level's hand tools find what they work on: the first entry of a
// list (in list order) whose position lies within a box around a point.
#include <cmath>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/toolkit/LevelScript.h"

namespace Level105 {

// The index of the first live entry within |dx| <= half.x and |dy| <= half.y
// of `point` (world), or -1.
template <class T>
int FirstInReach(const std::vector<eng::Ref<T>>& list, const eng::Vector3& point, eng::Vector2 half) {
    const auto it = LevelScript::FirstWithin(list, {point.x, point.y}, {.half = half}, [](const eng::Ref<T>& e) {
        return e ? e->transform()->position() : eng::Vector3{INFINITY, INFINITY, 0};  // gone: out of reach
    });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The tool's working point: its tip when it has one, else itself.
inline eng::Vector3 TipOf(const eng::Ref<eng::Transform>& tip, const eng::Transform& tool) {
    return tip ? tip->position() : tool.position();
}

}  // namespace Level105
