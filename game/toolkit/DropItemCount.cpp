#include "game/toolkit/DropItemCount.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/toolkit/DragDropActiveDrop.h"

void DropItemCount::OnActive(DragDropActiveDrop* drag) {
    auto it = std::find_if(drags.begin(), drags.end(), [drag](const auto& d) { return d.get() == drag; });
    // An item that is not one still awaited (another container's, or one
    // counted already) changes nothing: counting it would praise at counts
    // never reached and run the full look a second time.
    if (!drag || it == drags.end()) return;
    drags.erase(it);
    const size_t left = drags.size();
    if (anim && (left == 6 || left == 0) && EmojiControl::Instance) EmojiControl::Instance->OnLove();
    if (left > 0) return;
    if (anim) {
        anim->Play("Idle_Full", true, 1);
        eng::Tween::MoveX(*transform(), 14.5f, 2.0f);
    }
    if (render) {
        render->SetSprite(sprOn);
        if (trfRenderOn) trfRenderOn->SetLocalScale({1, 1, 1});
    }
}

void DropItemCount::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(drags);
    remap.Remap(anim);
    remap.Remap(render);
    remap.Remap(trfRenderOn);
}
