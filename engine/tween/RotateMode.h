#pragma once
// How a rotation tween gets from its start angle to its target (z, degrees).
namespace eng {

enum class RotateMode {
    // The shorter way to the target angle; a half turn goes the positive way.
    Fast,
    // The same as Fast for a rotation about z alone: the shorter way.
    ShortestWay,
    // Turns by the whole difference, past 360 degrees if that is what it is.
    FastBeyond360,
};

// The angle a rotation from `from` towards `to` ends on while it moves: the
// path is from -> TweenRotationEnd(...), linearly in eased progress.
float TweenRotationEnd(float from, float to, RotateMode mode);

}  // namespace eng
