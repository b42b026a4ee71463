/*
 * Adds the sorting order, the way back and the way out to the held scratch tool's steps; a refusal
 * is a miss followed by the angry face.
 */
#include "game/levels/numbered/Level158/Level158_CleaningTool.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level158/Level158_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level158_CleaningTool::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    HeldScratchTool::Start();
}

void Level158_CleaningTool::OnDown() {
    if (render) render->SetSortingOrder(kLayerHeld);
    HeldScratchTool::OnDown();
}

void Level158_CleaningTool::Missed() {
    LevelScript::MissBack(*transform(), {posBegin.x, posBegin.y, 0}, render.get(), 0);
}

void Level158_CleaningTool::Refused() {
    Missed();
    LevelScript::Angry();
}

void Level158_CleaningTool::Leave() {
    // The bridge goes off before the slide starts, so the leaving tool cannot be picked up again.
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveX(*transform(), kLeaveX, kLeaveSeconds);
}
