/*
 * Turns a press, drag and release into work on whichever surface the controller currently holds. A
 * press opens that surface's gate and a release closes it, then compares the controller's
 * `progress` with the tool's threshold to decide whether the stage is over.
 */
#include "Level7_Scratch.h"

#include "Level7_Phase2.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

void Level7_Scratch::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level7_Scratch::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level7_Scratch::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level7_Scratch::OnUp);
    }
    Gate(false);
}

void Level7_Scratch::Gate(bool open) const {
    // The surface is looked up on each call because the controller replaces it with every dish.
    if (Level7 && Level7->rubsheet) Level7->rubsheet->IsAction = open;
}

void Level7_Scratch::OnDown() {
    Gate(true);
    LevelScript::PlayLoop(source.get(), true);
}

void Level7_Scratch::OnDrag() { LevelScript::Follow(*transform()); }

void Level7_Scratch::OnUp() {
    Gate(false);
    eng::Tween::LocalMoveTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
    if (Level7 && Level7->Measured()) {
        const bool painting = Mode == RubsheetAsset::Rubsheet::ScratchMode::Restore;
        const float p = Level7->progress;
        if (painting ? p <= progressClean : p >= progressClean) {
            // The touch goes off before the 0.2 s wait, so a second release cannot advance the
            // controller's Index twice.
            if (touch) touch->ActiveFalse();
            eng::Tween::DelayedCall(kTell, [this] {
                if (Level7) Level7->OnChangeScratch();
            }).SetLink(*this);
        }
    }
    LevelScript::PlayLoop(source.get(), false);
}
