/*
 * Replays a grow-then-fade at each enabling, with the fade chained to the end of the growth.
 */
#include "game/levels/step_drag/Level72/Level72_loangnuoc.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

void Level72_loangnuoc::OnEnable() {
    transform()->SetLocalScale({scaleStart, scaleStart, scaleStart});
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    // A new showing starts from a whole puddle, not from the last fade.
    if (sprite) {
        // A fade still running would keep lowering the alpha set below, so it is killed first.
        eng::Tween::KillTarget(sprite->material().get());
        eng::Color c = sprite->material()->color();
        c.a = 1;
        sprite->material()->SetColor(c);
    }
    // The callback rechecks its reference because the sprite may be gone by then; without a sprite
    // only the growth runs.
    eng::Tween::ScaleTo(*transform(), 1.0f, kGrow).OnComplete([s = eng::Ref<eng::SpriteRenderer>(sprite)] {
        if (s) eng::Tween::FadeTo(*s->material(), 0, kFade);
    });
}
