/*
 * Drops each placed item from the waiting list; when none is left, the brush starts its slide in
 * from off screen.
 */
#include "game/levels/numbered/Level130/Level130_AllPhase.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level130_AllPhase::EndDragDrop(TouchSpriteRenderer* touch) {
    std::erase_if(touchDragDrop, [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    if (!touchDragDrop.empty() || !trfBrush) return;
    LevelScript::SlideX(trfBrush.get(), LevelScript::kSlideRightLocal.in);
}
