#pragma once
// Routines can wait for a tween:
//   co_await Tween::MoveTo(*transform(), target, 0.5f);
//   co_await WaitForCompletion(handle);
// The routine goes on at the first routine pass after the tween has ended,
// completed or killed (a killed tween must not leave its waiter hanging),
// and at once if it already has.
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

struct WaitForCompletion : WaitUntil {
    explicit WaitForCompletion(TweenHandle tween) : WaitUntil([tween] { return !tween.IsActive(); }) {}
};

inline WaitForCompletion operator co_await(TweenHandle tween) { return WaitForCompletion(tween); }

}  // namespace eng
