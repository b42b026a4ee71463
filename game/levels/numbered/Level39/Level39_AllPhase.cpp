/*
 * Starts the second phase once the last real item is placed: the decoys shrink and are hidden, and
 * a delayed call brings in the rest. PlayFx is separate and only plays the clip.
 */
#include "Level39_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level39_AllPhase::CheckEndPhase1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase1, touch)) return;
    for (const auto& decoy : touchPhaseFail1) {
        if (!decoy) continue;
        eng::Tween::ScaleTo(*decoy, 0.0f, kShrink).OnComplete([go = eng::Ref<eng::GameObject>(decoy->gameObject())] {
            if (go) go->SetActive(false);
        });
    }
    eng::Tween::DelayedCall(kPhase2Delay, [this] {
        for (const auto& t : trfPhase2)
            if (t) eng::Tween::MoveX(*t, 0, kPhase2Slide);
        // Starts together with the slides but arrives 0.75 s before they end.
        if (trfCharacter) eng::Tween::MoveTo(*trfCharacter, kCharacterAt, kCharacterMove);
    }).SetLink(*gameObject());
}

void Level39_AllPhase::PlayFx() { LevelScript::Effect(clip); }
