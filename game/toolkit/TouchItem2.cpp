/*
 * A tap handler subscribed at start either charges a penalty and leaves the bridge on for another
 * try, or completes the task.
 */
#include "game/toolkit/TouchItem2.h"

#include "game/core/SoundManager.h"

void TouchItem2::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &TouchItem2::OnDown);
}

void TouchItem2::OnDown() {
    if (!TouchList::AllOff(touchRequirment)) {
        OnReduceLive();
        return;
    }
    if (clip && SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
    // Start subscribes this handler only when touch is set.
    touch->ActiveFalse();
    Events.Invoke();
    Done();
}

void TouchItem2::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(touchRequirment);
}
