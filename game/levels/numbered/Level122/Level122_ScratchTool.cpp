/*
 * Adds this level's sorting order and face to the held-scratch base and gives the tools their
 * endings. The endings link the tools: a layer painted by one is given a new brush and armed for
 * erasing, ready for the next tool to remove.
 */
#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"
#include "game/toolkit/LevelScript.h"

using namespace ScratchSteps;

void Level122_ScratchTool::Start() {
    // The own sprite is only a fallback; a sprite set beforehand stays the one that is raised.
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    HeldScratchTool::Start();
}

void Level122_ScratchTool::Raise(bool held) const {
    if (render) render->SetSortingOrder(held ? kHeldOrder : 0);
}

void Level122_ScratchTool::OnDown() {
    Raise(true);
    HeldScratchTool::OnDown();
}

void Level122_ScratchTool::OnUp() {
    Raise(false);
    HeldScratchTool::OnUp();
}

void Level122_ScratchTool::Refused() {
    Missed();
    LevelScript::Angry();
}

void Level122_ScratchTool::Leave() {
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
    Level122_AllPhase::SlideOut(*transform());
}

void Level122_SandPaper::Finish() {
    HideSurface();
    Leave();
}

void Level122_Wash::Finish() {
    // The sheet outlives this tool, so it takes on the scrubbing brush's shape here rather than
    // when that brush is picked up.
    SetBrush(rubsheet.get(), kScrub);
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
    Leave();
}

void Level122_Brush::Arm() {
    if (!rubsheetDirty) return;
    rubsheetDirty->SetMode(Rubsheet::ScratchMode::Erase);
    rubsheetDirty->ClearInstantly();
}

void Level122_Brush::Effect(bool on) {
    // The dirt sheet has an action flag of its own, which must be switched too for one stroke to
    // work on both layers.
    if (rubsheetDirty) rubsheetDirty->IsAction = on;
}

void Level122_Brush::Finish() {
    HideSurface();
    HideLayer(rubsheetDirty.get());
    LevelScript::Love();
    // Leave would slide the tool out, but this brush goes home, so its other two steps are done
    // here instead.
    if (touch) touch->ActiveFalse();
    // Runs once the brush is home, so its successor does not appear while it is still on its way.
    GoHome().OnComplete([this] {
        if (trfBrush2) {
            trfBrush2->ActiveTrue();
            if (auto* sprite = trfBrush2->GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
        }
        gameObject()->SetActive(false);
    });
}

void Level122_Brush1::Finish() {
    SetBrush(rubsheet.get(), kSpray);
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
    if (trfHide) trfHide->gameObject()->SetActive(false);
    Leave();
}
