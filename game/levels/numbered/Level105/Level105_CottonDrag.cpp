/*
 * Turns press and release of the cotton pad into rubbing. A press stands the pad upright, opens
 * the gate and starts the rub; a release undoes all three, sends the pad home and then decides
 * whether the work is finished.
 */
#include "game/levels/numbered/Level105/Level105_CottonDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"

void Level105_CottonDrag::Arm() { ArmSurface(RubsheetAsset::Rubsheet::ScratchMode::Erase, false); }

void Level105_CottonDrag::OnDown() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f);
    SetGate(true);
    Rub(source, true);
}

void Level105_CottonDrag::OnUp() {
    Rub(source, false);
    SetGate(false);
    eng::Tween::LocalMoveTo(*transform(), kRest, 0.2f);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kRestAngle}, 0.2f);
    // Progress is judged only here, so polish gone in mid-stroke counts once the pad is let go.
    if (progress < kDone) return;
    HideSurface();
    if (touch) touch->ActiveFalse();
    Level105_AllPhase::Love();
    gameObject()->SetActive(false);
    if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->ShowFileNail();
}
