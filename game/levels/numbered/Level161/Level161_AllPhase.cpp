/*
 * Plays the stages as a queue whose front entry is the one on the board. Each placed item leaves
 * that entry's list; the one that empties it swaps board for picture and schedules the step that
 * drops the entry, then slides in the next stage or reports the level done.
 */
#include "Level161_AllPhase.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level161_AllPhase::Start() { LevelScript::FaceCamera(canvas.get()); }

// Gives null for an item already placed, since it is off its list.
eng::Transform* Level161_AllPhase::ContainerOf(const TouchSpriteRenderer* touch) const {
    for (const Level161Data& d : Datas)
        for (const auto& t : d.touches)
            if (t.get() == touch) return d.trfParent.get();
    return nullptr;
}

void Level161_AllPhase::EndTouch(TouchSpriteRenderer* touch) {
    if (Datas.empty() || !touch) return;
    Level161Data& s = Datas.front();
    auto& list = s.touches;
    list.erase(std::remove_if(list.begin(), list.end(), [touch](const auto& t) { return t.get() == touch; }),
               list.end());
    if (s.trfParent) touch->transform()->SetParent(s.trfParent.get(), true);
    if (!list.empty()) return;
    LevelScript::Effect(s.clip);
    if (s.anim) s.anim->gameObject()->SetActive(true);
    if (s.trfParent) s.trfParent->gameObject()->SetActive(false);
    eng::Tween::DelayedCall(kShowTime, [this] { NextStage(); }).SetLink(*this);
}

void Level161_AllPhase::NextStage() {
    if (Datas.empty()) return;
    // Taken before the erase destroys the entry, as the slide still needs the picture.
    eng::Ref<eng::Transform> anim = Datas.front().anim;
    Datas.erase(Datas.begin());
    if (Datas.empty()) {
        Done();
        return;
    }
    LevelScript::Slide(anim.get(), Datas.front().trfParent.get(), kSlide);
    // The finished stage is already gone: with 8 left, 9 + 1 - 8 shows 2.
    LevelScript::ShowCount(txt.get(), kStages + 1 - static_cast<int>(Datas.size()), "/9");
}
