/*
 * Each drag event measures the scraper against the spots still alive and starts the fade of those
 * within reach.
 */
#include "game/levels/special/SPCLV18/Nao_LvSp2.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"

void ItemTarget_LvSp2::On() {
    if (spr) eng::Tween::FadeTo(*spr, 0, kFade).SetDelay(kDelay);
}

void Nao_LvSp2::OnMouseDrag() {
    const eng::Vector3 at = transform()->position();
    for (const auto& spot : itemTarget_LvSp2s) {
        if (!spot || !spot->isAlive) continue;
        const eng::Vector3 p = spot->transform()->position();
        if (eng::Vector2::Distance({p.x, p.y}, {at.x, at.y}) >= kReach) continue;
        // Cleared at once, so later drag events skip this spot and its fade starts once.
        spot->isAlive = false;
        spot->On();
        spot->gameObject()->SetActive(true);
    }
}
