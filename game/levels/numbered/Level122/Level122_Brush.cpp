/*
 * Works two scratch sheets with one tool: the inherited one and rubsheetDirty, which is set up,
 * gated and hidden alongside it. Finishing hands over to the second brush.
 */
#include "game/levels/numbered/Level122/Level122_Brush.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_Brush::SetUpStart() {
    if (!rubsheetDirty) return;
    rubsheetDirty->SetMode(Rubsheet::ScratchMode::Erase);
    rubsheetDirty->ClearInstantly();
}

void Level122_Brush::Gate(bool open) {
    Level122_ScratchTool::Gate(open);
    // Both gates move together, so one stroke works on both layers.
    if (rubsheetDirty) rubsheetDirty->IsAction = open;
}

void Level122_Brush::Finish() {
    // Passing takes only 90 % progress, so hiding the layers removes the remnants.
    ScratchLayer::HideLayer(rubsheet.get());
    ScratchLayer::HideLayer(rubsheetDirty.get());
    Level122_AllPhase::Love();
    TouchOff();
    eng::Tween::LocalMoveTo(*transform(), Rest(), kBackSeconds).OnComplete([this] {
        if (trfBrush2) {
            trfBrush2->ActiveTrue();
            if (auto* sprite = trfBrush2->GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
        }
        gameObject()->SetActive(false);
    }).SetLink(*this);
}
