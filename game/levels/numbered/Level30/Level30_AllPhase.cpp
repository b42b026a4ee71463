/*
 * Slides the hand up to its working height a short delay after the start.
 */
#include "Level30_AllPhase.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

void Level30_AllPhase::Start() {
    eng::Tween::DelayedCall(kHandDelay, [this] {
        if (trfHand) eng::Tween::LocalMoveY(*trfHand, kHandY, kHandTime).SetLink(*trfHand);
    }).SetLink(*this);
}
