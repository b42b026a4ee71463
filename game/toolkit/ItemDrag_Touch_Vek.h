#pragma once
// A step item that arms itself by crossing a drop slot and leaving it; a
// release after that counts on the slot and the item hops 20 units to the
// right of its home. Released while still over a slot, it goes home.
#include "game/toolkit/ItemDrag_Vek.h"

class ItemDrag_Touch_Vek : public ItemDrag_Vek {
public:
    void OnDrop() override;
    void OnTrigger(eng::Collider2D& other) override;
    void OnExitTrigger(eng::Collider2D& other) override;
};
