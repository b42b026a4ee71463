/*
 * Closes the garden level: the jar's pour ends its touch and reports the task.
 */
#include "game/levels/special/SPCLV2/SPCLV2_AllPhase.h"

#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV2/SPCLV2_Phase1.h"

bool SPCLV2_AllPhase::WateringPlants() {
    if (jar && jar->touch) jar->touch->ActiveFalse();
    Done();
    return true;
}
