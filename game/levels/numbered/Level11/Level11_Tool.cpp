/*
 * Helpers without state of their own, called by the level's tools as they are pressed, released
 * and finished.
 */
#include "game/levels/numbered/Level11/Level11_Tool.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/LevelScript.h"

namespace Level11_Tool {

void Lift(eng::Transform& tool, const eng::AudioClipPtr& clipPick) {
    eng::Tween::ScaleTo(tool, 1.1f, 0.2f);
    LevelScript::PickSound(clipPick);
}

void Lower(eng::Transform& tool) { eng::Tween::ScaleTo(tool, 1.0f, 0.2f); }

bool Within(const eng::Transform& tool, const eng::Transform* drop, eng::Vector2 tolerance) {
    // A missing drop target counts as a miss, so releasing such a tool sends it home.
    return drop && LevelScript::ToleranceHit(eng::Vector2(tool.position()), eng::Vector2(drop->position()), tolerance);
}

void Home(eng::Transform& tool, eng::Vector2 posBegin) {
    LevelScript::Return(tool, posBegin);
}

void CountMove() {
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}

void NextHint() {
    if (LevelManager::Instance)
        if (LevelControl* level = LevelManager::Instance->currentLevel.get()) level->UpdatePhase();
}

// A missing clip lasts 0 s, so a delay built on this length, like the one that ends a cup's pour,
// still runs out.
float Length(const eng::AudioClipPtr& clip) { return clip ? clip->length() : 0.0f; }

}  // namespace Level11_Tool
