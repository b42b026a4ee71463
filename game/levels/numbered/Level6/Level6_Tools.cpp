/*
 * Lets the painters lay their coats and the rinse fade them, each reporting to the controller
 * after a short delay. The painters rely on HeldScratchTool for the press and the progress and add
 * only the reset and the report. The rinse handles its own touch and measures its work in time,
 * not in area: currentTime runs down and sets the opacity of all three coats.
 */
#include "Level6_Tools.h"

#include "Level6_AllPhase.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level6_Scratch::Start() {
    // Copied before the base Start, so a progressClean set on the object replaces the 0.1 given in
    // the constructor.
    choices.threshold = progressClean;
    HeldScratchTool::Start();
}

void Level6_Scratch::OnReset() {
    if (rubsheet) rubsheet->FillInstantly();
    // The meter is refreshed after the fill, so that it measures the new cycle's layer and not the
    // finished one.
    if (eraseProgress) eraseProgress->UpdateProgress();
    if (trfScrath) trfScrath->SetLocalPosition({0, 0, 0});
    if (touch) touch->ActiveTrue();
}

void Level6_Scratch::Finish() {
    GoHome();
    if (touch) touch->ActiveFalse();
    eng::Tween::DelayedCall(kTell, [this] {
        if (Level6) Level6->OnChangeScratch();
    }).SetLink(*this);
}

void Level6_CleanWater::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level6_CleanWater::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level6_CleanWater::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level6_CleanWater::OnUp);
    }
    col = eng::Color::white();
}

void Level6_CleanWater::OnReset() {
    if (touch) touch->ActiveTrue();
    currentTime = time;
    col = eng::Color::white();
}

void Level6_CleanWater::ResetRender() { Paint(eng::Color::white()); }

void Level6_CleanWater::Paint(eng::Color c) {
    for (eng::SpriteRenderer* r : {renderWater.get(), renderBot.get(), renderDat.get()})
        if (r) r->SetColor(c);
}

void Level6_CleanWater::OnDown() { LevelScript::PlayLoop(source.get(), true); }

void Level6_CleanWater::OnDrag() {
    const eng::Vector2 p = DragFollow::PointerWorld();
    eng::Transform& t = *transform();
    const eng::Vector3 at = t.position();
    // Each drag call covers 90 % of the distance left: from y -5 with the finger at 5, the rinse
    // goes to 4, then to 4.9.
    t.SetPosition({at.x + (0 - at.x) * 0.9f, at.y + (p.y - at.y) * 0.9f, at.z});
    // The band is tested against the finger, not against the rinse, which lags behind it.
    if (p.y < kBandLow || p.y > kBandHigh || currentTime <= 0) return;
    currentTime -= eng::Time::deltaTime();
    // Opacity follows the time left: 0.75 s of 1.5 gives 0.5.
    col.a = currentTime / time;
    Paint({col.r, col.g, col.b, col.a});
}

void Level6_CleanWater::OnUp() {
    eng::Tween::LocalMoveTo(*transform(), Level6_Scratch::kRest, LevelScript::kStepTime).SetLink(*this);
    // Reached with 0.075 s or less left. An earlier release keeps currentTime and the opacity, so
    // the next drag carries on from there.
    if (col.a <= kRinsed) {
        if (touch) touch->ActiveFalse();
        eng::Tween::DelayedCall(kTell, [this] {
            if (Level6) Level6->OnChangeScratch();
            // trfThamban is the stain the third brush hides, so the first two rinses end without
            // the sparkle.
            if (trfEffect && (!trfThamban || !trfThamban->activeSelf())) {
                trfEffect->SetActive(true);
                LevelScript::Effect(8);
            }
        }).SetLink(*this);
    }
    LevelScript::PlayLoop(source.get(), false);
}
