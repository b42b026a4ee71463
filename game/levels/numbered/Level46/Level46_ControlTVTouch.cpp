/*
 * Reads the touch component's enabled flag on each call, so it keeps no state itself.
 */
#include "Level46_ControlTVTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/TouchSpriteRenderer.h"

void Level46_ControlTVTouch::CheckTV() {
    if (!touchTV || touchTV->enabled() || !trfEffectTV) return;
    trfEffectTV->gameObject()->SetActive(true);
}
