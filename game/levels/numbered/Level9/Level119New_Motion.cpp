/*
 * Wraps the slides, moves, counting and reach test so that the tools share the same timing and
 * checks. The move count and the hint do nothing without a level manager, and the hint also needs
 * a current level.
 */
#include "Level119New_Motion.h"

#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace Level119New_Motion {

void SlideIn(eng::Transform& t) { LevelScript::SlideX(&t, LevelScript::kSlideRightLocal.in); }
void SlideOut(eng::Transform& t) { LevelScript::SlideX(&t, LevelScript::kSlideRightLocal.out); }
void GoHome(eng::Transform& t, const eng::Vector3& rest) { eng::Tween::LocalMoveTo(t, rest, 0.2f); }

void CountMove() {
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}
void AdvanceHint() {
    if (LevelManager::Instance && LevelManager::Instance->currentLevel) LevelManager::Instance->currentLevel->UpdatePhase();
}
void Show(const eng::Ref<eng::Transform>& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

// Depth is dropped and each axis is judged alone, so the reach is a box: with 1.42 by 2.2, an
// offset of (1.4, 2) hits and (1.5, 0) misses.
bool Within(const eng::Transform& a, const eng::Transform& b, float rx, float ry) {
    return LevelScript::ToleranceHit(eng::Vector2(a.position()), eng::Vector2(b.position()), {rx, ry});
}

bool Remove(std::vector<eng::Ref<TouchSpriteRenderer>>& list, const TouchSpriteRenderer* touch) {
    auto it = std::find_if(list.begin(), list.end(),
                           [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    // A touch that is not listed leaves the list unchanged.
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace Level119New_Motion
