/*
 * Finds a slot and takes it off the list in one call, so a later item cannot be given it.
 */
#include "game/levels/numbered/Level138/Level138_Position.h"

#include "game/toolkit/LevelScript.h"

namespace Level138_Slots {

bool Take(std::vector<Level138_Position>& pos, int Index, eng::Vector3 position, eng::Vector2 size,
          eng::Vector3& result) {
    if (Index < 0 || Index >= static_cast<int>(pos.size())) return false;
    std::vector<eng::Vector3>& slots = pos[Index].pos;
    // A 1.6 by 1.4 box reaches 0.8 and 0.7: from (-1.2, 4.2) it finds the slot at (-1.8, 4.6).
    const auto it = LevelScript::FirstWithin(slots, {position.x, position.y}, {.half = size * 0.5f});
    if (it == slots.end()) return false;
    result = *it;
    slots.erase(it);
    return true;
}

}  // namespace Level138_Slots
