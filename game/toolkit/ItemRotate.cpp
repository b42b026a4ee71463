/*
 * Runs a delayed rotation tween and leaves the follow-up work to Arrived, its completion callback.
 * The rotation starts by itself with isStart, or through OnRotate, which is also registered by
 * name.
 */
#include "game/toolkit/ItemRotate.h"
#include "game/toolkit/TouchList.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"

void ItemRotate::Start() {
    if (isStart) OnRotate();
}

void ItemRotate::OnRotate() {
    // The defaults wait 0.35 seconds and turn for 0.35, so Arrived runs after about 0.7.
    eng::Tween::LocalRotateTo(*transform(), euler, time)
        .SetDelay(timeDelay)
        .SetLink(*this)
        .OnComplete([this] { Arrived(); });
}

void ItemRotate::Arrived() {
    // Objects switch before the event lists fire, so a handler that touches the same objects has
    // the last word.
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
    for (auto& list : EventDones) list.Invoke();
    if (soundDone)
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(soundDone);
}

void ItemRotate::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(ObjActives);
    remap.Remap(ObjHides);
}

void ItemRotate::RegisterMethods(eng::MethodTable& m) { m.Add("OnRotate", &ItemRotate::OnRotate); }
