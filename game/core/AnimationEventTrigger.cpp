/*
 * Method names are registered as text, so each string has to stay in step with whatever animation
 * event or scene wiring refers to it.
 */
#include "game/core/AnimationEventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/SoundManager.h"

void AnimationEventTrigger::ActiveFalse() { gameObject()->SetActive(false); }

void AnimationEventTrigger::PlayFx() {
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}

void AnimationEventTrigger::RegisterMethods(eng::MethodTable& m) {
    m.Add("ActiveFalse", &AnimationEventTrigger::ActiveFalse);
    m.Add("ActionEvent", &AnimationEventTrigger::ActionEvent);
    m.Add("PlayFx", &AnimationEventTrigger::PlayFx);
}

void PlayFX::ShowFX() {
    if (!vfx) return;
    vfx->Stop();
    vfx->Play();
}

void PlayFX::RegisterMethods(eng::MethodTable& m) { m.Add("ShowFX", &PlayFX::ShowFX); }

void DontDestroyObject::Awake() {
    // The child count is read once, at Awake, so children attached later do not save the object.
    if (transform()->childCount() == 0)
        eng::Destroy(gameObject());
    else
        eng::DontDestroyOnLoad(gameObject());
}
