/*
 * Slides the level from screen to screen and, midway, swaps the box for its lid. OnNextPhase2
 * tells its two calls apart by whether trfLib is active: the first folds the mirror, raises the
 * lid and resets the tools, the second leaves for the decorating screens.
 */
#include "Level95_AllPhase.h"

#include "Level95_Tools.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {
void HintStep() {
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}
}  // namespace

void Level95_AllPhase::OnNextPhase1_2() {
    LevelScript::Slide(trfPhase1_1.get(), trfPhase1_2.get(), LevelScript::kSlideLeft);
    HintStep();
}

void Level95_AllPhase::OnNextPhase2() {
    if (trfLib && trfLib->gameObject()->activeSelf()) {
        // Only the slide waits; the effect and the hiding below happen at once.
        eng::Tween::DelayedCall(kLidWait, [this] {
            LevelScript::Slide(trfPhase1.get(), trfPhase2.get(), LevelScript::kSlideLeft);
        }).SetLink(*this);
        if (trfClean) trfClean->gameObject()->SetActive(true);
        LevelScript::Effect(8);
        for (const auto& t : trfCloseEndPhase1)
            if (t) t->gameObject()->SetActive(false);
        HintStep();
        return;
    }
    if (!trfMirror) return;
    // The tools are reset only when the fold ends, so they wake with the lid already active.
    eng::Tween::ScaleY(*trfMirror, 0, kFold).SetLink(*this).OnComplete([this] {
        if (trfLib) {
            trfLib->gameObject()->SetActive(true);
            eng::Tween::ScaleY(*trfLib, 1, kFold).SetLink(*this);
        }
        if (cleaningGel && cleaningGel->touch) cleaningGel->touch->ActiveTrue();
        if (brush2) brush2->OnReset();
        if (wash) wash->OnReset();
        if (wiper) wiper->OnReset();
        if (trfMirror) trfMirror->gameObject()->SetActive(false);
    });
}

void Level95_AllPhase::OnNextPhase3() {
    LevelScript::Slide(trfPhase2.get(), trfPhase3.get(), LevelScript::kSlideLeft);
    HintStep();
}
