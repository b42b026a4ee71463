/*
 * Both tools share one press and release path and one scratch surface, which passes from the
 * scrubber to the shower. Works() is asked on press and again on release; while it is false the
 * tool still grows and goes home, but the base release is skipped. Each Finish then drives the
 * shower component, first through OnReset, later through Rinsed.
 */
#include "Level43_Tools.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

void Level43_HeldTool::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime).SetLink(*this);
    HeldScratchTool::OnDown();
    // Set after the base press, so IsAction ends up holding this tool's own gate.
    if (rubsheet) rubsheet->IsAction = Works();
}

void Level43_HeldTool::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime).SetLink(*this);
    GoHome();
    // Nothing counts while the surface does not take the tool.
    if (!Works()) {
        if (rubsheet) rubsheet->IsAction = false;
        Effect(false);
        LevelScript::PlayLoop(source.get(), false);
        return;
    }
    HeldScratchTool::OnUp();
}

void Level43_Scrubbing::Start() {
    HeldScratchTool::Start();
    if (rubsheet) rubsheet->offset = kTip;
}

void Level43_Scrubbing::Finish() {
    if (touch) touch->ActiveFalse();
    if (shower) shower->OnReset();
    ClickEvent.Invoke();
    // Goes last: the shower's Works() turns true once this object is inactive, and OnReset must
    // have re-armed the surface by then.
    gameObject()->SetActive(false);
}

void Level43_ShowerTool::Finish() {
    if (touch) touch->ActiveFalse();
    if (shower) shower->Rinsed();
    gameObject()->SetActive(false);
}

void Level43_Shower::OnReset() {
    if (!tool) return;
    ScratchSteps::Arm(tool->rubsheet.get(), tool->eraseProgress.get(), RubsheetAsset::Rubsheet::ScratchMode::Erase,
                      false);
    ScratchSteps::SetBrush(tool->rubsheet.get(), {kSpray, kTip});
    if (trfDirty) trfDirty->SetActive(false);
    if (trfVim) trfVim->SetActive(false);
    tool->progress = 0;
}

void Level43_Shower::Rinsed() {
    Done();
    ClickEvent.Invoke();
    if (trfEffect) trfEffect->SetActive(true);
}
