#pragma once
// A drop slot that remembers, once and for good, that an item landed on it.
#include "engine/core/Component.h"

class TransformTargetDrop : public eng::Component {
public:
    bool hasItem = false;
    bool HasItem() const { return hasItem; }
    void SetHasItem() { hasItem = true; }
    // The sorting order of the slot's own sprite, read now (0 without one).
    int LayerDrop() const;
};
