/*
 * Looks the sprite up on each call, so later order changes show.
 */
#include "game/toolkit/TransformTargetDrop.h"

#include "engine/render/SpriteRenderer.h"

int TransformTargetDrop::LayerDrop() const {
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    return sprite ? sprite->sortingOrder() : 0;
}
