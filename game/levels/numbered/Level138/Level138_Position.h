#pragma once
// The free slots of one category of the sorting levels, as local positions
// in the space of the items' parent, and the slot search both sorting
// controllers answer with.
#include <vector>

#include "engine/math/Vector.h"

struct Level138_Position {
    std::vector<eng::Vector3> pos;  // a slot leaves the list when an item takes it
};

namespace Level138_Slots {

// The first free slot of category `Index` (in list order) lying within half
// of `size` of `position` on each axis, inclusive: it is written to
// `result`, taken off the list, and the answer is true. Otherwise false and
// `result` is left alone; a category the scene does not have holds no slot.
bool Take(std::vector<Level138_Position>& pos, int Index, eng::Vector3 position, eng::Vector2 size,
          eng::Vector3& result);

}  // namespace Level138_Slots
