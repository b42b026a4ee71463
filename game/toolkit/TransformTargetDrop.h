#pragma once
// A drop slot that remembers, one way, that an item has landed on it.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class TransformTargetDrop : public eng::Component {
public:
    bool hasItem = false;

    bool HasItem() const { return hasItem; }
    // There is no way back: a filled slot stays filled.
    void SetHasItem() { hasItem = true; }
    // The sorting order of the slot's own sprite, read now (0 without one).
    int LayerDrop() const {
        const auto* r = GetComponent<eng::SpriteRenderer>();
        return r ? r->sortingOrder() : 0;
    }
};
