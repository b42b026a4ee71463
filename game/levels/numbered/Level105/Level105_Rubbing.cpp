/*
 * Holds the finishing steps of the three rubbing tools. Swab and pad share Finished and then bring
 * in their next screen, while the cream brush has its own ending, timed around the foam.
 */
#include "game/levels/numbered/Level105/Level105_Rubbing.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level105_Rubbing::Finished() {
    GoHome();
    HideSurface();
    if (touch) touch->ActiveFalse();
    LevelScript::Love();
    gameObject()->SetActive(false);
}

void Level105_CottonSwab::Finish() {
    Finished();
    if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->ShowPot();
}

void Level105_CottonDrag::Effect(bool on) {
    // Upright at 0 degrees while on, back to 90 when off.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, on ? 0 : kRestAngle}, 0.2f);
}

void Level105_CottonDrag::Finish() {
    Finished();
    if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->ShowFileNail();
}

// Does not go through Finished, which would hide the surface and with it the painted cream.
void Level105_CreamBush::Finish() {
    GoHome();
    if (trfDirty) trfDirty->SetActive(false);
    LevelScript::Love();
    auto soaked = [clean = trfClean] {
        if (clean) clean->SetActive(true);
        LevelScript::Effect(8);
        eng::Tween::DelayedCall(1.0f, [] {
            if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->Outro();
        });
    };
    // With foam the outro starts 3 s after finishing (2 s fade, 1 s pause); without it, after 1 s.
    if (renderFoam)
        eng::Tween::ColorTo(*renderFoam, {1, 1, 1, 0}, kSoakSeconds).OnComplete(soaked);
    else
        soaked();
    if (touch) touch->ActiveFalse();
    gameObject()->SetActive(false);
}
