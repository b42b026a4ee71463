#pragma once
// How screen pixels map to world points for pointer picking and for scripted
// input. The main camera installs its own mapping; until then an orthographic
// view of half-height 5 centred on the origin, on a 540 x 960 screen, is used.
#include <functional>

#include "engine/math/Vector.h"

namespace eng {

class PointerView {
public:
    using Mapping = std::function<Vector3(const Vector3&)>;

    static constexpr float kDefaultScreenWidth = 540;
    static constexpr float kDefaultScreenHeight = 960;
    static constexpr float kDefaultOrthographicSize = 5;

    // Screen pixels (z: distance from the camera) to a world point.
    static Vector3 ScreenToWorld(const Vector3& screen);
    // World point to screen pixels.
    static Vector3 WorldToScreen(const Vector3& world);

    // Both directions must be given together; empty mappings restore the default.
    static void Set(Mapping screenToWorld, Mapping worldToScreen);
    static void ResetDefault();
};

}  // namespace eng
