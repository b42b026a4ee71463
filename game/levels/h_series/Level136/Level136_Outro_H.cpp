/*
 * Counts the panes down through SetDoneStep and, once the list is empty, starts the fade and two
 * timed calls. Invoke finds Outro and DoneLevel by the names given in RegisterMethods, so the
 * strings must match.
 */
#include "Level136_Outro_H.h"

#include <algorithm>

#include "engine/render/RenderTweens.h"
#include "game/core/SoundManager.h"

void Level136_Outro_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("Outro", &Level136_Outro_H::Outro);
    m.Add("DoneLevel", &Level136_Outro_H::DoneLevel);
}

void Level136_Outro_H::SetDoneStep(ItemGame* item) {
    auto it = std::find_if(itemGames.begin(), itemGames.end(),
                           [item](const eng::Ref<ItemGame>& r) { return item && r.get() == item; });
    if (it != itemGames.end()) itemGames.erase(it);
    if (!itemGames.empty()) return;
    if (lastPicture) {
        // The clip is captured by value, so the callback doesn't need this object.
        eng::Tween::FadeTo(*lastPicture, 1, kFadeSeconds).OnComplete([clip = clipDone] {
            if (clip && SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
        });
    }
    Invoke("Outro", kSweepAfter);
    Invoke("DoneLevel", kDoneAfter);
}

void Level136_Outro_H::Outro() {
    if (!mat) return;
    // The shine rests at 1, so it must go back to 0 for the sweep to have a way to run.
    mat->SetFloat(kShine, 0);
    eng::Tween::FloatTo(*mat, kShine, 1, kSweepSeconds)
        .SetEase(eng::Ease::OutQuart)
        .OnComplete([fx = vfx] {
            if (eng::GameObject* o = fx.get()) o->SetActive(true);
        });
}

void Level136_Outro_H::DoneLevel() { Done(); }
