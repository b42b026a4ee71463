/*
 * Adds to the held scratch tool a rub sound that depends on where the finger is, and the closing
 * steps once the surface is wiped.
 */
#include "Level107_Paper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level107_Paper::OnDrag() {
    HeldScratchTool::OnDrag();
    if (!source || !GameConfig::Data.VolumeSound || !rubsheet) return;
    const eng::Vector2 finger = DragFollow::PointerWorld();
    const eng::Vector3 surface = rubsheet->transform()->position();
    // The tolerances are half of the scene's 4.6 by 4.48 smudge, so the sound stops at its edges.
    const bool over = LevelScript::ToleranceHit(finger, {surface.x, surface.y}, {kHearX, kHearY});
    source->volume = over ? 1.0f : 0.0f;
}

void Level107_Paper::Finish() {
    GoHome();
    HideSurface();
    if (touch) touch->ActiveFalse();
    EventDone.Invoke();
    LevelScript::Love();
    gameObject()->SetActive(false);
}
