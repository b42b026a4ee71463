#pragma once
// The fridge level's controller: it keeps the free slots of each category
// and hands them out. Every item is a task of its own; the controller is a
// task by kind but never reports, so the scene does not list it.
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/levels/numbered/Level138/Level138_Position.h"

class Level138_AllPhase : public LevelInstance<Level138_AllPhase> {
public:
    std::vector<Level138_Position> pos;  // by category

    // A free slot of category `Index` under an item at `position` (local, in
    // the items' parent) with box `size`: written to `result` and taken.
    bool CheckTouch(int Index, eng::Vector3 position, eng::Vector2 size, eng::Vector3& result) {
        return Level138_Slots::Take(pos, Index, position, size, result);
    }
};
