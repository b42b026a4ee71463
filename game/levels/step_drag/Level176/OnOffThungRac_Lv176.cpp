/*
 * A tap flips the state and moves the lid at once, while the arm slides; isTouch stays false until
 * the slide ends.
 */
#include "game/levels/step_drag/Level176/OnOffThungRac_Lv176.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void OnOffThungRac_Lv176::OnMouseDown() {
    if (!isTouch) return;
    isTouch = false;
    const bool wasOn = isOn;
    isOn = !isOn;
    if (target) {
        if (wasOn) target->transform()->SetLocalPosition({0, 0, 0});
        else target->transform()->SetPosition(kAway);
    }
    // Without an arm no slide would give isTouch back.
    if (!anim) {
        isTouch = true;
        return;
    }
    eng::Tween::LocalMoveTo(*anim->transform(), wasOn ? kOffAt : kOnAt, kSlide).OnComplete([self = eng::Ref<OnOffThungRac_Lv176>(this)] {
        if (self) self->isTouch = true;
    });
}
