/*
 * Swaps two screens with slides that run side by side, each behind its own null check, so a
 * lacking screen skips just its slide and the tracker still reports.
 */
#include "Level154_Outro_H.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void Level154_Outro_H::RegisterMethods(eng::MethodTable& m) {
    Level146_Outro_H::RegisterMethods(m);
    m.Add("DoneLevel", &Level154_Outro_H::DoneLevel);  // the slide in place of the plain report
}

void Level154_Outro_H::DoneLevel() {
    if (eng::GameObject* next = nextPhase.get()) {
        next->SetActive(true);
        eng::Transform& t = *next->transform();
        const eng::Vector3 p = t.localPosition();
        // Only x is reset, so the screen keeps its own y and z.
        t.SetLocalPosition({kInFromX, p.y, p.z});
        eng::Tween::LocalMoveX(t, 0, kSlideSeconds)
            .SetEase(eng::Ease::OutBack)
            .OnComplete([done = actionDone_H] {
                if (Level154_ActionDone_H* a = done.get()) a->PlayAnim();
            });
    }
    if (eng::GameObject* current = currentPhase.get()) {
        // Hidden only when the slide ends, so it stays in view on its way out.
        eng::Tween::LocalMoveX(*current->transform(), kOutToX, kSlideSeconds).OnComplete([c = currentPhase] {
            if (eng::GameObject* o = c.get()) o->SetActive(false);
        });
    }
    Done();
}
