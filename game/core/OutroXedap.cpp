/*
 * Counts down the touches still listed and, when none is left, runs the closing move once.
 */
#include "game/core/OutroXedap.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"

void OutroXedap::CheckDone(TouchSpriteRenderer* touch) {
    std::erase_if(touchs, [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    // Later reports also find the list empty, so started_ keeps the outro from running twice.
    if (!touchs.empty() || started_) return;
    started_ = true;
    for (const auto& object : trfObjects)
        if (object) object->SetActive(false);
    gameObject()->SetActive(true);
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
    // Without a clip the move lasts zero seconds.
    const float seconds = clip ? clip->length() : 0.0f;
    eng::Tween::MoveX(*transform(), kExitX, seconds).SetEase(eng::Ease::Linear).OnComplete([this] { Done(); });
}
