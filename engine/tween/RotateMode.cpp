#include "engine/tween/RotateMode.h"

#include <cmath>

namespace eng {

float TweenRotationEnd(float from, float to, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) return to;
    float d = std::fmod(to - from, 360.0f);  // (-360, 360)
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;  // a half turn either way goes the positive way
    return from + d;
}

}  // namespace eng
