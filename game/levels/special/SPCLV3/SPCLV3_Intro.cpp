/*
 * Plays the intro's sounds on demand and ends it by sliding its parent away. Phase 1 is shown at
 * once, without waiting for that one-second slide.
 */
#include "game/levels/special/SPCLV3/SPCLV3_Intro.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/levels/special/SPCLV3/SPCLV3_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void SPCLV3_Intro::PlayFxHappy() { LevelScript::Effect(clipHappy); }
void SPCLV3_Intro::PlayFxAngry() { LevelScript::Effect(clipAngry); }
void SPCLV3_Intro::PlayFxThunder() { LevelScript::Effect(clipThunder); }

void SPCLV3_Intro::PlayFxRain() {
    if (source && GameConfig::Data.VolumeSound) source->volume = 1;
}

void SPCLV3_Intro::EndIntro() {
    if (eng::Transform* parent = transform()->parent()) {
        // The callback runs a second later, so it checks again that the component and its source
        // still exist.
        eng::Ref<SPCLV3_Intro> self(this);
        eng::Tween::LocalMoveX(*parent, 17.5f, 1.0f).OnComplete([self] {
            if (self && self->source) self->source->volume = 0;
        });
    }
    if (SPCLV3_AllPhase* level = SPCLV3_AllPhase::Instance.get()) level->ShowPhase1();
}
