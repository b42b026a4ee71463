#pragma once
// The tween library: interpolates properties over time, on the frame's
// tween phase (after the routines resumed after Update), in creation order,
// so where two tweens write one property the later one wins.
//
//   Tween::LocalMoveTo(transform, {0, 2, 0}, 0.2f).SetEase(Ease::OutBack);
//   auto h = Tween::DelayedCall(1.0f, [this] { Next(); });   // unscaled time
//   h.Kill();                                                // no callback runs
//
// Defaults: ease OutQuad (sequences: Linear), one loop, no delay, scaled
// time (delayed calls: unscaled). Kill() does not complete; Kill(true) and
// Complete() do. A tween whose target is destroyed ends without callbacks.
// Transform kinds are in TransformTweens.h; other modules add kinds for
// their own types through TweenDriver.h.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

// Getters and setters of value tweens keep captures of up to 32 bytes inline.
template <class T>
using TweenGetter = SmallFn<T(), 32>;
template <class T>
using TweenSetter = SmallFn<void(T), 32>;

namespace Tween {

// Value tweens: the getter is read once when the tween starts, the setter is
// given each new value.
TweenHandle To(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration);
TweenHandle To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 end, float duration);
TweenHandle To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 end, float duration);
TweenHandle To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color end, float duration);

// From-to value tweens with no getter: the setter receives each value.
TweenHandle Value(float from, float to, float duration, TweenSetter<float> setter);
TweenHandle Value(Vector3 from, Vector3 to, float duration, TweenSetter<Vector3> setter);
TweenHandle Value(Color from, Color to, float duration, TweenSetter<Color> setter);

// Runs fn after `seconds`, by default in unscaled time (it keeps running
// while the game is paused by a time scale of 0). It is not tied to the
// caller: deactivating the caller does not stop it; SetLink does.
TweenHandle DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale = true);

// Ends every tween whose target is `target` (see SetTarget; transform kinds
// target their Transform). Returns how many ended.
int KillTarget(const void* target, bool complete = false);
bool IsTweening(const void* target);
// Ends every tween, running no callback.
void KillAll();
// Running top-level tweens and sequences (steps of a sequence not counted).
int TotalActive();

// One update of every tween. The frame loop calls this through its tween
// hook; unit tests may call it directly.
void Update(float scaledDt, float unscaledDt);

}  // namespace Tween
}  // namespace eng
