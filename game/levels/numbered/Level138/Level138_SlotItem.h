#pragma once
// One item of the sorting levels, a task of its own. Pressed it sounds,
// comes to the front (sorting order 2 and the level's next front z) and
// grows to 1.1; it follows the finger; released it shrinks back to 1 and
// asks its level for a free slot of its category under it (its local
// position against the slots, within half its collider). A slot found takes
// it for good: sorting order -1, bridge off, a 0.2 s local move into the
// slot and the report at once. No slot: sorting order 0 and it stays where
// it was released, to be picked up again.
//
// The two sorting levels differ only in which controller holds the slots;
// each level's item answers SlotFor with its own.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level138_SlotItem : public ItemGame {
public:
    int Index = 0;                        // the item's category
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr int kLayerHeld = 2;
    static constexpr int kLayerPlaced = -1;
    static constexpr int kLayerLoose = 0;
    static constexpr float kLiftedScale = 1.1f;

    void Start() override;

protected:
    // The level controller's slot search; false when there is no controller.
    virtual bool SlotFor(int category, eng::Vector3 position, eng::Vector2 size, eng::Vector3& result) = 0;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
