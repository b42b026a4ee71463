/*
 * Drags the clippers and tries a cut on each release. A cut swaps the long nail for its short one
 * and drops the pair from both lists; when no short nails are left, the file is called in.
 */
#include "game/levels/numbered/Level105/Level105_NailClippers.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"
#include "game/levels/numbered/Level105/Level105_Tip.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level105_NailClippers::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDrag.Subscribe(*this, &Level105_NailClippers::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level105_NailClippers::OnUp);
    }
}

void Level105_NailClippers::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level105_NailClippers::OnUp() {
    const int i = Level105::FirstInReach(oldNails, Level105::TipOf(trfCenter, *transform()), kReach);
    if (i >= 0) {
        const auto at = static_cast<size_t>(i);
        if (eng::Transform* cut = oldNails[at].get()) cut->gameObject()->SetActive(false);
        // The lists are paired by index, so both lose the same entry. After cutting index 1 of
        // three, the old index 2 becomes 1 in each and the pairs still match.
        if (at < newNails.size()) {
            if (eng::Transform* fresh = newNails[at].get()) fresh->gameObject()->SetActive(true);
            newNails.erase(newNails.begin() + i);
        }
        oldNails.erase(oldNails.begin() + i);
        LevelScript::Effect(clip);
        if (newNails.empty()) {
            gameObject()->SetActive(false);
            if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->ShowFileNail();
            return;
        }
    }
    // Reached after a miss and after any cut but the last.
    eng::Tween::MoveTo(*transform(), kRest, 0.2f);
}
