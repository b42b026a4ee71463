/*
 * Chains two animations: the cheer's completion callback starts the idle on the same SpineAnim.
 */
#include "Level36_Santa.h"

#include "game/core/SpineAnim.h"

void Level36_Santa::Call() {
    if (!anim || anim->NameAnimation == kCheer) return;
    eng::Ref<SpineAnim> a = anim;
    anim->Play(kCheer, true, 1, [a] {
        if (a) a->Play(kIdle, true, 1, [] {});
    });
}
