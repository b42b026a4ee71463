#pragma once
// An item of the fridge level: a slot item that asks the fridge's
// controller for its slot.
#include "game/levels/numbered/Level138/Level138_SlotItem.h"

class Level138_DragDrop : public Level138_SlotItem {
protected:
    bool SlotFor(int category, eng::Vector3 position, eng::Vector2 size, eng::Vector3& result) override;
};
