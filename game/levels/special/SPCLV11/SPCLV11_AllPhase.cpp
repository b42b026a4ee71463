/*
 * The tools call in here as they finish: a stage's container slides to local x 0 while the tool
 * slides out to 14.5. Each phase 2 drop first claims a slot, then asks whether it was the last.
 */
#include "game/levels/special/SPCLV11/SPCLV11_AllPhase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

void SPCLV11_AllPhase::SlideIn(eng::Transform* container) {
    if (container) eng::Tween::LocalMoveX(*container, 0, 1.0f);
}

void SPCLV11_AllPhase::Leave(eng::Transform& tool) { eng::Tween::LocalMoveX(tool, 14.5f, 1.0f); }

void SPCLV11_AllPhase::ShowPhase2() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
    SlideIn(trfPhase2.get());
}

bool SPCLV11_AllPhase::CheckTouchPhase2(const eng::Transform& pos, eng::Vector3& result) {
    const eng::Vector3 at = pos.localPosition();
    for (auto it = posPhase2.begin(); it != posPhase2.end(); ++it) {
        if (std::fabs(at.x - it->x) <= kSlot && std::fabs(at.y - it->y) <= kSlot) {
            result = *it;
            // Removing the slot stops a second item from landing on it; the copy comes first
            // because erasing invalidates the iterator.
            posPhase2.erase(it);
            return true;
        }
    }
    return false;
}

void SPCLV11_AllPhase::CheckEndPhase2(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase2, touch)) return;
    if (trfClean) trfClean->gameObject()->SetActive(true);
    LevelScript::Effect(kDoneJingle);
    Done();
}
