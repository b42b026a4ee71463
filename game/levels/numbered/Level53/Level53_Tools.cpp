/*
 * Adds the gating, mirroring and handover of two tools to the held scratch tool base. A press sets
 * Active only if the base class ends up holding the tool, and only then do meter readings reach
 * progress. When the spray finishes, it reconfigures the shared surface for the duster, whose own
 * finish raises the closing event.
 */
#include "Level53_Tools.h"

#include "engine/tween/Tween.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level53_Tool::Start() {
    HeldScratchTool::Start();
    // This tool's own ear on the meter, open only while Active.
    StopListening();
    if (eraseProgress) heard_ = eraseProgress->OnProgress.Subscribe(*this, [this](float value) {
        if (Active) progress = value;
    });
    Active = false;
}

void Level53_Tool::OnDestroy() {
    if (heard_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(heard_);
    heard_ = 0;
}

void Level53_Tool::OnDown() {
    // Cleared first, so a refused press cannot inherit Active from an earlier good one.
    Active = false;
    HeldScratchTool::OnDown();
    if (Held()) Active = true;
}

void Level53_Tool::OnUp() {
    GoHome();
    HeldScratchTool::OnUp();
}

void Level53_Tool::Refused() {
    GoHome();
    LevelMechanics::ReduceLive();
}

void Level53_Wash::OnDrag() {
    HeldScratchTool::OnDrag();
    const bool right = DragFollow::PointerWorld().x > 0;
    transform()->SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
    if (rubsheet) rubsheet->offset = {right ? kNozzle.x : -kNozzle.x, kNozzle.y, 0};
}

void Level53_Wash::Finish() {
    if (touch) touch->ActiveFalse();
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
    // The delayed reset is linked to the duster, so it does not hang on the spray, which hides
    // itself below.
    if (wiper) wiper->OnReset();
    ScratchSteps::SetBrush(rubsheet.get(), kDusting);
    if (trfDirty) trfDirty->SetActive(false);
    Event.Invoke();
    gameObject()->SetActive(false);
}

void Level53_FeatherDuster::OnReset() {
    eng::Tween::DelayedCall(kResetDelay, [this] {
        if (rubsheet) rubsheet->ClearInstantly();
        if (eraseProgress) eraseProgress->UpdateProgress();
        progress = 0;
    }).SetLink(*this);
}

void Level53_FeatherDuster::Finish() {
    // Hides the scraps of cleaner still left at the 98 % threshold.
    if (trfScrath) trfScrath->gameObject()->SetActive(false);
    if (touch) touch->ActiveFalse();
    if (trfEffect) {
        trfEffect->SetActive(true);
        LevelScript::Effect(8);
    }
    Event.Invoke();
    gameObject()->SetActive(false);
}
