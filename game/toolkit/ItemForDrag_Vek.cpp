/*
 * Marks a touched target as done, switches its objects and plays its sound; hiding the target is a
 * separate, delayed request through OffActive.
 */
#include "game/toolkit/ItemForDrag_Vek.h"
#include "game/toolkit/TouchList.h"

#include "game/core/SoundManager.h"

void ItemForDrag_Vek::Done() {
    isDone = true;
    if (ObjActive) ObjActive->SetActive(isOnActive);
    if (ObjOff) ObjOff->SetActive(!isOnActive);
    // The lists ignore isOnActive, which steers just the single pair above.
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjOffs, false);
    if (sopundPut)
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(sopundPut);
}

void ItemForDrag_Vek::OffActive() {
    // A coroutine needs an active object to run on.
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideLater());
}

eng::Routine ItemForDrag_Vek::HideLater() {
    co_await eng::WaitForSeconds(timeDekay);
    gameObject()->SetActive(false);
}

void ItemForDrag_Vek::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(ObjActive);
    remap.Remap(ObjActives);
    remap.Remap(ObjOff);
    remap.Remap(ObjOffs);
}
