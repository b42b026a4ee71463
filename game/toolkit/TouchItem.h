#pragma once
// A one-tap task: the press switches its bridge off, hides the item (unless
// keepEnableOnDown) and reports done.
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class TouchItem : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // required
    bool keepEnableOnDown = false;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(touch); }

private:
    void OnDown();
};
