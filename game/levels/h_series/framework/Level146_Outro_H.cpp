/*
 * Takes reported pieces off a list and, once it is empty, chains two delayed calls, Outro and then
 * DoneLevel, before reporting its own task.
 */
#include "Level146_Outro_H.h"

#include <algorithm>

#include "game/core/SoundManager.h"

void Level146_Outro_H::RegisterMethods(eng::MethodTable& m) {
    // Invoke is given these names as strings, so both spellings must stay the same.
    m.Add("Outro", &Level146_Outro_H::Outro);
    m.Add("DoneLevel", &Level146_Outro_H::DoneLevel);
}

void Level146_Outro_H::Start() {
    if (vfxDone) vfxDone->SetActive(false);
}

void Level146_Outro_H::TrackDoneLevel(ItemGame* _item) {
    // The test of _item keeps a null report from matching an empty list entry.
    auto it = std::find_if(itemGames.begin(), itemGames.end(),
                           [_item](const eng::Ref<ItemGame>& r) { return _item && r.get() == _item; });
    if (it != itemGames.end()) itemGames.erase(it);
    if (itemGames.empty()) Invoke("Outro", kOutroDelay);
}

void Level146_Outro_H::Outro() {
    if (clipClean && SoundManager::Instance) SoundManager::Instance->PlayFx(clipClean);
    if (vfxDone) vfxDone->SetActive(true);
    if (emoji) emoji->OnLove();
    Invoke("DoneLevel", kDoneDelay);
}

void Level146_Outro_H::DoneLevel() { Done(); }
