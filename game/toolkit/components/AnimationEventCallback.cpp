/*
 * An animation event passes an entry index, and that entry's listeners run within the same call or
 * from a timer later.
 */
#include "game/toolkit/components/AnimationEventCallback.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

void AnimationEventCallback::DoAnimationCallback(int indexCallback) {
    const int count = static_cast<int>(animationCallbacks.size());
    if (indexCallback < 0 || indexCallback >= count) return;
    const float delay = animationCallbacks[indexCallback].deplayTime;
    if (delay <= 0) {
        Fire(indexCallback);
        return;
    }
    // Keeps the index rather than a pointer to the entry, so the entry is looked up anew when the
    // delay ends.
    eng::Tween::DelayedCall(delay, [self = eng::Ref<AnimationEventCallback>(this), indexCallback] {
        if (const AnimationEventCallback* target = self.get()) target->Fire(indexCallback);
    });
}

void AnimationEventCallback::Fire(int indexCallback) const {
    // Tested again because the list may have become shorter during the delay; negative indexes
    // were rejected before.
    if (indexCallback < static_cast<int>(animationCallbacks.size())) animationCallbacks[indexCallback].callback.Invoke();
}

void AnimationEventCallback::RegisterMethods(eng::MethodTable& m) {
    m.Add("DoAnimationCallback", &AnimationEventCallback::DoAnimationCallback);
}
