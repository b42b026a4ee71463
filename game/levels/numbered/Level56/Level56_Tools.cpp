/*
 * Hands each layer from a painter to the towel through the surface's scratch mode: the painter
 * starts it in Restore and arms it for Erase when done, and the towel acts only on layers in
 * Erase. Both tools ask the controller's Phase2 flag instead of keeping a phase of their own. When
 * no layer is left, the towel calls NextPhase, raises EventLeave and hides.
 */
#include "Level56_Tools.h"

#include "Level56_AllPhase.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "game/toolkit/LevelScript.h"

void Level56_Scratch::Start() {
    HeldScratchTool::Start();
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Restore);
}

bool Level56_Scratch::MayPress() const { return level56 && level56->Phase2; }

void Level56_Scratch::Refused() {
    GoHome();
    LevelMechanics::ReduceLive();
}

void Level56_Scratch::Arm() {
    if (trfScratch) {
        // Only the height is kept: a layer at world (3, 2, 1) goes to (-0.32, 2, 0).
        const eng::Vector3 at = trfScratch->position();
        trfScratch->SetPosition({kLayerX, at.y, 0});
    }
    HeldScratchTool::Arm();
}

void Level56_Scratch::Finish() {
    GoHome();
    LevelScript::Love();
    // This change to Erase is what lets the towel's Wipe and Check accept the layer.
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
    if (touch) touch->ActiveFalse();
    if (trfDirty) trfDirty->SetActive(false);
    gameObject()->SetActive(false);
}

void Level56_Towel::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level56_Towel::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level56_Towel::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level56_Towel::OnUp);
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
    // Each handler holds a pointer to a Layer inside this towel, so OnDestroy takes the handlers
    // off by their tokens.
    for (Layer* layer : {&dirty, &paint})
        if (layer->eraseProgress)
            layer->token = layer->eraseProgress->OnProgress.Subscribe(*this, [layer](float v) { layer->progress = v; });
}

void Level56_Towel::OnDestroy() {
    for (Layer* layer : {&dirty, &paint})
        if (layer->token && layer->eraseProgress) layer->eraseProgress->OnProgress.Unsubscribe(layer->token);
}

bool Level56_Towel::InPhase2() const { return level56 && level56->Phase2; }

// Only the layers a painting tool has turned over are wiped.
void Level56_Towel::Wipe(bool on) {
    for (Layer* layer : {&dirty, &paint})
        if (layer->rubsheet && layer->rubsheet->Mode() == Rubsheet::ScratchMode::Erase) layer->rubsheet->IsAction = on;
}

void Level56_Towel::OnDown() {
    if (!InPhase2()) return;
    LevelScript::PlayLoop(source.get(), true);
    Wipe(true);
}

void Level56_Towel::OnDrag() { LevelScript::Follow(*transform()); }

void Level56_Towel::OnUp() {
    LevelScript::Return(*transform(), posBegin);
    // A press before phase 2 starts neither the loop nor the wiping, so this early return has
    // nothing to stop.
    if (!InPhase2()) {
        LevelMechanics::ReduceLive();
        return;
    }
    Wipe(false);
    Check(dirty);
    Check(paint);
    // A layer without a trfScratch counts as gone, so a towel with one layer set can still finish.
    const auto gone = [](const Layer& l) { return !l.trfScratch || !l.trfScratch->gameObject()->activeSelf(); };
    if (gone(dirty) && gone(paint)) {
        if (level56) level56->NextPhase();
        EventLeave.Invoke();
        gameObject()->SetActive(false);
    }
    LevelScript::PlayLoop(source.get(), false);
}

void Level56_Towel::Check(Layer& layer) {
    if (layer.progress < kWiped || !layer.trfScratch || !layer.trfScratch->gameObject()->activeSelf()) return;
    // progress starts at 1, which already passes the 0.95 test above; the mode test keeps a layer
    // that is not yet painted from being taken as wiped.
    if (!layer.rubsheet || layer.rubsheet->Mode() != Rubsheet::ScratchMode::Erase) return;
    if (layer.trfEffect) {
        layer.trfEffect->SetActive(true);
        LevelScript::Effect(8);
    }
    layer.trfScratch->gameObject()->SetActive(false);
    LevelScript::Love();
}
