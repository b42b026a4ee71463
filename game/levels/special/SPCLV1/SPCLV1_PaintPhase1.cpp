/*
 * Gives the held scratch tool its pick sound, mist and drawing order, and ends the painting:
 * Finish cleans up the sign and the spray, then hands over to the controller for phase 2.
 */
#include "game/levels/special/SPCLV1/SPCLV1_PaintPhase1.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelControl.h"
#include "game/levels/special/SPCLV1/SPCLV1_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void SPCLV1_PaintPhase1::OnDown() {
    LevelScript::PickSound();
    HeldScratchTool::OnDown();
}

void SPCLV1_PaintPhase1::Effect(bool on) {
    if (trfSpray) trfSpray->gameObject()->SetActive(on);
    if (render) render->SetSortingOrder(on ? kLayerHeld : 0);
}

void SPCLV1_PaintPhase1::Finish() {
    // The spray goes home on this release too.
    GoHome();
    // Completes the last patches, at most 5 % of the sign.
    if (rubsheet) rubsheet->ClearInstantly();
    if (touch) touch->ActiveFalse();
    SetEnabled(false);
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
    if (SPCLV1_AllPhase* phases = SPCLV1_AllPhase::Instance.get()) phases->ShowPhase2();
}
