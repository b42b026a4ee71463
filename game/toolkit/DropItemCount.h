#pragma once
// A container that counts the items still to be dropped into it: praise at
// six left and at none, then, once, its full look (the looping "Idle_Full"
// animation with a slide to x = 14.5, and the full sprite).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SpineAnim.h"

class DragDropActiveDrop;

class DropItemCount : public eng::Component {
public:
    std::vector<eng::Ref<DragDropActiveDrop>> drags;  // still to be dropped in
    eng::Ref<SpineAnim> anim;                          // optional
    eng::Ref<eng::SpriteRenderer> render;              // optional
    eng::SpritePtr sprOn;                              // shown when full
    eng::Ref<eng::Transform> trfRenderOn;              // scaled to 1 when full

    // One item has landed. An item that is not (or no longer) in the list
    // changes nothing, so a repeated report cannot praise or fill twice.
    void OnActive(DragDropActiveDrop* drag);

    void RemapRefs(const eng::RefRemap& remap) override;
};
