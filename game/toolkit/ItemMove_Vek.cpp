/*
 * Slides a panel along its local axes with delayed tweens.
 */
#include "game/toolkit/ItemMove_Vek.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void ItemMove_Vek::OnActive() {
    // With the default delay the panel arrives after 0.7 seconds.
    eng::Tween::LocalMoveTo(*transform(), {0, 0, 0}, 0.2f).SetDelay(timeDelay).SetLink(*this);
}

void ItemMove_Vek::OffActive() {
    eng::Tween::LocalMoveX(*transform(), -20.0f, 0.2f).SetDelay(timeDelay).SetLink(*this);
}
