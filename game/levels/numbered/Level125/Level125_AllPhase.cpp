/*
 * Tracks both halves of the level: items leave a list until it is empty and the screens swap, and
 * each rinse is turned into at most one Done().
 */
#include "game/levels/numbered/Level125/Level125_AllPhase.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level125_AllPhase::CheckEndTouch(TouchSpriteRenderer* touch) {
    std::erase_if(touchs, [touch](const eng::Ref<TouchSpriteRenderer>& r) { return r.get() == touch; });
    if (!touchs.empty()) return;
    // The link ties the delayed call to this component, whose members the lambda reads.
    eng::Tween::DelayedCall(kScreenDelay, [this] {
        LevelScript::Slide(trfBag.get(), trfNewPhase.get(), LevelScript::kSlideRightLocal);
    }).SetLink(*this);
}

void Level125_AllPhase::Rinsed(const eng::Object* rinse) {
    if (!rinse) return;
    const eng::ObjectId id = rinse->id();
    if (std::find(rinsed_.begin(), rinsed_.end(), id) != rinsed_.end()) return;
    rinsed_.push_back(id);
    Done();
}
