/*
 * Counts down one kind's missing vegetables and, once none is left, turns its basket to the full
 * look.
 */
#include "Level29_AllPhase.h"

#include "engine/core/GameObject.h"

void Level29_AllPhase::Arrive(const eng::Ref<eng::Transform>& done, const eng::Ref<eng::SpriteRenderer>& ren,
                              const eng::SpritePtr& spr, int& count) {
    --count;
    if (count > 0) return;
    if (done) done->gameObject()->SetActive(true);
    if (ren) ren->SetSprite(spr);
}
