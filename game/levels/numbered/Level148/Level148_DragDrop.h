#pragma once
// An item of the desk level: a slot item that asks the desk's controller
// for its slot.
#include "game/levels/numbered/Level138/Level138_SlotItem.h"

class Level148_DragDrop : public Level138_SlotItem {
protected:
    bool SlotFor(int category, eng::Vector3 position, eng::Vector2 size, eng::Vector3& result) override;
};
