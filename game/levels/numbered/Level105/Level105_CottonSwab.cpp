/*
 * Opens the scratch gate while the swab is held and closes it on release, when the swab heads home
 * and the wiped share decides whether the soaking bowl comes in.
 */
#include "game/levels/numbered/Level105/Level105_CottonSwab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"

void Level105_CottonSwab::Start() {
    // Only x and y are kept, so OnUp brings the swab back at z 0 whatever depth it started from.
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    Level105_ScratchTool::Start();
}

void Level105_CottonSwab::Arm() { ArmSurface(RubsheetAsset::Rubsheet::ScratchMode::Erase, false); }

void Level105_CottonSwab::OnDown() { SetGate(true); }

void Level105_CottonSwab::OnUp() {
    SetGate(false);
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, 0.2f);
    if (progress < kDone) return;
    HideSurface();
    if (touch) touch->ActiveFalse();
    Level105_AllPhase::Love();
    gameObject()->SetActive(false);
    if (Level105_AllPhase* phase = Level105_AllPhase::Instance.get()) phase->ShowPot();
}
