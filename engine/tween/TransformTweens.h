#pragma once
// Tween kinds for transforms. Each targets its Transform (so
// Tween::KillTarget(transform) ends it) and ends silently when the transform's
// object is destroyed. Start values are read when the tween starts (after
// its delay); SetRelative() makes the end an offset from them.
//
// Single-axis kinds (MoveX, LocalMoveY, ScaleY, ...) write only their axis,
// so they run beside a tween of the other axes.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Transform;

enum class PathType { Linear };

namespace Tween {

// World position.
TweenHandle MoveTo(Transform& t, const Vector3& to, float duration);
TweenHandle MoveX(Transform& t, float x, float duration);
TweenHandle MoveY(Transform& t, float y, float duration);
TweenHandle MoveZ(Transform& t, float z, float duration);
// Local position.
TweenHandle LocalMoveTo(Transform& t, const Vector3& to, float duration);
TweenHandle LocalMoveX(Transform& t, float x, float duration);
TweenHandle LocalMoveY(Transform& t, float y, float duration);
TweenHandle LocalMoveZ(Transform& t, float z, float duration);

// Rotation to Euler angles (degrees). Fast mode takes the shorter way to
// each angle, a half turn going the positive way; FastBeyond360 turns by the
// whole difference. The tween ends on exactly the angles asked for.
TweenHandle RotateTo(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotateTo(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
TweenHandle ScaleTo(Transform& t, float uniform, float duration);
TweenHandle ScaleTo(Transform& t, const Vector3& to, float duration);
TweenHandle ScaleX(Transform& t, float x, float duration);
TweenHandle ScaleY(Transform& t, float y, float duration);
TweenHandle ScaleZ(Transform& t, float z, float duration);

// Jumps to `to` in `numJumps` arcs rising `power` above the straight line
// (a count of 0 or less is one arc). The ease applies to the whole jump.
TweenHandle JumpTo(Transform& t, const Vector3& to, float power, int numJumps, float duration);
TweenHandle LocalJumpTo(Transform& t, const Vector3& to, float power, int numJumps, float duration);

// Shakes the position around where it starts and comes back to it:
// vibrato shakes per second, each in a direction up to `randomness` degrees
// off the reverse of the last one, shrinking towards the end with fadeOut.
// Runs on Linear time unless SetEase says otherwise. The directions come
// from a fixed sequence, so runs repeat exactly.
TweenHandle ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
// Punches the local position or scale by `punch` and springs back to where
// it started, vibrato swings per second; elasticity (0..1) is how far each
// back-swing goes past the start. Linear time unless set otherwise.
TweenHandle PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenHandle PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);

// Moves through world (or local) points, from where it is at the start;
// progress is spread over the path by length, so with a Linear ease the
// speed is even.
TweenHandle PathTo(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear);
TweenHandle LocalPathTo(Transform& t, std::vector<Vector3> waypoints, float duration,
                        PathType type = PathType::Linear);

}  // namespace Tween
}  // namespace eng
