#include "game/levels/numbered/Level138/Level138_Position.h"

#include "game/toolkit/LevelScript.h"

namespace Level138_Slots {

bool Take(std::vector<Level138_Position>& pos, int Index, eng::Vector3 position, eng::Vector2 size,
          eng::Vector3& result) {
    if (Index < 0 || Index >= static_cast<int>(pos.size())) return false;
    std::vector<eng::Vector3>& slots = pos[Index].pos;
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        if (!LevelScript::ToleranceHit({position.x, position.y}, {it->x, it->y}, size * 0.5f)) continue;
        result = *it;
        slots.erase(it);
        return true;
    }
    return false;
}

}  // namespace Level138_Slots
