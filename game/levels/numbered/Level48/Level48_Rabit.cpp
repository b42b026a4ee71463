/*
 * Chains two animations by time: Play returns the cheer's length, and a delayed call linked to
 * this component starts the idle after it, if the SpineAnim still exists.
 */
#include "Level48_Rabit.h"

#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SpineAnim.h"

void Level48_Rabit::Call() {
    LevelControl* level = LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr;
    if (!level || level->GetCountItem() != 0 || !anim) return;
    const float length = anim->Play(kCheer, true, 1);
    eng::Ref<SpineAnim> a = anim;
    eng::Tween::DelayedCall(length, [a] {
        if (a) a->Play(kIdle, true, 1, [] {});
    }).SetLink(*this);
}
