/*
 * Chooses between an item's own clip and the shared sound for picking up or putting down; both
 * functions do nothing while there is no SoundManager.
 */
#include "game/toolkit/ItemSound.h"

#include "game/core/SoundManager.h"

namespace ItemSound {

void Pick(const eng::AudioClipPtr& clip) {
    if (!SoundManager::Instance) return;
    if (clip)
        SoundManager::Instance->PlayFx(clip);
    else
        SoundManager::Instance->PickObject();
}

void Put(const eng::AudioClipPtr& clip) {
    if (!SoundManager::Instance) return;
    if (clip)
        SoundManager::Instance->PlayFx(clip);
    else
        SoundManager::Instance->PutObject();
}

}  // namespace ItemSound
