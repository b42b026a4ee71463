#pragma once
// An item of several pieces, a task of its own. Pressed all its pieces come
// to the front and it grows a little; released within half its box of its
// place it settles there, its pieces drop behind the loose items and it
// reports at once; released anywhere else it slides back to where it
// started and shrinks back.
//
// The place is a world position and the drop is tested on the item's world
// position, the same space the item then moves in, so an item under a
// moved parent lands exactly where it was found on target.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level151_DragDrop : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Vector3 posBegin{0, 0, 0};       // the local start, at the first frame
    eng::Vector3 posEnd{0, 0, 0};         // the place, world
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;  // every piece of the item

    static constexpr int kHeldOrder = 2;
    static constexpr int kPlacedOrder = -1;
    static constexpr float kHeldScale = 1.1f;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void SetOrder(int order);
};
