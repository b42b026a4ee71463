#pragma once
// A requirement item drawn by several sprites re-ordered together. Its
// press only grows and straightens it; when it lands, its target's sprite
// becomes spriteTargetDone and, with hideSpriteAfterDone, its own sprites
// are hidden. An early drop is a plain miss, with no penalty.
#include <vector>

#include "game/toolkit/DragDropRequirment.h"

class DragDropRequirementMultiObject : public DragDropRequirment {
public:
    bool hideSpriteAfterDone = false;
    std::vector<eng::Ref<eng::SpriteRenderer>> listSprites;
    eng::SpritePtr spriteTargetDone;
    eng::Ref<eng::SpriteRenderer> transDropSprite;  // the target's sprite, found on the first frame

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnDown() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void SetOrders(int order) const;
};
