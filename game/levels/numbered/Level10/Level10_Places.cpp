/*
 * Passes face and sound requests on to the shared EmojiControl and SoundManager instances; a call
 * does nothing while its instance is null.
 */
#include "game/levels/numbered/Level10/Level10_Places.h"

#include "game/core/EmojiControl.h"
#include "game/core/SoundManager.h"

namespace Level10 {

void Love() {
    if (EmojiControl* face = EmojiControl::Instance.get()) face->OnLove();
}
void Angry() {
    if (EmojiControl* face = EmojiControl::Instance.get()) face->OnAngry();
}
void Pick() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PickObject();
}
void Put() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PutObject();
}

}  // namespace Level10
