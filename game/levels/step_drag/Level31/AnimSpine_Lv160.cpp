/*
 * Loops `anim` on track 0, provided the skeleton is set and valid.
 */
#include "game/levels/step_drag/Level31/AnimSpine_Lv160.h"

void AnimSpine_Lv160::OnAction() {
    if (skeletonAnimation && skeletonAnimation->valid()) skeletonAnimation->state().SetAnimation(0, anim, true);
}
