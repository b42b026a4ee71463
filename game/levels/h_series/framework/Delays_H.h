#pragma once
// The H-series delays whose clock the scripts leave open run in real time
// (the tween library's delayed call), and die with the object that asked.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace DelayH {

// Calls `fn` on `owner` after `seconds` of real time, unless the owner is
// gone by then.
template <class T, class Fn>
eng::TweenHandle After(T& owner, float seconds, Fn fn) {
    eng::Ref<T> self(&owner);
    return eng::Tween::DelayedCall(seconds, [self, fn = std::move(fn)]() mutable {
               if (T* o = self.get()) fn(*o);
           })
        .SetLink(owner);
}

}  // namespace DelayH
