/*
 * Replaces the base's finished look with a timed fall and fade.
 */
#include "game/toolkit/ItemForDragToFall.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

void ItemForDragToFall::Done() {
    // The base Done is not called, so its object switching and sound do not happen here.
    isDone = true;
    // With the defaults the fall lasts 0.85 seconds; the fade waits 0.35 and takes 0.5, so both
    // end together.
    eng::Tween::MoveY(*transform(), transform()->position().y - 5, timeFall + timeDelay);
    for (const auto& spr : sprs)
        if (spr)
            if (eng::Material* material = spr->material().get())
                eng::Tween::FadeTo(*material, 0, timeFall).SetDelay(timeDelay);
}

void ItemForDragToFall::RemapRefs(const eng::RefRemap& remap) {
    ItemForDrag_Vek::RemapRefs(remap);
    remap.Remap(sprs);
}
